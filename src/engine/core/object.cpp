/*
 * Hands out object ids from a shared table of slots, each with a generation counter. An id is
 * alive while its generation equals that of its slot, so raising the counter ends all copies of
 * the id at once, and the freed index can go to another object.
 */
#include "engine/core/object.h"

#include <vector>

namespace {

struct Slots {
    // Slot 0 never matches the default id.
    std::vector<std::uint32_t> generations{1};
    std::vector<std::uint32_t> free;
};

Slots& TheSlots() {
    // Never destroyed, since objects in static storage end in no particular order.
    static auto* const slots = new Slots;
    return *slots;
}

ObjectId TakeSlot() {
    Slots& slots = TheSlots();
    if (slots.free.empty()) {
        slots.generations.push_back(1);
        return {static_cast<std::uint32_t>(slots.generations.size() - 1), 1};
    }
    const std::uint32_t index = slots.free.back();
    slots.free.pop_back();
    return {index, slots.generations[index]};
}

}  // namespace

bool ObjectId::IsAlive() const {
    return TheSlots().generations[index] == generation;
}

Object::Object() : id_(TakeSlot()) {}

Object::~Object() {
    EndLife();
}

void Object::EndLife() {
    // The destructor comes here again after an early end; a second push would give one slot to two
    // objects.
    if (!id_.IsAlive()) return;
    ++TheSlots().generations[id_.index];
    TheSlots().free.push_back(id_.index);
}

void Object::RenewLife() {
    EndLife();
    id_ = TakeSlot();
}

const Object& WholeRun() {
    static const Object run;
    return run;
}
