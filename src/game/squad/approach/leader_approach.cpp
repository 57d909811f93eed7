/*
 * Picks the work that the leader walks to by itself. On each run a fresh `Survey` is offered the
 * nearest candidate of each kind that the leader's abilities have found, and keeps two winners:
 * the nearest of all and the nearest that may be walked to now. The second steers the leader, and
 * both are then published as components on the leader, with an outline on the work itself. The
 * followers' system reads the published approach to choose their work.
 */
#include "game/squad/approach/leader_approach.h"

#include <optional>

#include "game/core/work_pause.h"
#include "game/squad/approach/approach_components.h"
#include "game/squad/characters/character_builder_ability.h"
#include "game/squad/characters/character_cleaning_ruins_ability.h"
#include "game/squad/characters/character_components.h"
#include "game/squad/characters/character_woodminer_ability.h"
#include "game/squad/leader/character_follower_ability.h"
#include "game/squad/leader/character_leader_ability.h"
#include "game/squad/leader/steering.h"
#include "game/squad/residents/resident_group.h"
#include "game/squad/walker/advanced_walker_controller.h"
#include "game/worksites/construction/building.h"
#include "game/worksites/construction/construction_components.h"
#include "game/worksites/plots/building_cell.h"
#include "game/worksites/ruins/ruins_components.h"
#include "game/worksites/ruins/ruins_piece.h"
#include "game/worksites/trees/tree.h"

namespace rebloom::systems {

using enum CameUpCaseTargetType;

/// Of the work that it is offered, keeps the nearest and the nearest in reach. The first of equals
/// wins.
class CharacterAutoCameUp::Survey {
public:
    explicit Survey(Vec3 origin) : origin(origin) {}

    /// `gap` is the distance by which this kind of work counts as in reach.
    void Offer(CameUpCase work, const CameUpParameters& parameters, float gap, bool mayWalk) {
        // Levelling the target to the leader's height makes the comparison of distances
        // horizontal, and keeps the walking direction from pointing up or down.
        work.target.y = origin.y;
        work.stopDistance = parameters.stopDistance;
        KeepNearer(nearest, work);
        // The gap decides only whether work is in reach; the ranking goes by the distance to the
        // target. With a reach of 3, a plot at distance and gap 4 becomes `nearest`, while a group
        // centred 6 away with a gap of 2 becomes `nearestInReach`.
        if (mayWalk && gap <= parameters.autoCameUpDistance) {
            KeepNearer(nearestInReach, work);
        }
    }

    std::optional<CameUpCase> nearest;
    std::optional<CameUpCase> nearestInReach;

private:
    void KeepNearer(std::optional<CameUpCase>& kept, const CameUpCase& work) const {
        // The strict comparison lets the earlier offer win a tie, so the order of the offers in
        // `SurveyWork` matters: tree, plot, building, ruins piece, follower, group.
        if (!kept || DistanceSquared(work.target, origin) < DistanceSquared(kept->target, origin)) {
            kept = work;
        }
    }

    Vec3 origin;
};

namespace {

// Changes the work in place by setting `isReached`, so it has to run before the work is copied
// into a component.
void WalkTo(CameUpCase& work, const Character& leader) {
    const Vec3 position = leader.Position();
    float gap = Distance(work.target, position);
    if (work.tree) {
        // For a tree, arrival is judged by the gap that the tree reports for the leader's collider
        // radius, not by the distance between the two positions.
        gap = work.tree->GapTo(position, leader.ColliderRadius());
        work.tree->Claim(leader.entityId);
    }
    work.isReached = gap <= work.stopDistance;
    if (!work.isReached) {
        // Only the direction is passed on, as a vector of length one. Work that is reached sets no
        // velocity here.
        leader.advancedWalkerController->SetManualVelocity(Normalized(work.target - position));
    }
}

/// Keeps the work in the leader's `Record` for as long as there is any, and has it outlined.
template <class Record>
void Publish(World& world, Entity leader, const std::optional<CameUpCase>& work) {
    if (work) {
        world.Ensure<Record>(leader).cameUpCase = *work;
        // If the nearest work is also the nearest in reach, both calls of `Publish` write the same
        // target to the same entity, so it carries one outline request.
        world.Ensure<components::ShouldHaveOutline>(work->entity).target = work->target;
    } else {
        // Without this, `IsApproaching` would go on answering for work that is gone or out of
        // reach.
        world.Remove<Record>(leader);
    }
}

}  // namespace

REGISTER_COMPONENT(systems::CharacterAutoCameUp);

// A leader in the middle of a swing is filtered out, so its published records stay as they were
// until the swing component is gone.
void CharacterAutoCameUp::Run(World& world, Game& game) {
    for (auto [entity, leader] : world.Filter<components::Character>()
                                     .With<components::Player>()
                                     .Without<components::CharacterPathfindingAbility,
                                              components::CharacterCleaningRuinsAnimation>()) {
        Survey survey = SurveyWork(*leader.value, game);
        if (survey.nearestInReach) {
            // Goes before both `Publish` calls, so that the second one carries the updated
            // `isReached`.
            WalkTo(*survey.nearestInReach, *leader.value);
        }
        Publish<components::CharacterPossibleAutoCameUp>(world, entity, survey.nearest);
        Publish<components::CharacterAutoCameUp>(world, entity, survey.nearestInReach);
    }
}

auto CharacterAutoCameUp::SurveyWork(const Character& leader, Game& game) const -> Survey {
    Survey survey(leader.Position());
    if (leader.IsDead()) {
        // An empty survey makes `Publish` remove both records, so a dead leader neither walks nor
        // has work outlined.
        return survey;
    }
    const bool isPaused = IsWorkPaused(game);
    // A tree is offered during a pause too, but without leave to walk: it can still be the nearest
    // and get its outline.
    OfferTree(survey, leader, !isPaused);
    if (!isPaused) {
        // Only an interrupt keeps the leader from trees and pieces; any drag, from the rest.
        const bool isLetGo = !IsPlayerSteering(game);
        OfferSites(survey, leader, isLetGo);
        OfferRuinsPiece(survey, leader);
        OfferRecruits(survey, leader, isLetGo);
    }
    return survey;
}

void CharacterAutoCameUp::OfferTree(Survey& survey, const Character& leader, bool mayWalk) const {
    const auto& woodminer = leader.woodminerAbility;
    if (woodminer && woodminer->hasNearestTree) {
        Tree& found = *woodminer->nearestTree;
        survey.Offer({.targetType = tree,
                      .target = found.startPosition,
                      .entity = found.entityId,
                      .tree = found},
                     autoCameUpToTreeParameters, woodminer->distanceToNearestTree,
                     mayWalk && !woodminer->interruptAbility);
    }
}

void CharacterAutoCameUp::OfferSites(Survey& survey, const Character& leader, bool mayWalk) const {
    const auto& builder = leader.builderAbility;
    if (!builder) {
        return;
    }
    // A plot counts only while nothing has been created on it; from then on the building is
    // offered in its own right below.
    if (const auto& plot = builder->nearestBuildingCell; plot && !plot->createdBuilding) {
        // The target is a point on the border, so the stop distance is kept from the edge of the
        // plot and not from its middle.
        survey.Offer({buildingCell, builder->nearestPointOnBuildingCellBorders, plot->entityId},
                     autoCameUpToBuildingParameters, builder->distanceToNearestBuildingCell,
                     mayWalk);
    }
    if (const auto& site = builder->nearestBuilding) {
        const bool isBuilt =
            leader.GetWorld().Has<components::BuildingIsConstructed>(site->entityId);
        // A finished building is of interest only for its exchanger. While the building is
        // unfinished, the outline goes to the scaffold's entity instead of the building's.
        if (!isBuilt || site->buildingExchanger) {
            const Entity outlined = isBuilt ? site->entityId : site->scaffoldEntityId;
            survey.Offer({building, builder->nearestPointOnBuildingBorders, outlined},
                         autoCameUpToBuildingParameters, builder->distanceToNearestBuilding,
                         mayWalk);
        }
    }
}

// Takes no `mayWalk`, since it is called only when work is not paused and steering does not hold
// it back; the cleaner's interrupt alone does.
void CharacterAutoCameUp::OfferRuinsPiece(Survey& survey, const Character& leader) const {
    const auto& cleaner = leader.cleaningRuinsAbility;
    if (cleaner && cleaner->nearestRuinsPiece) {
        const RuinsPiece& piece = *cleaner->nearestRuinsPiece;
        survey.Offer({ruinsPiece, piece.Position(), piece.entityId},
                     autoCameUpToRuinsPieceParameters, cleaner->nearestRuinsPieceDistance,
                     !cleaner->interruptAbility);
    }
}

void CharacterAutoCameUp::OfferRecruits(Survey& survey, const Character& leader,
                                        bool mayWalk) const {
    const auto& squad = leader.leaderAbility;
    if (!squad) {
        return;
    }
    // A full squad rules out a single follower but has no bearing on the group below.
    if (const auto& follower = squad->nearestFreeFollower; follower && !squad->IsFull()) {
        survey.Offer({freeFollower, follower->Position(), follower->character->entityId},
                     autoCameUpToFreeCharacterParameters, squad->nearestFreeFollowerDistance,
                     mayWalk);
    }
    if (const auto& group = squad->nearestResidentGroup) {
        // Reach is measured from the rim of the group: at distance 7 and radius 3 the gap is 4.
        // The target, and with it the stop distance, still refers to the group's position.
        survey.Offer({freeFollowersGroup, group->Position(), group->entityId},
                     autoCameUpToFreeCharacterGroupParameters,
                     squad->nearestResidentGroupDistance - group->radius, mayWalk);
    }
}

}  // namespace rebloom::systems
