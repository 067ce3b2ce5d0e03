/*
 * Gives a list's owner an item's widgets by index and reports clicks on its buttons with the item
 * and the button's index. The animator states come from `UIStates`, whose `OnFrame` plays the
 * first one.
 */
#include "frame/menus/ui_item.h"

#include "engine/animator/animator.h"
#include "engine/core/fields/text_node.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "foundation/reuse/a_reusable_item.h"

namespace Korvel::UI {

void UIItemButton::Describe(Fields<UIItemButton>& fields) {
    fields.Add("button", &UIItemButton::button).ReadWith([](UIItemButton& entry, const TextNode& text) {
        text.Read(entry.button);
    });
}

void UIItem::Describe(Fields<UIItem>& fields) {
    fields.Base<UIStates>()
        .Add("texts", &UIItem::texts)
        .Add("styledTexts", &UIItem::styledTexts)
        .Add("images", &UIItem::images)
        .Add("effects", &UIItem::effects)
        .Add("extraReferences", &UIItem::extraReferences)
        .Add("extraAnimLayer", &UIItem::extraAnimLayer)
        .Add("extraAnims", &UIItem::extraAnims)
        .Add("buttons", &UIItem::buttons)
        .Add("tag", &UIItem::tag);
}

void UIItem::OnCreate() {
    // Enabled so that `OnFrame` of the base runs and can play the starting state; it disables the
    // component again afterwards.
    SetEnabled(true);
    for (int index = 0; index < std::ssize(buttons); ++index) {
        if (const auto& button = buttons[index].button) {
            // The index is captured instead of a reference to the entry, which would dangle if
            // `buttons` grew and moved its elements.
            button->onClick += Bind(this, [this, index] { buttons.at(index).OnClick(*this, index); });
        }
    }
}

void UIItem::SetText(int index, std::string text) const {
    if (const Ref<Text> label = TryGetText(index)) label->SetText(std::move(text));
}

void UIItem::PlayExtraAnim(int index, float normalizedTime) {
    // Needs an animator, and an index within `extraAnims`: `at` throws for any other.
    animator->Play(extraAnims.at(index), extraAnimLayer, normalizedTime);
}

}  // namespace Korvel::UI
