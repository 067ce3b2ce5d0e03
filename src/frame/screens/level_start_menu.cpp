/*
 * Holds back the start of a level until the player taps. `OpenMenu` stores the caller's action
 * among the level player's extras and asks the flow to push the menu once it is available;
 * `PlayGame` closes the menu, and `StartLevel` then runs what was stored. Two session numbers keep
 * this to one menu for each level: one marks that the push was requested, the other that the menu
 * was prepared.
 */
#include "frame/screens/level_start_menu.h"

#include "engine/core/log.h"
#include "engine/ui/widgets/button.h"
#include "frame/context/a_game_context.h"
#include "frame/flow/menu_manager.h"
#include "frame/screens/level_actions.h"

namespace Korvel::HyperCasualSetup::UI {
namespace {

Ref<LevelStartMenu> FindAmongExtraMenus(FlowController& flow, int index) {
    if (index >= 0 && index < std::ssize(flow.extraMenus)) {
        if (auto menu = flow.extraMenus[index].InstanceSafe().As<LevelStartMenu>()) return menu;
    }
    Log::Warning("There is no {} in extra menus at index {} for menu manager given at context.",
                 TypeName(typeid(LevelStartMenu)), index);
    return nullptr;
}

}  // namespace

void LevelStartMenu::Describe(Fields<LevelStartMenu>& fields) {
    fields.Base<BaseMenu>()
        .Add("playButton", &LevelStartMenu::playButton)
        .Add("gameStartSoundEffect", &LevelStartMenu::gameStartSoundEffect)
        .Add("menuOpenSoundEffect", &LevelStartMenu::menuOpenSoundEffect);
}

void LevelStartMenu::OpenMenu(Core::LevelPlayer& player, int extraMenuIndex, const Callback<void()>& onLevelStart) {
    const Ref<BaseLevelPlayer> level = Ref(player).As<BaseLevelPlayer>();
    const Ref<FlowController> flow = level && level->Context() ? level->Context()->GetMenuManager() : nullptr;
    const Ref<LevelStartMenu> menu =
        flow && flow->CurrentPlayer() ? FindAmongExtraMenus(*flow, extraMenuIndex) : nullptr;
    // A null at any step above ends here, so a level without a usable menu starts at once.
    menu ? menu->OpenMenu(*flow, *level, onLevelStart) : onLevelStart();
}

void LevelStartMenu::OpenMenu(FlowController& flow, BaseLevelPlayer& player, const Callback<void()>& onLevelStart) {
    const std::uint32_t session = player.Session();
    const bool wasShown = session == _currentSession;
    // While the menu is on top, the tap is still to come and the action joins the stored ones.
    // Once it has left the top, nothing would run a stored action, so this one runs now.
    if (wasShown && flow.TopMenu().Get() != this) return onLevelStart();

    AddOnStartAction(player, onLevelStart);
    // If three components ask during session 5, the first sets `_pushedForSession` to 5 and goes
    // on to the push; the other two find 5 there and only add their actions.
    if (wasShown || std::exchange(_pushedForSession, session) == session) return;
    // The level may yet fail to start, and then gets no menu.
    flow.NotifyWhenAvailable(Bind(&player, [flow = Ref(flow), menu = Ref(this), level = Ref(player)] {
        if (flow->CurrentPlayer() == level) flow->PushMenu(menu);
    }));
    Transform& level = player.GetTransform();
    menuOpenSoundEffect.SpawnItemAtWorld(GetTransform().Position(), level);
}

void LevelStartMenu::AddOnStartAction(BaseLevelPlayer& player, const Callback<void()>& action) {
    AddLevelAction(player, c_levelStartActionKey, action);
}

void LevelStartMenu::Prepare() {
    BaseMenu::Prepare();
    // From here on, `OpenMenu` counts this level as shown.
    _currentSession = FlowController::Of(*this).CurrentPlayer()->Session();
    Listen(playButton, Bind(this, &LevelStartMenu::PlayGame));
}

bool LevelStartMenu::PlayGame() {
    gameStartSoundEffect.SpawnItemAtWorld({}, GetTransform());
    return GetMenuManager()->PopMenuControlled(this, Bind(this, &LevelStartMenu::StartLevel));
}

void LevelStartMenu::StartLevel() {
    // The event is taken out of the extras before it runs, so a second call can't repeat these
    // actions.
    FlowController::Of(*this).CurrentPlayer()->RemoveExtra<Event<>>(c_levelStartActionKey)();
}

}  // namespace Korvel::HyperCasualSetup::UI
