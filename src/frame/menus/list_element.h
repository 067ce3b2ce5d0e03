#pragma once

#include <vector>

#include "engine/animator/state_id.h"
#include "engine/scene/behaviour.h"

namespace Korvel {
class Animator;
}

namespace Korvel::UI {

class Button;
class Image;
class Text;

/// The standard element of a list: labels, images, two buttons, and the looks Main, Secondary and Disabled.
class ListElement : public Behaviour {
public:
    enum class State { Main = 0, Secondary = 1, Disabled = 2 };

    static void Describe(Fields<ListElement>& fields);

    /// Plays an animator state; one asked for before the animator is ready plays once it is.
    void SetState(StateId state);
    State CurrentState() const { return _state; }
    void SetCurrentState(State state);
    void PlayExtraAnim(int index);

    Ref<Text> title;
    Ref<Text> subTitle;
    Ref<Text> detail;
    Ref<Animator> animator;
    std::vector<Ref<Image>> images;
    StateId mainState;
    StateId secondaryState;
    StateId disabledState;
    int extraAnimLayer = 1;
    std::vector<StateId> extraAnims;
    Ref<Button> mainButton;
    Ref<Button> secondaryButton;
    int tag = 0;  ///< Free for the list's owner.
    Callback<void(ListElement&)> MainButtonClicked;
    Callback<void(ListElement&)> SecondaryButtonClicked;

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    StateId _nextState;
    State _state = State::Main;
};

}  // namespace Korvel::UI
