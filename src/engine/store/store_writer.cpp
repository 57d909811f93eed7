/*
 * Moves submitted changes to the database on a thread of its own, so that callers don't wait for
 * the disk. `Submit` merges frames into one backlog; `Run` takes it whole, writes it with the
 * mutex released and puts it back on failure. One condition variable serves both directions,
 * waking the thread for work and `Wait` for the result.
 */
#include "engine/store/store_writer.h"

#include <chrono>
#include <utility>

#include "engine/base/log.h"
#include "engine/store/database.h"

namespace rebloom {
namespace {

constexpr std::chrono::seconds retryInterval{2};

}  // namespace

// The thread is the last member, so the mutex, flags and condition it uses exist before it starts.
StoreWriter::StoreWriter(std::filesystem::path file)
    : file(std::move(file)), thread([this] { Run(); }) {}

StoreWriter::~StoreWriter() {
    {
        const std::lock_guard guard(mutex);
        isClosing = true;
    }
    changed.notify_all();
    thread.join();
}

void StoreWriter::Submit(StoreChanges frame) {
    const std::lock_guard guard(mutex);
    frame.merge(backlog);  // a merge keeps the entries already there, which are the newer
    backlog = std::move(frame);
    isAttemptWanted = true;
    changed.notify_all();
}

bool StoreWriter::Wait() {
    std::unique_lock lock(mutex);
    isAttemptWanted = true;
    changed.notify_all();
    // `Run` clears the wanted flag before it writes, so that flag alone would end the wait too
    // early.
    changed.wait(lock, [&] { return !isAttemptWanted && !isWriting; });
    return backlog.empty();
}

void StoreWriter::Run() {
    Database database(file);
    bool isFailing = false;
    std::unique_lock lock(mutex);
    for (bool isLastAttempt = false; !isLastAttempt;) {
        // The timeout retries a refused backlog even if nobody submits again.
        changed.wait_for(lock, retryInterval, [&] { return isAttemptWanted || isClosing; });
        isLastAttempt = isClosing;
        isAttemptWanted = false;

        if (StoreChanges batch = std::exchange(backlog, {}); !batch.empty()) {
            isWriting = true;
            lock.unlock();
            const std::optional<std::string> failure = database.Write(batch);
            if (failure && !isFailing) {
                LogWarning("The game cannot be saved to {} ({}). It will keep trying.",
                           file.string(), *failure);
            }
            isFailing = failure.has_value();
            lock.lock();
            isWriting = false;
            if (isFailing) {
                // Keys that a newer frame set during the write keep their newer value.
                backlog.merge(batch);
            }
        }
        changed.notify_all();
    }
}

}  // namespace rebloom
