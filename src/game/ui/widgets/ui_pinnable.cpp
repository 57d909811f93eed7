/*
 * Gives pinned boxes a sibling index from a shared row of seats, and their default index back when
 * they are unpinned. A box asks its group, the group finds the seat and records its index in the
 * box, and `UpdateGroup` lets the seated boxes apply theirs.
 */
#include "game/ui/widgets/ui_pinnable.h"

#include "engine/canvas/rect_transform.h"

namespace rebloom {

REGISTER_COMPONENT(UIPinnable);
REGISTER_COMPONENT(UIPinnableGroup);

void UIPinnable::Pin() {
    group->Pin(*this);
}

void UIPinnable::ApplyPin() {
    Box().SetSiblingIndex(pinnedIndex);
}

void UIPinnable::Unpin() {
    isPinned = false;
    Box().SetSiblingIndex(defaultIndex);
}

void UIPinnableGroup::Pin(UIPinnable& target) {
    const auto freeSeat = std::ranges::find_if(seats, &Seat::IsFree);
    if (target.isPinned || freeSeat == seats.end()) {
        return;
    }
    target.isPinned = true;
    if (target.pinInsert) {
        // An index past the end appends: with 3 seats, 9 becomes 3.
        target.pinnedIndex = std::clamp(target.pinInsertIndex, 0, static_cast<int>(seats.size()));
        seats.insert(seats.begin() + target.pinnedIndex, {target});
    } else {
        target.pinnedIndex = static_cast<int>(freeSeat - seats.begin());
        freeSeat->pinnable = target;
    }
    UpdateGroup();
}

void UIPinnableGroup::PinDefaults() {
    for (const Ref<UIPinnable>& member : group) {
        if (member->pinnedByDefault) {
            Pin(*member);
        }
    }
    UpdateGroup();
}

// `ClearSeats` alone would leave `isPinned` set, and `Pin` would go on refusing those members.
void UIPinnableGroup::ResetGroup() {
    for (const Ref<UIPinnable>& member : group) {
        member->Unpin();
    }
    ClearSeats();
}

void UIPinnableGroup::ClearSeats() {
    std::ranges::for_each(seats, &Seat::Clear);
}

void UIPinnableGroup::UpdateGroup() {
    for (const Seat& seat : seats) {
        if (!seat.IsFree()) {
            seat.pinnable->ApplyPin();
        }
    }
}

}  // namespace rebloom
