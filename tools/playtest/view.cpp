/*
 * Finds what a scripted player needs in the live scene, and keeps nothing between calls. Flow is
 * the root: the waiting menu, the level and the runner are all reached through it, and a missing
 * link on the way gives null instead of an error. Buttons are handed out only if they can be
 * pressed now, and PixelOf then turns one into a place to touch.
 */
#include "playtest/view.h"

#include <limits>

#include "economy/upgrades/incremental_menu.h"
#include "engine/core/screen.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/widgets/button.h"
#include "frame/context/a_game_context.h"
#include "frame/flow/menu_manager.h"
#include "frame/screens/game_hud.h"
#include "frame/screens/game_over_menu.h"
#include "frame/screens/level_start_menu.h"
#include "frame/screens/pause_menu.h"
#include "game/runner/runner_controller.h"
#include "game/shooter/game/game_component.h"

namespace Korvel::Playtest {
namespace {

using Korvel::UI::BaseMenu;
using Korvel::UI::Button;
using FlowController = HyperCasualSetup::UI::MenuManager;

/// The first active button of that name under `menu`.
Ref<Button> ButtonNamed(BaseMenu& menu, std::string_view name) {
    for (const Ref<Button>& button : menu.GetSceneObject().GetComponentsInChildren<Button>()) {
        if (button->GetSceneObject().Name() == name) return button;
    }
    return nullptr;
}

// Null counts as unusable, so callers can pass an unset field or a failed lookup as it is.
bool IsUsable(const Ref<Button>& button) {
    return button && button->GetSceneObject().IsActiveInHierarchy() && button->IsInteractable();
}

}  // namespace

Ref<FlowController> View::Flow() {
    const Ref<HyperCasualSetup::AGameContext> context = Scene::FindComponent<HyperCasualSetup::AGameContext>();
    return context ? context->GetMenuManager() : nullptr;
}

// Null while the flow is busy, too. That makes ScriptedPlayer::GoOn count its waiting frames
// afresh for the next menu.
Ref<BaseMenu> View::WaitingMenu() {
    const Ref<FlowController> flow = Flow();
    if (!flow || flow->IsBusy()) return nullptr;
    const Ref<BaseMenu> top = flow->TopMenu();
    return top && flow->IsTopAndReady(top) ? top : nullptr;
}

Ref<Button> View::WayOn(BaseMenu& menu) {
    namespace Screens = HyperCasualSetup::UI;
    // Stays null for a menu of none of the four kinds below, and GoOn then has no way on to tap.
    Ref<Button> button;
    if (const auto start = Ref(menu).As<Screens::LevelStartMenu>()) button = start->playButton;
    if (const auto over = Ref(menu).As<Screens::GameOverMenu>()) button = over->goToNextLevel;
    // Found by the name of its scene object, so renaming that object would leave players stuck on
    // the pause screen.
    if (Ref(menu).As<Screens::PauseMenu>()) button = ButtonNamed(menu, "Continue");
    if (const auto upgrades = Ref(menu).As<Screens::IncrementalMenu>()) button = upgrades->closeButton;
    return IsUsable(button) ? button : nullptr;
}

Ref<Button> View::CheapestAffordableUpgrade() {
    using Upgrades = HyperCasualSetup::UI::IncrementalMenu;
    Ref<Button> cheapest;
    // With a strict comparison below, the first of equals wins: costs of 50, 30 and 30 give the
    // second.
    int lowestCost = std::numeric_limits<int>::max();
    for (const auto& menu : Scene::FindComponents<Upgrades>()) {
        for (int i = 0; i < menu->buttons.Count(); ++i) {
            const Ref<Korvel::UI::UIItem> item = menu->buttons[i];
            // The check for an empty list also guards the front() below.
            if (!item || item->CurrentState() != Upgrades::Affordable || item->buttons.empty()) continue;
            const HyperCasualSetup::ItemPath& path = menu->GetItemPath(item->tag);
            // The cost depends on the level reached, so it is worked out again on each call.
            const int cost = path.GetItem().GetCost(Upgrades::GetIncrementalLevel(*menu->Context(), path));
            const Ref<Button>& buy = item->buttons.front().button;
            // Usability is tested before the lowest cost drops. Otherwise a hidden button at 20
            // would shut out a usable one at 50.
            if (cost < lowestCost && IsUsable(buy)) {
                lowestCost = cost;
                cheapest = buy;
            }
        }
    }
    return cheapest;
}

Ref<Button> View::PauseButton() {
    // Going through WaitingMenu means there is no pause button while the flow is busy or another
    // screen lies on top.
    const Ref<BaseMenu> top = WaitingMenu();
    const auto hud = top ? top.As<HyperCasualSetup::UI::GameHud>() : nullptr;
    return hud && IsUsable(hud->pauseButton) ? hud->pauseButton : nullptr;
}

bool View::RunHasBegun() {
    const Ref<HyperCasualSetup::BaseLevelPlayer> level = Level();
    const Ref<Shooter::GameComponentData> game = level ? Shooter::GameComponent::GetForPlayer(*level) : nullptr;
    return game && game->RunningMode();
}

Ref<Runner::RunnerController> View::Runner() {
    const Ref<FlowController> flow = Flow();
    // Without a level in play, a runner found in the scene is not given out.
    if (!flow || !flow->CurrentPlayer()) return nullptr;
    const Ref<Runner::RunnerController> runner = Scene::FindComponent<Runner::RunnerController>();
    return runner && runner->IsRunning() ? runner : nullptr;
}

Ref<HyperCasualSetup::BaseLevelPlayer> View::Level() {
    const Ref<FlowController> flow = Flow();
    return flow ? flow->CurrentPlayer() : nullptr;
}

std::optional<Vector2> View::PixelOf(Component& widget) {
    const Ref<Korvel::UI::Canvas> canvas = Korvel::UI::Canvas::Above(widget);
    if (!canvas) return std::nullopt;
    // The centre in the widget's own space, hence its transform in the next call: a rectangle from
    // (-100, -40) to (100, 40) gives (0, 0).
    const Vector2 point = Korvel::UI::RectTransform::Of(widget).GetRect().PointAt({0.5f, 0.5f});
    return canvas->LocalToScreen(widget.GetTransform(), point);
}

// In floats, so that players can take fractions of it: 1080 by 1920 puts GreedyPlayer's resting
// finger at (540, 640).
Vector2 View::ScreenSize() {
    return {static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
}

}  // namespace Korvel::Playtest
