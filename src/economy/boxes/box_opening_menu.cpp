/*
 * Runs the box opening as a set of states that the skip button advances. OpenMenu pushes the menu
 * and starts the first content. A press lands a card in flight; otherwise it recycles the shown
 * cards and goes on to the next card, the layout of the whole box, the next box, the summary or
 * the end. The cards on show are kept in _visuals, and each returns to the pool chosen by its item
 * set. Finalize closes the menu once it is fully open.
 */
#include "economy/boxes/box_opening_menu.h"

#include "engine/ui/rect_transform.h"
#include "engine/ui/widgets/button.h"
#include "frame/flow/menu_manager.h"

namespace Korvel::HyperCasualSetup::BoxOpening {

void BoxOpeningMenu::Content::Describe(Fields<Content>& fields) {
    fields.Add("items", &Content::items).Add("boxType", &Content::boxType);
}

void BoxOpeningMenu::BoxAnimation::Describe(Fields<BoxAnimation>& fields) {
    fields.Add("states", &BoxAnimation::states);
}

void BoxOpeningMenu::VisualRef::Describe(Fields<VisualRef>& fields) {
    fields.Add("visualPool", &VisualRef::visualPool).Add("set", &VisualRef::set);
}

void BoxOpeningMenu::Describe(Fields<BoxOpeningMenu>& fields) {
    fields.Base<Korvel::UI::BaseMenu>()
        .Add("boxAnimations", &BoxOpeningMenu::boxAnimations)
        .Add("noBox", &BoxOpeningMenu::noBox)
        .Add("defaultVisual", &BoxOpeningMenu::defaultVisual)
        .Add("visualsRefs", &BoxOpeningMenu::visualsRefs)
        .Add("itemsParent", &BoxOpeningMenu::itemsParent)
        .Add("skipButton", &BoxOpeningMenu::skipButton)
        .Add("boxOpenDelay", &BoxOpeningMenu::boxOpenDelay)
        .Add("boxHideAnchorPosition", &BoxOpeningMenu::boxHideAnchorPosition)
        .Add("boxPlacedEffect", &BoxOpeningMenu::boxPlacedEffect)
        .Add("boxOpenEffect", &BoxOpeningMenu::boxOpenEffect)
        .Add("boxCloseEffect", &BoxOpeningMenu::boxCloseEffect)
        .Add("placeAllItemsEffect", &BoxOpeningMenu::placeAllItemsEffect)
        .Add("closeMenuEffect", &BoxOpeningMenu::closeMenuEffect);
}

void BoxOpeningMenu::Initialize() {
    // The body runs once per menu, so a later opening neither adds a second button listener nor
    // records a box that has slid away as being at its default position.
    if (std::exchange(_initialized, true)) return;
    _rect = GetComponent<Korvel::UI::RectTransform>();
    if (defaultVisual.referenceObject) defaultVisual.Init();
    for (VisualRef& each : visualsRefs) {
        // An entry without a reference object is not set up here, and PoolFor passes over it in
        // favour of the default pool.
        if (each.visualPool.referenceObject) each.visualPool.Init();
    }
    Listen(skipButton, Bind(this, &BoxOpeningMenu::SkipAction));
    const auto remember = [this](BoxAnimation& box) {
        box._menu = this;
        // LetBoxLeave starts its slide from this position, and StartContent puts the box back
        // there.
        if (box.states) box._defaultPosition = box.states->GetTransform().LocalPosition();
    };
    for (BoxAnimation& box : boxAnimations) remember(box);
    // CurrentBox can return noBox as well, so it needs the same setup although it is outside the
    // list.
    remember(noBox);
}

bool BoxOpeningMenu::OpenMenu(FlowController& manager, std::vector<Content> contents, Ref<Object> dataSource, Mode mode,
                              Callback<void()> onFinish) {
    Initialize();
    // Set before the push, so that the menu has its data while it is being pushed.
    DataSource = std::move(dataSource);
    manager.EnsureRegistration(this);
    if (!manager.PushMenu(this)) {
        // A refused push drops the source again and never calls onFinish; the caller learns of it
        // from the result.
        DataSource = nullptr;
        return false;
    }
    _mode = mode;
    _onFinish = std::move(onFinish);
    _contents = std::move(contents);
    // StartContent needs a content to read, so an empty list goes straight to the end, where
    // onFinish still runs after the pop.
    if (_contents.empty()) {
        Finalize();
    } else {
        StartContent(0);
    }
    return true;
}

BoxOpeningMenu::BoxAnimation& BoxOpeningMenu::CurrentBox() {
    const int type = CurrentContent().boxType;
    // With three animations, types 0 to 2 pick one of them, while -1 or 3 gives noBox.
    return type >= 0 && type < std::ssize(boxAnimations) ? boxAnimations[type] : noBox;
}

Vector3 BoxOpeningMenu::BoxHidePosition() const {
    // Without a rect the anchor is taken as the position itself.
    if (!_rect) return boxHideAnchorPosition;
    const Rect area = _rect->GetRect();
    const Vector2 centre = area.Center();
    const Vector2 size = _rect->Size();
    // The anchor is a share of the menu's size counted from its centre: with centre x 0, width
    // 1000 and anchor x 0.5, the box leaves to x 500. The z value isn't scaled.
    return {centre.x + size.x * boxHideAnchorPosition.x, centre.y + size.y * boxHideAnchorPosition.y,
            boxHideAnchorPosition.z};
}

Vector3 BoxOpeningMenu::CurrentBoxPositionUnderItemsParent() {
    const BoxAnimation& box = CurrentBox();
    if (!box.states || !itemsParent) return {};
    // The box and the cards may have different parents, so the box's world position is turned into
    // the space in which the cards are placed.
    Vector3 local = itemsParent->InverseTransformPoint(box.states->GetTransform().Position());
    local.z = 0;
    return local;
}

BoxOpeningMenu::IItemLayout& BoxOpeningMenu::ItemLayout() {
    // Looked up at the first use and then kept; a component with this interface must sit on the
    // menu's own object.
    if (!_itemLayout) _itemLayout = GetComponent<IItemLayout>();
    return *_itemLayout;
}

void BoxOpeningMenu::SpawnUnderLevel(ReusableReference& effect, Vector3 worldPosition) {
    const Ref<BaseLevelPlayer> player = FlowController::Of(*this).CurrentPlayer();
    const Ref<Transform> parent = player ? Ref(&player->GetTransform()) : nullptr;
    effect.SpawnItemAtWorld(worldPosition, parent);
}

void BoxOpeningMenu::StartContent(int index) {
    _currentContentIndex = index;
    _nextItem = 0;
    // The layout is given the count before it is asked for a position; LayOutItems keeps the same
    // order.
    ItemLayout().SetItemCount(static_cast<int>(CurrentContent().items.size()));
    for (int i = 0; i < std::ssize(boxAnimations); ++i) {
        // A type outside the list matches no index, so every box in it is turned off.
        if (boxAnimations[i].states) boxAnimations[i].states->GetSceneObject().SetActive(i == CurrentContent().boxType);
    }
    BoxAnimation& box = CurrentBox();
    // The same box may still be sliding away from the content before, and that routine would pull
    // it off the default position set next.
    box._hideRoutine.Stop();
    if (box.states) {
        box.states->GetTransform().SetLocalPosition(box._defaultPosition);
        SpawnUnderLevel(boxPlacedEffect, box.states->GetTransform().Position());
    }
    if (HasBox()) {
        _state = ItemState::Initial;
        if (box.states) box.states->SetState(0);
    } else {
        // Without a box there is nothing to open, so the first card comes at once instead of
        // waiting for a press.
        ShowNextCard(0);
    }
}

Pool<BaseItemVisual>& BoxOpeningMenu::PoolFor(const ItemSet& set) {
    for (VisualRef& each : visualsRefs) {
        // Sets are matched by name, not by reference. RecycleShownCards repeats this choice from
        // the card's item, so it must give the same pool for as long as the card is out.
        if (each.set && each.set->Name() == set.Name() && each.visualPool.referenceObject) return each.visualPool;
    }
    return defaultVisual;
}

Ref<BaseItemVisual> BoxOpeningMenu::NewCard(const ItemSet& set) {
    Ref<BaseItemVisual> card = PoolFor(set).New(itemsParent);
    _visuals.push_back(card);
    return card;
}

void BoxOpeningMenu::ShowNextCard(float delay) {
    const Content& content = CurrentContent();
    if (_nextItem < std::ssize(content.items)) {
        const Payment::ShopContent& item = content.items[_nextItem];
        BaseItemVisual& card = *NewCard(*item.item.set);
        SpawnUnderLevel(boxOpenEffect, card.GetTransform().Position());
        // MoveToPos takes the card's current local position as the start of its flight, so the
        // card has to be at the box before that call.
        card.GetTransform().SetLocalPosition(CurrentBoxPositionUnderItemsParent());
        if (_mode == Mode::Fast) {
            card.SetItem(*this, DataSource, item, false);
            // A fast opening sends each card to its own slot in the layout.
            card.MoveToPos(ItemLayout().GetRelativePosition(_nextItem), delay, 0.3f);
        } else {
            card.SetItem(*this, DataSource, item, true);
            // The slow modes bring each card to the origin of its parent, with its reveal
            // animation.
            card.MoveToPos({}, delay, 0.1f);
        }
        // With two items the calls for one box find 0, 1 and 2 here; the third finds no card left
        // and goes on to the box's ending.
        ++_nextItem;
        _state = ItemState::ShowingItem;
        return;
    }
    if (_mode == Mode::SlowSingleSummary) {
        // The box must leave before EndContent, which may start the next content and so change
        // what CurrentBox returns. If the next content uses the same box, StartContent stops this
        // slide.
        LetBoxLeave();
        return EndContent();
    }
    // A fast opening ends its box as a slow one does: all its cards together.
    LayOutItems(content.items);
    _state = ItemState::ShowingAllBoxItems;
    LetBoxLeave();
}

void BoxOpeningMenu::SkipAction() {
    // In this state _visuals holds just the card from ShowNextCard, as the earlier ones are
    // recycled before each new one. A press during its flight only lands it, and the next press
    // moves on.
    if (_state == ItemState::ShowingItem && !_visuals.empty() && _visuals.front() &&
        _visuals.front()->FinishMoveImmediately()) {
        return;
    }
    // This comes before the switch because its steps can add new cards to _visuals, which would be
    // recycled along with the old ones.
    RecycleShownCards();
    switch (_state) {
        case ItemState::Initial:
            if (CurrentBox().states) CurrentBox().states->SetState(1);
            // The box is already in state 1 while the first card stays hidden for this delay.
            ShowNextCard(boxOpenDelay);
            break;
        case ItemState::ShowingItem:
            if (CurrentBox().states) CurrentBox().states->SetState(2);
            ShowNextCard(0);
            break;
        case ItemState::ShowingAllBoxItems: EndContent(); break;
        case ItemState::ShowingAllSummary: Finalize(); break;
        // Presses while the menu waits for its pop change nothing.
        case ItemState::Finished: break;
    }
}

void BoxOpeningMenu::RecycleShownCards() {
    for (const Ref<BaseItemVisual>& card : _visuals) {
        if (!card) continue;
        // Landing the card first stops its routine and shows it if it was still hidden, so no
        // flight goes on inside the pool.
        card->FinishMoveImmediately();
        PoolFor(*card->Item().item.set).Recycle(card);
    }
    _visuals.clear();
}

void BoxOpeningMenu::EndContent() {
    // The index moves only in StartContent, so this is still the box of the content that ends.
    if (const Ref<Korvel::UI::UIStates>& box = CurrentBox().states) {
        SpawnUnderLevel(boxCloseEffect, box->GetTransform().Position());
    }
    if (_currentContentIndex + 1 < std::ssize(_contents)) return StartContent(_currentContentIndex + 1);
    if (_mode == Mode::SlowSingleSummary && TryShowSummary()) return;
    Finalize();
}

void BoxOpeningMenu::LayOutItems(const std::vector<Payment::ShopContent>& items) {
    IItemLayout& layout = ItemLayout();
    Transform& layoutTransform = layout.GetLayoutTransform();
    SpawnUnderLevel(placeAllItemsEffect, layoutTransform.Position());
    layout.SetItemCount(static_cast<int>(items.size()));
    for (int i = 0; i < std::ssize(items); ++i) {
        BaseItemVisual& card = *NewCard(*items[i].item.set);
        card.SetItem(*this, DataSource, items[i], false);
        const Vector3 world = layoutTransform.TransformPoint(layout.GetRelativePosition(i));
        // The slot is relative to the layout's transform and passes through world space into that
        // of the cards' parent. Without a parent, the world position is used as it is.
        card.GetTransform().SetLocalPosition(itemsParent ? itemsParent->InverseTransformPoint(world) : world);
    }
}

bool BoxOpeningMenu::TryShowSummary() {
    std::vector<Payment::ShopContent> merged;
    for (const Content& content : _contents) {
        for (const Payment::ShopContent& item : content.items) {
            // Equal items from all boxes share one card: 3 in one box and 2 in another make a
            // count of 5, at the place where the item first appeared.
            const auto same = std::ranges::find(merged, item.item, &Payment::ShopContent::item);
            if (same == merged.end()) {
                merged.push_back(item);
            } else {
                same->count += item.count;
            }
        }
    }
    // A summary needs at least two different items; otherwise the caller goes straight to
    // Finalize.
    if (merged.size() < 2) return false;
    _state = ItemState::ShowingAllSummary;
    LayOutItems(merged);
    return true;
}

void BoxOpeningMenu::LetBoxLeave() {
    BoxAnimation& box = CurrentBox();
    if (!box.states) return;
    box._hideRoutine.Stop();
    // The action holds the transform itself, since CurrentBox may return another box by the time a
    // later step runs.
    const Ref<Transform> moved = &box.states->GetTransform();
    const Vector3 from = box._defaultPosition;
    const Vector3 to = BoxHidePosition();
    box._hideRoutine =
        GetActionManager().DoAction({}, 0.2f, Bind(this, [moved, from, to](float progress, const Value&) {
                                        if (moved) moved->SetLocalPosition(Vector3::Lerp(from, to, progress));
                                    }));
}

void BoxOpeningMenu::Finalize() {
    _state = ItemState::Finished;
    // The stack takes a pop only from an open top; a show that ends while the menu still opens waits for it.
    if (CurrentState() != State::Open) {
        // Each pass that finds the menu not yet open queues another one, so the steps below run
        // only in the last.
        GetActionManager().DoAction(Bind(this, [this](bool, const Value&) { Finalize(); }));
        return;
    }
    DataSource = nullptr;
    RecycleShownCards();
    GetMenuManager()->PopMenuControlled(this, Bind(this, [this](Korvel::UI::MenuManager&) {
                                            // The callback is taken out before it is called, so it
                                            // runs once, and a new one that it sets by opening
                                            // this menu again is kept.
                                            if (Callback<void()> finish = std::exchange(_onFinish, {})) finish();
                                        }));
    SpawnUnderLevel(closeMenuEffect, GetTransform().Position());
}

}  // namespace Korvel::HyperCasualSetup::BoxOpening
