/*
 * Lays out a row of pages by a single number, `_progress`, counted in pages, and moves them by
 * drag or button. Drags and glides both change it through `SetProgress`, which places the pages,
 * updates the buttons and reports a change of page. During a drag `PageGlide` measures the speed;
 * on release that speed chooses the resting page and carries on into the glide, which
 * `_actionManager` steps from `OnFrame`.
 */
#include "frame/pages/ui_page_collection.h"

#include "engine/ui/widgets/button.h"
#include "frame/menus/base_menu.h"
#include "frame/widgets/ui_extensions.h"

namespace Korvel::UI {

void UIPageCollection::Describe(Fields<UIPageCollection>& fields) {
    fields.Add("leftButton", &UIPageCollection::leftButton)
        .Add("rightButton", &UIPageCollection::rightButton)
        .Add("pageResources", &UIPageCollection::pageResources)
        .Add("snapTime", &UIPageCollection::snapTime);
}

void UIPageCollection::OnCreate() {
    if (leftButton) leftButton->onClick += Bind(this, &UIPageCollection::ScrollLeft);
    if (rightButton) rightButton->onClick += Bind(this, &UIPageCollection::ScroolRight);
    for (const Ref<RectTransform>& resource : pageResources) {
        // Templates that stand among the pages are hidden, as only their copies are shown.
        if (resource->GetTransform().Parent() == Ref(GetTransform())) resource->GetSceneObject().SetActive(false);
    }
}

void UIPageCollection::OnFrame() {
    // Measured in each frame and not in `OnDrag`, so the speed dies down while the finger rests.
    if (_isDragging) _glide.Track(_progress, Time::UnscaledDelta());
    _actionManager.Update(Time::UnscaledDelta());
}

void UIPageCollection::SetPageCount(int count) {
    if (count < 0) throw std::out_of_range("A page count can't be negative.");
    if (count == PageCount()) return;
    if (count > PageCount() && pageResources.empty()) throw InvalidOperation(Name() + " has no page templates.");

    // Pages leave from the end, and new ones take the templates in turn: with 2 templates, the
    // fourth page uses template 1.
    for (; PageCount() > count; _pages.pop_back()) Destroy(_pages.back().page->GetSceneObject());
    while (PageCount() < count) AddPage(PageCount() % static_cast<int>(pageResources.size()));
    UpdateProgress();
}

void UIPageCollection::AddPage(int resourceIndex) {
    const Ref<RectTransform> page =
        Instantiate(pageResources.at(resourceIndex), {.parent = GetTransform(), .active = true});
    const auto menu = page->GetComponent<BaseMenu>();
    if (menu && EnsureParentMenu()) {
        // The page's menu gets its manager before it is enabled.
        menu->SetMenuManager(_parentMenu->GetMenuManager());
        menu->SetEnabled(true);
    } else {
        page->GetSceneObject().SetActive(true);
    }
    _pages.push_back({page, resourceIndex});
    UpdateProgress();
}

const Ref<BaseMenu>& UIPageCollection::EnsureParentMenu() {
    if (!_parentMenu) _parentMenu = GetComponentInParent<BaseMenu>();
    return _parentMenu;
}

int UIPageCollection::NearestPage(float progress) const {
    // With 3 pages, 2.6 rounds to 3 and is clamped to 2. The inner `max` keeps the range valid
    // when there are no pages, giving 0.
    return Math::Clamp(Math::RoundToInt(progress), 0, std::max(0, PageCount() - 1));
}

void UIPageCollection::SetProgress(float progress) {
    const int oldPage = CurrentPage();
    _progress = progress;
    UpdateProgress();
    // Raised last, so listeners find the pages and buttons already updated.
    if (CurrentPage() != oldPage) currentPageChanged(*this, oldPage, CurrentPage());
}

void UIPageCollection::SetPorgressAnimating(float targetProgress) {
    _glide.Aim(targetProgress - _progress, snapTime);
    _fitAction.Stop();

    const auto step = [this] { SetProgress(_progress + _glide.Advance(Time::UnscaledDelta())); };
    const auto finish = [this, targetProgress](const Value&, bool completed) {
        // A glide cut short keeps its speed and place for whatever follows it.
        if (!completed) return;
        _glide.Halt();
        // The steps of single frames add up only roughly to the distance, so the end is set
        // exactly.
        SetProgress(targetProgress);
    };
    _fitAction = _actionManager.DoTimedAction(snapTime, Bind(this, step), Bind(this, finish));
}

void UIPageCollection::ScrollBy(int pages) {
    const int target = CurrentPage() + pages;
    if (_isDragging || target < 0 || target >= PageCount()) return;
    // A button's glide starts from rest, without speed left from an earlier movement.
    _glide.Halt();
    SetPorgressAnimating(static_cast<float>(target));
}

void UIPageCollection::OnBeginDrag(PointerEvent&) {
    _isDragging = true;
    _glide.BeginDrag(_progress);
    _fitAction.Stop();
}

void UIPageCollection::OnDrag(PointerEvent& event) {
    const RectTransform& canvasRect = Canvas::Above(*this)->Root().GetRectTransform();
    const auto localX = [&](Vector2 pixel) { return UIExtensions::ToLocal(GetTransform(), canvasRect, pixel).x; };
    // On a canvas 1000 wide, a move of 250 to the left adds 0.25 to the progress.
    SetProgress(_progress - (localX(event.position) - localX(event.position - event.delta)) / canvasRect.Size().x);
}

void UIPageCollection::OnEndDrag(PointerEvent&) {
    _isDragging = false;
    // At 1.2, with 2 pages/s and a snap time of 0.5, the pages head for 1.7 and so for page 2; a
    // slow release returns to page 1.
    SetPorgressAnimating(static_cast<float>(NearestPage(_glide.Coast(_progress, snapTime))));
}

void UIPageCollection::UpdateProgress() {
    if (leftButton) leftButton->interactable = CurrentPage() > 0;
    if (rightButton) rightButton->interactable = CurrentPage() < PageCount() - 1;

    const float width = RectTransform::Of(*this).Size().x;
    for (int index = 0; index < PageCount(); ++index) {
        RectTransform& page = *_pages[index].page;
        // Neighbours lie half of both widths apart: a width of 800 with pages of 600 gives 700, so
        // at progress 1.5 page 2 sits at 350.
        page.SetAnchoredPosition({(width + page.Size().x) / 2 * (static_cast<float>(index) - _progress), 0});
    }
}

}  // namespace Korvel::UI
