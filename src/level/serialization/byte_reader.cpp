/*
 * Decodes primitives from a span while moving a position forward. Every read gets its bytes
 * through `Take`, the one place that checks bounds and advances.
 */
#include "level/serialization/byte_reader.h"

#include <bit>

#include <fmt/format.h>

namespace Korvel::Serialization {

std::span<const std::uint8_t> ByteReader::Take(std::size_t count) {
    // Subtracting can't wrap, since the position never passes the end, whereas adding a huge count
    // to it could. On failure the position stays put.
    if (count > _bytes.size() - _position) throw SerializationError("The data ends in the middle of a value.");
    _position += count;
    return _bytes.subspan(_position - count, count);
}

template <class Bits>
Bits ByteReader::ReadBits() {
    const std::span<const std::uint8_t> bytes = Take(sizeof(Bits));
    std::uint64_t bits = 0;
    // Shifting makes the result independent of the machine's byte order: 0x34 0x12 gives 0x1234.
    for (std::size_t i = 0; i < bytes.size(); ++i) bits |= std::uint64_t{bytes[i]} << (8 * i);
    return static_cast<Bits>(bits);
}

Code ByteReader::ReadCode() {
    const Code code{ReadByte()};
    if (code <= Code::Double || code == Code::String || code == Code::Array) return code;
    if (code >= Code::Object && code <= Code::Dictionary) return code;
    // `ReadByte` has already moved past the code, hence the minus one.
    throw SerializationError(fmt::format("Unknown code {} at byte {}.", static_cast<int>(code), _position - 1));
}

std::uint8_t ByteReader::ReadByte() {
    return Take(1).front();
}

std::int16_t ByteReader::ReadInt16() {
    return ReadBits<std::int16_t>();
}

std::int32_t ByteReader::ReadInt32() {
    return ReadBits<std::int32_t>();
}

std::int64_t ByteReader::ReadInt64() {
    return ReadBits<std::int64_t>();
}

float ByteReader::ReadSingle() {
    return std::bit_cast<float>(ReadInt32());
}

double ByteReader::ReadDouble() {
    return std::bit_cast<double>(ReadInt64());
}

std::int32_t ByteReader::Read7BitEncodedInt() {
    std::uint32_t bits = 0;
    // At most five groups of seven bits, lowest first: 0xAC 0x02 gives 44 + (2 << 7) = 300. A
    // fifth byte that still announces another one fails. Bit 31 may be set, so the result can be
    // negative.
    for (int shift = 0; shift < 32; shift += 7) {
        const std::uint32_t group = ReadByte();
        bits |= (group & 0x7F) << shift;
        if (group < 0x80) return static_cast<std::int32_t>(bits);
    }
    throw SerializationError("Bad 7 bit encoded int.");
}

std::size_t ByteReader::ReadCount() {
    const std::int32_t count = Read7BitEncodedInt();
    const std::size_t remaining = _bytes.size() - _position;
    if (count < 0 || static_cast<std::size_t>(count) > remaining) {
        throw SerializationError(fmt::format("A count of {} doesn't fit the remaining {} bytes.", count, remaining));
    }
    return static_cast<std::size_t>(count);
}

std::string_view ByteReader::ReadString() {
    const std::span<const std::uint8_t> text = Take(ReadCount());
    return {reinterpret_cast<const char*>(text.data()), text.size()};
}

}  // namespace Korvel::Serialization
