#pragma once

#include <vector>

#include "frame/menus/menu_extension.h"

namespace Korvel::Samples {

/// Tells on a won level's card whether that level was the set's last, after which the flow plays the last level
/// again: it shows one group of objects after the last level and the other after any before it.
class LastLevelNote final : public UI::MenuExtension, public UI::IMenuExtension {
public:
    static void Describe(Fields<LastLevelNote>& fields);

    void Prepare(UI::BaseMenu& menu) override;

    int levelCount = 1;                  ///< Of the level set, in the order the flow plays them.
    std::vector<Ref<Transform>> ifLast;  ///< Shown after the last level, hidden after the others.
    std::vector<Ref<Transform>> ifNot;   ///< Shown after the levels before the last, hidden after it.
};

}  // namespace Korvel::Samples
