#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/fields/fields.h"
#include "engine/core/fields/text_document.h"

namespace Korvel {

/// What names mean in some stretch of a text asset. Scopes nest; the innermost that knows a name wins.
class TextScope {
public:
    virtual ~TextScope() = default;

    /// Points `ref` at what `text` names. False passes the question to the enclosing scope.
    virtual bool ResolveReference(const TextNode& /*text*/, const ReferenceType& /*type*/, void* /*ref*/) const {
        return false;
    }
    /// The number that a local name stands for, such as a level component's id.
    virtual std::optional<int> ResolveId(std::string_view /*name*/) const { return std::nullopt; }

private:
    friend class TextNode;
    const TextScope* _outer = nullptr;
};

/// A place in a text asset: reads values through their field tables, and reports errors by file and place.
class TextNode {
public:
    using Keys = std::initializer_list<std::string_view>;

    explicit TextNode(const TextDocument& document) : _document(&document), _value(&document.Root()) {}

    bool IsNull() const { return _value->kind == TextValue::Kind::Null; }
    bool IsBool() const { return _value->kind == TextValue::Kind::Bool; }
    bool IsNumber() const { return _value->kind == TextValue::Kind::Number; }
    bool IsString() const { return _value->kind == TextValue::Kind::String; }
    bool IsArray() const { return _value->kind == TextValue::Kind::Array; }
    bool IsObject() const { return _value->kind == TextValue::Kind::Object; }

    const std::string& String() const;
    /// This value's name in the enclosing object.
    const std::string& Key() const { return _value->key; }
    /// Where it is in its file, as errors name it: "/children/Gun/position", "/components/1", or "/" for the root.
    std::string Place() const;
    /// The elements of an array or the members of an object, in order.
    std::vector<TextNode> Items() const;
    std::optional<TextNode> Find(std::string_view key) const;
    /// A member that must be there.
    TextNode operator[](std::string_view key) const;

    /// Reads over `value`: a record keeps the fields that the text leaves out, a list is replaced.
    template <class T>
    void Read(T& value) const {
        Read(TypeOf<T>(), &value);
    }
    void Read(const TypeInfo& type, void* value) const;
    template <class T>
    T As() const {
        T value{};
        Read(value);
        return value;
    }

    /// Reads an object member by member, bypassing the class's own text form. A member that is neither a field nor
    /// one of the `others` is an error.
    template <class T>
    void ReadFields(T& record, Keys others = {}) const {
        ReadFields(TypeOf<T>(), &record, others);
    }
    void ReadFields(const TypeInfo& type, void* record, Keys others = {}) const;
    /// Like `ReadFields`, but also takes an array of the leading fields in stored order.
    template <class T>
    void ReadTuple(T& record) const {
        ReadTuple(TypeOf<T>(), &record);
    }
    void ReadTuple(const TypeInfo& type, void* record) const;

    /// A number, or a name that an enclosing scope knows.
    int Id() const;

    /// This object as if it lacked the member `key`, a literal: for one that the caller has dealt with.
    TextNode Without(std::string_view key) const;
    /// This place, seen from inside `scope`, which must outlive the result.
    TextNode Within(TextScope& scope) const;
    /// The innermost enclosing scope of class `T`, or null.
    template <class T>
    const T* FindScope() const {
        for (const TextScope* scope = _scope; scope; scope = scope->_outer) {
            if (const auto* found = dynamic_cast<const T*>(scope)) return found;
        }
        return nullptr;
    }

    [[noreturn]] void Fail(std::string_view problem) const;
    /// Runs `work`, turning any other exception into a failure at this place.
    void Blame(FunctionRef<void()> work) const;

private:
    TextNode At(const TextValue& value) const;

    void ReadNumber(NumberType type, void* value) const;
    int ReadEnum(const EnumType& type) const;
    void ReadList(const ListType& type, void* list) const;
    void ReadMap(const MapType& type, void* map) const;
    void ReadReference(const ReferenceType& type, void* ref) const;
    void ReadRecord(const TypeInfo& type, void* record) const;

    const TextDocument* _document;
    const TextValue* _value;
    const TextScope* _scope = nullptr;
    std::optional<std::string_view> _hiddenKey;
};

}  // namespace Korvel
