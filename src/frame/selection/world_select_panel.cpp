/*
 * Fills one page with a world's level buttons and reports clicks on them through the page's
 * callback. SetLevels places the page, redoes the title and button count when the world changes,
 * then refreshes the buttons from the player's progress. A button keeps its level index in `tag`,
 * and OnElementClicked passes that on.
 */
#include "frame/selection/world_select_panel.h"

#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "frame/context/a_game_context.h"

namespace Korvel::HyperCasualSetup::UI {

void LevelElement::Describe(Fields<LevelElement>& fields) {
    fields.Base<ListElement>().Add("scoreImages", &LevelElement::scoreImages);
}

void WorldSelectPanel::Describe(Fields<WorldSelectPanel>& fields) {
    fields.Add("_tr", &WorldSelectPanel::_tr)
        .Add("title", &WorldSelectPanel::title)
        .Add("elements", &WorldSelectPanel::elements);
}

// SetLevels uses `_tr` without a check, so it must be set by then, from the fields or from here.
void WorldSelectPanel::OnCreate() {
    if (!_tr) _tr = GetComponent<RectTransform>();
}

void WorldSelectPanel::SetLevels(AGameContext& gc, int worldIndex, Vector3 localPosition) {
    _tr->SetAnchoredPosition({localPosition.x, localPosition.y});
    const Core::ALevelSet& levels = *gc.GetLevelData();
    if (worldIndex != _worldIndex) {
        if (title) title->SetText("World " + std::to_string(worldIndex + 1));
        _worldIndex = worldIndex;
        elements.SetCount(levels.GetLevelCount(worldIndex));
    }
    const AGameProgress& progress = gc.GameProgressValue();
    // Runs on every call, even for an unchanged world, so that new unlocks and grades show. For
    // worldIndex 2 and i 4 the title reads "World 3" and the button "5", while the tag stays 4.
    for (int i = 0; i < elements.Count(); ++i) {
        LevelElement& element = *elements[i];
        if (element.title) element.title->SetText(std::to_string(i + 1));
        element.tag = i;
        element.MainButtonClicked = Bind(this, &WorldSelectPanel::OnElementClicked);
        const Core::LevelId id = Core::LevelId::FromWorldLevel(worldIndex, i);
        element.SetState(progress.IsUnlocked(levels, id, gc) ? element.mainState : element.disabledState);
        const std::shared_ptr<LevelResult> result = progress.TryGetLevelResult(id);
        // No result, or a negative grade, gives no images.
        element.scoreImages.SetCount(result ? std::max(result->levelChallenge, 0) : 0);
    }
}

void WorldSelectPanel::OnElementClicked(ListElement& element) {
    onLevelButtonClicked(*this, element.tag);
}

}  // namespace Korvel::HyperCasualSetup::UI
