#pragma once

#include <vector>

#include "frame/items/prize_data.h"
#include "frame/menus/base_menu.h"
#include "frame/menus/list_element.h"
#include "frame/pages/ui_collection.h"

namespace Korvel::HyperCasualSetup::UI {

/// Shows a list of prizes, with a button that collects them and one that declines.
class PrizeDisplayMenu : public BaseMenu {
public:
    using Collection = Korvel::UI::UICollection<Korvel::UI::ListElement>;

    static void Describe(Fields<PrizeDisplayMenu>& fields);

    /// One element per prize, in order, its title the prize at `rank`.
    void SetPrizes(std::vector<PrizeData> prizes, int rank);
    const std::vector<PrizeData>& Prizes() const { return _prizes; }

    /// Whether the prizes may be collected. This one agrees at once; a subclass may ask for an ad first.
    virtual void TryClaim(Callback<void(bool)> result);

    void ClaimClick();
    void BackButtonClick();
    void ClaimResult(bool claimed);

    Ref<Button> backButton;
    Ref<Button> claimButton;
    Ref<Text> title;
    Event<PrizeDisplayMenu&, bool> onBackButtonClicked;  ///< With whether the prizes were collected.
    Collection prizeCollection;
    Ref<Sprite> coinIcon;
    int singleItemIconImageIndex = 0;  ///< Negative shows none.
    int quantitiableItemIconImageIndex = 0;

protected:
    void OnCreate() override;

private:
    void ShowPrize(Korvel::UI::ListElement& element, const PrizeData& prize, int rank) const;

    std::vector<PrizeData> _prizes;
};

}  // namespace Korvel::HyperCasualSetup::UI
