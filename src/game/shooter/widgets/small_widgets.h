#pragma once

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "frame/menus/menu_extension.h"

namespace Korvel::UI {
class Button;
}

namespace Korvel::HyperCasualSetup {
class BaseLevelPlayer;
}

namespace Korvel::Farlisk {

/// Makes a click of `sender` click `reciver` too, while it is enabled.
class IncrementalAdButton final : public Behaviour {
public:
    static void Describe(Fields<IncrementalAdButton>& fields);

    Ref<UI::Button> sender;
    Ref<UI::Button> reciver;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Forward();
};

}  // namespace Korvel::Farlisk

namespace Korvel::Shooter {

/// A menu extension that raises `clicked` when its button is tapped.
class CheckTapExtension final : public UI::MenuExtension, public UI::IMenuExtension {
public:
    static void Describe(Fields<CheckTapExtension>&) {}

    void Prepare(UI::BaseMenu& menu) override;

    Event<> clicked;

private:
    void RaiseClicked() { clicked(); }

    Ref<HyperCasualSetup::BaseLevelPlayer> _player;
    Ref<UI::Button> _button;
};

/// A car of the game's data: its model and its health.
struct CarData {
    static void Describe(Fields<CarData>& fields);

    Ref<SceneObject> model;
    float health = 0;
};

}  // namespace Korvel::Shooter
