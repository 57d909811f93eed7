#pragma once

#include "engine/scene/component.h"

namespace rebloom {

class CityRegion;
class Image;
class Text;

/// Floats over a region: its percentage, or a mark once it is complete.
class CityRegionProgressBar : public Component {
public:
    Ref<SceneObject> locker;  // optional
    Ref<SceneObject> progress;
    Ref<SceneObject> complete;
    Ref<Text> progressValueTxt;
    Ref<Image> progressFill;

    FIELDS(locker, progress, complete, progressValueTxt, progressFill)

    void UpdateProgressBar(const CityRegion& region);
};

}  // namespace rebloom
