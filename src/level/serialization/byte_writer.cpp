/*
 * Appends counts and length-prefixed strings to the buffer.
 */
#include "level/serialization/byte_writer.h"

#include <utility>

namespace Korvel::Serialization {

void ByteWriter::WriteCount(std::size_t count) {
    if (!std::in_range<std::int32_t>(count)) throw SerializationError("The value is too long to be written.");
    // The high bit marks that more follows: 200 becomes 0xC8 0x01. The range check above keeps
    // this within five bytes.
    for (; count >= 0x80; count >>= 7) _bytes.push_back(static_cast<std::uint8_t>(count | 0x80));
    _bytes.push_back(static_cast<std::uint8_t>(count));
}

void ByteWriter::WriteString(std::string_view text) {
    WriteCount(text.size());
    _bytes.insert(_bytes.end(), text.begin(), text.end());
}

}  // namespace Korvel::Serialization
