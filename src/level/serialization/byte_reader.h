#pragma once

#include <span>
#include <string_view>

#include "level/serialization/binary_format.h"

namespace Korvel::Serialization {

/// Reads the format's primitives from borrowed bytes. Whatever they hold, it either answers or throws
/// `SerializationError`.
class ByteReader {
public:
    ByteReader() = default;
    explicit ByteReader(std::span<const std::uint8_t> bytes) : _bytes(bytes) {}

    std::size_t Position() const { return _position; }

    Code ReadCode();
    std::uint8_t ReadByte();
    std::int16_t ReadInt16();
    std::int32_t ReadInt32();
    std::int64_t ReadInt64();
    float ReadSingle();
    double ReadDouble();
    std::int32_t Read7BitEncodedInt();
    /// The number of entries that follow. Each takes a byte at least, so a count beyond the remaining bytes fails here,
    /// before anything is allocated for it.
    std::size_t ReadCount();
    /// A view into the bytes.
    std::string_view ReadString();

private:
    std::span<const std::uint8_t> Take(std::size_t count);
    template <class Bits>
    Bits ReadBits();

    std::span<const std::uint8_t> _bytes;
    std::size_t _position = 0;
};

}  // namespace Korvel::Serialization
