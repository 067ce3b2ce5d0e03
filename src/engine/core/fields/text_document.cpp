/*
 * Parses JSON into a tree of values that know their key and parent. The parser's events go to
 * TreeBuilder, whose stack of open containers decides where the next value lands. A handler that
 * returns false stops the parse, and the constructor throws the recorded problem as an AssetError.
 * Parent links are set in a second pass, and Place follows them upwards to name a value in
 * messages.
 */
#include "engine/core/fields/text_document.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/error.h"

namespace Korvel {
namespace {

using Json = nlohmann::json;
using Kind = TextValue::Kind;

/// Builds the tree as the parser goes, keeping the order of keys.
class TreeBuilder final : public Json::json_sax_t {
public:
    explicit TreeBuilder(TextValue& root) : _root(root) {}

    bool null() override { return Add(Kind::Null); }
    bool boolean(bool flag) override { return Add(Kind::Bool, flag ? 1 : 0); }
    bool number_integer(std::int64_t number) override { return AddWhole(number); }
    bool number_unsigned(std::uint64_t number) override { return AddWhole(number); }
    bool number_float(double number, const std::string&) override { return Add(Kind::Number, number); }
    bool string(std::string& text) override { return Add(Kind::String, 0, std::move(text)); }
    bool binary(Json::binary_t&) override { return false; }
    bool start_object(std::size_t) override { return Open(Kind::Object); }
    bool start_array(std::size_t) override { return Open(Kind::Array); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }

    bool key(std::string& name) override {
        if (std::ranges::count(_open.back()->items, name, &TextValue::key) > 0) {
            return Fail(fmt::format("the key \"{}\" appears twice in \"{}\"", name, _open.back()->key));
        }
        _key = std::move(name);
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const Json::exception& error) override {
        // The library starts its messages with a bracketed exception id, which is cut off here.
        const std::string_view message = error.what();
        return Fail(std::string(message.substr(message.find("] ") + 2)));
    }

    const std::string& Problem() const { return _problem; }

private:
    /// Keeps the recursive readers of the tree well within the stack.
    static constexpr std::size_t MaxDepth = 100;

    TextValue& Latest() { return _open.empty() ? _root : _open.back()->items.back(); }

    bool Add(Kind kind, double number = 0, std::string text = {}) {
        if (!_open.empty()) _open.back()->items.emplace_back();
        // Taking the key leaves it empty, so array items that follow don't inherit the name of an
        // earlier member.
        Latest() = {.kind = kind, .number = number, .text = std::move(text), .key = std::exchange(_key, {})};
        return true;
    }

    // The digits are kept beside the double: 9007199254740993 would otherwise round to
    // 9007199254740992. Fractions go through number_float and have no digits, which is how integer
    // readers come to refuse them.
    bool AddWhole(auto number) { return Add(Kind::Number, static_cast<double>(number), std::to_string(number)); }

    bool Open(Kind kind) {
        // A hundred containers may be open at once; the next one is refused.
        if (_open.size() == MaxDepth) return Fail("nested too deeply");
        Add(kind);
        // The pointer stays valid while it is on the stack, because new items go only into the
        // innermost open container and its ancestors' vectors don't grow meanwhile.
        _open.push_back(&Latest());
        return true;
    }

    bool Close() {
        _open.pop_back();
        return true;
    }

    bool Fail(std::string problem) {
        _problem = std::move(problem);
        return false;
    }

    TextValue& _root;
    std::vector<TextValue*> _open;
    std::string _key;
    std::string _problem;
};

// Must wait until the tree is complete, since a growing vector moves its items and would leave
// earlier parent pointers dangling.
void LinkToParents(TextValue& value) {
    for (TextValue& item : value.items) {
        item.parent = &value;
        LinkToParents(item);
    }
}

}  // namespace

std::string TextValue::Place() const {
    if (!parent) return "";
    // The index is the item's offset in its parent's vector, so a value whose parent is an array
    // must really be stored there.
    return parent->Place() + "/" + (parent->kind == Kind::Array ? std::to_string(this - parent->items.data()) : key);
}

TextDocument::TextDocument(std::string fileName, std::string_view json)
    : _fileName(std::move(fileName)), _root(std::make_unique<TextValue>()) {
    TreeBuilder builder(*_root);
    if (!Json::sax_parse(json, &builder, Json::input_format_t::json, /*strict=*/true, /*ignore_comments=*/true)) {
        throw AssetError(fmt::format("{}: {}", _fileName, builder.Problem()));
    }
    LinkToParents(*_root);
}

}  // namespace Korvel
