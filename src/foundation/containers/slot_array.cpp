/*
 * Turns a bad index or length into an exception.
 */
#include "foundation/containers/slot_array.h"

#include <stdexcept>

#include <fmt/format.h>

namespace Korvel {

void ThrowIndexOutOfRange(int index, int length) {
    // A negative length arrives here too: `SlotArray(-3)` reports index -3 for a length of 0.
    throw std::out_of_range(fmt::format("Index {} is out of range for a length of {}.", index, length));
}

}  // namespace Korvel
