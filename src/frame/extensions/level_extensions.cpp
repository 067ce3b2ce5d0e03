/*
 * Fills menu parts that depend on level progress when the menu is prepared: a level number, a row
 * of marks for sub-levels, and a panel that fades in late. The first two are worked out once from
 * the flow controller and saved results, and don't follow later changes. The fade runs on the
 * menu's own action manager, first as a delay and then as a routine.
 */
#include "frame/extensions/level_extensions.h"

#include "engine/ui/canvas_group.h"
#include "frame/context/a_game_context.h"
#include "frame/flow/menu_manager.h"

namespace Korvel::HyperCasualSetup::UI {

void LevelTextExtension::Describe(Fields<LevelTextExtension>& fields) {
    fields.Add("text", &LevelTextExtension::text)
        .Add("levelTextPrefix", &LevelTextExtension::levelTextPrefix)
        .Add("levelTextPostFix", &LevelTextExtension::levelTextPostFix)
        .Add("indexOffset", &LevelTextExtension::indexOffset);
}

void LevelTextExtension::Prepare(BaseMenu& menu) {
    const Ref<FlowController> flow = menu.GetMenuManager().As<FlowController>();
    if (!flow) return;
    int index = 0;
    if (!flow->TryGetLastOpenedLinearIndex(index)) return text.SetText("");
    // Widened before adding, so that a large index plus the offset can't overflow an int. Index 4
    // with offset 0 gives 5.
    text.SetText(levelTextPrefix + std::to_string(static_cast<long long>(index) + indexOffset + 1) + levelTextPostFix);
}

void LevelProgressBar::Describe(Fields<LevelProgressBar>& fields) {
    fields.Add("leftProgress", &LevelProgressBar::leftProgress)
        .Add("rightProgress", &LevelProgressBar::rightProgress)
        .Add("bar", &LevelProgressBar::bar);
}

void LevelProgressBar::Prepare(BaseMenu& menu) {
    FlowController& flow = FlowController::Of(menu);
    AGameContext& context = *flow.Context();
    const Core::ALevelSet& levels = *context.GetLevelData();
    Core::LevelId current = flow.LastOpenedId();
    // Leaves only the world and level parts to compare, whichever sub-level was opened last.
    current.SetSubLevel(-1);

    // The level without its sub-level part is no entry of a set that has sub-levels, and a walk can't start there:
    // it starts at the first entry at or after it.
    const auto isPart = [&](Core::LevelId id) {
        return id.World() == current.World() && id.Level() == current.Level();
    };
    int count = 0;
    int completed = 0;
    for (Core::LevelId id = levels.ToNearestLevelId(current); isPart(id);) {
        // An entry without a sub-level part gets no mark, but the walk goes on past it.
        if (id.SubLevel() >= 0) {
            ++count;
            const std::shared_ptr<LevelResult> result = context.GameProgressValue().TryGetLevelResult(id);
            if (result && result->completed) ++completed;
        }
        // The end of the set stops the walk; otherwise isPart ends it at the next level.
        if (!levels.TryIncreaseLevel(id)) break;
    }
    bar.SetCount(count);
    for (int i = 0; i < count; ++i) {
        // Marks show how many are completed, not which: if only the second and fourth of four are
        // done, the first two marks change.
        bar[i]->SetCurrentState(i < completed ? ListElement::State::Secondary : ListElement::State::Main);
    }
    leftProgress.SetText(std::to_string(current.Level() + 1));
    // Simply one more than the left number, without checking that such a level exists.
    rightProgress.SetText(std::to_string(current.Level() + 2));
}

void DelayedFadeInExtension::Describe(Fields<DelayedFadeInExtension>& fields) {
    fields.Add("delay", &DelayedFadeInExtension::delay)
        .Add("fadeDuration", &DelayedFadeInExtension::fadeDuration)
        .Add("group", &DelayedFadeInExtension::group);
}

void DelayedFadeInExtension::Prepare(BaseMenu& menu) {
    _menu = menu;
    group->alpha = 0;
    // Blocks input at once, so that the panel can't be pressed during the delay while it is
    // invisible.
    group->interactable = false;
    menu.GetActionManager().DoAction(Bind(this, &DelayedFadeInExtension::FadeIn), delay);
}

void DelayedFadeInExtension::FadeIn(bool completed) {
    // If the delay was cut short or the menu is gone, the panel stays hidden and takes no input.
    if (!completed || !_menu) return;
    const auto fade = [this](float progress) { group->alpha = progress; };
    const auto end = [this](bool faded) {
        // Only a fade that ran to its end opens the panel to input.
        if (faded) group->interactable = true;
    };
    _menu->GetActionManager().DoRoutine(Bind(this, fade), fadeDuration, Bind(this, end));
}

}  // namespace Korvel::HyperCasualSetup::UI
