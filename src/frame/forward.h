#pragma once

// The names that the frame's families know each other by.

namespace Korvel {
class Sprite;
}

namespace Korvel::UI {
class BaseMenu;
class Button;
class Image;
class Text;
}  // namespace Korvel::UI

namespace Korvel::HyperCasualSetup {

class AGameContext;
class AGameProgress;
class BaseLevelPlayer;
class ItemSet;
class LevelResult;

namespace UI {
// From inside the frame this namespace hides the toolkit's, so it offers the toolkit's names as well.
using namespace Korvel::UI;
class MenuManager;
}  // namespace UI

/// The flow controller shares its class name with the menu stack that it extends; this one can't be mistaken.
using FlowController = UI::MenuManager;

}  // namespace Korvel::HyperCasualSetup
