/*
 * Ties an object to its counted links through one heap-allocated knot, and empties that knot when
 * the object is destroyed.
 */
#include "engine/core/object.h"

#include <atomic>

#include "engine/core/ref.h"

namespace Korvel {

Lifeline::Lifeline(Object& target) {
    static std::atomic<std::uint64_t> lastId;
    // The count starts at one for the link being built. Ids come from a counter increased before
    // use, so the first is 1 and 0 stays free for untied links.
    _knot = new Knot{.target = &target, .id = ++lastId, .holders = 1};
}

void Lifeline::Free(Knot* knot) {
    delete knot;
}

Object::~Object() {
    // An object that nobody asked for a lifeline has no knot, and marking it would allocate one
    // just to clear it.
    if (_lifeline.IsTied()) MarkDestroyed();
}

void ThrowAbsentReference() {
    throw AbsentReference();
}

}  // namespace Korvel
