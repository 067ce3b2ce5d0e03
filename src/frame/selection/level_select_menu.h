#pragma once

#include <optional>
#include <vector>

#include "engine/ui/events/pointer_event.h"
#include "foundation/containers/consistancy_cache.h"
#include "frame/menus/base_menu.h"
#include "frame/pages/page_glide.h"
#include "frame/selection/world_select_panel.h"
#include "level/catalogue/level_id.h"

namespace Korvel::HyperCasualSetup::UI {

/// The level catalogue, one world to a page. Pages follow the finger and glide to the nearest world when let go; only
/// two page objects exist, shared by whichever worlds are on screen.
class LevelSelectMenu : public BaseMenu, public IDragHandler {
public:
    /// Where the pages are: `_progress` counts worlds, 0 with the first one centred.
    class ScrollManager {
    public:
        static void Describe(Fields<ScrollManager>& fields);

        /// Builds the pages on first use. The scroll position stays from one opening to the next.
        void Initialize(LevelSelectMenu& menu, int currentPage);
        int CurrentPage() const;
        float Progress() const { return _progress; }
        void SetProgress(float progress);
        void ScrollLeft();
        void ScroolRight();
        void OnDrag(LevelSelectMenu& menu, const PointerEvent& pointer);
        void OnPointerDown(const PointerEvent& pointer);
        void OnPointerUp(const PointerEvent& pointer);
        /// Where a world `progress` worlds to the right of the centre sits.
        Vector3 GetPosition(float progress) const;
        /// The velocity tracking of a frame.
        void Track(float deltaTime);
        const std::vector<Ref<WorldSelectPanel>>& Pages() const { return _worldPanels; }

        Ref<RectTransform> parent;  ///< One page wide.
        Ref<Button> leftButton;
        Ref<Button> rightButton;
        Ref<WorldSelectPanel> _worldPanelRes;
        float snapTime = 0.3f;

    private:
        int WorldCount() const;
        void UpdateProgress();
        void SetPorgressAnimating(float target);
        void OnLevelButtonClicked(WorldSelectPanel& page, int level);

        std::vector<Ref<WorldSelectPanel>> _worldPanels;
        float _progress = 0;
        std::optional<ConsistancyCache<Ref<WorldSelectPanel>, float>> _consistancyCache;
        PageGlide _glide;
        bool _isDragging = false;
        Ref<LevelSelectMenu> _menu;
        RoutineManager::Routine _fitAction;
    };

    static void Describe(Fields<LevelSelectMenu>& fields);

    void SetParameters(AGameContext& gameContext);
    const Ref<AGameContext>& GameContext() const { return _gameContext; }
    ScrollManager& Scroll() { return _scrollManager; }

    void OnBeginDrag(PointerEvent& event) override { _scrollManager.OnPointerDown(event); }
    void OnDrag(PointerEvent& event) override { _scrollManager.OnDrag(*this, event); }
    void OnEndDrag(PointerEvent& event) override { _scrollManager.OnPointerUp(event); }

    Ref<Button> backButton;
    Callback<bool(Core::LevelId)> onLevelSelected;
    Callback<void(BaseMenu&)> onBackPressed;

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    ScrollManager _scrollManager;
    Ref<AGameContext> _gameContext;
};

}  // namespace Korvel::HyperCasualSetup::UI
