#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "engine/base/time.h"

namespace rebloom {

class Content;
class Scene;

struct EngineOptions {
    /// A file is taken from the first that has it.
    std::vector<std::filesystem::path> contentDirectories;
    /// Where the preferences live. Empty keeps them in memory.
    std::filesystem::path dataDirectory;
    uint64_t seed = 0;
    bool isFixedClock = true;
};

/// The content, one scene and every subsystem that serves it; they are reached as the scene's
/// services. It needs no window.
class Engine {
public:
    explicit Engine(const EngineOptions& options);
    ~Engine();

    /// False when another game is using the data directory: that has been logged, and the caller
    /// should stop.
    bool OwnsDataDirectory() const;

    Content& GetContent();
    Scene& GetScene();

    /// Runs one frame that stands for `seconds` of real time.
    void RunFrame(float seconds = Time::step);

private:
    struct Subsystems;
    std::unique_ptr<Subsystems> subsystems;
};

}  // namespace rebloom
