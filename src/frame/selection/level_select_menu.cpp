/*
 * Scrolls sideways through the worlds, one page for each, by reusing a fixed pair of panels.
 * `_progress` is the scroll position in pages; dragging and snapping change it through
 * `SetProgress`, and `UpdateProgress` then works out which one or two worlds are in view and has
 * panels assigned to them. Releasing the pointer or pressing an arrow starts a snap to a whole
 * page. `SetParameters` has to come first, since it supplies the context and creates the panels.
 */
#include "frame/selection/level_select_menu.h"

#include <cmath>

#include "engine/core/screen.h"
#include "engine/ui/widgets/button.h"
#include "frame/context/a_game_context.h"

namespace Korvel::HyperCasualSetup::UI {
namespace {

// Two panels are enough: between two pages both are in view, and at rest only one is.
constexpr int PageCount = 2;

/// Whether the scroll rests on `page`. Progress is measured in page widths, so the tolerance is absolute: a
/// hundred-thousandth of a page is far below a pixel on every page, where a relative one would be exact on page 0
/// and show its neighbour for a rounding error.
bool RestsOn(float progress, int page) {
    return std::abs(progress - static_cast<float>(page)) < 1e-5f;
}

}  // namespace

void LevelSelectMenu::ScrollManager::Describe(Fields<ScrollManager>& fields) {
    fields.Add("parent", &ScrollManager::parent)
        .Add("leftButton", &ScrollManager::leftButton)
        .Add("rightButton", &ScrollManager::rightButton)
        .Add("_worldPanelRes", &ScrollManager::_worldPanelRes)
        .Add("snapTime", &ScrollManager::snapTime);
}

void LevelSelectMenu::ScrollManager::Initialize(LevelSelectMenu& menu, int /*currentPage*/) {
    _menu = menu;
    // Panels and listeners are made once. A later call only takes the menu and refreshes, which
    // keeps the scroll position.
    if (_worldPanels.empty()) {
        _worldPanelRes->GetSceneObject().SetActive(false);
        const RectTransform& template_ = *_worldPanelRes->_tr;
        for (int i = 0; i < PageCount; ++i) {
            const Ref<WorldSelectPanel> page =
                Instantiate(_worldPanelRes, {.parent = _worldPanelRes->GetTransform().Parent(), .active = true});
            page->_tr->SetAnchoredPosition(template_.AnchoredPosition());
            page->_tr->SetSizeDelta(template_.SizeDelta());
            page->onLevelButtonClicked =
                Bind(&menu, [this](WorldSelectPanel& panel, int level) { OnLevelButtonClicked(panel, level); });
            _worldPanels.push_back(page);
        }
        _consistancyCache.emplace(_worldPanels);
        if (leftButton) leftButton->onClick += Bind(&menu, [this] { ScrollLeft(); });
        if (rightButton) rightButton->onClick += Bind(&menu, [this] { ScroolRight(); });
    }
    UpdateProgress();
}

int LevelSelectMenu::ScrollManager::WorldCount() const {
    return _menu->GameContext()->GetLevelData()->WorldCount();
}

int LevelSelectMenu::ScrollManager::CurrentPage() const {
    // With 3 worlds, a progress of 2.7 rounds to 3 and is clamped to 2. The `max` keeps the upper
    // bound from becoming -1 when there are no worlds.
    return Math::Clamp(Math::RoundToInt(_progress), 0, std::max(0, WorldCount() - 1));
}

void LevelSelectMenu::ScrollManager::SetProgress(float progress) {
    _progress = progress;
    UpdateProgress();
}

Vector3 LevelSelectMenu::ScrollManager::GetPosition(float progress) const {
    // With a parent 1000 wide and progress 1.25, page 1 has offset 0.25 and stands at x = -250,
    // while page 2 has offset -0.75 and stands at 750.
    return {-parent->Size().x * progress, 0, 0};
}

void LevelSelectMenu::ScrollManager::UpdateProgress() {
    _menu->SetActive(true);
    const int page = CurrentPage();
    const int count = WorldCount();
    const float p = _progress;

    // Past either end there is no neighbour to show: with 3 worlds, -0.2 needs page 0 alone and
    // 2.3 page 2 alone.
    const bool single = RestsOn(p, page) || (p <= page && page == 0) || (p > page && page == count - 1);
    _consistancyCache->AddRequirement(page, p - page);
    if (!single) {
        // The neighbour lies on the side the scroll leans to: 0.4 is page 0 with neighbour 1, and
        // 0.6 is page 1 with neighbour 0.
        const int neighbour = p <= page ? page - 1 : page + 1;
        _consistancyCache->AddRequirement(neighbour, p - neighbour);
    }
    if (leftButton) leftButton->interactable = page > 0;
    if (rightButton) rightButton->interactable = page < count - 1;

    for (const auto& [world, offset, panel] : _consistancyCache->ConsumePairs()) {
        panel->SetLevels(*_menu->GameContext(), world, GetPosition(offset));
    }
    for (int i = 0; i < std::ssize(_worldPanels); ++i) {
        _worldPanels[i]->GetSceneObject().SetActive(_consistancyCache->IsResourceUsed(i));
    }
}

void LevelSelectMenu::ScrollManager::OnPointerDown(const PointerEvent& /*pointer*/) {
    _isDragging = true;
    _glide.BeginDrag(_progress);
    // A snap that is cut short leaves the pages where they are.
    _fitAction.Stop();
}

void LevelSelectMenu::ScrollManager::OnDrag(LevelSelectMenu& /*menu*/, const PointerEvent& pointer) {
    // Dragging left moves on to later pages: a delta of -540 on a screen 1080 wide adds 0.5.
    SetProgress(_progress - pointer.delta.x / static_cast<float>(Screen::Width()));
}

void LevelSelectMenu::ScrollManager::Track(float deltaTime) {
    if (_isDragging) _glide.Track(_progress, deltaTime);
}

void LevelSelectMenu::ScrollManager::OnPointerUp(const PointerEvent& /*pointer*/) {
    _isDragging = false;
    // The clamp makes a flick beyond the last world settle on that world.
    const int target =
        Math::Clamp(Math::RoundToInt(_glide.Coast(_progress, snapTime)), 0, std::max(0, WorldCount() - 1));
    SetPorgressAnimating(static_cast<float>(target));
}

void LevelSelectMenu::ScrollManager::SetPorgressAnimating(float target) {
    // Takes the distance and not the target, because `Advance` gives steps that are added to the
    // progress.
    _glide.Aim(target - _progress, snapTime);
    _fitAction.Stop();
    const auto step = [this] { SetProgress(_progress + _glide.Advance(Time::UnscaledDelta())); };
    const auto finish = [this, target](bool completed) {
        // A snap that was cut short must not halt `_glide`, which may already be aimed at a newer
        // target.
        if (!completed) return;
        _glide.Halt();
        // Sets the exact page, since the summed steps can miss it by a rounding error.
        SetProgress(target);
    };
    _fitAction = _menu->GetActionManager().DoRoutine(Bind(&*_menu, step), snapTime, Bind(&*_menu, finish));
}

void LevelSelectMenu::ScrollManager::ScrollLeft() {
    if (_isDragging || CurrentPage() <= 0) return;
    _glide.Halt();
    // Counts from the page nearest now, not from the target of a running snap: at progress 1.6
    // that is page 2, so it aims for page 1.
    SetPorgressAnimating(static_cast<float>(CurrentPage() - 1));
}

void LevelSelectMenu::ScrollManager::ScroolRight() {
    if (_isDragging || CurrentPage() >= WorldCount() - 1) return;
    _glide.Halt();
    SetPorgressAnimating(static_cast<float>(CurrentPage() + 1));
}

void LevelSelectMenu::ScrollManager::OnLevelButtonClicked(WorldSelectPanel& page, int level) {
    // Panels are reused for different worlds, so the world is read from the panel at the click.
    if (_menu->onLevelSelected) _menu->onLevelSelected(Core::LevelId::FromWorldLevel(page.WorldIndex(), level));
}

void LevelSelectMenu::Describe(Fields<LevelSelectMenu>& fields) {
    fields.Base<BaseMenu>()
        .Add("backButton", &LevelSelectMenu::backButton)
        .Add("_scrollManager", &LevelSelectMenu::_scrollManager);
}

void LevelSelectMenu::OnCreate() {
    BaseMenu::OnCreate();
    if (backButton) backButton->onClick += Bind(this, [this] { onBackPressed(*this); });
}

void LevelSelectMenu::OnFrame() {
    BaseMenu::OnFrame();
    // Tracking by frame, and not from `OnDrag`, also samples the frames in which a held pointer
    // doesn't move.
    _scrollManager.Track(Time::UnscaledDelta());
}

void LevelSelectMenu::SetParameters(AGameContext& gameContext) {
    // Must be set before `Initialize`, which reads the world count through it.
    _gameContext = gameContext;
    _scrollManager.Initialize(*this, 0);
}

}  // namespace Korvel::HyperCasualSetup::UI
