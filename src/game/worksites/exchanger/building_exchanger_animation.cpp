/*
 * Plays a trade as a chain of routines and credits its payout partway through. StartAnimation
 * launches exchange, which sends the objects over four stretches by way of inTurn; lastMove holds
 * the routine started last, so that exchange can wait for it. Init has to run first, since it
 * fills the object lists and sets the exchanger through which the queue and the game are reached.
 * Derived classes add their own effects through the virtual hooks, while Update decides which
 * kinds of output are visible.
 */
#include "game/worksites/exchanger/building_exchanger_animation.h"

#include "engine/particles/particle_system.h"
#include "game/core/extensions.h"
#include "game/core/game.h"
#include "game/core/wallet/collectable_resource.h"
#include "game/squad/characters/characters.h"
#include "game/ui/audio/audio_source_pool.h"
#include "game/ui/audio/game_audio.h"
#include "game/ui/widgets/saw.h"
#include "game/worksites/construction/building.h"
#include "game/worksites/exchanger/building_exchanger.h"
#include "game/worksites/reward_sound.h"

namespace rebloom {

REGISTER_COMPONENT(BuildingExchangerAnimation);
REGISTER_COMPONENT(BuildingExchangerAnimationWithSaw);

// The place is read once, before any flight moves the object, and later rounds rely on it.
BuildingExchangerAnimation::Item::Item(SceneObject& resting)
    : object(resting), restPosition(resting.LocalPosition()) {
    resting.SetActive(false);
}

// Worked out afresh on each call, so the place follows a parent that moves.
Vec3 BuildingExchangerAnimation::Item::RestInWorld() const {
    return object->Parent()->TransformPoint(restPosition);
}

void BuildingExchangerAnimation::Init(BuildingExchanger& owner) {
    buildingExchanger = owner;
    for (const Ref<SceneObject>& object : inputObjects) {
        inputs.emplace_back(*object);
    }
    outputs.resize(outputObjectsCount);
    for (const CollectableResourcesObjects& group : outputObjects) {
        // Hides the children beyond outputObjectsCount as well, which no Item ever controls.
        SetActive(group.parent->Children(), false);
        for (int i = 0; i < outputObjectsCount; ++i) {
            // Grouped by index first, so that one step moves an object of each kind together. Two
            // kinds with a count of 3 give three entries of two items.
            outputs[i].emplace_back(*group.parent->Child(i));
        }
    }
}

void BuildingExchangerAnimation::StartAnimation() {
    if (!isPlaying) {
        isPlaying = true;
        StartRoutine(exchange());
    }
}

void BuildingExchangerAnimation::Update() {
    // The exchanger is unset until Init has run.
    if (!buildingExchanger) {
        return;
    }
    if (std::exchange(testAnimation, false)) {
        StartAnimation();
    }
    // PayOut empties the queue while the objects have yet to fly, so from then on the kinds to
    // show come from paidOut. Reading the queue throughout would hide them in mid-flight.
    const InvestedResources& shown =
        buildingExchanger->allowInvestment ? buildingExchanger->GetExchangedResources() : paidOut;
    for (const CollectableResourcesObjects& group : outputObjects) {
        group.parent->SetActive(shown.Has(*group.collectableResource));
    }
}

Routine BuildingExchangerAnimation::exchange() {
    using Self = BuildingExchangerAnimation;
    const int inputCount = static_cast<int>(inputs.size());
    // The queue is tested only at the end, so a round plays even when nothing is queued, as
    // testAnimation may ask for.
    do {
        OnStarted();
        co_await inTurn(&Self::flyIn, inputCount, Order::FirstToLast,
                        movingInputObjectsNearBuildingInterval);
        // inTurn returns one interval after the last start, not at the last landing. With five
        // inputs and the default times the last one sets off at 0.32 s, inTurn ends at 0.40 s, and
        // the object lands at 0.72 s.
        co_await lastMove;
        co_await Seconds(delayAfterMovingInputObjectsNearBuilding);

        OnInputsArrived();
        co_await inTurn(&Self::moveInside, inputCount, Order::LastToFirst,
                        movingInputObjectsInsideBuildingInterval);
        // There is no wait for lastMove before this, so outputs emerge while the last input is
        // still shrinking: by default about 0.16 s of its 0.3 s remain.
        co_await inTurn(&Self::comeOut, outputObjectsCount, Order::FirstToLast,
                        movingOutputObjectsNearBuildingInterval);
        co_await lastMove;
        co_await Seconds(delayAfterMovingOutputObjectsNearBuilding);

        // Has to come before PayOut, as it also switches Update from the queue to paidOut.
        buildingExchanger->allowInvestment = false;
        PayOut();
        co_await inTurn(&Self::flyToPlayer, outputObjectsCount, Order::LastToFirst,
                        movingOutputObjectsToEndInterval);
        OnOutputsSent();
        co_await lastMove;
        OnFinished();
        buildingExchanger->allowInvestment = true;
    } while (!buildingExchanger->GetExchangedResources().IsEmpty());
    isPlaying = false;
}

Routine BuildingExchangerAnimation::inTurn(Move move, int count, Order order, float interval) {
    for (int i = 0; i < count; ++i) {
        // For a count of 3, LastToFirst gives the indices 2, 1, 0. Each start overwrites lastMove,
        // so only the latest routine can be awaited.
        lastMove = StartRoutine((this->*move)(order == Order::FirstToLast ? i : count - 1 - i));
        co_await Seconds(interval);
    }
}

Routine BuildingExchangerAnimation::flyIn(int index) {
    const Item& item = inputs[index];
    // Taken once, so the start of the arc stays put if the player walks on.
    const Vec3 from = PlayerHands();
    item.object->SetActive(true);
    co_await Over(movingInputObjectsNearBuildingDuration, [&](float t) {
        item.Place(ArcPoint(from, item.RestInWorld(), t),
                   movingInputObjectsNearBuildingScaleCurve(t));
    });
    // Ends at full size even if the scale curve does not end on 1.
    item.Place(item.RestInWorld(), 1.0f);
    PlayTick();
}

Routine BuildingExchangerAnimation::moveInside(int index) {
    const Item& item = inputs[index];
    co_await Over(movingInputObjectsInsideBuildingDuration, [&](float t) {
        item.Place(Lerp(item.RestInWorld(), inputObjectsEndPosition->Position(), t), 1.0f - t);
    });
    item.object->SetActive(false);
    PlayTick();
}

// Moves the objects of each kind at this index; those of kinds that are not paid out stay unseen,
// because Update keeps their parent inactive.
Routine BuildingExchangerAnimation::comeOut(int index) {
    co_await Over(movingOutputObjectsNearBuildingDuration, [&](float t) {
        for (const Item& item : outputs[index]) {
            item.object->SetActive(true);
            item.Place(Lerp(inputObjectsEndPosition->Position(), item.RestInWorld(), t), t);
        }
    });
    PlayTick();
}

Routine BuildingExchangerAnimation::flyToPlayer(int index) {
    // The target is fixed at departure and does not follow the player.
    const Vec3 to = PlayerHands();
    co_await Over(movingOutputObjectsToEndDuration, [&](float t) {
        for (const Item& item : outputs[index]) {
            item.Place(ArcPoint(item.RestInWorld(), to, t), movingOutputObjectsToEndScaleCurve(t));
            // Hidden once t reaches 1, which leaves the object ready for another round.
            item.object->SetActive(t < 1.0f);
        }
    });
    PlayTick();
}

// The wallet is credited here, before the objects set off, so the flight is only for show. The
// returned amounts are kept for Update, and amounts of 0 make no sound.
void BuildingExchangerAnimation::PayOut() {
    paidOut = buildingExchanger->GetExchangedResources().Distribute();
    for (const InvestedResource& payout : paidOut.list) {
        if (payout.value > 0) {
            PlayRewardSound(GetGame(), *payout.collectableResource);
        }
    }
}

void BuildingExchangerAnimation::PlayTick() const {
    GetGame().gameAudio->resourceTick->Play(/*ignoreCooldown=*/true);
}

Vec3 BuildingExchangerAnimation::PlayerHands() const {
    return GetGame().characters->PlayerPosition() + axis::up * playerPositionHeightOffset;
}

// A straight line with a lift on top. The default curve is 0 at both ends and 0.5 halfway, so a
// multiplier of 5 raises the middle by 2.5.
Vec3 BuildingExchangerAnimation::ArcPoint(Vec3 from, Vec3 to, float t) const {
    return Lerp(from, to, t) + axis::up * objectsHeightCurve(t) * objectsHeightCurveMultiplier;
}

Game& BuildingExchangerAnimation::GetGame() const {
    return buildingExchanger->building->GetGame();
}

void BuildingExchangerAnimation::OnStarted() {
    PlayAll(effects);
}

void BuildingExchangerAnimation::StopEffects() const {
    for (const Ref<ParticleSystem>& effect : effects) {
        effect->Stop();
    }
}

// Init takes the first outputObjectsCount children of each parent by index, so a parent with fewer
// would be read past its end.
void BuildingExchangerAnimation::Check(Problems& problems) const {
    problems.Require(inputObjectsEndPosition != nullptr, "inputObjectsEndPosition", "is needed");
    problems.Require(outputObjectsCount >= 0, "outputObjectsCount", "is negative");
    for (const CollectableResourcesObjects& group : outputObjects) {
        problems.Require(group.collectableResource && group.parent &&
                             group.parent->ChildCount() >= outputObjectsCount,
                         "outputObjects", "each needs a resource and outputObjectsCount objects");
    }
}

void BuildingExchangerAnimationWithSaw::Check(Problems& problems) const {
    BuildingExchangerAnimation::Check(problems);
    problems.Require(saw != nullptr, "saw", "is needed");
}

void BuildingExchangerAnimationWithSaw::OnStarted() {
    BuildingExchangerAnimation::OnStarted();
    saw->rotate = true;
    GetGame().gameAudio->sawmill->Play();
}

void BuildingExchangerAnimationWithSaw::OnInputsArrived() {
    saw->move = true;
}

// OnFinished is empty in this class, so the effects must be stopped here. If another round
// follows, OnStarted starts them and the blade again.
void BuildingExchangerAnimationWithSaw::OnOutputsSent() {
    StopEffects();
    saw->move = saw->rotate = false;
}

}  // namespace rebloom
