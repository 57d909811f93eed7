#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>

namespace rebloom {

/// Base of whatever a `Ref` can point at. It holds a slot in a process-wide table, whose generation
/// rises when it is destroyed. Main thread only.
class Tracked {
public:
    struct Id {
        uint32_t slot = 0;
        uint32_t generation = 0;

        bool IsAlive() const { return generations[slot] == generation; }
        bool operator==(const Id&) const = default;
    };

    Tracked();
    virtual ~Tracked();
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

    Id TrackingId() const { return id; }

private:
    static const uint32_t* generations;
    Id id;
};

[[noreturn]] void PanicOverEmptyRef();

/// A weak reference that reads as empty once its target is destroyed. `T` may be incomplete
/// wherever the reference is only held, tested or compared. Following an empty one is fatal.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T& target) : Ref(&target) {}
    Ref(T* target) : pointer(target), id(target ? target->TrackingId() : Tracked::Id{}) {}

    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other)
        : pointer(other.Get()), id(other.id) {}

    /// Points at an interface or a part of `owner`, and is empty once `owner` is destroyed.
    Ref(T& part, const Tracked& owner) : pointer(&part), id(owner.TrackingId()) {}

    T* Get() const { return id.IsAlive() ? pointer : nullptr; }
    explicit operator bool() const { return id.IsAlive(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!id.IsAlive()) {
            PanicOverEmptyRef();
        }
        return pointer;
    }

    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }
    bool operator==(std::nullptr_t) const { return !id.IsAlive(); }

private:
    template <class U>
    friend class Ref;

    T* pointer = nullptr;
    Tracked::Id id;
};

}  // namespace rebloom
