#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Korvel {

/// One value of a parsed JSON file.
struct TextValue {
    enum class Kind { Null, Bool, Number, String, Array, Object };

    /// The path from the file's root, such as "/children/Gun/position".
    std::string Place() const;

    Kind kind = Kind::Null;
    double number = 0;  ///< Also a flag, as 0 or 1.
    std::string text;   ///< A string; for a whole number its digits, which a double may not hold exactly.
    std::string key;    ///< Its name in the enclosing object.
    std::vector<TextValue> items;
    const TextValue* parent = nullptr;
};

/// A parsed JSON file. Comments are allowed; a key that repeats within an object is not.
class TextDocument {
public:
    /// Throws `AssetError`, naming `fileName` and the place, when the text is malformed.
    TextDocument(std::string fileName, std::string_view json);

    const std::string& FileName() const { return _fileName; }
    const TextValue& Root() const { return *_root; }

private:
    std::string _fileName;
    std::unique_ptr<TextValue> _root;
};

}  // namespace Korvel
