#pragma once

#include <cstdint>
#include <stdexcept>
#include <vector>

// The binary format holds exactly one value, with no header, version or checksum: a code byte, then its payload.
// Numbers are little-endian; counts, lengths and indexes are 7-bit encoded.

namespace Korvel::Serialization {

using Bytes = std::vector<std::uint8_t>;

enum class Code : std::uint8_t {
    Null = 0,
    Byte = 1,
    Int16 = 2,
    Int32 = 3,
    Int64 = 4,
    Single = 5,
    Double = 6,
    String = 10,        ///< A length, then UTF-8.
    Array = 15,         ///< A count, then the elements.
    Object = 20,        ///< A count, then each field's bare name and its value.
    EngineObject = 21,  ///< An index into the side table.
    Dictionary = 22,    ///< A count, then each key and its value.
};

/// Bytes that can't be read, or a value that can't be written.
class SerializationError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace Korvel::Serialization
