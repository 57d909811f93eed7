#pragma once

#include <algorithm>
#include <functional>
#include <list>

#include "engine/base/ref.h"

namespace rebloom {

/// Calls its listeners in the order they came. Each listener has an owner and leaves with it.
/// Listeners may come and go during a call; a newcomer first hears the next one.
template <class... Args>
class Event {
public:
    void Add(const Tracked* owner, std::function<void(Args...)> handler) {
        listeners.push_back({owner->TrackingId(), std::move(handler)});
    }

    template <class Owner, class Base, class... Params>
    void Add(Owner* owner, void (Base::*method)(Params...)) {
        Add(owner, [owner, method](Args... args) { (owner->*method)(args...); });
    }

    /// Removes every listener of that owner.
    void Remove(const Tracked* owner) {
        for (Listener& listener : listeners) {
            if (listener.owner == owner->TrackingId()) {
                listener.owner = {};
            }
        }
        Sweep();
    }

    void Clear() {
        for (Listener& listener : listeners) {
            listener.owner = {};
        }
        Sweep();
    }

    bool Has(const Tracked* owner) const {
        return std::ranges::find(listeners, owner->TrackingId(), &Listener::owner) !=
               listeners.end();
    }

    int Count() const { return static_cast<int>(std::ranges::count_if(listeners, IsListening)); }

    void Invoke(Args... args) {
        ++callDepth;
        auto listener = listeners.begin();
        for (size_t left = listeners.size(); left > 0; --left, ++listener) {
            if (IsListening(*listener)) {
                listener->handler(args...);
            }
        }
        --callDepth;
        Sweep();
    }

private:
    struct Listener {
        Tracked::Id owner;
        std::function<void(Args...)> handler;
    };

    static bool IsListening(const Listener& listener) { return listener.owner.IsAlive(); }

    void Sweep() {
        if (callDepth == 0) {
            listeners.remove_if(std::not_fn(IsListening));
        }
    }

    std::list<Listener> listeners;  // a list, so that a running handler never moves
    int callDepth = 0;
};

}  // namespace rebloom
