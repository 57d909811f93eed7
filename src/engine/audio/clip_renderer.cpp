/*
 * Synthesises clips on one worker thread, in the order requested, and hands each result over
 * through a future. The mutex guards the job queue alone; `results` is not touched by the worker,
 * so the public methods belong on one thread.
 */
#include "engine/audio/clip_renderer.h"

#include <limits>

#include "engine/audio/synthesis.h"

namespace rebloom {
namespace {

PackedSamples Pack(const Samples& samples) {
    constexpr float fullScale = std::numeric_limits<std::int16_t>::max();
    PackedSamples packed;
    packed.reserve(2 * samples.size());
    for (const Vec2& sample : samples) {
        // 1.0 becomes 32767 and -1.0 becomes -32767; the samples must lie within -1..1 to fit.
        packed.push_back(static_cast<std::int16_t>(sample.x * fullScale));
        packed.push_back(static_cast<std::int16_t>(sample.y * fullScale));
    }
    return packed;
}

}  // namespace

ClipRenderer::ClipRenderer() : worker([this](const std::stop_token& stop) { Run(stop); }) {}

void ClipRenderer::Request(const AudioClip& clip) {
    if (results.contains(&clip)) {
        return;
    }
    // The job keeps a reference, so the clip must outlive it.
    Job job([&clip](const std::stop_token& stop) { return Pack(Synthesize(clip, stop)); });
    // The future is taken before the job is moved into the queue.
    results[&clip] = job.get_future();
    const std::lock_guard guard(mutex);
    jobs.push_back(std::move(job));
    jobAdded.notify_one();
}

bool ClipRenderer::IsReady(const AudioClip& clip) {
    Request(clip);
    return results[&clip].wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

PackedSamples ClipRenderer::Take(const AudioClip& clip) {
    Request(clip);
    // This blocks until the job is done. The entry is removed, so a later request renders the clip
    // again.
    return results.extract(&clip).mapped().get();
}

void ClipRenderer::Run(const std::stop_token& stop) {
    std::unique_lock lock(mutex);
    // The wait also returns true when stopped with jobs still queued, hence the second test.
    while (jobAdded.wait(lock, stop, [&] { return !jobs.empty(); }) && !stop.stop_requested()) {
        Job job = std::move(jobs.front());
        jobs.pop_front();
        // Unlocked during synthesis, so that `Request` need not wait for it.
        lock.unlock();
        job(stop);
        lock.lock();
    }
}

}  // namespace rebloom
