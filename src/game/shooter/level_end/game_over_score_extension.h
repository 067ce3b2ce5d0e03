#pragma once

#include "frame/menus/menu_extension.h"

namespace Korvel::UI {
class Text;
}

namespace Korvel::Shooter {

/// Shows on the game-over screen the money credited in the level, rounded to a whole number.
class GameOverScoreExtension final : public UI::MenuExtension, public UI::IMenuExtension {
public:
    static void Describe(Fields<GameOverScoreExtension>& fields);

    void Prepare(UI::BaseMenu& menu) override;

private:
    Ref<UI::Text> _scoreText;
};

}  // namespace Korvel::Shooter
