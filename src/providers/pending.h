#pragma once

#include <atomic>
#include <memory>

#include "engine/scene/routine.h"

namespace rebloom {

/// An answer that is on its way. Copies share it; one of them resolves it, once, from any thread.
/// A routine awaits it and then reads `Value`.
template <class T>
class Pending {
public:
    Pending() = default;
    Pending(T value) { Resolve(std::move(value)); }

    void Resolve(T value) const {
        state->value = std::move(value);
        state->isDone = true;
    }

    bool IsDone() const { return state->isDone; }
    const T& Value() const { return state->value; }

    auto operator co_await() const {
        return Until([answer = *this] { return answer.IsDone(); });
    }

private:
    struct State {
        T value{};
        std::atomic<bool> isDone = false;
    };

    std::shared_ptr<State> state = std::make_shared<State>();
};

}  // namespace rebloom
