#pragma once

#include "engine/scene/component.h"
#include "game/worksites/invested_resources.h"

namespace rebloom {

class BuildingExchanger;
class Game;
class ParticleSystem;
class Saw;

/// Shows a trade: the goods fly in and vanish inside, then the payout comes out, is credited, and
/// flies to the player.
class BuildingExchangerAnimation : public Component {
public:
    /// The objects that stand for one kind of payout: the children of `parent`.
    struct CollectableResourcesObjects {
        CollectableResource* collectableResource = nullptr;
        Ref<SceneObject> parent;

        FIELDS(collectableResource, parent)
    };

    std::vector<Ref<ParticleSystem>> effects;
    std::vector<Ref<SceneObject>> inputObjects;
    Ref<Transform> inputObjectsEndPosition;  // where inputs vanish and outputs appear
    std::vector<CollectableResourcesObjects> outputObjects;
    int outputObjectsCount = 0;  // of each kind
    float playerPositionHeightOffset = 1.0f;
    Curve objectsHeightCurve{{{0.0f, 0.0f, 2.0f, 2.0f}, {1.0f, 0.0f, -2.0f, -2.0f}}};  // a parabola
    float objectsHeightCurveMultiplier = 5.0f;

    // The objects take each stretch of the way one after another, an interval apart.
    Curve movingInputObjectsNearBuildingScaleCurve = Curve::EaseInOut(0.4f, 1.0f);
    float movingInputObjectsNearBuildingDuration = 0.4f;
    float movingInputObjectsNearBuildingInterval = 0.08f;
    float delayAfterMovingInputObjectsNearBuilding = 0.15f;
    float movingInputObjectsInsideBuildingDuration = 0.3f;
    float movingInputObjectsInsideBuildingInterval = 0.14f;
    float movingOutputObjectsNearBuildingDuration = 0.3f;
    float movingOutputObjectsNearBuildingInterval = 0.14f;
    float delayAfterMovingOutputObjectsNearBuilding = 0.25f;
    float movingOutputObjectsToEndDuration = 0.4f;
    float movingOutputObjectsToEndInterval = 0.08f;
    Curve movingOutputObjectsToEndScaleCurve = Curve::EaseInOut(1.0f, 0.4f);

    /// For trying it out: plays it once, from the next frame.
    bool testAnimation = false;

    FIELDS(effects, inputObjects, inputObjectsEndPosition, outputObjects, outputObjectsCount,
           playerPositionHeightOffset, objectsHeightCurve, objectsHeightCurveMultiplier,
           movingInputObjectsNearBuildingScaleCurve, movingInputObjectsNearBuildingDuration,
           movingInputObjectsNearBuildingInterval, delayAfterMovingInputObjectsNearBuilding,
           movingInputObjectsInsideBuildingDuration, movingInputObjectsInsideBuildingInterval,
           movingOutputObjectsNearBuildingDuration, movingOutputObjectsNearBuildingInterval,
           delayAfterMovingOutputObjectsNearBuilding, movingOutputObjectsToEndDuration,
           movingOutputObjectsToEndInterval, movingOutputObjectsToEndScaleCurve, testAnimation)

    bool isPlaying = false;

    void Init(BuildingExchanger& owner);
    /// Does nothing while it plays. What is queued too late for its payout gets a round of its own.
    void StartAnimation();

    void Check(Problems& problems) const override;

protected:
    Game& GetGame() const;

    virtual void OnStarted();
    virtual void OnInputsArrived() {}
    /// Once the last output has set off for the player.
    virtual void OnOutputsSent() {}
    /// Once the last output has landed.
    virtual void OnFinished() { StopEffects(); }
    void StopEffects() const;

private:
    /// An object with the place at which it waits beside the building.
    struct Item {
        Ref<SceneObject> object;
        Vec3 restPosition;  // local

        /// Notes where it is, and hides it.
        explicit Item(SceneObject& resting);
        Vec3 RestInWorld() const;
        void Place(Vec3 position, float scale) const {
            object->SetPosition(position);
            object->SetLocalScale(scale);
        }
    };
    using Move = Routine (BuildingExchangerAnimation::*)(int index);
    enum class Order { FirstToLast, LastToFirst };

    void Update() override;

    Routine exchange();
    /// Starts `move` for each index in turn, without waiting for any to end.
    Routine inTurn(Move move, int count, Order order, float interval);
    Routine flyIn(int index);
    Routine moveInside(int index);
    Routine comeOut(int index);
    Routine flyToPlayer(int index);

    void PayOut();
    void PlayTick() const;
    Vec3 PlayerHands() const;
    Vec3 ArcPoint(Vec3 from, Vec3 to, float t) const;

    Ref<BuildingExchanger> buildingExchanger;
    std::vector<Item> inputs;
    std::vector<std::vector<Item>> outputs;  // by index, then kind
    RoutineHandle lastMove;
    InvestedResources paidOut;  // credited, and still on its way to the player
};

/// The exchange of a sawmill, whose blade spins throughout and travels while the goods go through.
class BuildingExchangerAnimationWithSaw final : public BuildingExchangerAnimation {
public:
    Ref<Saw> saw;

    FIELDS_AFTER(BuildingExchangerAnimation, saw)

    void Check(Problems& problems) const override;

private:
    void OnStarted() override;
    void OnInputsArrived() override;
    /// The blade and the effects stop as the last output leaves, and not when it lands.
    void OnOutputsSent() override;
    void OnFinished() override {}
};

}  // namespace rebloom
