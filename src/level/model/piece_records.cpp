/*
 * Describes the piece records to the field reader and works out their derived values. A rectangle
 * stores a position and a signed size; Edges puts its edges in order as 64-bit numbers, and the
 * int getters and the lower-edge setters build on that. CastSlot turns a slot's kind into the C++
 * type it carries.
 */
#include "level/model/piece_records.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/physics2d/collider_2d.h"
#include "engine/physics2d/rigid_body_2d.h"
#include "engine/physics3d/rigid_body.h"
#include "engine/scene/transform.h"
#include "level/model/piece.h"

namespace Korvel::Core {

void PieceRectInt::Describe(Fields<PieceRectInt>& fields) {
    fields.Add("m_XMin", &PieceRectInt::x)
        .Add("m_YMin", &PieceRectInt::y)
        .Add("m_Width", &PieceRectInt::width)
        .Add("m_Height", &PieceRectInt::height)
        .ReadWith([](PieceRectInt& rect, const TextNode& text) { text.ReadTuple(rect); });
}

// Each number becomes a float before it is used, so no int sum can overflow, though values past
// 2^24 may be rounded.
Vector2 PieceRectInt::Center() const {
    return Rect(static_cast<float>(x), static_cast<float>(y), static_cast<float>(width), static_cast<float>(height))
        .Center();
}

PieceRectEdges PieceRectInt::Edges() const {
    // Widening before the addition keeps the sum from overflowing. With x 5 and width -3, xEnd is
    // 2, so the edges are 2 and 5.
    const std::int64_t xEnd = std::int64_t(x) + width, yEnd = std::int64_t(y) + height;
    return {std::min<std::int64_t>(x, xEnd), std::min<std::int64_t>(y, yEnd), std::max<std::int64_t>(x, xEnd),
            std::max<std::int64_t>(y, yEnd)};
}

int PieceRectInt::XMin() const {
    return Math::ToInt(double(Edges().xMin));
}

int PieceRectInt::YMin() const {
    return Math::ToInt(double(Edges().yMin));
}

int PieceRectInt::XMax() const {
    // An edge can be as large as about 2^32, which a double still holds exactly; ToInt then has to
    // bring it into the int range.
    return Math::ToInt(double(Edges().xMax));
}

int PieceRectInt::YMax() const {
    return Math::ToInt(double(Edges().yMax));
}

void PieceRectInt::SetXMin(int value) {
    // The width comes first because XMax reads the old x. With x 2 and width 3, a value of 4 gives
    // width 1 and keeps the upper edge at 5; a value of 7 gives width -2, so the edges become 5
    // and 7.
    width = XMax() - value;
    x = value;
}

void PieceRectInt::SetYMin(int value) {
    height = YMax() - value;
    y = value;
}

void PieceRectInt::SetMin(Vector2Int value) {
    SetXMin(value.x);
    SetYMin(value.y);
}

void PieceRectInt::SetMax(Vector2Int value) {
    SetXMax(value.x);
    SetYMax(value.y);
}

void PieceAtom::Describe(Fields<PieceAtom>& fields) {
    fields.Add("rectangle", &PieceAtom::rectangle).Add("decorationID", &PieceAtom::decorationID);
}

void PieceRef::Describe(Fields<PieceRef>& fields) {
    fields.Add("piece", &PieceRef::piece).Add("offset", &PieceRef::offset);
}

std::string PieceRef::ToString() const {
    return piece ? piece->Name() : "null";
}

void PieceSlotInfo::Describe(Fields<PieceSlotInfo>& fields) {
    fields.Add("name", &PieceSlotInfo::name)
        .Add("type", &PieceSlotInfo::type)
        .Add("returnType", &PieceSlotInfo::returnType)
        .Add("outputSlot", &PieceSlotInfo::outputSlot);
}

const std::type_info* PieceSlotInfo::CastSlot(PieceSlotType type) {
    switch (type) {
        case PieceSlotType::Void: return nullptr;
        case PieceSlotType::Transform: return &typeid(Transform);
        case PieceSlotType::RigidBody2D: return &typeid(RigidBody2D);
        case PieceSlotType::Float: return &typeid(float);
        case PieceSlotType::Collider: return &typeid(Collider2D);
        case PieceSlotType::String: return &typeid(std::string);
        case PieceSlotType::Vector3: return &typeid(Vector3);
        case PieceSlotType::Bool: return &typeid(bool);
        case PieceSlotType::Color: return &typeid(Color);
        case PieceSlotType::RigidBody3D: return &typeid(RigidBody);
    }
    // Only a value outside the enumerators gets here, and it counts as no type, like Void.
    return nullptr;
}

std::string PieceSlotInfo::ToString() const {
    return fmt::format("{}\t{} | {}", name, EnumName(type), EnumName(returnType));
}

}  // namespace Korvel::Core
