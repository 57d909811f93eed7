/*
 * Runs the real game for a test and plays it through the pointer, as a user would. The constructor
 * prepares the store, and `Start` builds the game, swaps in the fixture content and runs frames
 * until a level can be played. Game time passes only through `RunFrames`, on which the waiting,
 * steering and tapping methods are built. A restart replaces the running game but keeps the data
 * directory, so references into the old game must not be kept.
 */
#include "tests/support/playground.h"

#include "engine/base/files.h"
#include "engine/canvas/canvas_probe.h"
#include "engine/content/content.h"
#include "engine/render/camera.h"
#include "engine/render/offscreen_renderer.h"
#include "engine/window/input.h"
#include "game/core/wallet/collectable_resource.h"
#include "game/flow/location/locations.h"
#include "game/flow/transitions/game_transitions.h"
#include "game/flow/win/win.h"
#include "game/squad/characters/character.h"
#include "game/squad/characters/characters.h"
#include "tests/support/analytics_events.h"
#include "tests/support/fixture_content.h"

namespace rebloom {
namespace {

constexpr Vec2 thumb{270.0f, 450.0f};  // above the exchanger's panel
constexpr float thumbTravel = 120.0f;
constexpr float arrivalDistance = 0.4f;

// Rounds, because the division may land just below a whole number and truncation would then lose a
// frame.
int FramesIn(Duration duration) {
    return static_cast<int>(std::lround(duration.count() / Time::step));
}

}  // namespace

Playground::Playground(std::string level, PlaygroundOptions given) : options(std::move(given)) {
    levels = options.laterLevels;
    // The first level goes in front, which gives it id 1 and the city's initial region.
    levels.insert(levels.begin(), std::move(level));
    {
        // The block closes this store before the game opens the same directory. The test's
        // function runs after "launches" is set, so it can change that too.
        const std::unique_ptr<Preferences> store = Preferences::Open(directory.Path());
        store->SetInt("launches", 1);
        if (options.store) {
            options.store(*store);
        }
    }
    Start();
}

Playground::~Playground() {
    // The game ends first, so that errors logged during its shutdown are counted as well.
    running.reset();
    EXPECT_EQ(TakeErrors(), 0) << "The game logged errors";
}

void Playground::Restart() {
    Quit();
    Start();
}

void Playground::Start() {
    std::vector directories{ProgramDirectory() / "content"};
    if (!options.playsCampaign) {
        directories.insert(directories.begin(), ProgramDirectory() / "fixtures");
    }
    running.emplace(EngineOptions{.contentDirectories = directories,
                                  .dataDirectory = directory.Path(),
                                  .seed = options.seed});
    Content& content = running->GetEngine().GetContent();
    // The content has to be replaced after the engine exists but before the game starts and loads
    // it.
    if (!options.playsCampaign) {
        AddFixtureContent(content, levels, options);
    }
    if (!running->Start()) {
        // The content's errors are reported one by one first, since the panic's message doesn't
        // give the cause.
        std::ranges::for_each(content.Errors(), [](auto& line) { ADD_FAILURE() << line; });
        Panic("the game did not start");
    }
    RunFrames();
    if (options.waitsForLevel && !RunUntil([&] { return GetGame().win->allow; }, 120s)) {
        Panic("no level became playable");
    }
    // Lets the transition into a playable level finish. If no level is playable yet, as when the
    // start-up flow is left to the test, this runs no frames.
    while (GetGame().win->allow && GetGame().gameTransitions->IsSwitching()) {
        RunFrames();
    }
}

Input& Playground::GetInput() const {
    return GetScene().Get<Input>();
}

Location& Playground::GetLocation() const {
    return *GetGame().locations->loadedLocation;
}

Character& Playground::GetPlayer() const {
    return *GetGame().characters->loadedPlayer;
}

CollectableResource& Playground::Resource(std::string_view name) const {
    const std::string file = fmt::format("data/resources/{}", name);
    return *Ref<CollectableResource>(
        GetScene().Get<Content>().LoadAsset<CollectableResource>(file));
}

SceneObject& Playground::Object(std::string_view path) const {
    const std::string anywhere = fmt::format(".//{}", path);
    const Ref<Location>& level = GetGame().locations->loadedLocation;
    // The level goes first so that its objects win over others of the same name. "Tree" is looked
    // up as ".//Tree", at any depth.
    SceneObject* found = level ? level->Object().Find(anywhere) : nullptr;
    if (!found && !(found = GetScene().Root().Find(anywhere))) {
        Panic(fmt::format("the scene has no \"{}\"", path));
    }
    return *found;
}

Vec3 Playground::Player() const {
    return GetPlayer().Position();
}

void Playground::RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        running->GetEngine().RunFrame();
    }
}

void Playground::Run(Duration duration) {
    RunFrames(FramesIn(duration));
}

bool Playground::RunUntil(const std::function<bool()>& condition, Duration limit) {
    // The condition is checked before each frame and once after the last: a limit of 3 frames
    // allows 4 checks. If it holds at once, no frame runs.
    for (int left = FramesIn(limit); !condition(); --left) {
        if (left == 0) {
            return false;
        }
        RunFrames();
    }
    return true;
}

void Playground::HoldStick(Vec3 direction) {
    // Only the first call presses, and it runs a frame so that the press registers at `thumb`
    // before the drag. Later calls just move the pointer.
    if (!GetInput().IsPointerHeld()) {
        GetInput().PressPointer(thumb);
        RunFrames();
    }
    const SceneObject& camera = Camera::Main(GetScene())->Object();
    // Turns the world direction into the camera's frame and drops its height. Walking the way the
    // camera faces gives (0, 0, 1), which moves the pointer from (270, 450) to (270, 570). The
    // caller runs the frame that acts on it.
    const Vec3 onScreen = Yaw(-YawOf(camera.Forward())) * Normalized(Flat(direction));
    GetInput().MovePointer(thumb + Vec2(onScreen.x, onScreen.z) * thumbTravel);
}

void Playground::ReleaseStick() {
    GetInput().ReleasePointer(GetInput().PointerPosition());
    RunFrames();
}

void Playground::Steer(Vec3 direction, Duration duration) {
    HoldStick(direction);
    Run(duration);
    ReleaseStick();
}

bool Playground::WalkTo(Vec3 point, Duration limit) {
    // Serves as the condition of `RunUntil`, so the stick is aimed afresh before every frame.
    // Height is ignored in the distance.
    const auto steer = [&] {
        HoldStick(point - Player());
        return FlatDistance(Player(), point) < arrivalDistance;
    };
    const bool hasArrived = RunUntil(steer, limit);
    // Lets go even after a failure, so the next press starts with a free pointer.
    ReleaseStick();
    return hasArrived;
}

void Playground::Tap(const SceneObject& control) {
    // On failure the assertion returns from this function, so the empty point below is never
    // dereferenced. On success no frame has run since the check, so the point still exists.
    ASSERT_TRUE(RunUntil([&] { return TapPoint(control).has_value(); }, 3s))
        << control.name << " can't be tapped";
    TapAt(*TapPoint(control));
}

void Playground::TapAt(Vec2 pixel) {
    GetInput().PressPointer(pixel);
    GetInput().ReleasePointer(pixel);
    RunFrames();
}

std::vector<std::string> Playground::Events(std::string_view prefix) const {
    return AnalyticsEvents(GetScene(), prefix);
}

int Playground::TakeErrors() {
    // With 2 errors forgiven and 5 logged, this returns 3 and remembers 5, so an immediate second
    // call returns 0.
    return LoggedErrorCount() - std::exchange(forgivenErrors, LoggedErrorCount());
}

void Playground::SaveScreenshot(const std::filesystem::path& file) const {
    std::string error;
    const std::unique_ptr<OffscreenRenderer> renderer = OffscreenRenderer::Open(error);
    ASSERT_TRUE(renderer) << error;
    renderer->Draw(GetScene());
    EXPECT_TRUE(SavePng(renderer->ReadPixels(), file));
}

}  // namespace rebloom
