#pragma once

#include <condition_variable>
#include <deque>
#include <future>
#include <map>
#include <mutex>
#include <thread>

#include "engine/audio/samples.h"

namespace rebloom {

class AudioClip;

/// Synthesises clips on a thread of its own, in the order they are first asked about. That thread
/// reads the clips, so they must outlive this and not change.
class ClipRenderer {
public:
    ClipRenderer();

    void Request(const AudioClip& clip);
    bool IsReady(const AudioClip& clip);
    /// Hands the samples over, and waits for them if they are not ready.
    PackedSamples Take(const AudioClip& clip);

private:
    using Job = std::packaged_task<PackedSamples(std::stop_token)>;

    void Run(const std::stop_token& stop);

    std::map<const AudioClip*, std::future<PackedSamples>> results;
    std::mutex mutex;  // guards `jobs`
    std::deque<Job> jobs;
    std::condition_variable_any jobAdded;
    std::jthread worker;
};

}  // namespace rebloom
