#include <clocale>
#include <future>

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

/// Opening a window changes the process's locale for a moment, and numbers are being parsed here.
bool StartInPlainLocale(RunningGame& running) {
    static const locale_t plain = newlocale(LC_ALL_MASK, "C", nullptr);
    uselocale(plain);
    return running.Start();
}

void PlayUntilClosed(Engine& engine, Window& window, Renderer& renderer) {
    Scene& scene = engine.GetScene();
    FramePacer pacer;
    for (float seconds = Time::step; window.PumpEvents(scene.Get<Input>());) {
        engine.RunFrame(seconds);
        if (!window.IsMinimized()) {
            renderer.Draw(scene);
            renderer.Present();
            window.Swap();
        }
        if (scene.time.frame == 1) {
            LogInfo("The first picture is shown");
        }
        seconds = pacer.WaitForFrame(scene.time.targetFrameRate);
    }
}

ExitCode Play(const Options& options) {
    RunningGame running(options.engine);
    if (!running.GetEngine().OwnsDataDirectory()) {
        return exitFailed;
    }
    // Loading takes about as long as opening the window and building the shaders, and shares
    // nothing with them. The game is the other thread's until `get`.
    auto hasStarted = std::async(std::launch::async, StartInPlainLocale, std::ref(running));
    std::string error;
    const std::unique_ptr<Window> window = Window::Open("Rebloom", options.windowSize, error);
    const auto renderer = window ? std::make_unique<Renderer>() : nullptr;
    if (!hasStarted.get()) {
        return exitBadInput;
    }
    if (!window) {
        LogError("Can't start: {}", error);
        return exitFailed;
    }
    window->Connect(running.GetScene().Get<Device>());
    running.GetScene().Get<AudioMixer>().OpenSpeakers();
    PlayUntilClosed(running.GetEngine(), *window, *renderer);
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
