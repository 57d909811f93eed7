#include "app/options.h"
#include "engine/audio/audio_mixer.h"
#include "engine/content/content.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "engine/window/device.h"
#include "engine/window/frame_pacer.h"
#include "engine/window/input.h"
#include "engine/window/window.h"

namespace rebloom {
namespace {

ExitCode Fail(ExitCode code, std::string_view reason) {
    fmt::print(stderr, "rebloom: {}\n", reason);
    return code;
}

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
    Engine engine(options.engine);
    if (!engine.OwnsDataDirectory()) {
        return exitFailed;
    }
    const Template<> root = engine.GetContent().LoadTemplate("scene");
    if (!engine.GetContent().Errors().empty()) {
        return Fail(exitBadInput, engine.GetContent().Errors().front());
    }

    std::string error;
    const std::unique_ptr<Window> window = Window::Open("Rebloom", options.windowSize, error);
    if (!window) {
        return Fail(exitFailed, error);
    }
    Scene& scene = engine.GetScene();
    window->Connect(scene.Get<Device>());
    scene.Get<AudioMixer>().OpenSpeakers();
    scene.Instantiate(root);
    PlayUntilClosed(engine, *window);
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
