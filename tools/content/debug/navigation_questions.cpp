/*
 * Two verbs that put questions about walking to a running game, once PlayVerb has brought the
 * level named on the command line into play. Both hand points to the off-screen spawner's
 * KeepConnected along with the player's position, and go by the points that come back. One prints
 * a line for each of the location's ruins, the other a count and then a JSON object with the
 * positions.
 */
#include "engine/content/template_draft.h"
#include "game/core/game.h"
#include "game/flow/location/location.h"
#include "game/flow/location/locations.h"
#include "game/perks/out_of_screen_spawner.h"
#include "game/squad/characters/characters.h"
#include "game/worksites/ruins/ruins.h"
#include "tools/content/debug/play_verb.h"

namespace rebloom {
namespace {

class Debug_RebuildNavmesh : public PlayVerb {
    Usage Describe() override {
        return Playing("debug-rebuild-navmesh",
                       "Enters a level, rebuilds its mesh, and tells which sites can be walked to",
                       {LevelArgument()});
    }

    void Ask(Game& game) override {
        Location& location = *game.locations->loadedLocation;
        // Has to precede the questions below, so that they are answered from the new mesh.
        location.RebuildNavmesh();
        const Vec3 player = game.characters->PlayerPosition();
        for (const Ref<Ruins>& ruins : location.ruins) {
            std::vector<Vec3> corners;
            for (const Ref<Transform>& corner : ruins->borderPoints) {
                corners.push_back(corner->Position());
            }
            // One corner with a path is enough: if four go in and one comes back, the ruins count
            // as reachable.
            const bool isReached = !game.outOfScreenSpawner->KeepConnected(corners, player).empty();
            fmt::print("ruins {}: {}\n", ruins->id, isReached ? "reachable" : "cut off");
        }
    }
};

class DebugSpawner : public PlayVerb {
    Usage Describe() override {
        return Playing("debug-spawner",
                       "Enters a level, and lists where workers could come in from off the screen",
                       {LevelArgument(),
                        {"--walkable", &isSampled, "Only places on the navigation mesh"},
                        {"--connected", &isFiltered, "Only places with a path to the player"}});
    }

    void Ask(Game& game) override {
        const OutOfScreenSpawner& spawner = *game.outOfScreenSpawner;
        std::vector<Vec3> positions = spawner.GetPositions(isSampled);
        if (isFiltered) {
            // The list is moved in and replaced by what comes back, so the count and the copies
            // below tell of the filtered places only.
            positions =
                spawner.KeepConnected(std::move(positions), game.characters->PlayerPosition());
        }
        std::ranges::transform(positions, positions.begin(), Tidied);
        // Written as a template would be, with one copy of the sphere for each position.
        const Json markers =
            Json::Object({{"name", "Test Object"},
                          {"template", "prototypes/sphere"},
                          {"copies", Codec<std::vector<Vec3>>::Write(positions, {})}});
        fmt::print("{} positions\n{}", positions.size(), markers.PrettyText());
    }

    // Describe hands out the addresses of these two, so the command line fills them before Ask
    // reads them.
    bool isSampled = false;
    bool isFiltered = false;
};

REGISTER_VERB(Debug_RebuildNavmesh);
REGISTER_VERB(DebugSpawner);

}  // namespace
}  // namespace rebloom
