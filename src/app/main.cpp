#include "app/options.h"
#include "engine/audio/audio_mixer.h"
#include "engine/base/log.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "engine/window/device.h"
#include "engine/window/frame_pacer.h"
#include "engine/window/input.h"
#include "engine/window/window.h"
#include "game/core/running_game.h"

namespace rebloom {
namespace {

void PlayUntilClosed(Engine& engine, Window& window) {
    Scene& scene = engine.GetScene();
    Renderer renderer;
    FramePacer pacer;
    for (float seconds = Time::step; window.PumpEvents(scene.Get<Input>());) {
        engine.RunFrame(seconds);
        if (!window.IsMinimized()) {
            renderer.Draw(scene);
            renderer.Present();
            window.Swap();
        }
        seconds = pacer.WaitForFrame(scene.time.targetFrameRate);
    }
}

ExitCode Play(const Options& options) {
    RunningGame running(options.engine);
    if (!running.Start()) {
        return running.GetEngine().OwnsDataDirectory() ? exitBadInput : exitFailed;
    }
    std::string error;
    const std::unique_ptr<Window> window = Window::Open("Rebloom", options.windowSize, error);
    if (!window) {
        LogError("Can't start: {}", error);
        return exitFailed;
    }
    window->Connect(running.GetScene().Get<Device>());
    running.GetScene().Get<AudioMixer>().OpenSpeakers();
    PlayUntilClosed(running.GetEngine(), *window);
    return exitDone;
}

}  // namespace
}  // namespace rebloom

int main(int argumentCount, char** arguments) {
    using namespace rebloom;
    const auto parsed = ParseOptions(argumentCount, arguments);
    const Options* options = std::get_if<Options>(&parsed);
    return options ? Play(*options) : std::get<ExitCode>(parsed);
}
