/*
 * Gives the math types their field tables and the short text forms that go with them. Each
 * Describe lists fields in the order in which an array supplies them, and most also install a
 * reader. A reader checks for its special form first, such as a single number or a colour string,
 * and leaves everything else to TextNode::ReadTuple.
 */
#include "engine/core/fields/math_fields.h"

#include "engine/core/fields/text_node.h"

namespace Korvel {
namespace {

/// Reads the fields by name from an object, or in order from an array.
template <class T>
void ReadTuple(T& value, const TextNode& text) {
    // ReadTuple works from the field table directly. TextNode::Read would come back to this reader
    // and never end.
    text.ReadTuple(value);
}

template <class T>
void ReadVector(T& vector, const TextNode& text) {
    if (!text.IsNumber()) return text.ReadTuple(vector);
    // The same node is read once for each field, so 2 gives (2, 2, 2) in a Vector3. Each read
    // still checks the field's type: 0.5 fails for a whole-number field.
    for (const Field& field : std::get<RecordType>(TypeOf<T>().shape).fields)
        text.Read(field.type(), field.In(&vector));
}

void ReadRotation(Quaternion& rotation, const TextNode& text) {
    // The array test comes first because an object with three members also has three items, and it
    // must set components by name. So [0, 90, 0] is Euler angles, while four numbers are x, y, z,
    // w.
    if (text.IsArray() && text.Items().size() == 3) {
        rotation = Quaternion::Euler(text.As<Vector3>());
    } else {
        text.ReadTuple(rotation);
    }
}

void ReadColor(Color& color, const TextNode& text) {
    if (!text.IsString()) return text.ReadTuple(color);
    const std::optional<Color> parsed = Color::Parse(text.String());
    // Fail throws, so the value is present when it is dereferenced below.
    if (!parsed) text.Fail("expected a colour such as \"#ff8800\"");
    color = *parsed;
}

void ReadColor32(Color32& color, const TextNode& text) {
    if (!text.IsString()) return text.ReadTuple(color);
    // Strings share the parser of Color and are then converted. Numbers in an array or object skip
    // this and go into the Color32 fields as they are.
    color = Color32(text.As<Color>());
}

}  // namespace

void Describe(Fields<Vector2>& fields) {
    fields.Add("x", &Vector2::x).Add("y", &Vector2::y).ReadWith(ReadVector);
}

void Describe(Fields<Vector3>& fields) {
    fields.Add("x", &Vector3::x).Add("y", &Vector3::y).Add("z", &Vector3::z).ReadWith(ReadVector);
}

void Describe(Fields<Vector4>& fields) {
    fields.Add("x", &Vector4::x).Add("y", &Vector4::y).Add("z", &Vector4::z).Add("w", &Vector4::w).ReadWith(ReadVector);
}

void Describe(Fields<Vector2Int>& fields) {
    fields.Add("x", &Vector2Int::x).Add("y", &Vector2Int::y).ReadWith(ReadVector);
}

void Describe(Fields<Vector3Int>& fields) {
    fields.Add("x", &Vector3Int::x).Add("y", &Vector3Int::y).Add("z", &Vector3Int::z).ReadWith(ReadVector);
}

void Describe(Fields<Quaternion>& fields) {
    using Q = Quaternion;
    fields.Add("x", &Q::x).Add("y", &Q::y).Add("z", &Q::z).Add("w", &Q::w).ReadWith(ReadRotation);
}

void Describe(Fields<Matrix4x4>& fields) {
    using M = Matrix4x4;
    // Listed column by column, so in an array of sixteen numbers the second fills m10 and the
    // fifth m01. Reordering these calls would change what existing arrays mean.
    fields.Add("m00", &M::m00).Add("m10", &M::m10).Add("m20", &M::m20).Add("m30", &M::m30);
    fields.Add("m01", &M::m01).Add("m11", &M::m11).Add("m21", &M::m21).Add("m31", &M::m31);
    fields.Add("m02", &M::m02).Add("m12", &M::m12).Add("m22", &M::m22).Add("m32", &M::m32);
    fields.Add("m03", &M::m03).Add("m13", &M::m13).Add("m23", &M::m23).Add("m33", &M::m33);
    fields.ReadWith(ReadTuple);
}

void Describe(Fields<Pose>& fields) {
    // No reader is set, so the text is an object, though each member may use its own type's short
    // form.
    fields.Add("position", &Pose::position).Add("rotation", &Pose::rotation);
}

void Describe(Fields<Color>& fields) {
    fields.Add("r", &Color::r).Add("g", &Color::g).Add("b", &Color::b).Add("a", &Color::a).ReadWith(ReadColor);
}

void Describe(Fields<Color32>& fields) {
    using C = Color32;
    fields.Add("r", &C::r).Add("g", &C::g).Add("b", &C::b).Add("a", &C::a).ReadWith(ReadColor32);
}

void Describe(Fields<Rect>& fields) {
    fields.Add("x", &Rect::x).Add("y", &Rect::y).Add("width", &Rect::width).Add("height", &Rect::height);
    fields.ReadWith(ReadTuple);
}

void Describe(Fields<RectInt>& fields) {
    fields.Add("x", &RectInt::x).Add("y", &RectInt::y).Add("width", &RectInt::width).Add("height", &RectInt::height);
    fields.ReadWith(ReadTuple);
}

void Describe(Fields<Bounds>& fields) {
    fields.Add("center", &Bounds::center).Add("extents", &Bounds::extents);
}

}  // namespace Korvel
