/*
 * Builds the subsystems, offers them to the scene as services and drives them through each frame
 * in a fixed order. Input comes first, then the fixed steps of scene and physics, then the updates
 * that run once a frame. Canvas layout, pending destruction, sound and preferences close the
 * frame.
 */
#include "engine/engine.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_mixer.h"
#include "engine/canvas/canvases.h"
#include "engine/content/content.h"
#include "engine/navigation/navigation.h"
#include "engine/particles/particles.h"
#include "engine/physics/physics.h"
#include "engine/render/stage.h"
#include "engine/scene/scene.h"
#include "engine/store/preferences.h"
#include "engine/window/device.h"
#include "engine/window/input.h"

namespace rebloom {

// Members are built from top to bottom and destroyed from the bottom up, so content and input must
// stand above the members that are constructed from them.
struct Engine::Subsystems {
    explicit Subsystems(const EngineOptions& options)
        : content(options.contentDirectories), scene(options.seed) {}

    Content content;
    Scene scene;
    Animation animation;
    Particles particles;
    Physics physics{content};
    Navigation navigation{content};
    AudioMixer audio{content};
    Input input;
    Device device;
    Stage stage;
    Canvases canvases{input};
    std::unique_ptr<Preferences> preferences;
};

Engine::Engine(const EngineOptions& options) : subsystems(std::make_unique<Subsystems>(options)) {
    Subsystems& all = *subsystems;
    all.scene.time.isFixedClock = options.isFixedClock;
    // `Open` can give null; `OwnsDataDirectory` then returns false and the scene gets no
    // preferences service.
    all.preferences = options.dataDirectory.empty() ? std::make_unique<Preferences>()
                                                    : Preferences::Open(options.dataDirectory);
    if (all.preferences) {
        all.scene.Provide(*all.preferences);
    }
    all.scene.Provide(all.content);
    all.scene.Provide(all.animation);
    all.scene.Provide(all.particles);
    all.scene.Provide(all.physics);
    all.scene.Provide(all.navigation);
    all.scene.Provide(all.audio);
    all.scene.Provide(all.input);
    all.scene.Provide(all.device);
    all.scene.Provide(all.stage);
    all.scene.Provide(all.canvases);
    all.stage.painters = {&all.particles, &all.canvases};
}

Engine::~Engine() {
    subsystems->scene.Clear();  // components take their leave of the subsystems
}

bool Engine::OwnsDataDirectory() const {
    return subsystems->preferences != nullptr;
}

Content& Engine::GetContent() {
    return subsystems->content;
}
Scene& Engine::GetScene() {
    return subsystems->scene;
}

void Engine::RunFrame(float seconds) {
    Subsystems& all = *subsystems;
    all.input.BeginFrame();
    const int steps = all.scene.BeginFrame(seconds);
    all.canvases.DispatchInput();
    // A frame may hold no fixed step or several. Each scene step is followed by its own physics
    // step, so the two advance in turn.
    for (int step = 0; step < steps; ++step) {
        all.scene.FixedUpdate();
        all.physics.Step();
    }
    all.physics.ShowBodies(all.scene.time.stepBlend);
    all.scene.Update();
    all.scene.ResumeRoutines();
    // Stands between `Update` and `LateUpdate`, so that late updates come after this frame's
    // animation.
    all.animation.Update(all.scene.time.delta);
    all.scene.LateUpdate();
    all.particles.Update(all.scene.time.delta);
    all.canvases.Arrange();
    all.scene.DestroyPending();
    // Sound goes by unscaled time, while animation and particles go by `delta`.
    all.audio.Update(all.scene.time.unscaledDelta);
    all.preferences->EndFrame();
}

}  // namespace rebloom
