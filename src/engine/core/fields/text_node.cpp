/*
 * Fills C++ values in place from a parsed JSON tree, guided by type descriptions. Read picks a
 * reader by the type's shape, and lists, maps and records call Read again for their parts. A node
 * is a light handle that is copied for every child by At, carrying the document and the chain of
 * name scopes along. Problems end in Fail, which throws an AssetError with file and place; what
 * was written before that stays written.
 */
#include "engine/core/fields/text_node.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include <fmt/format.h>

namespace Korvel {
namespace {

template <std::integral T>
std::optional<T> ParseWhole(const std::string& digits) {
    T number{};
    // An out-of-range number is an error, such as 300 or -1 for a uint8_t. Checking the end also
    // rejects trailing characters, and empty text fails outright.
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    return error == std::errc() && end == digits.data() + digits.size() ? std::optional(number) : std::nullopt;
}

template <std::floating_point T>
std::optional<T> ParseReal(const TextValue& value) {
    using Limits = std::numeric_limits<T>;
    // A finite number too large for T is refused, so 1e39 fails for a float but not for a double.
    // JSON has no literals for infinity and NaN, hence the strings below.
    if (value.kind == TextValue::Kind::Number && std::abs(value.number) <= Limits::max()) {
        return static_cast<T>(value.number);
    }
    if (value.text == "inf") return Limits::infinity();
    if (value.text == "-inf") return -Limits::infinity();
    if (value.text == "nan") return Limits::quiet_NaN();
    return std::nullopt;
}

template <class Range, class Name>
std::string ListNames(const Range& items, Name name) {
    std::string list;
    for (const auto& item : items) list += fmt::format("{}{}", list.empty() ? "" : ", ", item.*name);
    return list;
}

}  // namespace

const std::string& TextNode::String() const {
    if (!IsString()) Fail("expected a string");
    return _value->text;
}

std::vector<TextNode> TextNode::Items() const {
    if (!IsArray() && !IsObject()) Fail("expected an array or an object");
    std::vector<TextNode> items;
    items.reserve(_value->items.size());
    for (const TextValue& item : _value->items) {
        // With no hidden key the optional is empty and unequal to every string, so array items
        // with their empty keys are kept.
        if (item.key != _hiddenKey) items.push_back(At(item));
    }
    return items;
}

std::optional<TextNode> TextNode::Find(std::string_view key) const {
    if (!IsObject()) Fail("expected an object");
    const auto found = std::ranges::find(_value->items, key, &TextValue::key);
    return found == _value->items.end() || key == _hiddenKey ? std::nullopt : std::optional(At(*found));
}

TextNode TextNode::operator[](std::string_view key) const {
    const std::optional<TextNode> member = Find(key);
    if (!member) Fail(fmt::format("\"{}\" is missing", key));
    return *member;
}

// The value must really be of the described type, because the casts behind this call are
// unchecked.
void TextNode::Read(const TypeInfo& type, void* value) const {
    const Overloaded read{
        [&](NumberType number) { ReadNumber(number, value); },
        [&](StringType) { *static_cast<std::string*>(value) = String(); },
        [&](const EnumType& enumeration) { enumeration.set(value, ReadEnum(enumeration)); },
        [&](const ListType& list) { ReadList(list, value); },
        [&](const MapType& map) { ReadMap(map, value); },
        [&](const NullableType& nullable) {
            // Emplace makes a new value first, so nothing of the old one survives. For a
            // shared_ptr, other holders keep the old object unchanged.
            IsNull() ? nullable.reset(value) : Read(nullable.inner(), nullable.emplace(value));
        },
        [&](const ReferenceType& reference) { ReadReference(reference, value); },
        [&](const RecordType&) { ReadRecord(type, value); },
    };
    std::visit(read, type.shape);
}

// Fields that the text doesn't mention keep their present values. Keys in `others` belong to the
// caller and are skipped, where they would otherwise fail as unknown. This runs no AfterRead
// hooks; ReadRecord does that, so a custom reader can fall back on this without running them
// twice.
void TextNode::ReadFields(const TypeInfo& type, void* record, Keys others) const {
    if (!IsObject()) Fail(fmt::format("expected an object with the fields of {}", TypeName(type.id)));
    const auto& table = std::get<RecordType>(type.shape);
    for (const TextValue& member : _value->items) {
        if (member.key == _hiddenKey || std::ranges::count(others, member.key) > 0) continue;
        const Field* field = table.Find(member.key);
        // An exact match wins, then "speed" is tried as "_speed".
        if (!field) field = table.Find("_" + member.key);
        if (!field) {
            At(member).Fail(fmt::format("{} has no such field; it has: {}", TypeName(type.id),
                                        ListNames(table.fields, &Field::name)));
        }
        At(member).Read(field->type(), field->In(record));
    }
}

void TextNode::ReadTuple(const TypeInfo& type, void* record) const {
    if (!IsArray()) return ReadFields(type, record);
    const std::vector<Field>& fields = std::get<RecordType>(type.shape).fields;
    // Too many elements are an error, but a shorter array is accepted and leaves the remaining
    // fields as they were.
    if (_value->items.size() > fields.size()) Fail(fmt::format("expected [{}]", ListNames(fields, &Field::name)));
    for (std::size_t i = 0; i < _value->items.size(); ++i) {
        At(_value->items[i]).Read(fields[i].type(), fields[i].In(record));
    }
}

// A number is taken as the id itself. A name is looked up from the innermost scope outwards, so an
// inner name shadows an outer one.
int TextNode::Id() const {
    if (!IsString()) return As<int>();
    for (const TextScope* scope = _scope; scope; scope = scope->_outer) {
        if (const std::optional<int> id = scope->ResolveId(String())) return *id;
    }
    Fail(fmt::format("nothing is named \"{}\" here", String()));
}

// Hides the key on this node only: At clears it for children, and a further call replaces it
// rather than adding a second one.
TextNode TextNode::Without(std::string_view key) const {
    TextNode rest = *this;
    rest._hiddenKey = key;
    return rest;
}

// Links the scope into the chain and changes it in doing so. It has to outlive the returned node
// and all nodes derived from it, as they hold its address.
TextNode TextNode::Within(TextScope& scope) const {
    scope._outer = _scope;
    TextNode inside = *this;
    inside._scope = &scope;
    return inside;
}

std::string TextNode::Place() const {
    std::string place = _value->Place();
    return place.empty() ? "/" : place;
}

void TextNode::Fail(std::string_view problem) const {
    throw AssetError(fmt::format("{}: {}: {}", _document->FileName(), Place(), problem));
}

void TextNode::Blame(FunctionRef<void()> work) const {
    try {
        work();
    } catch (const AssetError&) {
        // This error already names a deeper, more exact place, so it isn't wrapped again.
        throw;
    } catch (const std::exception& error) {
        Fail(error.what());
    }
}

TextNode TextNode::At(const TextValue& value) const {
    TextNode node = *this;
    node._value = &value;
    node._hiddenKey.reset();
    return node;
}

void TextNode::ReadNumber(NumberType type, void* value) const {
    VisitNumber(type, value, [this]<class T>(T& number) {
        // Bool is an integral type too and has to be tested first.
        if constexpr (std::same_as<T, bool>) {
            if (!IsBool()) Fail("expected true or false");
            number = _value->number != 0;
        } else if constexpr (std::integral<T>) {
            // The kind isn't checked because map keys arrive as strings: the key "7" must be
            // readable as the number 7.
            const std::optional<T> whole = ParseWhole<T>(_value->text);
            using Limits = std::numeric_limits<T>;
            if (!whole) Fail(fmt::format("expected a whole number from {} to {}", Limits::min(), Limits::max()));
            number = *whole;
        } else {
            const std::optional<T> real = ParseReal<T>(*_value);
            if (!real) Fail("expected a number");
            number = *real;
        }
    });
}

int TextNode::ReadEnum(const EnumType& type) const {
    // A number is accepted even if no enumerator has that value.
    if (IsNumber()) return As<int>();
    if (IsArray()) {
        int flags = 0;
        // Names with the values 1 and 4 combine to 5, and an empty array gives 0.
        for (const TextNode& flag : Items()) flags |= flag.ReadEnum(type);
        return flags;
    }
    const auto found = std::ranges::find(type.enumerators, String(), &EnumType::Enumerator::name);
    if (found == type.enumerators.end()) {
        Fail(fmt::format("expected one of: {}", ListNames(type.enumerators, &EnumType::Enumerator::name)));
    }
    return found->value;
}

void TextNode::ReadList(const ListType& type, void* list) const {
    if (!IsArray()) Fail("expected an array");
    // Emptying the list first makes every element fresh. Otherwise old elements would show through
    // wherever the text omits a field.
    type.resize(list, 0);
    type.resize(list, _value->items.size());
    for (std::size_t i = 0; i < _value->items.size(); ++i) At(_value->items[i]).Read(type.element(), type.at(list, i));
}

void TextNode::ReadMap(const MapType& type, void* map) const {
    if (!IsObject()) Fail("expected an object");
    type.clear(map);
    for (const TextValue& member : _value->items) {
        // The key gets a temporary value of its own so that the ordinary readers can convert it.
        // With the object as its parent, errors still name the member's place.
        const TextValue key{.kind = TextValue::Kind::String, .text = member.key, .key = member.key, .parent = _value};
        void* added = type.add(map, [&](void* newKey) { At(key).Read(type.key(), newKey); });
        // The parser refuses identical keys, but different spellings can convert to the same one,
        // such as "7" and "07" in a map with integer keys.
        if (!added) At(member).Fail("this key appears twice");
        At(member).Read(type.value(), added);
    }
}

void TextNode::ReadReference(const ReferenceType& type, void* ref) const {
    // Cleared up front, so null or a failed lookup leaves the reference unset rather than pointing
    // at its old target.
    type.set(ref, nullptr);
    if (IsNull()) return;
    for (const TextScope* scope = _scope; scope; scope = scope->_outer) {
        // The first scope that accepts the node ends the search.
        if (scope->ResolveReference(*this, type, ref)) return;
    }
    Fail(fmt::format("expected a reference to a {}", TypeName(type.target)));
}

void TextNode::ReadRecord(const TypeInfo& type, void* record) const {
    const auto& table = std::get<RecordType>(type.shape);
    Blame([&] {
        if (const auto& reader = table.textReader) {
            // The reader may come from a base class, so the record pointer is first taken to that
            // base.
            reader->call(reader->owner.Follow(record), reader->function, this);
        } else {
            ReadFields(type, record);
        }
        // Runs after the fields are in, and inside Blame so that an exception from a hook is
        // reported at this record's place.
        table.FinishReading(record);
    });
}

}  // namespace Korvel
