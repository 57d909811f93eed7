#pragma once

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <thread>

#include "engine/store/stored_value.h"

namespace rebloom {

/// The thread that takes frames of changes to the disk. Frames that wait are merged whole, so the
/// file always holds the state at the end of some frame. What the disk refuses goes on waiting.
class StoreWriter {
public:
    explicit StoreWriter(std::filesystem::path file);
    /// Makes one last attempt at what still waits.
    ~StoreWriter();

    void Submit(StoreChanges frame);
    /// Blocks until everything submitted has had an attempt. True if nothing is left.
    bool Wait();

private:
    void Run();

    const std::filesystem::path file;

    std::mutex mutex;  // guards the four below
    StoreChanges backlog;
    bool isAttemptWanted = false;
    bool isWriting = false;
    bool isClosing = false;

    std::condition_variable changed;
    std::thread thread;
};

}  // namespace rebloom
