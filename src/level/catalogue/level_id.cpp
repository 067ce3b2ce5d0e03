/*
 * Packs the parts of a level id into one integer and reads them back, from code or from text.
 * `Layout` alone says where each part lies, and `operator[]` and `SetPart` are the two places that
 * apply it. Text goes through `ReadParts` and then `ReadId`, which refuses values that `SetPart`
 * would wrap.
 */
#include "level/catalogue/level_id.h"

#include <array>
#include <charconv>

#include <fmt/format.h>

#include "engine/core/fields/text_node.h"

namespace Korvel::Core {
namespace {

struct BitField {
    std::uint32_t Mask() const { return (1u << width) - 1; }

    int offset;
    int width;
};

// World sits in the highest bits, so comparing whole ids compares worlds first. The fields fill
// all 32 bits without overlap; changing a width or offset changes the meaning of stored ids.
constexpr std::array<BitField, LevelId::PartCount> Layout{{{24, 8}, {10, 14}, {4, 6}, {0, 4}}};

std::vector<int> ReadParts(const TextNode& text) {
    if (!text.IsString()) return text.As<std::vector<int>>();
    std::vector<int> parts;
    const char* const end = text.String().data() + text.String().size();
    for (const char* next = text.String().data();;) {
        // Parses into a newly added element. An empty piece, as in "0." or "", is an error because
        // no digits are found.
        const auto [stop, error] = std::from_chars(next, end, parts.emplace_back());
        if (error != std::errc() || (stop != end && *stop != '.')) text.Fail("expected a level id such as \"0.4\"");
        if (stop == end) return parts;
        next = stop + 1;
    }
}

void ReadId(LevelId& id, const TextNode& text) {
    const std::vector<int> parts = ReadParts(text);
    if (parts.size() > Layout.size()) text.Fail("a level id has four parts at most");
    id = {};
    for (int part = 0; part < std::ssize(parts); ++part) {
        id.SetPart(part, parts[part]);
        // Reading the part back exposes a wrapped value: world 255 is stored as 256 & 255 = 0 and
        // reads as -1, so it is refused. An explicit -1 passes as an absent part.
        if (id[part] != parts[part]) text.Fail(fmt::format("{} doesn't fit its part of a level id", parts[part]));
    }
}

}  // namespace

void LevelId::Describe(Fields<LevelId>& fields) {
    fields.Add(c_valueFieldName, &LevelId::_id).ReadWith(ReadId);
}

LevelId LevelId::New(int world, int level, int subLevel, int subSubLevel) {
    LevelId id;
    int part = 0;
    for (const int value : {world, level, subLevel, subSubLevel}) id.SetPart(part++, value);
    return id;
}

int LevelId::operator[](int part) const {
    const BitField field = Layout.at(part);
    return static_cast<int>((Bits() >> field.offset) & field.Mask()) - 1;
}

void LevelId::SetPart(int part, int value) {
    const BitField field = Layout.at(part);
    // Adding one in unsigned arithmetic turns -1 into 0, the absent mark, without signed overflow.
    const std::uint32_t stored = (static_cast<std::uint32_t>(value) + 1) & field.Mask();
    _id = static_cast<int>((Bits() & ~(field.Mask() << field.offset)) | (stored << field.offset));
}

int LevelId::Depth() const {
    // Counting stops at the first gap, so parts 0, -1, 3 have depth 1.
    int depth = 0;
    while (depth < PartCount && (*this)[depth] >= 0) ++depth;
    return depth;
}

std::string LevelId::ToString() const {
    return fmt::format("{{{}, {}, {}, {}}}", World(), Level(), SubLevel(), (*this)[3]);
}

}  // namespace Korvel::Core
