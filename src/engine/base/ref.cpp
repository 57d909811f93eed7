#include "engine/base/ref.h"

#include <vector>

#include "engine/base/log.h"

namespace rebloom {
namespace {

/// Slot 0 is never handed out, and its generation never matches: it is the empty reference's.
constexpr uint32_t emptySlotGeneration = 1;

struct SlotTable {
    std::vector<uint32_t> generations{emptySlotGeneration};
    std::vector<uint32_t> freeSlots;
};

SlotTable& Table() {
    static SlotTable& table = *new SlotTable;  // outlives every static that holds a reference
    return table;
}

}  // namespace

constinit const uint32_t* Tracked::generations = &emptySlotGeneration;

Tracked::Tracked() {
    SlotTable& table = Table();
    if (table.freeSlots.empty()) {
        id.slot = static_cast<uint32_t>(table.generations.size());
        table.generations.push_back(1);
        generations = table.generations.data();
    } else {
        id.slot = table.freeSlots.back();
        table.freeSlots.pop_back();
    }
    id.generation = table.generations[id.slot];
}

Tracked::~Tracked() {
    SlotTable& table = Table();
    ++table.generations[id.slot];
    table.freeSlots.push_back(id.slot);
}

void PanicOverEmptyRef() {
    Panic("followed an empty reference");
}

}  // namespace rebloom
