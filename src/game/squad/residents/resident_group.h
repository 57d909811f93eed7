#pragma once

#include "engine/ecs/entity.h"
#include "engine/scene/component.h"

namespace rebloom {

class Game;
class Image;
class Location;

/// A ring on the ground. The residents in it join nobody until the player has paid for them all.
class ResidentGroup : public Component {
public:
    float radius = 1.0f;
    /// One unit in radius; it is scaled to the group's.
    Ref<Transform> radiusVisualizationTr;
    Ref<Image> radiusVisualizationImg;

    FIELDS(radius, radiusVisualizationTr, radiusVisualizationImg)

    Ref<Location> location;
    Entity entityId;
    int residentsNearby = 0;
    bool isRewarded = false;
    bool isPlayerNearby = false;
    bool isTouched = false;  // its panel has been shown for this stay

    void Init(Location& level);
    void RemoveEntity();

    /// Whether there is still somebody in it to pay for.
    bool IsOnOffer() const { return !isRewarded && residentsNearby > 0; }
    bool Contains(Vec3 point) const { return Distance(point, Position()) < radius; }

private:
    void Update() override;
    Game& GetGame() const;
    float NextRingAlpha(float alpha) const;
};

}  // namespace rebloom
