/*
 * Sets a level up and takes it down again. `Init` creates the clones, collects the level's
 * components into lists while initialising them in a fixed order, and ends with the navigation
 * mesh and the list of residents. `DeInit` uses those lists and fresh searches to remove the
 * level's entities from the world that the game shares, and empties the pools and indicators that
 * live outside the level. It leaves the scene objects themselves to the caller, and needs them
 * still in place.
 */
#include "engine/ecs/world.h"
#include "game/core/ecs/shared_components.h"
#include "game/core/game.h"
#include "game/core/saves/saves.h"
#include "game/flow/location/clone_bakers.h"
#include "game/flow/location/location.h"
#include "game/flow/location/quadrant.h"
#include "game/flow/restoration/location_realtime_restoring.h"
#include "game/flow/restoration/restorable_objects.h"
#include "game/flow/segments/location_borders.h"
#include "game/flow/segments/location_segment.h"
#include "game/perks/perks_components.h"
#include "game/squad/characters/character.h"
#include "game/squad/characters/characters.h"
#include "game/squad/residents/resident.h"
#include "game/squad/residents/resident_group.h"
#include "game/ui/guidance/off_screen_indicators.h"
#include "game/ui/guidance/tutorial_arrow_group.h"
#include "game/worksites/ruins/ruins.h"
#include "game/worksites/scenery/override_colors.h"
#include "game/worksites/scenery/particle_area.h"
#include "game/worksites/scenery/scenery_components.h"
#include "game/worksites/scenery/texture_area.h"
#include "game/worksites/tokens/extracted_resource_pool.h"
#include "game/worksites/tokens/extracted_resources.h"
#include "game/worksites/trees/tree.h"

namespace rebloom {

// The list is complete before the first item is initialised, so an item can already find the
// others of its kind. An item's `Init` must not add to this list, since the loop is walking it.
template <class T>
void Location::CollectAndInit(std::vector<Ref<T>>& list, auto& owner) {
    list = Object().Collect<T>();
    for (const Ref<T>& item : list) {
        item->Init(owner);
    }
}

void Location::Init(Game& root) {
    game = root;
    quadrants = Object().FindFirst<LocationQuadrants>(Search::IncludeInactive);
    if (quadrants) {
        quadrants->Init();
    }
    // Clones have to exist before anything is collected: a tree created later would be missing
    // from `trees`, and so from the saves and from the clean-up.
    RestorePrefabs();

    CollectAndInit(locationSegments, *this);
    CollectAndInit(ruins, *this);
    CollectAndInit(characters, *game->characters);
    InitTrees();
    CollectAndInit(billboards, *this);
    InitTutorialArrowsGroups();
    CollectAndInit(ruinedObjects, *this);
    CollectAndInit(residentGroups, *this);
    for (OverrideColors* colors : Object().FindAll<OverrideColors>(Search::IncludeInactive)) {
        colors->Init(root);
    }
    playerSpawnPositions = Object().Collect<PlayerSpawnPosition>();
    playerReSpawnPositions = Object().Collect<PlayerReSpawnPosition>();
    CollectAndInit(textureAreas, *this);
    CollectAndInit(particleAreas, *this);
    if (realtimeRestoring) {
        realtimeRestoring->Init(*this);
    }
    if (locationBorders) {
        locationBorders->Init(*this);
    }

    // Built once the clones are in place and the parts are initialised. `SetSaveData` builds it
    // again after restoring the ruins.
    RebuildNavmesh();
    // A saved resident is matched by its place in this list, so reordering residents in the
    // hierarchy would hand them each other's records.
    const std::vector<Resident*> everyone = Object().FindAll<Resident>(Search::IncludeInactive);
    residents.assign(everyone.begin(), everyone.end());
    isInitialized = true;
}

void Location::RestorePrefabs() {
    for (auto* saver : Object().FindAll<PrefabPositionSaver>(Search::IncludeInactive)) {
        saver->CreateClones();
    }
    for (auto* optimizer : Object().FindAll<TreesOptimizer>(Search::IncludeInactive)) {
        optimizer->CreateClones();
    }
}

void Location::InitTrees() {
    CollectAndInit(trees, *this);
    // With 40 trees there is room for 80, so replacing each of them once does not move the list in
    // memory.
    trees.reserve(2 * trees.size());  // each may get a living successor
    // Health is restored before it is summed, so the wood pool is warmed for what is left: a tree
    // with 3 of 10 health counts as 3.
    SetTreesHealth(game->saves->GetTrees());

    int health = 0;
    for (const Ref<Tree>& tree : trees) {
        health += tree->currentHealth;
    }
    game->extractedResources->woodPool->Prewarm(health);
}

void Location::InitTutorialArrowsGroups() {
    tutorialArrowGroups = Object().Collect<TutorialArrowGroup>(Search::IncludeInactive);
    bool isTrailResumed = false;
    for (const Ref<TutorialArrowGroup>& group : tutorialArrowGroups) {
        group->Init(*this);
        // Once a group has resumed, `||` keeps `Resume` from being called on the later ones, so at
        // most one trail resumes. `Init` still runs for them all.
        isTrailResumed = isTrailResumed || group->Resume();
    }
}

void Location::DeInit() {
    World& world = game->GetWorld();
    for (auto [entity, colors] : world.Filter<components::OverrideColors>()) {
        // An entity whose component is gone is deleted too; colours marked to outlast the level
        // stay.
        if (!colors.value || !colors.value->dontDeInitOnLocationUnload) {
            world.Delete(entity);
        }
    }
    for (auto [entity, animation] : world.Filter<components::SimpleScaleAnimation>()) {
        // The world also holds animations from outside the level, and those keep running.
        if (animation.target && animation.target->Object().IsUnder(Object())) {
            world.Delete(entity);
        }
    }
    world.RemoveAll<components::DynamitePerkExplosionWave>();
    for (const Ref<Ruins>& site : ruins) {
        site->Unload();
    }
    // Searches the branch again instead of walking `characters`, so that inactive characters and
    // those added since `Init` lose their entities too.
    for (Character* character : Object().FindAll<Character>(Search::IncludeInactive)) {
        character->RemoveEntity();
    }
    // The grid gives up its entities before the trees remove theirs.
    if (quadrants && quadrants->treesQuadrant) {
        quadrants->treesQuadrant->ClearEntities();
    }
    for (const Ref<Tree>& tree : trees) {
        tree->RemoveEntity();
    }
    for (const Ref<ResidentGroup>& group : residentGroups) {
        group->RemoveEntity();
    }
    for (const Ref<TutorialArrowGroup>& group : tutorialArrowGroups) {
        group->RemoveEntity();
    }
    game->offScreenIndicators
        ->DestroyAllIndicators();  // a plot may have appeared at the last moment
    // Resources that are still out are released before the wood pool, which `InitTrees` warmed, is
    // cleared.
    game->extractedResources->ReleaseAll();
    game->extractedResources->woodPool->Clear();
}

}  // namespace rebloom
