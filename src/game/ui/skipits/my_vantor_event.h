#pragma once

#include "engine/base/event.h"

namespace rebloom {

/// Those who wait for a reward. Each waits at most once, so nobody is paid twice, and the count
/// always tells whether anybody is waiting.
class MyVantorEvent {
public:
    /// Replaces what `owner` was waiting with before.
    void AddListener(const Tracked* owner, std::function<void()> listener) {
        vantorEvent.Remove(owner);
        vantorEvent.Add(owner, std::move(listener));
    }
    void RemoveListener(const Tracked* owner) { vantorEvent.Remove(owner); }
    void RemoveAllListeners() { vantorEvent.Clear(); }
    int ListenersCount() const { return vantorEvent.Count(); }

    void Invoke() { vantorEvent.Invoke(); }

private:
    Event<> vantorEvent;
};

}  // namespace rebloom
