#pragma once

#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/ui/events/pointer_event.h"
#include "engine/ui/rect_transform.h"
#include "foundation/scheduling/action_manager.h"
#include "frame/pages/page_glide.h"

namespace Korvel::UI {

class BaseMenu;
class Button;

/// A row of pages, moved by swipes and by two buttons, that comes to rest on one of them. It runs on unscaled time.
class UIPageCollection final : public Behaviour, public IDragHandler, public IResizeHandler {
public:
    using PageChangeAction = Event<UIPageCollection&, int /*oldPage*/, int /*newPage*/>;

    static void Describe(Fields<UIPageCollection>& fields);

    int PageCount() const { return static_cast<int>(_pages.size()); }
    /// Destroys pages from the end, or adds them from each template in turn.
    void SetPageCount(int count);
    /// A page that is a menu is opened at once, under the manager of the menu around the collection.
    void AddPage(int resourceIndex);
    int GetResourceId(int index) const { return _pages.at(index).resId; }

    /// The `T` component of a page.
    template <class T>
    Ref<T> GetPage(int index) const {
        return _pages.at(index).page->GetComponent<T>();
    }
    template <class T>
    Ref<T> GetPage(int index, int& pageResourceId) const {
        pageResourceId = GetResourceId(index);
        return GetPage<T>(index);
    }
    /// The first page that has a `T`; -1 with none.
    template <class T>
    int IndexOf(Ref<T>& page) const {
        page = nullptr;
        for (int index = 0; index < PageCount(); ++index) {
            page = GetPage<T>(index);
            if (page) return index;
        }
        return -1;
    }
    /// The first template that has a `T`; -1 with none.
    template <class T>
    int IndexOfResource() const {
        for (int index = 0; index < std::ssize(pageResources); ++index) {
            if (pageResources[index]->GetComponent<T>()) return index;
        }
        return -1;
    }

    /// The page nearest to the middle.
    int CurrentPage() const { return NearestPage(_progress); }
    void SetCurrentPage(int page) { SetProgress(static_cast<float>(NearestPage(static_cast<float>(page)))); }
    /// The position, in pages.
    float CurrentProgress() const { return _progress; }
    void SetProgress(float progress);
    void SetPorgressAnimating(float targetProgress);
    void ScrollLeft() { ScrollBy(-1); }
    void ScroolRight() { ScrollBy(1); }

    /// The nearest menu at or above it; may be absent.
    const Ref<BaseMenu>& EnsureParentMenu();

    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent& event) override;
    void OnResized() override { UpdateProgress(); }

    Ref<Button> leftButton;  ///< Optional, like the other.
    Ref<Button> rightButton;
    std::vector<Ref<RectTransform>> pageResources;
    float snapTime = 0.3f;
    PageChangeAction currentPageChanged;

protected:
    void OnCreate() override;
    void OnEnable() override { UpdateProgress(); }
    void OnFrame() override;

private:
    struct PageReference {
        Ref<RectTransform> page;
        int resId = 0;
    };

    int NearestPage(float progress) const;
    void ScrollBy(int pages);
    void UpdateProgress();

    std::vector<PageReference> _pages;
    float _progress = 0;
    bool _isDragging = false;
    PageGlide _glide;
    ActionManager _actionManager;
    ActionManager::Action _fitAction;
    Ref<BaseMenu> _parentMenu;
};

}  // namespace Korvel::UI
