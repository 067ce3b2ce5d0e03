#pragma once

#include "frame/forward.h"
#include "frame/menus/base_menu.h"
#include "frame/menus/list_element.h"
#include "frame/menus/text_reference.h"
#include "frame/pages/ui_collection.h"

namespace Korvel::UI {
class CanvasGroup;
}

namespace Korvel::HyperCasualSetup::UI {

/// Writes the number of the level opened last, counted from 1; nothing before the first.
class LevelTextExtension : public MenuExtension, public IMenuExtension {
public:
    static void Describe(Fields<LevelTextExtension>& fields);

    void Prepare(BaseMenu& menu) override;

    TextReference text;
    std::string levelTextPrefix = "LEVEL ";
    std::string levelTextPostFix;
    int indexOffset = 0;
};

/// One mark for each sub-level of the current level, the completed ones in their secondary look, between the numbers
/// of this level and the next.
class LevelProgressBar : public MenuExtension, public IMenuExtension {
public:
    using ProgressBar = UICollection<ListElement>;

    static void Describe(Fields<LevelProgressBar>& fields);

    /// The menu must be the flow controller's.
    void Prepare(BaseMenu& menu) override;

    TextReference leftProgress;
    TextReference rightProgress;
    ProgressBar bar;
};

/// Fades a panel in some real seconds after the menu was prepared, and lets it take input once it is in.
class DelayedFadeInExtension : public MenuExtension, public IMenuExtension {
public:
    static void Describe(Fields<DelayedFadeInExtension>& fields);

    void Prepare(BaseMenu& menu) override;

    float delay = 2;
    float fadeDuration = 0.25f;
    Ref<Korvel::UI::CanvasGroup> group;

private:
    void FadeIn(bool completed);

    Ref<BaseMenu> _menu;
};

}  // namespace Korvel::HyperCasualSetup::UI
