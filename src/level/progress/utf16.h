#pragma once

#include <string>
#include <string_view>

#include "level/serialization/binary_format.h"

namespace Korvel::Serialization {

// Little-endian, with no byte-order mark. In both directions, whatever is malformed becomes U+FFFD.
Bytes EncodeUtf16(std::string_view utf8);
std::string DecodeUtf16(const Bytes& utf16);

}  // namespace Korvel::Serialization
