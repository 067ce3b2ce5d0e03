/*
 * Connects button clicks to other listeners. IncrementalAdButton passes one button's click on to a
 * second while it is enabled, and CheckTapExtension turns its own button's click into an event
 * when its menu is prepared.
 */
#include "game/shooter/widgets/small_widgets.h"

#include "engine/core/log.h"
#include "engine/ui/widgets/button.h"
#include "frame/levels/base_level_player.h"
#include "frame/menus/base_menu.h"
#include "frame/menus/menu_manager.h"

namespace Korvel::Farlisk {

void IncrementalAdButton::Describe(Fields<IncrementalAdButton>& fields) {
    fields.Add("sender", &IncrementalAdButton::sender).Add("reciver", &IncrementalAdButton::reciver);
}

void IncrementalAdButton::OnEnable() {
    if (sender) sender->onClick.SubscribeOnce(Bind(this, &IncrementalAdButton::Forward));
}

void IncrementalAdButton::OnDisable() {
    // Removal works by building the same binding again, so it must name the same object and method
    // as the one in OnEnable.
    if (sender) sender->onClick -= Bind(this, &IncrementalAdButton::Forward);
}

void IncrementalAdButton::Forward() {
    // The two buttons must differ: raising the sender's own event here would call Forward again
    // without end.
    if (reciver) reciver->onClick();
}

}  // namespace Korvel::Farlisk

namespace Korvel::Shooter {

void CheckTapExtension::Prepare(UI::BaseMenu& menu) {
    const Ref<UI::MenuManager>& manager = menu.GetMenuManager();
    _player = manager ? manager->CurrentLevel().As<HyperCasualSetup::BaseLevelPlayer>() : nullptr;
    _button = GetComponent<UI::Button>();
    Log::Info("click check");
    // A menu is prepared each time it opens; one subscription keeps a tap to one event.
    if (_button) _button->onClick.SubscribeOnce(Bind(this, &CheckTapExtension::RaiseClicked));
}

void CarData::Describe(Fields<CarData>& fields) {
    fields.Add("model", &CarData::model).Add("health", &CarData::health);
}

}  // namespace Korvel::Shooter
