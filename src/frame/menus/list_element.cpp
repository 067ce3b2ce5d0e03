/*
 * Plays a list element's looks on its animator and hands clicks on its two buttons to the owner's
 * callbacks, with the element as the argument. A look asked for too early waits in `_nextState`,
 * and the component stays enabled until `OnFrame` has played it. With nothing left to wait for, it
 * disables itself and costs no frame time.
 */
#include "frame/menus/list_element.h"

#include "engine/animator/animator.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"

namespace Korvel::UI {

void ListElement::Describe(Fields<ListElement>& fields) {
    fields.Add("title", &ListElement::title)
        .Add("subTitle", &ListElement::subTitle)
        .Add("detail", &ListElement::detail)
        .Add("animator", &ListElement::animator)
        .Add("images", &ListElement::images)
        .Add("mainState", &ListElement::mainState)
        .Add("secondaryState", &ListElement::secondaryState)
        .Add("disabledState", &ListElement::disabledState)
        .Add("extraAnimLayer", &ListElement::extraAnimLayer)
        .Add("extraAnims", &ListElement::extraAnims)
        .Add("mainButton", &ListElement::mainButton)
        .Add("secondaryButton", &ListElement::secondaryButton)
        .Add("tag", &ListElement::tag);
}

void ListElement::OnCreate() {
    // The callback is looked up at the click, not here, so the list's owner may set or replace it
    // after the element is created.
    if (mainButton) mainButton->onClick += Bind(this, [this] { MainButtonClicked(*this); });
    if (secondaryButton) secondaryButton->onClick += Bind(this, [this] { SecondaryButtonClicked(*this); });
    Component::SetEnabled(true);
}

void ListElement::SetState(StateId state) {
    if (!animator) return;
    if (animator->IsInitialized()) return animator->Play(state, 0, 0.0f);
    _nextState = state;
    Component::SetEnabled(true);
}

void ListElement::SetCurrentState(State state) {
    _state = state;
    SetState(state == State::Main ? mainState : state == State::Secondary ? secondaryState : disabledState);
}

void ListElement::OnFrame() {
    if (_nextState && animator) {
        // Still waiting: returning here skips the disabling below, so the next frame tries again.
        if (!animator->IsInitialized()) return;
        // The exchange empties `_nextState`, so the look is played once.
        animator->Play(std::exchange(_nextState, {}), 0, 0.0f);
    }
    Component::SetEnabled(false);
}

void ListElement::PlayExtraAnim(int index) {
    if (animator) animator->Play(extraAnims.at(index), extraAnimLayer);
}

}  // namespace Korvel::UI
