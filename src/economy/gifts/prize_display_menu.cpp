/*
 * Shows one list element per prize and reports both buttons through onBackButtonClicked, whose
 * flag says whether the prizes were claimed. It neither gives the prizes nor closes itself; that
 * is up to the listener. A claim passes through TryClaim, which accepts at once here but may be
 * overridden to answer later.
 */
#include "economy/gifts/prize_display_menu.h"

#include "engine/render/sprite.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"

namespace Korvel::HyperCasualSetup::UI {
namespace {

void SetIcon(Korvel::UI::ListElement& element, int imageIndex, const Ref<Sprite>& icon) {
    // An index outside the element's images, such as -1, leaves the element as it is.
    if (imageIndex < 0 || imageIndex >= std::ssize(element.images) || !element.images[imageIndex]) return;
    element.images[imageIndex]->sprite = icon;
}

}  // namespace

void PrizeDisplayMenu::Describe(Fields<PrizeDisplayMenu>& fields) {
    fields.Base<BaseMenu>()
        .Add("backButton", &PrizeDisplayMenu::backButton)
        .Add("claimButton", &PrizeDisplayMenu::claimButton)
        .Add("title", &PrizeDisplayMenu::title)
        .Add("prizeCollection", &PrizeDisplayMenu::prizeCollection)
        .Add("coinIcon", &PrizeDisplayMenu::coinIcon)
        .Add("singleItemIconImageIndex", &PrizeDisplayMenu::singleItemIconImageIndex)
        .Add("quantitiableItemIconImageIndex", &PrizeDisplayMenu::quantitiableItemIconImageIndex);
}

void PrizeDisplayMenu::OnCreate() {
    BaseMenu::OnCreate();
    Listen(backButton, Bind(this, &PrizeDisplayMenu::BackButtonClick));
    Listen(claimButton, Bind(this, &PrizeDisplayMenu::ClaimClick));
}

void PrizeDisplayMenu::SetPrizes(std::vector<PrizeData> prizes, int rank) {
    _prizes = std::move(prizes);
    // The list is sized first so that each prize has an element to be shown in.
    prizeCollection.SetCount(static_cast<int>(_prizes.size()));
    for (int i = 0; i < std::ssize(_prizes); ++i) ShowPrize(*prizeCollection[i], _prizes[i], rank);
}

void PrizeDisplayMenu::ShowPrize(Korvel::UI::ListElement& element, const PrizeData& prize, int rank) const {
    using State = Korvel::UI::ListElement::State;
    if (element.title) element.title->SetText(prize.GetDisplayString(rank));
    const PrizeData::Type type = prize.giftType;
    if (type == PrizeData::Type::SingleItem) {
        SetIcon(element, singleItemIconImageIndex, prize.GetItem() ? prize.GetItem()->sprite : nullptr);
        element.SetCurrentState(State::Secondary);
    } else {
        const bool item = type == PrizeData::Type::ItemWithQuantity;
        // The coin icon serves the kinds that aren't items, and also stands in for an item that
        // can't be found.
        SetIcon(element, quantitiableItemIconImageIndex, item && prize.GetItem() ? prize.GetItem()->sprite : coinIcon);
        element.SetCurrentState(State::Main);
    }
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): overrides may keep the callback to answer later.
void PrizeDisplayMenu::TryClaim(Callback<void(bool)> result) {
    result(true);
}

void PrizeDisplayMenu::ClaimClick() {
    // Locked until ClaimResult, because an override may answer later and a second click would
    // start another claim.
    SetInteractable(false);
    TryClaim(Bind(this, &PrizeDisplayMenu::ClaimResult));
}

void PrizeDisplayMenu::BackButtonClick() {
    onBackButtonClicked(*this, false);
}

void PrizeDisplayMenu::ClaimResult(bool claimed) {
    // Unlocked on a refusal too, so the player can try again or go back. It comes before the
    // event, whose listener may close the menu.
    SetInteractable(true);
    if (claimed) onBackButtonClicked(*this, true);
}

}  // namespace Korvel::HyperCasualSetup::UI
