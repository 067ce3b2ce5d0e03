#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/math/color.h"

namespace Korvel::UI {

/// A character with what the tags around it say.
struct StyledCharacter {
    char32_t code = 0;
    std::optional<Color32> color;
    bool bold = false;
};

/// Decodes UTF-8; a broken sequence reads as the replacement character. With `tags`, `<b>` and `<color=…>` (a name, or
/// `#rrggbb[aa]`) style the text up to their closing tags, and anything else in angle brackets stays as it is.
std::vector<StyledCharacter> ParseText(std::string_view text, bool tags);

}  // namespace Korvel::UI
