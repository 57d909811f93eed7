/*
 * Answers questions about a level from the lists that `Init` fills: how far it is restored, which
 * segment holds a point, where the player appears and which ruins can take settlers. Searches
 * through the two find helpers take the first match, so hierarchy order decides between several.
 * The finished headquarters is looked up among the entities of the game's world instead. The
 * navigation mesh is rebuilt here as well, either at once or by a routine that waits for a
 * background build.
 */
#include "game/flow/location/location.h"

#include "engine/navigation/nav_mesh_surface.h"
#include "game/core/ecs/ecs_controller.h"
#include "game/core/experience/game_experience.h"
#include "game/core/extensions.h"
#include "game/core/game.h"
#include "game/flow/restoration/location_realtime_restoring.h"
#include "game/flow/restoration/restorable_objects.h"
#include "game/flow/segments/location_borders.h"
#include "game/flow/segments/location_segment.h"
#include "game/squad/residents/resident.h"
#include "game/worksites/construction/building.h"
#include "game/worksites/construction/construction_components.h"
#include "game/worksites/headquarters/building_headquarter.h"
#include "game/worksites/headquarters/headquarters_components.h"
#include "game/worksites/ruins/ruins.h"

namespace rebloom {
namespace {

/// How many ruins ahead a settler looks for a house.
constexpr int settlementTries = 21;

// Every item is dereferenced, so the list must hold no null. The result is null when nothing
// matches.
template <class T>
T* FindIn(const std::vector<Ref<T>>& list, auto isWanted) {
    const auto found = std::ranges::find_if(list, [&](auto& item) { return isWanted(*item); });
    return found != list.end() ? found->Get() : nullptr;
}

template <class T>
int IndexIn(const std::vector<Ref<T>>& list, auto isWanted) {
    const auto found = std::ranges::find_if(list, [&](auto& item) { return isWanted(*item); });
    return found != list.end() ? static_cast<int>(found - list.begin()) : -1;
}

template <class Marker>
Marker* ChooseMarker(const std::vector<Ref<Marker>>& markers, int levelIndex,
                     std::string_view query) {
    if (markers.empty()) {
        LogError("NULL!!! - {}() - NULL!!!", query);
        return nullptr;
    }
    // Pairs are compared by their first half, and by distance only when that is equal, so any
    // marker at or below the level beats all those above it. With markers for levels 0, 2 and 4
    // and a player at 3, the pairs are (false, 3), (false, 1) and (true, 1), and level 2 is
    // chosen. With markers for 5 and 7 alone, both are ahead, and the nearer one, 5, is chosen.
    const auto distance = [levelIndex](const Ref<Marker>& marker) {
        const int ahead = marker->RequiredLevelIndex() - levelIndex;
        return std::pair(ahead > 0, std::abs(ahead));
    };
    return std::ranges::min(markers, {}, distance).Get();
}

// A path needs at least two points, and ruins without a building take nobody.
bool TakesSettlers(const Ruins& site) {
    const Building* building = site.GetBuilding();
    return building && building->residentsPath.size() > 1;
}

}  // namespace

REGISTER_COMPONENT(Location);

float Location::CalculateProgress() const {
    float sum = 0.0f;
    for (const Ref<Ruins>& site : ruins) {
        sum += site->GetProgress();
    }
    return Fraction(sum, ruins.size());
}

int Location::IndexOfRuins(int ruinsId) const {
    return IndexIn(ruins, [&](const Ruins& site) { return site.id == ruinsId; });
}

// An empty slot counts as rescued, and so does a level without residents, since `all_of` is true
// for an empty list.
bool Location::CheckIfAllResidentsWasRescued() const {
    const auto isFree = [](const Ref<Resident>& resident) {
        return !resident || resident->wasReleased;
    };
    return std::ranges::all_of(ruins, [&](const Ref<Ruins>& site) {
        return std::ranges::all_of(site->residents, isFree);
    });
}

void Location::RebuildNavmesh() {
    if (navMeshSurface) {
        navMeshSurface->Build();
    }
}

void Location::RebuildNavmeshAsync() {
    if (navMeshSurface) {
        StartRoutine(rebuildNavmeshAsync());
    }
}

Routine Location::rebuildNavmeshAsync() {
    // The surface was checked by the caller before the routine was started. The number ties the
    // wait to the build that is started here.
    const NavMeshSurface::BuildNumber build = navMeshSurface->BuildInBackground();
    co_await Until([&] { return navMeshSurface->HasLanded(build); });
    LogInfo("Rebuild Navmesh Finished");
}

LocationSegment* Location::FindSegmentAt(Vec3 point) const {
    return FindIn(locationSegments,
                  [&](auto& segment) { return segment.IsPointInsideTriangles(point); });
}

LocationSegment* Location::FindHidingSegment() const {
    return FindIn(locationSegments, std::mem_fn(&LocationSegment::isHideAnimationPlaying));
}

void Location::HideReachedLocationSegments() {
    for (const Ref<LocationSegment>& segment : locationSegments) {
        if (game->experience->HasReached(segment->requiredLevel)) {
            segment->HideImmediate();
        }
    }
    RestoreRuinedObjectsImmediate();
}

void Location::RestoreRuinedObjectsImmediate() {
    for (const Ref<Billboard>& billboard : billboards) {
        billboard->CheckCurrentExperienceLevelImmediate();
    }
    for (const Ref<LocationRuinedObject>& wreck : ruinedObjects) {
        wreck->CheckCurrentExperienceLevelImmediate();
    }
}

Ruins* Location::GetHeadquarterRuins() const {
    return FindIn(ruins, std::mem_fn(&Ruins::IsHeadquarter));
}

BuildingHeadquarter* Location::GetBuildedHeadQuarter() const {
    using components::BuildingIsConstructed;
    World& world = game->GetWorld();
    const Entity entity =
        world.Filter<components::BuildingHeadquarter, BuildingIsConstructed>().First();
    return entity ? world.Get<components::BuildingHeadquarter>(entity).value.Get() : nullptr;
}

// `__func__` is the name that `ChooseMarker` puts in its error when the level has no markers.
PlayerSpawnPosition* Location::GetPlayerSpawnPosition(int experienceLevelIndex) const {
    return ChooseMarker(playerSpawnPositions, experienceLevelIndex, __func__);
}

PlayerReSpawnPosition* Location::GetPlayerReSpawnPosition(int experienceLevelIndex) const {
    return ChooseMarker(playerReSpawnPositions, experienceLevelIndex, __func__);
}

int Location::FindFirstBuildingForSettlement() const {
    return IndexIn(ruins, TakesSettlers);
}

// The search starts just after `currentIndex` and wraps round. With 5 ruins and a current index of
// 3 it tries 4, 0, 1, 2 and then 3 itself, so the same house comes back when no other is fit. In a
// longer level it gives up after `settlementTries` steps. The check for an empty list keeps the
// index from being wrapped to a size of zero.
int Location::FindNextBuildingForSettlement(int currentIndex) const {
    for (int step = 1; step <= settlementTries && !ruins.empty(); ++step) {
        const int index = RepeatIndex(currentIndex + step, ruins.size());
        if (TakesSettlers(*ruins[index])) {
            return index;
        }
    }
    return -1;
}

}  // namespace rebloom
