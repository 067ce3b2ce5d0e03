#pragma once

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/ui/widgets/control.h"

namespace Korvel::UI {

class Button;
class Text;

/// A choice from a list that a tap unfolds.
class Dropdown final : public Control {
public:
    static void Describe(Fields<Dropdown>& fields);

    Dropdown() { pressedScale = 1; }

    const std::vector<std::string>& Options() const { return _options; }
    /// Also chooses the first, without raising `onValueChanged`.
    void SetOptions(std::vector<std::string> options);
    /// An index outside the list chooses its nearest end.
    void Select(int index);
    /// Empty when there are no options.
    std::string SelectedText() const;

    Ref<Text> caption;
    Ref<SceneObject> list;     ///< Shown while it is unfolded.
    Ref<Button> itemTemplate;  ///< Inside `list`, with a text at or below it; copied for each option.
    Event<int> onValueChanged;

protected:
    void OnCreate() override;
    void OnDisable() override { Fold(); }

private:
    void OnTap() override;
    void Unfold();
    void Fold();
    void FoldIfOutside(const PointerEvent& press);
    void ShowCaption();

    std::vector<std::string> _options;
    int _selected = 0;
    std::vector<Ref<Button>> _items;
};

}  // namespace Korvel::UI
