#pragma once

#include <vector>

#include "engine/ui/events/pointer_event.h"
#include "engine/ui/rect_transform.h"
#include "frame/forward.h"
#include "frame/menus/base_menu.h"

namespace Korvel::HyperCasualSetup::UI {

/// A hand of cards fanned out on an arc. A press picks a card up, a drag moves it, and the release either drops it on
/// a target, which the owner accepts, or puts it back into the hand where it was let go. Re-layouts glide on real time.
///
/// The cards are components of their templates; `DeckMenu<T>` gives them their class.
class DeckMenuBase : public BaseMenu {
public:
    /// Where the cards of a layout go.
    struct Animator {
        struct PoseCalculator {
            PoseCalculator() = default;
            /// The fan of `count` cards.
            PoseCalculator(const Animator& animator, int count);

            Vector3 Position(const Animator& animator, int index) const;
            Quaternion Rotation(int index) const;

            float yOffset = 0;  ///< The arc's radius.
            float startAngle = 0;
            float stepAngle = 0;  ///< Radians.
            Vector2 offset;
        };

        static void Describe(Fields<Animator>& fields);

        bool Animating() const { return _animating; }
        void Initialize() {}
        void StartAnimation(DeckMenuBase& menu);
        void Update(DeckMenuBase& menu);
        void SetProgress(DeckMenuBase& menu, float p);

        float duration = 0.25f;
        float focalOffset = 0;  ///< From the cards down to the arc's centre.
        float maxWidth = 0;     ///< The longest arc of the hand.
        float maxCardDistance = 0;
        Vector2 cardOffsets{1, 1};
        float scaleFactor = 1;
        float zOffset = 0;  ///< Of the first card.
        float zDifference = 0;
        Ref<Component> testCard;  ///< For authoring tools only.
        int testCount = 0;

    private:
        float _startTime = 0;
        PoseCalculator _poseCalculator;
        bool _animating = false;
    };

    struct CardRef {
        Ref<Component> card;
        Vector3 initialPosition;
        Quaternion initialRotation;
        Ref<RectTransform> rect;
    };

    static void Describe(Fields<DeckMenuBase>& fields);

    int Count() const { return static_cast<int>(_cards.size()); }
    const std::vector<CardRef>& Cards() const { return _cards; }
    const Ref<Component>& SelectedCard() const { return _selectedCard; }

    /// False for an id that has no template.
    bool TryCreateCard(Ref<Component>& card, int cardID);
    void AddCard(Vector3 localPosition, int cardID, int index);
    /// A negative index appends.
    void AddCard(Component& card, int index);
    bool RemoveCard(const Component& card);
    int IndexOf(const Component& card) const;
    int IndexOf(const SceneObject& object) const;
    /// How many cards of the hand lie left of the selected one, or level with it.
    int FindCardInsertPosition(Vector3 position) const;

    // The gesture, for the tool on `cardParent`. Only one card is held at a time.
    bool TryHoldCard(PointerEvent& pointer);
    bool MoveCard(PointerEvent& pointer);
    void ReleaseCard(PointerEvent& pointer);

    Animator cardAnimator;
    Ref<RectTransform> cardParent;
    float drawCardScaleFactor = 1.2f;  ///< Kept for the game; the menu doesn't use it.
    bool drawEnabled = true;
    Callback<bool(Component&, PointerEvent&)> handleCardDrop;  ///< True takes the card out of the game.
    Callback<void(Component&, PointerEvent&)> handleDrag;
    Callback<void(DeckMenuBase&, Component&)> cardUsed;
    std::vector<Ref<Component>> cardReferences;  ///< Card templates by id.

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    void Scale(Component& card) const;

    Ref<RectTransform> _tr;
    std::vector<CardRef> _cards;
    Ref<Component> _selectedCard;
    int _holdingPointer = 0;
};

/// A deck whose cards are `T` components.
template <std::derived_from<Component> T>
class DeckMenu : public DeckMenuBase {
public:
    static void Describe(Fields<DeckMenu>& fields) { fields.template Base<DeckMenuBase>(); }

    bool TryCreateCard(Ref<T>& card, int cardID) {
        Ref<Component> made;
        const bool created = DeckMenuBase::TryCreateCard(made, cardID);
        card = made.As<T>();
        return created;
    }
};

}  // namespace Korvel::HyperCasualSetup::UI
