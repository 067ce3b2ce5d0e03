#pragma once

#include <string>

#include "frame/menus/menu_extension.h"
#include "frame/menus/text_reference.h"
#include "frame/menus/ui_item.h"
#include "frame/pages/ui_collection.h"

namespace Korvel::HyperCasualSetup::UI::ChallengeSystem {

class ChallengeData;

/// Shows, after a challenge level, the thresholds that its best result has reached; hidden after other levels.
class ChallengeScoreExtension : public Korvel::UI::MenuExtension, public Korvel::UI::IMenuExtension {
public:
    static void Describe(Fields<ChallengeScoreExtension>& fields);

    void Prepare(Korvel::UI::BaseMenu& menu) override;

    Ref<ChallengeData> data;
    Korvel::UI::UICollection<Korvel::UI::UIItem> uiCollection;  ///< One element a threshold, state 1 once reached.
    std::string scoreFormat = "Your Score: {0}";
    Korvel::UI::TextReference scoreTexts;
};

}  // namespace Korvel::HyperCasualSetup::UI::ChallengeSystem
