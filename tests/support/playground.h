#pragma once

#include <chrono>
#include <functional>
#include <map>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/store/preferences.h"
#include "game/core/game.h"
#include "game/core/running_game.h"
#include "tests/support/temporary_directory.h"

namespace rebloom {

class Character;
class CollectableResource;
class Input;
class Location;

using namespace std::chrono_literals;
using Duration = std::chrono::duration<float>;

inline constexpr Vec3 north{0.0f, 0.0f, 1.0f};
inline constexpr Vec3 south{0.0f, 0.0f, -1.0f};
inline constexpr Vec3 east{1.0f, 0.0f, 0.0f};
inline constexpr Vec3 west{-1.0f, 0.0f, 0.0f};

struct PlaygroundOptions {
    /// Rows that win over the settings table: "power_1,5\n". After them come those of
    /// data/fixed_settings.csv, which keep the campaign's tuning out of the tests.
    std::string settings;
    /// More fields for each level's asset, as the members of a JSON object. Trees have 10 health.
    std::string levelFields;
    /// The levels of the city's further regions, each opened by the one before. Ids count from 1.
    std::vector<std::string> laterLevels;
    /// Content files to add or replace, by file name.
    std::map<std::string, std::string> files;
    /// Changes for the scene, as the "overrides" of a template that nests it.
    std::string sceneOverrides = "{}";
    /// Changes for the game's configuration, as a JSON object.
    std::string config = "{}";
    /// Fills the store before the first start. "launches" is 1 by then, which skips the comic.
    std::function<void(Preferences&)> store;
    /// Off, a start runs one frame and leaves the start-up flow to the test.
    bool waitsForLevel = true;
    /// On, the shipped campaign and tuning are played, and the level and content above are unused.
    bool playsCampaign = false;
    uint64_t seed = 1;
};

/// The real game on the fixed clock, with a data directory of its own, started into a fixture
/// level. The test fails if the game logs an error.
class Playground {
public:
    /// `level` is the name of a file in tests/content/levels, or a template's JSON text. Most nest
    /// "levels/flat": bare ground, 60 across, with the player in the middle.
    explicit Playground(std::string level = "flat", PlaygroundOptions options = {});
    ~Playground();

    /// Quits without saving, and starts again on the same store.
    void Restart();
    /// Its two halves, for a test that has business with the store's files in between.
    void Quit() { running.reset(); }
    void Start();

    Engine& GetEngine() { return running->GetEngine(); }
    Game& GetGame() const { return running->GetGame(); }
    Game* operator->() const { return &GetGame(); }
    Scene& GetScene() const { return GetGame().GetScene(); }
    World& GetWorld() const { return GetGame().GetWorld(); }
    Preferences& Store() const { return GetGame().Store(); }
    Input& GetInput() const;
    Location& GetLocation() const;
    Character& GetPlayer() const;
    /// By its file's name in data/resources: "wood".
    CollectableResource& Resource(std::string_view name) const;
    const std::filesystem::path& DataDirectory() const { return directory.Path(); }

    /// The first object of that name or path at any depth; the level is searched first.
    SceneObject& Object(std::string_view path) const;
    /// The first `T` on or under that object.
    template <class T>
    T& Get(std::string_view path) const {
        return *Ref<T>(Object(path).FindFirst<T>(Search::IncludeInactive));
    }
    Vec3 Find(std::string_view path) const { return Object(path).Position(); }
    Vec3 Player() const;

    void RunFrames(int count = 1);
    void Run(Duration duration);
    /// False if the condition has not come true within the limit.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, Duration limit = 30s);

    /// Drags the stick fully toward a direction in the world, and keeps holding it.
    void HoldStick(Vec3 direction);
    void ReleaseStick();
    /// Holds the stick for so long, and lets go.
    void Steer(Vec3 direction, Duration duration);
    /// Steers straight at the point and lets go there. False if something was in the way.
    bool WalkTo(Vec3 point, Duration limit = 20s);
    /// Taps the control on or under an object, once it has come within a finger's reach. The test
    /// fails if it never does.
    void Tap(std::string_view path) { Tap(Object(path)); }
    void Tap(const SceneObject& control);
    void TapAt(Vec2 pixel);

    /// The analytics events whose names start so, each as `start_level {"level":1}`.
    std::vector<std::string> Events(std::string_view prefix = "") const;
    /// Forgives the errors logged so far, and returns their number.
    int TakeErrors();
    /// Draws the screen as it is now.
    void SaveScreenshot(const std::filesystem::path& file) const;

private:
    std::vector<std::string> levels;
    PlaygroundOptions options;
    TemporaryDirectory directory;
    int forgivenErrors = LoggedErrorCount();
    std::optional<RunningGame> running;
};

}  // namespace rebloom
