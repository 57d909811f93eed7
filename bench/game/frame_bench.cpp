/*
 * Measures frames of the real game with a full squad at work, and beside them the least that such
 * frames must cost. The set-up enters the largest level, optionally swapped for an enlarged one,
 * hires workers up to the squad size and lets them settle among trees that last. The busy
 * benchmark then runs whole frames and checks that the squad really worked. The floor benchmark
 * instead collects the walking characters once and repeats only their ground probes, navigation
 * queries and the physics step.
 */
#include "bench/allocations.h"
#include "bench/game/campaign.h"
#include "engine/base/files.h"
#include "engine/content/content.h"
#include "engine/ecs/world.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "game/core/game.h"
#include "game/core/level.h"
#include "game/flow/location/locations.h"
#include "game/squad/characters/character.h"
#include "game/squad/characters/character_components.h"
#include "game/squad/characters/character_pathfinding_ability.h"
#include "game/squad/characters/characters.h"
#include "game/squad/leader/character_follower_ability.h"
#include "game/squad/leader/character_leader_ability.h"
#include "game/squad/walker/mover.h"
#include "game/worksites/trees/tree.h"
#include "game/worksites/trees/trees_components.h"

namespace rebloom {
namespace {

constexpr int squadSize = 30;
/// A minute of play, and so several autosaves.
constexpr int measuredFrames = 3000;

/// The largest level with its woods and sites three times more beside it, on a ground to match.
/// It has no more people: nobody lies under the added heaps.
Template<Location> FourfoldLevel(Content& content) {
    // The added parts stand 128 away along x, z or both. The middle between 0 and 128 is 64, so
    // the floor is moved there and doubled in both directions.
    Json level = *Json::Parse(R"({"template": "levels/level6", "overrides": {
        "Floor": {"position": [64, 0, 64], "scale": [2, 1, 2]},
        "Grid": {"components": {"Quadrant": {"size": 32}}}}})");
    // The level's own file is read as well, because the groups to be repeated must be copied out
    // of it; the template above only refers to it.
    const Json shipped = *Json::Parse(*ReadFile(*content.PathOf("levels/level6.json")));
    Json& additions = level.Set("children", Json::Array());
    int ruinsId = 1000;
    for (const auto& [x, z] : {std::pair(128, 0), {0, 128}, {128, 128}}) {
        // Taken by value on purpose: each round edits its own copy, and the next one needs the
        // group as it was shipped.
        for (Json group : shipped["children"].Items()) {
            if (group["name"] == "Sites") {
                for (Json& site : group.Find("children")->Items()) {
                    Json& ruins = *site.Find("components")->Find("Ruins");
                    // The number runs on through all three rounds, starting at 1001, so no two of
                    // the added ruins share an id.
                    ruins.Set("id", ++ruinsId);
                    // The residents go together with the site's children, so that neither the list
                    // nor the objects bring more people in.
                    ruins.Erase("residents");
                    site.Erase("children");
                }
            } else if (group["name"] != "Trees") {
                continue;
            }
            // Replaces the group's position rather than adding to it, and the objects inside move
            // along with their group.
            group.Set("position", Json::Array({x, 0, z}));
            additions.Append(std::move(group));
        }
    }
    content.AddFile("fourfold.json", level.Text());
    return content.LoadTemplate<Location>("fourfold");
}

/// The largest level, where a full squad chops in the thickest wood at trees that will not fall.
class Logging : public Campaign {
public:
    enum Size { shipped, fourfold };

    explicit Logging(Size size) {
        // The prefab must be exchanged before the level is entered, since entering is what loads
        // it. The trees can be changed only afterwards, when they exist.
        if (size == fourfold) {
            LargestLevel().locationPrefab = FourfoldLevel(GetEngine().GetContent());
        }
        Enter(LargestLevel());
        for (const Ref<Tree>& tree : GetLocation().trees) {
            tree->maxHealth = tree->currentHealth = 1'000'000;
        }
        GetGame().characters->loadedPlayer->Teleport(thickestWood);
        // Ends only because attaching a follower raises this count. Followers who are already
        // there are included, so just the missing ones are hired.
        while (Squad().joinedCharactersCount < squadSize) {
            Hire();
        }
        // At the 3000 frames to a minute used here, this is 20 seconds for the squad to spread out
        // and start chopping.
        RunFrames(settlingFrames);
    }

    Location& GetLocation() const { return *GetGame().locations->loadedLocation; }

    /// Adds the followers who swing an axe, and those who do so or are on their way to a tree.
    void CountFollowers(int& swinging, int& atWork) const {
        World& world = GetGame().GetWorld();
        for (int slot = 0; slot < Squad().SlotCount(); ++slot) {
            // A slot may be empty, in which case it counts for nothing.
            if (const Character* member = Squad().MemberAt(slot)) {
                const bool swings =
                    world.Has<components::CharacterAttackTreeAnimation>(member->entityId);
                // Both totals are added to and never reset here, so a caller can sum them over
                // many frames. Whoever swings is also at work, so the first cannot outgrow the
                // second if both start from zero.
                swinging += swings;
                atWork += swings || member->pathfindingAbility->isTargetAreTree;
            }
        }
    }

private:
    static constexpr Vec3 thickestWood{-14.0f, 0.0f, -38.0f};
    static constexpr int settlingFrames = 1000;

    CharacterLeaderAbility& Squad() const {
        return *GetGame().characters->loadedPlayer->leaderAbility;
    }

    void Hire() {
        Characters& characters = *GetGame().characters;
        Character& worker = GetEngine().GetScene().Instantiate(
            characters.freeWorkerPrefab, &GetLocation().Object(), thickestWood);
        // The worker is initialized before it joins, and it joins before it is sent to its place
        // in the formation, which belongs to the squad.
        worker.Init(characters);
        Squad().AttachFollower(*worker.followerAbility);
        worker.followerAbility->TeleportToSquadFormationPoint();
    }
};

/// One whole frame without drawing.
void BusyFrame(benchmark::State& state, Logging::Size size) {
    Logging logging(size);
    int swinging = 0;
    int atWork = 0;
    {
        // The inner block ends the counter's life right after the loop, before the checks and the
        // other counters can allocate. Counting the followers is still inside, in both time and
        // allocations.
        const AllocationCounter allocations(state);
        for (auto _ : state) {
            logging.RunFrames(1);
            logging.CountFollowers(swinging, atWork);
        }
    }
    // The totals are sums over all frames: 30 followers times 3000 frames is 90000, and of these
    // at least 67500 must be swinging. A squad that stands idle would give flattering figures, so
    // the run is reported as an error instead.
    if (atWork < squadSize * measuredFrames || swinging < atWork * 3 / 4) {
        state.SkipWithError("the squad is not at work");
    }
    // The sum is divided by the iterations, so 90000 over 3000 frames appears as 30.
    state.counters["swinging"] = benchmark::Counter(swinging, benchmark::Counter::kAvgIterations);
    state.counters["trees"] = logging.GetLocation().trees.size();
    state.counters["ruins"] = logging.GetLocation().ruins.size();
}

/// What the pathfinding asks for one character: its target on the mesh and, unless it is there,
/// its own place and the way between the two.
void AskTheWay(const Character& character, const Navigation& navigation, NavRoute& route) {
    constexpr float sampleRadius = 20.0f;
    const CharacterPathfindingAbility& walk = *character.pathfindingAbility;
    const std::optional<Vec3> goal = navigation.SamplePosition(walk.target, sampleRadius);
    // A character that has arrived costs one sample, any other two samples and a path.
    if (!walk.hasReachedDestination) {
        const std::optional<Vec3> start =
            navigation.SamplePosition(character.Position(), sampleRadius);
        // Either value throws if no point of the mesh was found within the radius. The route is
        // the caller's, and each walker passes the same one every time.
        benchmark::DoNotOptimize(navigation.CalculatePath(start.value(), goal.value(), route));
    }
}

/// What no such frame can do without: the same characters' ground probes and navigation queries,
/// and the physics step.
void FrameFloor(benchmark::State& state) {
    struct Walker {
        const Character* character;
        Mover* mover;
        Vec3 velocity;
        NavRoute route;
    };
    Logging logging(Logging::shipped);
    std::vector<Walker> walkers;
    for (auto [entity, record] : logging.GetGame().GetWorld().Filter<components::Character>()) {
        const Character& character = *record.value;
        // Characters without a mover, or with one that is not running, are left out. The list is
        // made once, so the loop must not destroy anyone in it.
        if (Mover* mover = character.GetComponent<Mover>(); mover && mover->IsRunning()) {
            // Only the horizontal part of the velocity at this moment is kept.
            walkers.push_back({&character, mover, Flat(character.mainRigidbody->velocity)});
        }
    }

    const Scene& scene = logging.GetEngine().GetScene();
    for (auto _ : state) {
        for (auto& [character, mover, velocity, route] : walkers) {
            mover->CheckForGround();
            // Set anew every time, so that the physics step always starts with the walkers at
            // their recorded speed, whatever the last step made of it.
            mover->SetVelocity(velocity);
            if (character->pathfindingAbility) {
                AskTheWay(*character, scene.Get<Navigation>(), route);
            }
        }
        scene.Get<Physics>().Step();
    }
    state.counters["characters"] = walkers.size();
}

// The fixed number of iterations is also what the check in the busy benchmark multiplies by; with
// any other number its limit would not fit.
void OverAMinute(benchmark::internal::Benchmark* frames) {
    frames->Iterations(measuredFrames)->Unit(benchmark::kMicrosecond);
}

BENCHMARK(FrameFloor)->Name("Frame/Floor")->Apply(OverAMinute);
BENCHMARK_CAPTURE(BusyFrame, one, Logging::shipped)->Name("Frame/Busy")->Apply(OverAMinute);
BENCHMARK_CAPTURE(BusyFrame, four, Logging::fourfold)->Name("Frame/BusyLarge")->Apply(OverAMinute);

}  // namespace
}  // namespace rebloom
