/*
 * Runs construction frame by frame: one system moves resources from the wallet into buildings, and
 * the others add dust, the closing bounce and the reward tokens. The payment system sets
 * isConstructingRightNow, which the dust system and UpdateVisual read, and calls Complete once the
 * price is reached. Complete in turn adds the components that the bounce and reward systems work
 * on, and each of those removes its own component or entity when done.
 */
#include "game/worksites/construction/building_systems.h"

#include "game/core/game.h"
#include "game/core/upgrades/upgrade_assets.h"
#include "game/core/wallet/collectable_resource.h"
#include "game/squad/approach/approach_components.h"
#include "game/squad/characters/character.h"
#include "game/squad/characters/characters.h"
#include "game/squad/leader/steering.h"
#include "game/ui/effects/vibro.h"
#include "game/worksites/construction/building.h"
#include "game/worksites/construction/building_speed.h"
#include "game/worksites/construction/construction_components.h"
#include "game/worksites/ruins/ruins.h"
#include "game/worksites/tokens/extracted_resource.h"
#include "game/worksites/tokens/extracted_resources.h"

namespace rebloom {

REGISTER_COMPONENT(systems::BuildingConstructingEffects);
REGISTER_COMPONENT(systems::BuildingConstructingFinishedAnimation);
REGISTER_COMPONENT(systems::BuildingRewardAnimation);

namespace {

using Constructing = components::BuildingConstructing;
using Burst = components::BuildingRewardAnimation;
using PriceLine = CollectableResourcesPrice::Price;

/// Nothing is paid while the player is steered, or still walks up to a building.
bool IsPlayerUnderWay(World& world, const Game& game) {
    const Character* player = game.characters->loadedPlayer.Get();
    const auto* walk =
        player ? world.Find<components::CharacterAutoCameUp>(player->entityId) : nullptr;
    return IsPlayerSteering(game) ||
           (walk && walk->cameUpCase.targetType == CameUpCaseTargetType::building &&
            !walk->cameUpCase.isReached);
}

int PayableAmount(const Building& building, const PriceLine& line) {
    // With a price of 10, 4 invested and 3 in the wallet, 6 are missing and 3 can be paid.
    const int missing = line.price - building.investedResources.GetValue(*line.collectableResource);
    return std::min(missing, line.collectableResource->Value());
}

// Lines are paid in price order, but one the wallet can't serve is passed over, so a lack of one
// kind doesn't block the others. Null means nothing can be paid now.
const PriceLine* FindPayableLine(const Building& building) {
    for (const PriceLine& line : building.GetRuins().buildingPrice.prices) {
        if (PayableAmount(building, line) > 0) {
            return &line;
        }
    }
    return nullptr;
}

void Pay(Building& building, const PriceLine& line, int limit) {
    // With 7 missing, plenty in the wallet and a limit of 5, this pays 5 and then 2. What is left
    // of the limit does not pass to another line.
    const int amount = std::min(PayableAmount(building, line), limit);
    line.collectableResource->Remove(amount);
    building.investedResources.Add(*line.collectableResource, amount);
    building.UpdateVisual();
}

/// The tokens go through the price's kinds in turn, whichever was paid.
void ThrowToken(const Building& building, Constructing& constructing, Game& game) {
    const auto& lines = building.GetRuins().buildingPrice.prices;
    int& index = constructing.flyExtractedResourceIndex;
    // A kind without a pool throws no token, but the index still moves on and the vibration still
    // plays.
    if (auto* pool = game.extractedResources->FindPool(*lines[index].collectableResource)) {
        pool->Get().FlyToBuilding(building.Position(),
                                  game.characters->PlayerPosition() + axis::up);
    }
    index = (index + 1) % static_cast<int>(lines.size());
    game.vibro->BuildingConstructing();
}

}  // namespace

void systems::BuildingConstructing::Run(World& world, Game& game) {
    const BuildingSpeedUpgrade& pace = CurrentBuildingSpeed(game);
    const bool isHeldUp = IsPlayerUnderWay(world, game);

    for (auto [entity, site, constructing] : world.Filter<components::Building, Constructing>()) {
        Building& building = *site.value;
        const bool isManned = building.charactersNearby > 0 && !isHeldUp;
        const PriceLine* line = isManned ? FindPayableLine(building) : nullptr;
        // Must be set before Pay, whose UpdateVisual drops new parts in only while this is true.
        building.isConstructingRightNow = line != nullptr;

        // The timer also runs while nobody builds, so after a long enough break the first payment
        // comes at once. A payment resets it to zero, which allows at most one per building in a
        // frame.
        constructing.timer += game.GetTime().delta;
        if (line && constructing.timer >= pace.TickRate() && pace.ResourcesPerTick() > 0) {
            constructing.timer = 0.0f;
            Pay(building, *line, pace.ResourcesPerTick());
            ThrowToken(building, constructing, game);
        }
        // Checked outside the payment, so a building with a price of zero is completed without any
        // builder.
        if (building.IsConstructed()) {
            building.Complete();
        }
    }
}

void systems::BuildingConstructingEffects::Run(World& world, Game&) {
    for (auto [entity, building, constructing] :
         world.Filter<components::Building, Constructing>()) {
        if (!building.value->isConstructingRightNow) {
            continue;
        }
        constructing.effectTimer += GetTime().delta;
        if (constructing.effectTimer > tickRate) {
            constructing.effectTimer = 0.0f;
            building.value->PlayConstructingEffects();
        }
    }
}

void systems::BuildingConstructingFinishedAnimation::Run(World& world, Game&) {
    using Bounce = components::BuildingConstructingFinishedAnimation;
    for (auto [entity, building, bounce] : world.Filter<components::Building, Bounce>()) {
        bounce.timer += GetTime().delta * speed;
        const bool isOver = bounce.timer > 1.0f;
        // The last step uses exactly 1, so the original height comes back whatever value the curve
        // ends on.
        const float height = isOver ? 1.0f : animationCurve(bounce.timer);
        building.value->Object().SetLocalScale(bounce.originalScale * Vec3(1.0f, height, 1.0f));
        if (isOver) {
            world.Remove<Bounce>(entity);
        }
    }
}

void systems::BuildingRewardAnimation::Run(World& world, Game&) {
    for (auto [entity, burst] : world.Filter<Burst>()) {
        burst.timer += GetTime().delta;
        if (burst.timer <= interval) {
            continue;
        }
        burst.timer = 0.0f;
        Burst::Kind& kind = burst.kinds[burst.tokensPlayed % burst.kindsCount];
        // The exchange hands the whole amount to the kind's first token and leaves 0 for later
        // ones. With two kinds and 10 tokens, tokens 0 and 1 carry the reward and 2 to 9 are for
        // show.
        kind.pool->Get().Play(burst.position, std::exchange(kind.amount, 0), false);
        // Taking the larger count gives each kind at least one token, so no reward is lost when
        // objectsCount is set below the number of kinds.
        if (++burst.tokensPlayed >= std::max(objectsCount, burst.kindsCount)) {
            world.Delete(entity);
        }
    }
}

}  // namespace rebloom
