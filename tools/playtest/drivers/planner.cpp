/*
 * Turns the state of the loaded level into a single next errand. Each goal gathers candidate
 * errands and hands them to Handiest, which drops those that are locked or shunned and picks the
 * cheapest to reach; supplying a plot works backwards from what is owed, through Obtain and Trade
 * calling each other, to a step that can be taken now. Choices are made anew at each call, and
 * only the list of shunned targets is kept in between. A location and a player must be loaded, as
 * both are dereferenced unchecked.
 */
#include "tools/playtest/drivers/planner.h"

#include "game/core/game.h"
#include "game/core/wallet/collectable_resources.h"
#include "game/flow/location/locations.h"
#include "game/squad/characters/character.h"
#include "game/squad/characters/characters.h"
#include "game/squad/health/character_health.h"
#include "game/squad/health/character_receive_area_damage.h"
#include "game/squad/leader/character_follower_ability.h"
#include "game/squad/leader/character_leader_ability.h"
#include "game/squad/residents/resident.h"
#include "game/squad/residents/resident_group.h"
#include "game/worksites/exchanger/building_exchanger.h"
#include "game/worksites/plots/building_cell.h"
#include "game/worksites/ruins/ruins.h"
#include "game/worksites/scenery/texture_area.h"
#include "game/worksites/tokens/extracted_resource_pool.h"
#include "game/worksites/tokens/extracted_resources.h"
#include "game/worksites/trees/tree.h"
#include "tools/playtest/drivers/bargains.h"

namespace rebloom {
namespace {

constexpr double shunningTime = 40.0;
constexpr float lowHealth = 0.35f;
constexpr float recruitingRange = 20.0f;
constexpr int longestChain = 2;  // of trades
/// Only so many choices that can be reached, the nearest as the crow flies, are compared by path.
constexpr int choicesCompared = 6;
/// Working on hurtful ground is as bad as walking this much farther.
constexpr float hurtfulWorkCost = 40.0f;

// Resources are told apart by address, and a reward line of zero doesn't count.
bool Yields(const Ruins& site, const CollectableResource& resource) {
    return std::ranges::any_of(site.collectableResourcesReward.rewards, [&](const auto& line) {
        return line.collectableResource == &resource && line.reward > 0;
    });
}

// Residents still in a group are left out, as they are to be won by hiring the group.
bool WaitsForALeader(const Character& character) {
    const Resident* resident = character.resident.Get();
    return character.Object().IsActive() && character.followerAbility && !character.Leader() &&
           !(resident && (resident->isInResidentGroup || resident->wasInhabited));
}

}  // namespace

std::optional<Errand> Planner::NextErrand() const {
    // The order is the priority: || stops at the first step that yields an errand. Sites that can
    // be paid in full come early, while part payments wait until there is nothing left to gather
    // or clear; tried sooner, they would crowd out the gathering.
    std::optional<Errand> errand;
    (errand = Emergency()) || (errand = Recruit()) || (errand = Build(CanPayInFull)) ||
        (errand = SupplyAPlot()) || (errand = Clear()) || (errand = Build(CanAdvance));
    return errand;
}

std::optional<Errand> Planner::Emergency() const {
    const CharacterHealth* health = GetPlayer().health.Get();
    // At 30 of 100 health this goes on to look for healing, at 40 it doesn't. If no healing ground
    // can be reached the result is also empty, and NextErrand moves on to ordinary work despite
    // the low health.
    if (!health || Fraction(health->currentHealth, health->maxHealth) > lowHealth) {
        return std::nullopt;
    }
    std::vector<Errand> choices;
    for (const Ref<TextureArea>& area : GetLocation().textureAreas) {
        if (area->textureAreaHealing && IsHealingGround(game, area->Position())) {
            choices.push_back(errands::Heal(GetPlayer(), *area));
        }
    }
    return Handiest(std::move(choices));
}

std::optional<Errand> Planner::Fall() const {
    const CharacterReceiveAreaDamage* receiver = GetPlayer().receiveAreaDamage.Get();
    std::vector<Errand> choices;
    for (const Ref<TextureArea>& area : GetLocation().textureAreas) {
        const TextureAreaDamage* damage = area->textureAreaDamage.Get();
        // An area's own damage isn't enough: the ground at its position must hurt and must not
        // heal as well, or the leader might stand there without ever falling.
        if (receiver && damage && receiver->IsHurtBy(*damage) &&
            IsHurtfulGround(game, area->Position()) && !IsHealingGround(game, area->Position())) {
            choices.push_back(errands::Fall(GetPlayer(), *area));
        }
    }
    return Handiest(std::move(choices));
}

// Outdated entries are cleared first so that the list doesn't grow without end. A target shunned
// at time 100 is barred until 140; shunning it again adds a second entry, and the later one
// decides.
void Planner::Shun(const Component& target) {
    const double now = game.GetTime().now;
    std::erase_if(shunned, [&](const Shunned& entry) { return entry.until < now; });
    shunned.push_back({target, now + shunningTime});
}

// Finished sites are passed over, so the text is empty once all are built.
std::string Planner::Needs() const {
    std::string needs;
    for (const Ref<Ruins>& site : GetLocation().ruins) {
        if (site->IsBuildingFinished()) {
            continue;
        }
        needs += fmt::format("\n  ruins {}: {}, {} of {} pieces cleared", site->id,
                             IsOpenGround(game, site->Position()) ? "open" : "locked",
                             site->ClearedPiecesCount(), site->pieces.size());
        for (const auto& line : site->buildingPrice.prices) {
            const CollectableResource& resource = *line.collectableResource;
            needs += fmt::format(", owes {} {} (has {})", StillOwed(*site, resource),
                                 resource.resourceName, resource.Value());
        }
    }
    return needs;
}

// Loners count only within 20 of the player, whereas groups may be at any distance as long as
// there is a skipit to spend. Both kinds then compete on the way there.
std::optional<Errand> Planner::Recruit() const {
    if (GetPlayer().leaderAbility->IsFull()) {
        return std::nullopt;
    }
    std::vector<Errand> choices;
    for (const Ref<Character>& character : GetLocation().characters) {
        // The list of characters may hold empty references, hence the check before the
        // dereference.
        if (character && WaitsForALeader(*character) &&
            FlatDistance(character->Position(), GetPlayer().Position()) < recruitingRange) {
            choices.push_back(errands::Recruit(*character));
        }
    }
    for (const Ref<ResidentGroup>& group : GetLocation().residentGroups) {
        if (group->IsOnOffer() && game.collectableResources->skipits->Value() > 0) {
            choices.push_back(errands::Hire(*group));
        }
    }
    return Handiest(std::move(choices));
}

std::optional<Errand> Planner::Build(bool (*canPay)(const Ruins&)) const {
    std::vector<Errand> choices;
    for (Ruins* site : OpenPlots()) {
        if (canPay(*site)) {
            choices.push_back(errands::Build(*site));
        }
    }
    return Handiest(std::move(choices));
}

// Takes the first step found, going from the nearest plot outward and through each price in its
// listed order; it doesn't compare plots by effort. Resources already held in the needed amount
// yield no errand and are passed over.
std::optional<Errand> Planner::SupplyAPlot() const {
    for (const Ruins* site : OpenPlots()) {
        for (const auto& line : site->buildingPrice.prices) {
            const CollectableResource& resource = *line.collectableResource;
            if (auto errand = Obtain(resource, StillOwed(*site, resource), longestChain)) {
                return errand;
            }
        }
    }
    return std::nullopt;
}

// The count of trades bounds the recursion. Starting from 2, a resource that can't be gathered may
// be traded for, its payment may be traded for in turn, and the payment for that must be gathered.
std::optional<Errand> Planner::Obtain(const CollectableResource& resource, int amount,
                                      int trades) const {
    // An empty result can mean that enough is in hand or that there is no way to get more. Trade
    // has to look at the wallet to tell which.
    if (resource.Value() >= amount) {
        return std::nullopt;
    }
    const ExtractedResources& tokens = *game.extractedResources;
    const bool growsOnTrees = tokens.woodPool->collectableResource == &resource;
    // The resource of the wood pool is sought only from trees, and others only from ruins that
    // reward them.
    const std::optional<Errand> gathering = growsOnTrees ? Chop() : Clear(&resource);
    return gathering || trades == 0 ? gathering : Trade(resource, amount, trades - 1);
}

std::optional<Errand> Planner::Trade(const CollectableResource& resource, int amount,
                                     int trades) const {
    // Only the shortfall is priced: to hold 10 with 4 in the wallet, bargains are sought for 6.
    for (const Bargain& bargain : FindBargains(game, resource, amount - resource.Value())) {
        const CollectableResource& payment = *bargain.offer->fromResource;
        std::optional<Errand> errand = Obtain(payment, bargain.cost, trades);
        // Reached when the payment is complete or can't be increased. In the second case a smaller
        // trade still helps: with a cost of 12, 5 in hand and an offer that takes 4 at a time, one
        // round goes ahead.
        if (!errand && payment.Value() >= bargain.offer->FromValue()) {
            // Even a single choice goes through Handiest, which checks that the exchanger is open,
            // not shunned and within reach. The errand gets the full amount, because it counts the
            // wallet itself.
            errand = Handiest({errands::Trade(*bargain.exchanger, *bargain.offer, amount)});
        }
        if (errand) {
            return errand;
        }
    }
    return std::nullopt;
}

std::optional<Errand> Planner::Clear(const CollectableResource* yielding) const {
    std::vector<Errand> choices;
    for (const Ref<Ruins>& site : GetLocation().ruins) {
        // Without a resource to look for, any uncleared site will do.
        if (!site->IsAllPiecesCleared() && (!yielding || Yields(*site, *yielding))) {
            choices.push_back(errands::Clear(*site));
        }
    }
    return Handiest(std::move(choices));
}

std::optional<Errand> Planner::Chop() const {
    std::vector<Errand> choices;
    for (const Ref<Tree>& tree : GetLocation().trees) {
        // Trees that give no wood are ignored, as felling them would bring the plot no closer.
        if (tree->IsChoppable() && tree->woodRewardOnDestroy > 0) {
            choices.push_back(errands::Chop(*tree));
        }
    }
    return Handiest(std::move(choices));
}

std::optional<Errand> Planner::Handiest(std::vector<Errand> choices) const {
    const Vec3 from = GetPlayer().Position();
    // Removed before the comparison, so locked and shunned targets can't take up places among the
    // few that are compared.
    std::erase_if(choices, [&](const Errand& errand) { return !IsAvailable(*errand.target); });
    std::ranges::stable_sort(choices, {}, [&](const Errand& errand) {
        return FlatDistance(from, errand.target->Position());
    });

    std::optional<Errand> best;
    float lowestCost = 0.0f;
    int compared = 0;
    // Only choices with a way there count toward the limit, so unreachable ones nearby don't hide
    // a reachable one farther off.
    for (auto errand = choices.begin(); errand != choices.end() && compared < choicesCompared;
         ++errand) {
        const Vec3 spot = errand->spot(from);
        if (const std::optional<float> way = wayfinder.Cost(from, spot)) {
            // A way of 30 to hurtful ground costs 70 and loses to a way of 60 to ground that does
            // no harm.
            const float cost = *way + (IsHurtfulGround(game, spot) ? hurtfulWorkCost : 0.0f);
            // The first reachable choice is taken whatever it costs, since the lowest cost starts
            // out at 0 and means nothing yet. On a tie the earlier choice stays, which is the
            // nearer in a straight line.
            if (compared++ == 0 || cost < lowestCost) {
                lowestCost = cost;
                best = *errand;
            }
        }
    }
    return best;
}

// Openness is judged at the target's own position, not at the spot where the leader will stand.
bool Planner::IsAvailable(const Component& target) const {
    return IsOpenGround(game, target.Position()) &&
           std::ranges::none_of(shunned, [&](const Shunned& entry) {
               return entry.target.Get() == &target && entry.until > game.GetTime().now;
           });
}

// The pointers are borrowed from the location and hold only as long as its sites do. Distances are
// taken from where the player is now, so the order may change between calls.
std::vector<Ruins*> Planner::OpenPlots() const {
    std::vector<Ruins*> plots;
    for (const Ref<Ruins>& site : GetLocation().ruins) {
        if (site->createdBuildingCell && !site->IsBuildingFinished()) {
            plots.push_back(site.Get());
        }
    }
    std::ranges::stable_sort(plots, {}, [&](const Ruins* site) {
        return FlatDistance(GetPlayer().Position(), site->Position());
    });
    return plots;
}

Location& Planner::GetLocation() const {
    return *game.locations->loadedLocation;
}

Character& Planner::GetPlayer() const {
    return *game.characters->loadedPlayer;
}

}  // namespace rebloom
