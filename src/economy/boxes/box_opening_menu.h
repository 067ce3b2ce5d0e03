#pragma once

#include <vector>

#include "economy/boxes/base_item_visual.h"
#include "economy/boxes/grid_item_layout.h"
#include "foundation/pools/pool.h"
#include "frame/menus/base_menu.h"

namespace Korvel::UI {
class RectTransform;
}

namespace Korvel::HyperCasualSetup::BoxOpening {

/// Shows rewards box by box: each tap of the skip button opens the box, brings out its next card, lays its cards
/// out or sends it away; after the last box an optional summary shows everything, then the menu closes.
class BoxOpeningMenu : public Korvel::UI::BaseMenu {
public:
    /// One box and what it holds.
    struct Content {
        static void Describe(Fields<Content>& fields);

        std::vector<Payment::ShopContent> items;
        int boxType = -1;  ///< Which of `boxAnimations`; negative shows no box.
    };

    enum class Mode { Fast = 0, Slow = 1, SlowSingleSummary = 2 };
    enum class ItemState { Initial = 0, ShowingItem = 1, ShowingAllBoxItems = 2, ShowingAllSummary = 3, Finished = 4 };
    using IItemLayout = BoxOpening::IItemLayout;

    /// A box: its states are 0 closed, 1 opening and 2 open.
    struct BoxAnimation {
        static void Describe(Fields<BoxAnimation>& fields);

        Ref<Korvel::UI::UIStates> states;
        Vector3 _defaultPosition;
        RoutineManager::Routine _hideRoutine;
        Ref<BoxOpeningMenu> _menu;
    };

    /// The cards of one item set.
    struct VisualRef {
        static void Describe(Fields<VisualRef>& fields);

        Pool<BaseItemVisual> visualPool;
        Ref<ItemSet> set;
    };

    static void Describe(Fields<BoxOpeningMenu>& fields);

    /// Pushes the menu and shows the first box; false, showing nothing, when the stack refuses.
    bool OpenMenu(FlowController& manager, std::vector<Content> contents, Ref<Object> dataSource, Mode mode,
                  Callback<void()> onFinish);
    void SkipAction();

    /// Throws `InvalidCast` for a data source of another class; absent without one.
    template <class T>
    Ref<T> GetDataSourceT() const {
        return DataSource.Cast<T>();
    }
    const Content& CurrentContent() const { return _contents.at(_currentContentIndex); }
    BoxAnimation& CurrentBox();
    bool HasBox() const { return CurrentContent().boxType >= 0; }
    Vector3 BoxHidePosition() const;
    Vector3 CurrentBoxPositionUnderItemsParent();
    IItemLayout& ItemLayout();
    void SetItemLayout(Ref<IItemLayout> layout) { _itemLayout = std::move(layout); }
    ItemState CurrentItemState() const { return _state; }
    const std::vector<Ref<BaseItemVisual>>& Visuals() const { return _visuals; }

    std::vector<BoxAnimation> boxAnimations;
    BoxAnimation noBox;
    Pool<BaseItemVisual> defaultVisual;
    std::vector<VisualRef> visualsRefs;
    Ref<Transform> itemsParent;
    Ref<Korvel::UI::Button> skipButton;
    float boxOpenDelay = 0.2f;
    Vector3 boxHideAnchorPosition;  ///< x and y in shares of the menu's size from its centre; z as it stands.
    ReusableReference boxPlacedEffect;
    ReusableReference boxOpenEffect;
    ReusableReference boxCloseEffect;
    ReusableReference placeAllItemsEffect;
    ReusableReference closeMenuEffect;

    Ref<Object> DataSource;  ///< The caller's, held for one show and handed to every card.

private:
    void Initialize();
    void StartContent(int index);
    void ShowNextCard(float delay);
    void EndContent();
    bool TryShowSummary();
    void LayOutItems(const std::vector<Payment::ShopContent>& items);
    void LetBoxLeave();
    void Finalize();
    void RecycleShownCards();
    Ref<BaseItemVisual> NewCard(const ItemSet& set);
    Pool<BaseItemVisual>& PoolFor(const ItemSet& set);
    void SpawnUnderLevel(ReusableReference& effect, Vector3 worldPosition);

    Mode _mode = Mode::Slow;
    int _nextItem = 0;
    int _currentContentIndex = 0;
    ItemState _state = ItemState::Finished;
    Ref<IItemLayout> _itemLayout;
    Ref<Korvel::UI::RectTransform> _rect;
    bool _initialized = false;
    Callback<void()> _onFinish;
    std::vector<Ref<BaseItemVisual>> _visuals;
    std::vector<Content> _contents;
};

}  // namespace Korvel::HyperCasualSetup::BoxOpening
