/*
 * Keeps the table of slots through which handles find their objects. An object takes a free slot
 * when built and holds its index and generation. Retiring empties the slot, raises the generation
 * and frees the index for reuse, so old handles no longer match.
 */
#include "platform/core/Handle.h"

#include <string_view>
#include <vector>

#include "platform/core/Log.h"

namespace sf {
namespace {

detail::Slot noSlots[1];

// Generations are never reset, so a handle kept from an earlier run is simply absent.
struct SlotTable {
    std::vector<detail::Slot> slots{1};
    std::vector<std::uint32_t> free;
};

SlotTable& Table() {
    static SlotTable& table = *new SlotTable;  // Outlives every static object.
    return table;
}

}  // namespace

detail::Slot* detail::slots = noSlots;

void detail::FailAbsent(const char* signature) {
    std::string_view type = signature;
    if (const auto start = type.find("T = "); start != type.npos) type.remove_prefix(start + 4);
    Fail("an absent {} was used", type.substr(0, type.find(']')));
}

Object::Object() {
    SlotTable& table = Table();
    if (table.free.empty()) {
        table.free.push_back(static_cast<std::uint32_t>(table.slots.size()));
        table.slots.emplace_back();
        // Growth may move the slots, so the pointer that handles read must follow.
        detail::slots = table.slots.data();
    }
    detail::Slot& slot = table.slots[table.free.back()];
    slot.object = this;
    id_ = {table.free.back(), slot.generation};
    table.free.pop_back();
}

Object::~Object() {
    Retire();
}

void Object::Retire() {
    // The destructor may come after an earlier call, and the index must not be freed twice.
    if (!Alive()) return;
    detail::slots[id_.index] = {nullptr, id_.generation + 1};
    Table().free.push_back(id_.index);
    id_ = {};
}

}  // namespace sf
