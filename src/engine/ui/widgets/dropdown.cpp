/*
 * Unfolds by copying the item template once per option and folds by destroying the copies, so
 * `_items` being non-empty is what marks the list as open. A tap on a copy folds the list and
 * selects its index, which updates the caption and raises the event.
 */
#include "engine/ui/widgets/dropdown.h"

#include "engine/core/world.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"

namespace Korvel::UI {

void Dropdown::Describe(Fields<Dropdown>& fields) {
    fields.Base<Control>()
        .Add("_options", &Dropdown::_options)
        .Add("caption", &Dropdown::caption)
        .Add("list", &Dropdown::list)
        .Add("itemTemplate", &Dropdown::itemTemplate);
}

void Dropdown::OnCreate() {
    World::Get<EventSystem>().onPress += Bind(this, &Dropdown::FoldIfOutside);
    itemTemplate->GetSceneObject().SetActive(false);
    Fold();
    ShowCaption();
}

void Dropdown::SetOptions(std::vector<std::string> options) {
    _options = std::move(options);
    _selected = 0;
    Fold();
    ShowCaption();
}

void Dropdown::Select(int index) {
    // With three options, 7 becomes 2 and -1 becomes 0. The inner maximum keeps the upper bound at
    // 0 when there are no options.
    index = Math::Clamp(index, 0, std::max(0, static_cast<int>(_options.size()) - 1));
    // Choosing the current option again raises no event.
    if (std::exchange(_selected, index) == index) return;
    ShowCaption();
    onValueChanged(index);
}

std::string Dropdown::SelectedText() const {
    return _options.empty() ? std::string() : _options[_selected];
}

void Dropdown::OnTap() {
    if (_items.empty()) {
        Unfold();
    } else {
        Fold();
    }
}

void Dropdown::Unfold() {
    for (int index = 0; index < std::ssize(_options); ++index) {
        const Ref<Button> item =
            Instantiate(itemTemplate, {.parent = itemTemplate->GetTransform().Parent(), .active = true});
        item->GetComponentInChildren<Text>()->SetText(_options[index]);
        // Folds first, so handlers of `onValueChanged` find the list already closed.
        item->onClick += Bind(this, [this, index] {
            Fold();
            Select(index);
        });
        _items.push_back(item);
    }
    list->SetActive(!_items.empty());
}

void Dropdown::Fold() {
    // `_items` is emptied before the copies are destroyed, so the dropdown already counts as
    // folded meanwhile.
    for (const Ref<Button>& item : std::exchange(_items, {})) {
        if (item) Destroy(item->GetSceneObject());
    }
    if (list) list->SetActive(false);
}

void Dropdown::FoldIfOutside(const PointerEvent& press) {
    const auto isIn = [&](const SceneObject& part) {
        return press.enteredObject && press.enteredObject->GetTransform().IsUnder(part.GetTransform());
    };
    // A press on the dropdown itself must not fold it here, or the tap that follows would find it
    // folded and unfold it again. A press on the list must leave the items alive for their click.
    // A press on no object counts as outside.
    if (!_items.empty() && !isIn(GetSceneObject()) && !isIn(*list)) Fold();
}

void Dropdown::ShowCaption() {
    if (caption) caption->SetText(SelectedText());
}

}  // namespace Korvel::UI
