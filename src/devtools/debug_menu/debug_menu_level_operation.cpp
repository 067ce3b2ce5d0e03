/*
 * The buttons move the game between levels, starting from the level last opened, or edit the
 * number in the text field. A level id is stepped through the level set and handed to
 * SafePlayLevel, which opens it if the menus are up. LevelUp and GoToPreviousLevel also store the
 * id as the next level to play and ask for a save, which GoToLevel does not. The context is
 * fetched from the menu at each press, and a missing context, flow controller or level set turns a
 * move into nothing.
 */
#include "devtools/debug_menu/debug_menu_level_operation.h"

#include <charconv>
#include <climits>

#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/text_field.h"
#include "frame/context/a_game_context.h"
#include "frame/flow/menu_manager.h"

namespace Korvel::DebugMenu {
namespace {

using HyperCasualSetup::AGameContext;
using HyperCasualSetup::FlowController;

// The whole text has to be one number: "12" gives 12 and "-5" gives -5, while "", " 12", "+12" and
// "12a" give nothing. So does a value too large for an int, such as 3000000000 with 32 bits.
std::optional<int> ParseInt(const std::string& text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

/// The flow controller and the level set, when the game has both.
struct LevelOperands {
    // A null context makes both members null, so callers can test this object alone instead of
    // each link.
    explicit LevelOperands(const Ref<AGameContext>& context)
        : flow(context ? context->GetMenuManager() : nullptr), levels(context ? context->GetLevelData() : nullptr) {}
    explicit operator bool() const { return flow && levels; }

    Ref<FlowController> flow;
    Ref<Core::ALevelSet> levels;
};

}  // namespace

void DebugMenuLevelOperation::Describe(Fields<DebugMenuLevelOperation>& fields) {
    fields.Add("increaseLevelInput", &DebugMenuLevelOperation::increaseLevelInput)
        .Add("levelUpButton", &DebugMenuLevelOperation::levelUpButton)
        .Add("finishLevelButton", &DebugMenuLevelOperation::finishLevelButton)
        .Add("previousLevelButton", &DebugMenuLevelOperation::previousLevelButton)
        .Add("goToLevelButton", &DebugMenuLevelOperation::goToLevelButton)
        .Add("increaseButton", &DebugMenuLevelOperation::increaseButton)
        .Add("increase5xButton", &DebugMenuLevelOperation::increase5xButton)
        .Add("decreaseButton", &DebugMenuLevelOperation::decreaseButton)
        .Add("decrease5xButton", &DebugMenuLevelOperation::decrease5xButton);
}

void DebugMenuLevelOperation::Init(DebugMenu& debugMenu) {
    _menu = debugMenu;
    // Unset buttons are skipped. Clearing keeps one handler for each button if Init runs again;
    // otherwise one press would move several levels.
    const auto bind = [this](const Ref<UI::Button>& button, void (DebugMenuLevelOperation::*operation)()) {
        if (!button) return;
        button->onClick.Clear();
        button->onClick += Bind(this, operation);
    };
    bind(levelUpButton, &DebugMenuLevelOperation::LevelUp);
    bind(finishLevelButton, &DebugMenuLevelOperation::EndCurrentLevel);
    bind(previousLevelButton, &DebugMenuLevelOperation::GoToPreviousLevel);
    bind(goToLevelButton, &DebugMenuLevelOperation::GoToLevel);
    bind(increaseButton, &DebugMenuLevelOperation::IncreaseLevelInput);
    bind(increase5xButton, &DebugMenuLevelOperation::IncreaseLevel5xInput);
    bind(decreaseButton, &DebugMenuLevelOperation::DecreaseLevelInput);
    bind(decrease5xButton, &DebugMenuLevelOperation::DecreaseLevel5xInput);
}

void DebugMenuLevelOperation::LevelUp() {
    const LevelOperands game(_menu->Context());
    if (!game) return;
    Core::LevelId id = game.flow->LastOpenedId();
    // The level set moves `id` on in place. With no level to move to, nothing is stored or opened.
    if (!game.levels->TryIncreaseLevel(id)) return;
    // Stored before the attempt to open, so the choice is kept even when SafePlayLevel finds no
    // menus and does nothing.
    SaveNextLevel(id);
    SafePlayLevel(_menu->Context(), id);
}

void DebugMenuLevelOperation::EndCurrentLevel() {
    const LevelOperands game(_menu->Context());
    // Tests the flow controller alone, since ending a level needs no level set.
    if (!game.flow) return;
    if (const Ref<HyperCasualSetup::BaseLevelPlayer> player = game.flow->CurrentPlayer())
        player->FinishGame(true, 0.5f);
}

void DebugMenuLevelOperation::GoToPreviousLevel() {
    const LevelOperands game(_menu->Context());
    if (!game) return;
    Core::LevelId id = game.flow->LastOpenedId();
    // The result is not checked, unlike in LevelUp: when there is no level before, the move goes
    // on with the same id and opens that level again.
    game.levels->TryDecreaseLevel(id);
    _menu->Context()->GameProgressValue().SetNextLevelToPlay(id);
    SafePlayLevel(_menu->Context(), id);
    _menu->Context()->RequestSave();
}

void DebugMenuLevelOperation::GoToLevel() {
    const LevelOperands game(_menu->Context());
    const std::optional<int> number = ParseInt(increaseLevelInput->GetText());
    if (!game || !number) return;
    Core::LevelId id = game.flow->LastOpenedId();
    int current = 0;
    // An id that the set cannot place counts as index 0, the first level.
    if (!game.levels->TryGetLinearIndex(id, current)) current = 0;
    // The typed number counts from 1, the index from 0. Widening before the subtraction keeps the
    // lowest int from overflowing.
    const long long target = static_cast<long long>(*number) - 1;
    // The number of the level last opened does nothing; that level is not restarted.
    if (target == current) return;
    // One pointer to a member function serves both directions. From index 4, typing 8 gives target
    // 7 and three increases; typing 2 gives target 1 and three decreases.
    const auto step = target > current ? &Core::ALevelSet::TryIncreaseLevel : &Core::ALevelSet::TryDecreaseLevel;
    for (long long steps = target > current ? target - current : current - target; steps > 0; --steps) {
        // A failed step cancels the whole move, so no level part of the way is opened.
        if (!((*game.levels).*step)(id)) return;
    }
    SafePlayLevel(_menu->Context(), id);
}

void DebugMenuLevelOperation::SafePlayLevel(const Ref<AGameContext>& context, Core::LevelId id) {
    const Ref<FlowController> flow = context ? context->GetMenuManager() : nullptr;
    // An instance of the first extra menu is taken as the sign that the menus exist. The test for
    // an empty list has to precede front(), which needs an element.
    if (flow && !flow->extraMenus.empty() && flow->extraMenus.front().Instance()) flow->TryOpenLevel(id);
}

void DebugMenuLevelOperation::StepLevelInput(int direction, int times) {
    const std::optional<int> parsed = ParseInt(increaseLevelInput->GetText());
    // Text that is no number stays in the field untouched.
    if (!parsed) return;
    int value = *parsed;
    // The limits apply at each step: 3 lowered five times goes 2, 1, 1, 1, 1, and INT_MAX stays
    // where it is when raised, since adding 1 would overflow.
    for (int i = 0; i < times; ++i)
        value = direction > 0 ? (value < INT_MAX ? value + 1 : value) : std::max(value - 1, 1);
    increaseLevelInput->SetText(std::to_string(value));
}

void DebugMenuLevelOperation::SaveNextLevel(Core::LevelId id) const {
    _menu->Context()->GameProgressValue().SetNextLevelToPlay(id);
    _menu->Context()->RequestSave();
}

}  // namespace Korvel::DebugMenu
