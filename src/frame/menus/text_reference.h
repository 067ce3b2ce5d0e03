#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/fields/fields.h"

namespace Korvel::UI {

class Text;

/// One string shown by any number of labels. In text it is a label, an array of labels, or its two lists.
class TextReference {
public:
    static void Describe(Fields<TextReference>& fields);

    /// What was last written through this reference; empty before that.
    std::string GetText() const { return _text.value_or(""); }
    void SetText(std::string text);
    /// Shows or hides the labels' objects.
    void SetActive(bool active) const;

    std::vector<Ref<Text>> texts;
    std::vector<Ref<Text>> styledTexts;

private:
    void ForEachLabel(FunctionRef<void(Text&)> visit) const;

    std::optional<std::string> _text;
};

}  // namespace Korvel::UI
