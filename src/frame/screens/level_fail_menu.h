#pragma once

#include "engine/ui/events/pointer_event.h"
#include "frame/forward.h"
#include "frame/menus/base_menu.h"

namespace Korvel::HyperCasualSetup::UI {

/// "Tap to retry": a tap anywhere on it ends the level as lost, which makes the flow controller play it again.
class LevelFailMenu : public BaseMenu, public IPointerClickHandler {
public:
    static void Describe(Fields<LevelFailMenu>& fields);

    void Prepare() override;
    void OnPointerClick(PointerEvent& event) override;
    void Restart();

    bool endAutomatically = false;  ///< Doesn't wait for the tap.

private:
    bool _clickConsumed = false;
};

}  // namespace Korvel::HyperCasualSetup::UI
