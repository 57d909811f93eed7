#pragma once

#include "engine/canvas/canvas_element.h"

namespace rebloom {

class UIPinnableGroup;

/// A box whose place among its siblings is the seat that it takes when it is pinned.
class UIPinnable : public CanvasElement {
public:
    Ref<UIPinnableGroup> group;
    int defaultIndex = 0;
    bool pinnedByDefault = false;
    /// Pushes in at `pinInsertIndex` in place of taking the first free seat.
    bool pinInsert = false;
    int pinInsertIndex = 0;

    FIELDS(group, defaultIndex, pinnedByDefault, pinInsert, pinInsertIndex)

    bool isPinned = false;
    int pinnedIndex = 0;

    void Pin();
    void ApplyPin();
    void Unpin();
};

/// Seats its members in the order in which they are pinned.
class UIPinnableGroup : public Component {
public:
    struct Seat {
        Ref<UIPinnable> pinnable;

        FIELDS(pinnable)

        bool IsFree() const { return !pinnable; }
        void Clear() { pinnable = nullptr; }
    };

    std::vector<Ref<UIPinnable>> group;
    std::vector<Seat> seats;

    FIELDS(group, seats)

    /// Does nothing for a pinned member, or when no seat is free.
    void Pin(UIPinnable& target);
    void PinDefaults();
    void ResetGroup();
    void ClearSeats();
    void UpdateGroup();
};

}  // namespace rebloom
