/*
 * Measures how the cost of trees and followers grows, in levels made up for the purpose. A level
 * is written as JSON text from squares of prefabs, and the trial starts the game, clears away its
 * first level and puts that text in its place. The benchmarks then load the location before the
 * player, and time either a single tree search or whole frames of a walking squad.
 */
#include <benchmark/benchmark.h>

#include "bench/allocations.h"
#include "engine/base/files.h"
#include "engine/content/content.h"
#include "engine/store/preferences.h"
#include "game/core/game.h"
#include "game/core/levels.h"
#include "game/core/running_game.h"
#include "game/flow/location/location.h"
#include "game/flow/location/locations.h"
#include "game/flow/win/win.h"
#include "game/squad/characters/character.h"
#include "game/squad/characters/character_woodminer_ability.h"
#include "game/squad/characters/characters.h"
#include "game/squad/leader/character_leader_ability.h"
#include "game/squad/walker/joystick.h"
#include "game/ui/root/user_interface.h"

namespace rebloom {
namespace {

/// A child that stands `count` times in a square around the level's middle.
std::string SquareOf(std::string_view prefab, int count, float spacing) {
    // The smallest square that holds them all: 600 has a root of about 24.5, so the side is 25 and
    // 24 rows are filled. A count of 0 gives a side of 0, but then the loop below never runs and
    // nothing is divided by it.
    const int side = static_cast<int>(std::ceil(std::sqrt(count)));
    Json copies = Json::Array();
    for (int i = 0; i < count; ++i) {
        // Column and row are shifted by half the side before scaling. With a side of 25 and a
        // spacing of 2.5, the columns run from (0 - 12) * 2.5 = -30 to 30.
        const Vec2 place = (Vec2(i % side, i / side) - (side - 1) / 2.0f) * spacing;
        copies.Append(Json::Array({place.x, 0, place.y}));
    }
    return Json::Object({{"template", prefab}, {"copies", copies}}).Text();
}

/// The game with no level loaded, whose current level is made of these children.
struct Trial {
    // The game is already constructed when this body runs, although its member is declared below.
    // Nothing is loaded at the end: the benchmark calls for the location and the player itself.
    explicit Trial(const std::string& children) {
        Engine& engine = running.GetEngine();
        running.GetScene().Get<Preferences>().SetInt("launches", 1);
        if (!running.Start()) {
            Panic("the game did not start");
        }
        Game& game = running.GetGame();
        // The first level must be fully in play before it can be taken apart.
        while (!game.win->allow) {
            engine.RunFrame();
        }
        game.characters->UnloadPlayer();
        game.locations->UnloadLocation();
        // A frame passes between the unloading and the new level, so that work put off to the next
        // frame is done by then.
        engine.RunFrame();
        engine.GetContent().AddFile(
            "trial.json", R"({"template": "levels/parts/base", "children": [)" + children + "]}");
        // Changes the current level in place, so the ordinary loading picks up the trial's
        // content.
        game.levels->current->locationPrefab = engine.GetContent().LoadTemplate<Location>("trial");
    }

    RunningGame running{{.contentDirectories = {ProgramDirectory() / "content"}}};
};

/// The forest grows in area, and stays as dense.
void NearestTree(benchmark::State& state) {
    Trial trial(SquareOf("worksites/trees/dead_oak", state.range(), 2.5f));
    Game& game = trial.running.GetGame();
    game.locations->LoadLocation();
    game.characters->LoadPlayer();
    CharacterWoodminerAbility& woodminer = *game.characters->loadedPlayer->woodminerAbility;
    for (auto _ : state) {
        // Called directly with no frame in between, so every iteration searches from the same
        // place among the same trees.
        woodminer.DetermineNearestTree(false);
    }
}

/// One whole frame, while the player leads 30 workers in a circle among so many trees.
void SquadWalk(benchmark::State& state) {
    // With 0 trees the first entry is still written, with an empty list of copies, so the comma
    // always stands between two entries.
    Trial trial(SquareOf("worksites/trees/dead_oak", state.range(), 4.0f) + "," +
                SquareOf("squad/worker", 30, 1.0f));
    Game& game = trial.running.GetGame();
    game.locations->LoadLocation();
    game.characters->LoadPlayer();
    game.win->allow = false;  // keeps the autosave out of the figures
    for (const Ref<Character>& worker : game.locations->loadedLocation->characters) {
        game.characters->loadedPlayer->leaderAbility->AttachFollower(*worker->followerAbility);
    }
    Joystick& stick = *game.ui->joystick;
    stick.isDrag = true;
    const auto frame = [&] {
        // The angle grows by half a radian per second, so a full circle takes about 12.6 seconds
        // of game time.
        const double heading = game.GetTime().now / 2.0;
        stick.joystickValue = stick.lastJoystickValue = Vec2(std::sin(heading), std::cos(heading));
        trial.running.GetEngine().RunFrame();
    };
    // The followers start in a block of their own and need time to fall in behind the player
    // before a frame is typical.
    for (int settling = 0; settling < 1000; ++settling) {
        frame();
    }

    AllocationCounter allocations(state);
    for (auto _ : state) {
        frame();
    }
}

// The run without trees is the baseline: what 600 of them add to a frame is the difference.
BENCHMARK(SquadWalk)->Name("Squad/Walk")->Arg(0)->Arg(600)->Unit(benchmark::kMicrosecond);
// Four times the trees at the same spacing make a square about twice as wide, with a side of 49
// instead of 25.
BENCHMARK(NearestTree)->Name("Trees/Nearest")->Arg(600)->Arg(2400);

}  // namespace
}  // namespace rebloom
