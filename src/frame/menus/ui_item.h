#pragma once

#include "frame/menus/ui_states.h"

namespace Korvel {
class AReusableItem;
}

namespace Korvel::UI {

class Button;
class Image;
class Text;
class UIItem;

/// A button of a `UIItem`. In text it is the button.
struct UIItemButton {
    static void Describe(Fields<UIItemButton>& fields);

    Ref<Button> button;
    Event<UIItem&, int> OnClick;  ///< With its index among the item's buttons.
};

/// An element of a list, which offers its widgets by index to whoever fills it.
class UIItem : public UIStates {
public:
    using Button = UIItemButton;

    static void Describe(Fields<UIItem>& fields);

    bool ActiveSelf() const { return GetSceneObject().IsActiveSelf(); }
    void SetActiveSelf(bool active) { GetSceneObject().SetActive(active); }

    // Each is absent when the item has no such widget.
    Ref<Text> TryGetText(int index) const { return ElementAt(texts, index); }
    Ref<Text> TryGetStyledText(int index) const { return ElementAt(styledTexts, index); }
    Ref<Image> TryGetImage(int index) const { return ElementAt(images, index); }
    Ref<AReusableItem> TryGetEffect(int index) const { return ElementAt(effects, index); }
    /// Writes the text label at `index`, when the item has one.
    void SetText(int index, std::string text) const;

    void PlayExtraAnim(int index, float normalizedTime = 0);

    std::vector<Ref<Text>> texts;
    std::vector<Ref<Text>> styledTexts;
    std::vector<Ref<Image>> images;
    std::vector<Ref<AReusableItem>> effects;
    std::vector<Ref<Component>> extraReferences;
    int extraAnimLayer = 1;
    std::vector<StateId> extraAnims;
    std::vector<Button> buttons;
    int tag = 0;  ///< Free for the list's owner.

protected:
    void OnCreate() override;

private:
    template <class T>
    static Ref<T> ElementAt(const std::vector<Ref<T>>& widgets, int index) {
        return index >= 0 && index < std::ssize(widgets) ? widgets[index] : nullptr;
    }
};

}  // namespace Korvel::UI
