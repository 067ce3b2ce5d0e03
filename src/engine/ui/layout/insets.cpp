/*
 * Reads the sides by name from an object, or from a shorter form that is taken as a pair.
 */
#include "engine/ui/layout/insets.h"

#include "engine/core/fields/text_node.h"

namespace Korvel::UI {

void Insets::Describe(Fields<Insets>& fields) {
    fields.Add("left", &Insets::left)
        .Add("bottom", &Insets::bottom)
        .Add("right", &Insets::right)
        .Add("top", &Insets::top)
        .ReadWith([](Insets& insets, const TextNode& text) {
            if (text.IsObject()) return text.ReadFields(insets);
            // `[10, 4]` gives left and right 10, bottom and top 4.
            const auto both = text.As<Vector2>();
            insets = {both.x, both.y, both.x, both.y};
        });
}

}  // namespace Korvel::UI
