#pragma once

#include "foundation/reuse/a_reusable_item.h"
#include "idle/taps/a_clickable.h"

namespace Korvel::IdleGame {

class SelectionManager;

/// A clickable that taps select, through its level's selection manager.
class BaseSelectable : public AClickable {
public:
    enum class OnClickBehaviour { Select = 0, Toggle = 1, None = 10 };

    static void Describe(Fields<BaseSelectable>& fields);

    void SetEnabled(bool value) override;
    void HandleClick() override;

    bool Selected() const { return _selected; }
    void SetSelected(bool selected);

    /// Called by the manager.
    virtual void OnSelected();
    virtual void OnDeselected();

    OnClickBehaviour onClickBehaviour = OnClickBehaviour::Select;
    Ref<AReusableItem> selectedEffect;
    Callback<void(BaseSelectable&)> onSelectionStateChanged;

protected:
    void OnStart() override;
    void OnDestroy() override;

    bool _selected = false;  ///< As authored: selected from the start.

private:
    Ref<SelectionManager> _selectionManager;
};

}  // namespace Korvel::IdleGame
