#pragma once

#include <compare>
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/fields/fields.h"

namespace Korvel::Core {

/// Names a level by up to four parts packed into 32 bits: world (8 bits), level (14), sub-level (6) and
/// sub-sub-level (4). Each is stored plus one, so that zero bits mean an absent part, which reads as -1.
///
/// Ids order as unsigned numbers: by world, then by level and so on, with an absent part first. In text an id is its
/// parts, as "0.4" or [0, 4].
class LevelId {
public:
    static void Describe(Fields<LevelId>& fields);

    static constexpr std::string_view c_valueFieldName = "_id";
    static constexpr int PartCount = 4;

    /// Every part absent.
    LevelId() = default;
    explicit LevelId(int value) : _id(value) {}

    /// Every part at its largest: the last id of all.
    static LevelId New() { return LevelId(-1); }
    static LevelId New(int world, int level = -1, int subLevel = -1, int subSubLevel = -1);
    static LevelId FromWorldLevel(int world, int level) { return New(world, level); }

    int Value() const { return _id; }
    void SetValue(int value) { _id = value; }
    operator int() const { return _id; }

    int operator[](int part) const;
    /// A value too large for its part wraps round; -1 makes the part absent.
    void SetPart(int part, int value);

    int World() const { return (*this)[0]; }
    int Level() const { return (*this)[1]; }
    int SubLevel() const { return (*this)[2]; }
    void SetWorld(int world) { SetPart(0, world); }
    void SetLevel(int level) { SetPart(1, level); }
    void SetSubLevel(int subLevel) { SetPart(2, subLevel); }

    /// How many leading parts are present.
    int Depth() const;
    std::string ToString() const;

    bool operator==(const LevelId&) const = default;
    std::strong_ordering operator<=>(const LevelId& other) const { return Bits() <=> other.Bits(); }

private:
    std::uint32_t Bits() const { return static_cast<std::uint32_t>(_id); }

    int _id = 0;
};

}  // namespace Korvel::Core

template <>
struct std::hash<Korvel::Core::LevelId> {
    std::size_t operator()(Korvel::Core::LevelId id) const { return std::hash<int>()(id.Value()); }
};
