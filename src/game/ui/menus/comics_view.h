#pragma once

#include "game/ui/root/ui_view.h"

namespace rebloom {

class Image;

/// The stage on which the first launch shows the comic.
class ComicsView : public IUIView {
public:
    Ref<SceneObject> comicContainer;
    Ref<Image> fadeInOutImage;

    FIELDS(comicContainer, fadeInOutImage)
};

}  // namespace rebloom
