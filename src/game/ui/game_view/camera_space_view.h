#pragma once

#include "game/ui/root/ui_view.h"

namespace rebloom {

/// Gives a corner of the screen a place in the world.
class CameraSpaceView : public IUIView {
public:
    /// Where rewards fly to.
    Ref<Transform> rightTopCorner;

    FIELDS(rightTopCorner)
};

}  // namespace rebloom
