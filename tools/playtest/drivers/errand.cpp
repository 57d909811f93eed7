/*
 * Describes each thing the bot can set out to do as a bundle of closures over live game objects,
 * so where to stand, whether it is over and what to tap are worked out afresh at each call.
 * StillOwed, CanPayInFull and CanAdvance weigh a site's price against what has been paid and what
 * the wallet holds, and CanAdvance also ends a building visit. The closures hold references, not
 * copies, so an errand must not be asked anything once the objects behind it are gone.
 */
#include "tools/playtest/drivers/errand.h"

#include "game/core/game.h"
#include "game/core/wallet/collectable_resources.h"
#include "game/flow/location/location.h"
#include "game/squad/characters/character.h"
#include "game/squad/health/character_health.h"
#include "game/squad/residents/resident_group.h"
#include "game/ui/exchanger/exchange_button.h"
#include "game/ui/exchanger/exchanger_view.h"
#include "game/ui/resident_group/resident_group_view.h"
#include "game/ui/root/button.h"
#include "game/ui/root/user_interface.h"
#include "game/worksites/construction/building.h"
#include "game/worksites/exchanger/building_exchanger.h"
#include "game/worksites/plots/building_cell.h"
#include "game/worksites/ruins/ruins.h"
#include "game/worksites/ruins/ruins_piece.h"
#include "game/worksites/scenery/texture_area.h"
#include "game/worksites/trees/tree.h"

namespace rebloom {
namespace {

// From these distances the leader goes the rest of the way alone.
constexpr float pieceReach = 1.5f;
constexpr float wallReach = 0.9f;
constexpr float trunkReach = 0.6f;
constexpr float lonerReach = 2.0f;
/// From the bark to where one stands.
constexpr float trunkClearance = 0.5f;

// Skips taken pieces and measures over the ground, ignoring height. With no piece left it hands
// back the starting point, which sends the visitor nowhere.
Vec3 NearestPiece(const Ruins& site, Vec3 from) {
    const RuinsPiece* nearest = nullptr;
    for (const Ref<RuinsPiece>& piece : site.pieces) {
        if (!piece->isTaken && (!nearest || FlatDistance(from, piece->Position()) <
                                                FlatDistance(from, nearest->Position()))) {
            nearest = piece.Get();
        }
    }
    return nearest ? nearest->Position() : from;
}

auto PlaceOf(const Component& target) {
    return [&target](Vec3) { return target.Position(); };
}

// Cards are matched by the address of their option, so the offer must be the very object the panel
// shows, not an equal copy. Null means that the exchanger has no panel or that no card carries the
// offer.
const Button* ButtonFor(const BuildingExchanger& exchanger, const TradeOffer& offer) {
    const ExchangerViews& panels = *exchanger.building->GetGame().ui->exchangerViews;
    if (const ExchangerView* panel = panels.FindView(*exchanger.collectableResourceExchanger)) {
        for (const auto& card : {panel->firstButton, panel->secondButton, panel->thirdButton}) {
            if (card->option == &offer) {
                return card->button.Get();
            }
        }
    }
    return nullptr;
}

}  // namespace

// With a price of 10 and 4 paid, 6 are owed. Before the building exists nothing counts as paid,
// and an overpaid resource owes 0 rather than a negative amount.
int StillOwed(const Ruins& site, const CollectableResource& resource) {
    const Building* building = site.GetBuilding();
    const int paid = building ? building->investedResources.GetValue(resource) : 0;
    return std::max(site.buildingPrice.GetPrice(resource) - paid, 0);
}

// A resource that is paid off passes even with an empty wallet, since 0 >= 0.
bool CanPayInFull(const Ruins& site) {
    return std::ranges::all_of(site.buildingPrice.prices, [&](const auto& line) {
        return line.collectableResource->Value() >= StillOwed(site, *line.collectableResource);
    });
}

// Without a building a visit counts as progress even for an empty wallet. After that, at least one
// resource must be both in hand and still owed.
bool CanAdvance(const Ruins& site) {
    const auto isPayable = [&](const auto& line) {
        const CollectableResource& resource = *line.collectableResource;
        return resource.Value() > 0 && StillOwed(site, resource) > 0;
    };
    return !site.GetBuilding() || std::ranges::any_of(site.buildingPrice.prices, isPayable);
}

// The spot is looked up again at each call, so it moves on to the next nearest piece as pieces are
// taken.
Errand errands::Clear(Ruins& site) {
    return {.description = fmt::format("clearing ruins {}", site.id),
            .target = site,
            .spot = [&site](Vec3 from) { return NearestPiece(site, from); },
            .reach = pieceReach,
            .isOver = [&site] { return site.IsAllPiecesCleared(); }};
}

// The site must already have its building cell, which is dereferenced here; the planner's
// OpenPlots lets only such sites through. The visit also ends unfinished, once nothing in the
// wallet is owed any more.
Errand errands::Build(Ruins& site) {
    const BuildingCell& plot = *site.createdBuildingCell;
    return {.description = fmt::format("building on ruins {}", site.id),
            .target = site,
            .spot = [&plot](Vec3 from) { return plot.GetClosestPointOnBorders(from); },
            .reach = wallReach,
            .isOver = [&site] { return site.IsBuildingFinished() || !CanAdvance(site); }};
}

Errand errands::Chop(Tree& tree) {
    return {.description = "chopping a tree",
            .target = tree,
            .spot =
                [&tree](Vec3 from) {
                    // Points from the trunk toward the visitor, so the leader stops on the near
                    // side. A radius of 0.4 puts the spot 0.9 from the tree's centre.
                    const Vec3 outward = Normalized(Flat(from - tree.Position()));
                    return tree.Position() + outward * (tree.Radius() + trunkClearance);
                },
            .reach = trunkReach,
            .isOver = [&tree] { return !tree.IsChoppable(); }};
}

// Ends as soon as the loner has a leader, whoever that is.
Errand errands::Recruit(Character& loner) {
    return {.description = "fetching a worker",
            .target = loner,
            .spot = PlaceOf(loner),
            .reach = lonerReach,
            .isOver = [&loner] { return loner.Leader() != nullptr; }};
}

Errand errands::Hire(ResidentGroup& group) {
    const Game& game = *group.location->game;
    const CollectableResource& skipits = *game.collectableResources->skipits;
    return {.description = "hiring a group",
            .target = group,
            .spot = PlaceOf(group),
            .reach = group.radius * 0.8f,
            .isOver = [&] { return !group.IsOnOffer() || skipits.Value() == 0; },
            .button = [&game] { return game.ui->residentGroupView->getResidentsButton.Get(); }};
}

Errand errands::Trade(BuildingExchanger& exchanger, const TradeOffer& offer, int amount) {
    const Building& building = *exchanger.building;
    const InvestedResources& queued = exchanger.GetExchangedResources();
    // The amount is a total to hold, not a number to add, and what is queued counts toward it. For
    // an amount of 10 with 6 in the wallet, 3 queued still leave room for another trade, while 4
    // do not.
    const auto wantsMore = [&offer, &queued, amount] {
        return offer.toResource->Value() + queued.GetValue(*offer.toResource) < amount &&
               offer.fromResource->Value() >= offer.FromValue();
    };
    // The errand isn't over until the queue has emptied too, so the leader stays by the exchanger
    // while traded goods are outstanding.
    return {.description = "trading for " + offer.toResource->resourceName,
            .target = exchanger,
            .spot = [&building](Vec3 from) { return building.GetClosestPointOnBorders(from); },
            .reach = wallReach,
            .isOver = [&queued, wantsMore] { return !wantsMore() && queued.GetSum() == 0; },
            .button =
                [&exchanger, &offer, wantsMore] {
                    // While the exchanger takes no investment there is just nothing to tap; the
                    // errand itself goes on.
                    const bool canTrade = wantsMore() && exchanger.allowInvestment;
                    return canTrade ? ButtonFor(exchanger, offer) : nullptr;
                }};
}

Errand errands::Heal(const Character& player, TextureArea& spring) {
    const CharacterHealth& health = *player.health;
    return {
        .description = "healing", .target = spring, .spot = PlaceOf(spring), .isOver = [&health] {
            // Waits for full health, not merely for more than the planner's emergency threshold,
            // or the leader would leave with health barely above it.
            return health.currentHealth >= health.maxHealth;
        }};
}

// Doesn't give way, because the low health it brings about is just what the planner's Emergency
// answers with a trip to heal.
Errand errands::Fall(const Character& player, TextureArea& hurtfulGround) {
    return {.description = "standing on hurtful ground until the leader falls",
            .target = hurtfulGround,
            .spot = PlaceOf(hurtfulGround),
            .isOver = [&player] { return player.IsDead(); },
            .givesWay = false};
}

}  // namespace rebloom
