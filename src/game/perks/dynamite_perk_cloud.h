#pragma once

#include "engine/scene/component.h"

namespace rebloom {

class RectTransform;
class Text;
class World;
struct BlastReach;

/// The bubble over the player that tells how much wood and rubble lie within a blast's reach.
class DynamitePerkCloud : public Component {
public:
    Ref<RectTransform> rectTransform;
    Vec3 offset{0.0f};  // from the player, in the world
    Ref<Text> woodTxt;
    Ref<Text> ruinsTxt;

    FIELDS(rectTransform, offset, woodTxt, ruinsTxt)

    int woodCurrentValue = 0;
    int ruinsCurrentValue = 0;

    void Follow(Vec3 player);
    void UpdateValues(World& world, const BlastReach& reach);
};

}  // namespace rebloom
