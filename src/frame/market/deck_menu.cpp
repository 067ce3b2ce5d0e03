/*
 * Lays out a hand of cards as a fan and lets one pointer pull a card out, drag it and drop it. The
 * cards in `_cards` are placed by the animator, while a held card lives in `_selectedCard` alone
 * and follows the pointer. Adding or removing a card records the current poses and starts a glide
 * to a newly computed fan, which the frame update carries on. A release either hands the card to
 * the owner's drop callback or inserts it back by its horizontal position.
 */
#include "frame/market/deck_menu.h"

#include <cmath>

#include "engine/ui/events/raycast.h"
#include "frame/widgets/ui_editor_tools.h"
#include "frame/widgets/ui_extensions.h"

namespace Korvel::HyperCasualSetup::UI {
namespace {

constexpr float DegreesPerRadian = 57.29578f;
constexpr float SmallestRadius = 0.001f;

}  // namespace

// With 5 cards, a maxCardDistance of 100, a maxWidth of 300 and a radius of 1000, the 4 gaps would
// take 400 but get 300, so 75 each. That makes a step of 0.075 radians from a start of -0.15,
// which leaves card 2 at angle 0.
DeckMenuBase::Animator::PoseCalculator::PoseCalculator(const Animator& animator, int count) {
    if (count == 0) return;
    // The radius is a divisor below, so 0 is replaced by a tiny one.
    yOffset = animator.focalOffset == 0 ? SmallestRadius : animator.focalOffset;
    offset = animator.cardOffsets;
    // A single card has no gaps to divide by; its angles stay 0, which puts it upright in the
    // middle.
    if (count == 1) return;
    const float gaps = static_cast<float>(count - 1);
    stepAngle = std::min(animator.maxCardDistance * gaps, animator.maxWidth) / gaps / yOffset;
    startAngle = -0.5f * gaps * stepAngle;
}

Vector3 DeckMenuBase::Animator::PoseCalculator::Position(const Animator& animator, int index) const {
    const float angle = startAngle + stepAngle * static_cast<float>(index);
    // Subtracting the radius puts the top of the arc at height 0, so with a positive radius and
    // offset the outer cards sit lower than the middle one.
    return {std::sin(angle) * yOffset * offset.x, offset.y * (std::cos(angle) * yOffset - yOffset),
            animator.zOffset + animator.zDifference * static_cast<float>(index)};
}

Quaternion DeckMenuBase::Animator::PoseCalculator::Rotation(int index) const {
    const float angle = startAngle + stepAngle * static_cast<float>(index);
    // The sign is turned round so that cards tilt along the arc: 0.15 radians becomes about -8.6
    // degrees.
    return Quaternion::Euler(0, 0, -(angle * DegreesPerRadian));
}

void DeckMenuBase::Animator::Describe(Fields<Animator>& fields) {
    fields.Add("duration", &Animator::duration)
        .Add("focalOffset", &Animator::focalOffset)
        .Add("maxWidth", &Animator::maxWidth)
        .Add("maxCardDistance", &Animator::maxCardDistance)
        .Add("cardOffsets", &Animator::cardOffsets)
        .Add("scaleFactor", &Animator::scaleFactor)
        .Add("zOffset", &Animator::zOffset)
        .Add("zDifference", &Animator::zDifference)
        .Add("testCard", &Animator::testCard)
        .Add("testCount", &Animator::testCount);
}

void DeckMenuBase::Animator::StartAnimation(DeckMenuBase& menu) {
    for (CardRef& card : menu._cards) {
        // The glide starts from wherever the cards are now, so a restart in the middle of another
        // glide makes no jump.
        card.initialPosition = card.card->GetTransform().LocalPosition();
        card.initialRotation = card.card->GetTransform().LocalRotation();
    }
    // The fan is computed for this number of cards and isn't updated during the glide, so a change
    // to the hand has to start a new animation to be laid out.
    _poseCalculator = PoseCalculator(*this, menu.Count());
    _startTime = Time::UnscaledNow();
    _animating = true;
}

void DeckMenuBase::Animator::Update(DeckMenuBase& menu) {
    if (!_animating) return;
    const float elapsed = Time::UnscaledNow() - _startTime;
    // The last step uses exactly 1, so the cards end on their targets however long the frame was.
    // A duration of 0 goes straight there and is never divided by.
    _animating = elapsed < duration;
    SetProgress(menu, _animating ? elapsed / duration : 1);
}

void DeckMenuBase::Animator::SetProgress(DeckMenuBase& menu, float p) {
    for (int i = 0; i < menu.Count(); ++i) {
        const CardRef& card = menu._cards[i];
        Transform& transform = card.card->GetTransform();
        const Vector3 target = _poseCalculator.Position(*this, i);
        transform.SetLocalPosition(card.initialPosition + (target - card.initialPosition) * p);
        transform.SetLocalRotation(Quaternion::LerpUnclamped(card.initialRotation, _poseCalculator.Rotation(i), p));
    }
}

void DeckMenuBase::Describe(Fields<DeckMenuBase>& fields) {
    fields.Base<BaseMenu>()
        .Add("cardAnimator", &DeckMenuBase::cardAnimator)
        .Add("cardParent", &DeckMenuBase::cardParent)
        .Add("drawCardScaleFactor", &DeckMenuBase::drawCardScaleFactor)
        .Add("drawEnabled", &DeckMenuBase::drawEnabled)
        .Add("cardReferences", &DeckMenuBase::cardReferences);
}

void DeckMenuBase::OnCreate() {
    BaseMenu::OnCreate();
    _tr = RectTransform::Of(*this);
    cardAnimator.Initialize();
    if (cardParent) {
        Korvel::UI::UIEditorTools& tools = cardParent->GetSceneObject().AddComponent<Korvel::UI::UIEditorTools>();
        tools.Add({.name = "draw card",
                   .rule = {Korvel::UI::UIEditorTools::Mode::Press, -1},
                   .onPress = Bind(this, &DeckMenuBase::TryHoldCard),
                   .onDrag = Bind(this, &DeckMenuBase::MoveCard),
                   .onRelease = Bind(this, &DeckMenuBase::ReleaseCard)});
    }
    for (const Ref<Component>& card : cardReferences) {
        // Card references may be objects placed in the scene; those are hidden, since they serve
        // as sources for copies.
        if (card && !card->GetSceneObject().IsTemplate()) card->GetSceneObject().SetActive(false);
    }
}

void DeckMenuBase::OnFrame() {
    BaseMenu::OnFrame();
    cardAnimator.Update(*this);
}

void DeckMenuBase::Scale(Component& card) const {
    card.GetTransform().SetLocalScale(Vector3::One() * cardAnimator.scaleFactor);
}

bool DeckMenuBase::TryCreateCard(Ref<Component>& card, int cardID) {
    card = nullptr;
    if (cardID < 0 || cardID >= std::ssize(cardReferences)) return false;
    // The copy starts inactive and is switched on after scaling, so it doesn't appear at the wrong
    // size. It isn't part of the hand until AddCard takes it in.
    card = Instantiate(cardReferences[cardID], {.parent = cardParent->GetTransform(), .active = false});
    Scale(*card);
    card->GetSceneObject().SetActive(true);
    return true;
}

void DeckMenuBase::AddCard(Vector3 localPosition, int cardID, int index) {
    Ref<Component> card;
    if (!TryCreateCard(card, cardID)) return;
    // This position becomes the start of the glide, so the new card travels from here to its place
    // in the fan.
    card->GetTransform().SetLocalPosition(localPosition);
    AddCard(*card, index);
}

void DeckMenuBase::AddCard(Component& card, int index) {
    const CardRef entry{.card = card, .rect = card.GetComponent<RectTransform>()};
    // An index past the end appends as well. In a hand of 3, index 1 moves the old cards 1 and 2
    // up by one, while 3 or -1 adds at the end.
    const bool append = index < 0 || index >= Count();
    _cards.insert(append ? _cards.end() : _cards.begin() + index, entry);
    // Keeping the world pose avoids a visible jump. Scaling follows, because a change of parent
    // may alter the local scale, and the animation comes last, because it records local poses
    // under the new parent.
    card.GetTransform().SetParent(cardParent->GetTransform(), Keep::WorldPose);
    Scale(card);
    cardAnimator.StartAnimation(*this);
}

bool DeckMenuBase::RemoveCard(const Component& card) {
    const int index = IndexOf(card);
    if (index < 0) return false;
    // The card only leaves the hand; its object lives on and is the caller's to deal with. A card
    // being held isn't found here.
    _cards.erase(_cards.begin() + index);
    cardAnimator.StartAnimation(*this);
    return true;
}

int DeckMenuBase::IndexOf(const Component& card) const {
    for (int i = 0; i < Count(); ++i) {
        if (_cards[i].card.Get() == &card) return i;
    }
    return -1;
}

int DeckMenuBase::IndexOf(const SceneObject& object) const {
    for (int i = 0; i < Count(); ++i) {
        if (&_cards[i].card->GetSceneObject() == &object) return i;
    }
    return -1;
}

int DeckMenuBase::FindCardInsertPosition(Vector3 /*position*/) const {
    // Takes the position from the held card, so `_selectedCard` must be set; the parameter is
    // ignored. The count serves as an index because the fan runs from left to right: with cards at
    // -150, 0 and 150, a card held at 40 goes in at index 2.
    const float x = _selectedCard->GetTransform().LocalPosition().x;
    int position = 0;
    for (const CardRef& card : _cards) {
        if (card.card->GetTransform().LocalPosition().x <= x) ++position;
    }
    return position;
}

bool DeckMenuBase::TryHoldCard(PointerEvent& pointer) {
    // A second finger finds the held card gone from the hand, and takes nothing.
    if (!drawEnabled || cardAnimator.Animating() || _selectedCard) return false;
    for (const Ref<SceneObject>& hit : Korvel::UI::RaycastAll(pointer.position)) {
        // Only a hit on the card's own object counts, not one on a child of it.
        const int index = hit ? IndexOf(*hit) : -1;
        if (index < 0) continue;
        _selectedCard = _cards[index].card;
        Transform& transform = _selectedCard->GetTransform();
        // The last sibling is drawn on top, so the held card passes over the others.
        transform.SetSiblingIndex(static_cast<int>(transform.Parent()->Children().size()) - 1);
        // Out of the list, the card is left alone by the animator. No new layout starts here, so
        // the other cards keep their places while it is held.
        _cards.erase(_cards.begin() + index);
        _holdingPointer = pointer.pointerId;
        return true;
    }
    return false;
}

bool DeckMenuBase::MoveCard(PointerEvent& pointer) {
    if (!_selectedCard || pointer.pointerId != _holdingPointer) return false;
    const Vector2 local = Korvel::UI::UIExtensions::ToLocal(cardParent->GetTransform(), *_tr, pointer.position);
    _selectedCard->GetTransform().SetLocalPosition({local.x, local.y, cardAnimator.zOffset});
    handleDrag(*_selectedCard, pointer);
    return true;
}

void DeckMenuBase::ReleaseCard(PointerEvent& pointer) {
    if (!_selectedCard || pointer.pointerId != _holdingPointer) return;
    // The selection is cleared before the callbacks run, so they see no held card and may change
    // the hand themselves.
    const Ref<Component> card = std::exchange(_selectedCard, nullptr);
    if (handleCardDrop && handleCardDrop(*card, pointer)) {
        // The owner is told while the card still exists, and it is destroyed afterwards.
        cardUsed(*this, *card);
        Destroy(card->GetSceneObject());
        return;
    }
    // Set again just for FindCardInsertPosition, which reads it, and cleared before the card
    // rejoins the hand.
    _selectedCard = card;
    const int index = FindCardInsertPosition(card->GetTransform().LocalPosition());
    _selectedCard = nullptr;
    AddCard(*card, index);
}

}  // namespace Korvel::HyperCasualSetup::UI
