#pragma once

#include <string>

#include "engine/core/math/vector.h"
#include "foundation/reuse/reusable_reference.h"
#include "foundation/scheduling/routine_manager.h"
#include "frame/menus/ui_states.h"
#include "frame/payment/base_purchase_module.h"

namespace Korvel::UI {
class Image;
class Text;
}  // namespace Korvel::UI

namespace Korvel::HyperCasualSetup::BoxOpening {

class BoxOpeningMenu;

/// A card of the box opening: an item's icon and count, which flies from the box to its place. State 1 shows it
/// with its reveal animation, state 0 without.
class BaseItemVisual : public Korvel::UI::UIStates {
public:
    static void Describe(Fields<BaseItemVisual>& fields);

    virtual void SetItem(BoxOpeningMenu& menu, const Ref<Object>& dataSource, const Payment::ShopContent& item,
                         bool animation);
    /// Flies to `target` in the parent's space over `duration` seconds of game time, hidden for the first `delay`.
    void MoveToPos(Vector3 target, float delay, float duration);
    /// Whether a move was running.
    bool FinishMoveImmediately();
    bool IsMoving() const { return _animStartTime >= 0; }
    const Payment::ShopContent& Item() const { return _item; }
    /// Absent outside a level.
    Ref<BaseLevelPlayer> Player() const;

    Ref<Korvel::UI::Image> icon;
    Ref<Korvel::UI::Text> countText;
    std::string countFormat = "x{0}";  ///< Empty shows the bare count.
    ReusableReference onFinishMoveEffect;

protected:
    virtual void OnFinishMove();

private:
    void UpdateMove(float progress, const Value& data);
    void Show();

    float _animStartTime = -1;  ///< Game time; negative while idle.
    float _duration = 0;
    Vector3 _startPos;
    Vector3 _moveTarget;
    bool _isWaiting = false;
    Payment::ShopContent _item;
    bool _animation = false;
    Ref<BoxOpeningMenu> _menu;
    RoutineManager::Routine _routine;
};

}  // namespace Korvel::HyperCasualSetup::BoxOpening
