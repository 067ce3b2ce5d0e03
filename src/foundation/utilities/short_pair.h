#pragma once

#include <cstdint>

#include "engine/scene/component.h"

namespace Korvel {

/// Two 16-bit values that are saved as one integer, the first in its low half.
class ShortPair final : public Component {
public:
    static void Describe(Fields<ShortPair>& fields) {
        fields.Add("value1", &ShortPair::value1).Add("value2", &ShortPair::value2);
    }

    ShortPair() = default;
    ShortPair(std::int16_t value1, std::int16_t value2) : value1(value1), value2(value2) {}
    explicit ShortPair(int saveValue)
        : ShortPair(static_cast<std::int16_t>(saveValue), static_cast<std::int16_t>(saveValue >> 16)) {}

    int SaveValue() const { return value2 << 16 | static_cast<std::uint16_t>(value1); }

    std::int16_t value1 = 0;
    std::int16_t value2 = 0;
};

}  // namespace Korvel
