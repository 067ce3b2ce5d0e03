#pragma once

#include <concepts>
#include <string_view>

#include "level/serialization/binary_format.h"

namespace Korvel::Serialization {

/// Appends the format's primitives to a buffer that keeps its capacity from one use to the next.
class ByteWriter {
public:
    void WriteCode(Code code) { _bytes.push_back(static_cast<std::uint8_t>(code)); }
    template <std::unsigned_integral Bits>
    void WriteBits(Bits bits) {
        for (std::size_t i = 0; i < sizeof bits; ++i) _bytes.push_back(static_cast<std::uint8_t>(bits >> (8 * i)));
    }
    void WriteCount(std::size_t count);
    void WriteString(std::string_view text);

    const Bytes& Written() const { return _bytes; }
    void Clear() { _bytes.clear(); }

private:
    Bytes _bytes;
};

}  // namespace Korvel::Serialization
