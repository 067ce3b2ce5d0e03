/*
 * Wires sample menus and rewards into the flow, the shop and the player's saved progress. The
 * button components and the energy one hook an event in OnCreate; their handlers look up the menu
 * above them when the event fires and get the FlowController from that menu. GemPackCreator gives
 * the shop one updater per pack, which fills the entry and buys through the shop menu. The two
 * menu extensions act in Prepare, as a menu is readied, while the box prompt and the unlock offer
 * compare state every frame and so need no event.
 */
#include "samples/economy_samples.h"

#include <algorithm>

#include "economy/challenges/challenge_game_component.h"
#include "economy/challenges/challenge_hud_extension.h"
#include "economy/energy/level_energy_ui_extension.h"
#include "economy/gifts/auto_gift_menu.h"
#include "economy/market/market_page.h"
#include "engine/core/text_format.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "frame/context/a_game_context.h"
#include "frame/flow/menu_manager.h"
#include "frame/items/item_group_data.h"
#include "frame/items/item_set.h"
#include "frame/levels/base_level_player.h"
#include "frame/payment/score_payment_module.h"

namespace Korvel::Samples {
namespace {

using HyperCasualSetup::UI::FlatShop::AContentUpdater;
using HyperCasualSetup::UI::FlatShop::ContentRef;
using HyperCasualSetup::UI::FlatShop::FlatShopMenu;

/// Fills one pack's entry.
class GemPackUpdater final : public AContentUpdater {
public:
    GemPackUpdater(Ref<HyperCasualSetup::ItemSet> gems, GemPackCreator::Pack pack,
                   std::shared_ptr<HyperCasualSetup::Payment::ScorePaymentModule> coins)
        : _gems(std::move(gems)), _pack(pack), _coins(std::move(coins)) {}

protected:
    // Fills the texts before looking at the buttons, so an element without buttons still shows its
    // count and price, for example "x5" and "10".
    void OnAttachContent(HyperCasualSetup::AGameContext& context) override {
        HyperCasualSetup::UI::FlatShop::ShopElement& element = *GetShopElement();
        element.SetText(0, TextFormat::Format("x{0}", _pack.count));
        element.SetText(1, std::to_string(_pack.price));
        if (element.buttons.empty()) return;
        // The shop is built anew on opening and after each purchase, the only times the balance can change under it.
        if (element.buttons[0].button) {
            element.buttons[0].button->interactable = _coins->HasEnoughCurrency(context, _pack.price);
        }
        // Clearing first leaves this updater's handler as the only one, so that one tap makes one
        // purchase even if the element carried a handler before.
        element.buttons[0].OnClick.Clear();
        element.buttons[0].OnClick += Bind(&*Menu(), [this](UI::UIItem&, int) { Buy(); });
    }

private:
    // A pack is an amount of item 0 of the set: count 5 at price 10 asks the menu for five of that
    // item against 10 coins.
    void Buy() { Menu()->Purchase(*_coins, _pack.price, {{_gems, 0, _pack.count}}, "gem_pack", {}); }

    Ref<HyperCasualSetup::ItemSet> _gems;
    GemPackCreator::Pack _pack;
    std::shared_ptr<HyperCasualSetup::Payment::ScorePaymentModule> _coins;
};

}  // namespace

void GemPackCreator::Pack::Describe(Fields<Pack>& fields) {
    fields.Add("count", &Pack::count).Add("price", &Pack::price);
}

void GemPackCreator::Describe(Fields<GemPackCreator>& fields) {
    fields.Add("gems", &GemPackCreator::gems).Add("packs", &GemPackCreator::packs);
}

std::optional<std::vector<ContentRef>> GemPackCreator::PrepareContent(FlatShopMenu& /*menu*/) {
    // Made on the first call and kept, so that all entries, also those of later calls, check and
    // pay through the same module.
    if (!_coins) _coins = std::make_shared<HyperCasualSetup::Payment::ScorePaymentModule>();
    std::vector<ContentRef> entries;
    entries.reserve(packs.size());
    for (const Pack& pack : packs) entries.push_back({0, std::make_shared<GemPackUpdater>(gems, pack, _coins)});
    return entries;
}

void AdNoticeContext::Describe(Fields<AdNoticeContext>& fields) {
    fields.Base<HyperCasualSetup::AGameContext>()
        .Add("adNotice", &AdNoticeContext::adNotice)
        .Add("noticeSeconds", &AdNoticeContext::noticeSeconds);
}

void AdNoticeContext::OnCreate() {
    GameContext::OnCreate();
    if (adNotice) adNotice->SetActive(false);
}

void AdNoticeContext::ClaimReward(const std::string& eventName, Callback<void(ClaimResult)> onStateChanged) {
    // The caller's callback is wrapped, not replaced: it still gets every result, after the notice
    // has been raised for a failed one. It may be left empty.
    GameContext::ClaimReward(eventName, Bind(this, [this, onStateChanged](ClaimResult result) {
                                 if (result == ClaimResult::Failed) ShowNotice();
                                 if (onStateChanged) onStateChanged(result);
                             }));
}

void AdNoticeContext::ShowNotice() {
    if (!adNotice) return;
    adNotice->SetActive(true);
    // The raised number marks this showing as the latest. With 1.6 seconds, a notice at 0 s and
    // another at 1 s, the first wait ends at 1.6 s holding 1 against 2 and leaves the notice up;
    // the second hides it at 2.6 s.
    StartCoroutine(HideNoticeLater(++_noticesShown));
}

Task AdNoticeContext::HideNoticeLater(int shown) {
    co_await Wait::RealSeconds(noticeSeconds);
    // The object is checked again because it may have gone during the wait.
    if (shown == _noticesShown && adNotice) adNotice->SetActive(false);
}

void ExtraMenuButton::Describe(Fields<ExtraMenuButton>& fields) {
    fields.Add("button", &ExtraMenuButton::button).Add("extraMenuIndex", &ExtraMenuButton::extraMenuIndex);
}

void ExtraMenuButton::OnCreate() {
    if (button) button->onClick += Bind(this, &ExtraMenuButton::Open);
}

void ExtraMenuButton::Open() {
    const Ref<UI::BaseMenu> host = GetComponentInParent<UI::BaseMenu>();
    if (!host) return;
    HyperCasualSetup::FlowController& flow = HyperCasualSetup::FlowController::Of(*host);
    // An index outside the list makes the tap do nothing. std::ssize is signed, so the comparison
    // with an int needs no conversion to unsigned.
    if (extraMenuIndex < 0 || extraMenuIndex >= std::ssize(flow.extraMenus)) return;
    const Ref<UI::BaseMenu> menu = flow.extraMenus[extraMenuIndex].InstanceSafe();
    flow.EnsureRegistration(menu);
    flow.PushMenu(menu);
}

void CloseMenuButton::Describe(Fields<CloseMenuButton>& fields) {
    fields.Add("button", &CloseMenuButton::button).Add("toMain", &CloseMenuButton::toMain);
}

void CloseMenuButton::OnCreate() {
    if (button) button->onClick += Bind(this, &CloseMenuButton::Close);
}

void CloseMenuButton::Close() {
    const Ref<UI::BaseMenu> menu = GetComponentInParent<UI::BaseMenu>();
    if (!menu) return;
    HyperCasualSetup::FlowController& flow = HyperCasualSetup::FlowController::Of(*menu);
    // Going to the main menu replaces the pop; the two never both run for one tap.
    if (toMain) return flow.MarketToMain(menu);
    flow.TryPopMenu(menu);
}

void EnergyPlay::Describe(Fields<EnergyPlay>& fields) {
    fields.Add("energy", &EnergyPlay::energy);
}

void EnergyPlay::OnCreate() {
    // Hooked to the extension's event rather than to a button, so a tap that the extension doesn't
    // turn into a play starts no level.
    if (energy) energy->onPlay += Bind(this, &EnergyPlay::Play);
}

void EnergyPlay::Play() {
    const Ref<UI::BaseMenu> menu = GetComponentInParent<UI::BaseMenu>();
    if (menu) HyperCasualSetup::FlowController::Of(*menu).MainMenuPlayAction(menu);
}

void BoxButton::Describe(Fields<BoxButton>& fields) {
    fields.Add("button", &BoxButton::button)
        .Add("extraMenuIndex", &BoxButton::extraMenuIndex)
        .Add("contents", &BoxButton::contents);
}

void BoxButton::OnCreate() {
    if (button) button->onClick += Bind(this, &BoxButton::Open);
}

void BoxButton::Open() {
    const Ref<UI::BaseMenu> host = GetComponentInParent<UI::BaseMenu>();
    if (!host) return;
    HyperCasualSetup::FlowController& flow = HyperCasualSetup::FlowController::Of(*host);
    if (extraMenuIndex < 0 || extraMenuIndex >= std::ssize(flow.extraMenus)) return;
    const auto boxes = flow.extraMenus[extraMenuIndex].GetTypedSafe<HyperCasualSetup::BoxOpening::BoxOpeningMenu>();
    if (boxes) {
        // The same list is shown here and read again by Credit when the menu calls back, so it
        // must not change while the boxes are being opened.
        boxes->OpenMenu(flow, contents, nullptr, HyperCasualSetup::BoxOpening::BoxOpeningMenu::Mode::Slow,
                        Bind(this, &BoxButton::Credit));
    }
}

void BoxButton::Credit() {
    const Ref<UI::BaseMenu> host = GetComponentInParent<UI::BaseMenu>();
    if (!host) return;
    HyperCasualSetup::AGameContext& context = *HyperCasualSetup::FlowController::Of(*host).Context();
    for (const Content& content : contents) {
        for (const HyperCasualSetup::Payment::ShopContent& item : content.items) {
            if (!item.item.set) continue;
            // A stackable prize adds to its count; any other, a skin or a hat, becomes the player's to use.
            if (item.item.set->stackable) {
                // The same item in several boxes adds up: two boxes with 5 each give 10. In the
                // other branch the count is not used.
                context.GameProgressValue().GetQuantityItemSet(*item.item.set).AddItem(item.item.id, item.count);
            } else {
                context.GameProgressValue().GetItemSet(*item.item.set).AddItem(item.item.id);
            }
        }
    }
    // One request after the loops covers the prizes of all boxes.
    context.RequestSave();
}

void BoxGoOnPrompt::Describe(Fields<BoxGoOnPrompt>& fields) {
    fields.Add("menu", &BoxGoOnPrompt::menu).Add("prompt", &BoxGoOnPrompt::prompt).Add("next", &BoxGoOnPrompt::next);
}

namespace {

void ShowIf(const Ref<Transform>& part, bool shown) {
    if (part) part->GetSceneObject().SetActive(shown);
}

}  // namespace

// In any state other than the three named here both parts are hidden, and no state shows both.
void BoxGoOnPrompt::OnFrame() {
    if (!menu) return;
    using State = HyperCasualSetup::BoxOpening::BoxOpeningMenu::ItemState;
    const State state = menu->CurrentItemState();
    ShowIf(next, state == State::ShowingItem);
    ShowIf(prompt, state == State::ShowingAllBoxItems || state == State::ShowingAllSummary);
}

void ChallengeRunOver::Describe(Fields<ChallengeRunOver>& /*fields*/) {}

void ChallengeRunOver::Prepare(UI::BaseMenu& menu) {
    using namespace HyperCasualSetup::UI::ChallengeSystem;
    HyperCasualSetup::FlowController& flow = HyperCasualSetup::FlowController::Of(menu);
    const Ref<HyperCasualSetup::BaseLevelPlayer> player = flow.CurrentPlayer();
    if (!player) return;
    const Ref<ChallengeGameComponentData> game = ChallengeGameComponentData::GetFromPlayer(*player);
    if (!game) return;
    // Stopped before the display is looked up, so the clock ends even where there is no display or
    // no bar on it.
    game->StopTimer();
    const Ref<UI::BaseMenu> hud = flow.gameHud.Instance();
    const Ref<ChallengeHudExtension> bar = hud ? hud->GetComponentInChildren<ChallengeHudExtension>() : nullptr;
    if (bar && bar->root) bar->root->GetSceneObject().SetActive(false);
}

void GiftBarStart::Describe(Fields<GiftBarStart>& fields) {
    fields.Add("gift", &GiftBarStart::gift).Add("rows", &GiftBarStart::rows);
}

// Relies on Prepare having checked `gift`. A stackable prize is kept, since owning some doesn't
// stop the player from getting more.
void GiftBarStart::ForgetOwnedPrize(HyperCasualSetup::AGameProgress& progress) const {
    using HyperCasualSetup::UI::AutoGiftMenu;
    const std::string nameKey(AutoGiftMenu::PrizeDataItemSetNameKey);
    const std::string idKey(AutoGiftMenu::PrizeDataItemIdKey);
    if (!gift->itemSelector || !progress.HasBytes(nameKey)) return;
    const Ref<HyperCasualSetup::ItemSet> set = gift->itemSelector->TryGetItemSet(progress.GetString(nameKey));
    if (!set || set->stackable || !progress.GetItemSet(*set).HasItem(progress.GetInt(idKey, 0))) return;
    // Name and id together describe one prize, so both go; an id left behind would be paired with
    // the next name stored.
    progress.RemoveBytes(nameKey);
    progress.RemoveValue(idKey);
}

void GiftBarStart::Prepare(UI::BaseMenu& menu) {
    if (!gift) return;
    HyperCasualSetup::FlowController& flow = HyperCasualSetup::FlowController::Of(menu);
    const Ref<HyperCasualSetup::BaseLevelPlayer> player = flow.CurrentPlayer();
    // Preparing the card again for the same session skips the reset, so the bar isn't set back to
    // its start a second time.
    if (player && player->Session() != _lastSession) {
        _lastSession = player->Session();
        HyperCasualSetup::AGameProgress& progress = flow.Context()->GameProgressValue();
        ForgetOwnedPrize(progress);
        // What the bar holds before this level's step, which the gift reads and stores anew in its own preparation.
        const float held = progress.GetFloat(std::string(HyperCasualSetup::UI::AutoGiftMenu::ProgressKey), 0);
        // The stored value counts to 100 while the fill runs from 0 to 1: 45 gives 0.45, and 120
        // is held at 1.
        if (gift->progressUI) gift->progressUI->fillAmount = std::clamp(held / 100, 0.0f, 1.0f);
        gift->reclaimModule.SetMode(HyperCasualSetup::UI::ReclaimMode::NotReady);
        // Undoes the hiding of an earlier level before the gift prepares, as the code below only
        // ever hides.
        ShowGift(true);
    }
    gift->Prepare(menu);
    // The gift shows its root only when it has something to give.
    const bool giving = !gift->menuRoot || gift->menuRoot->IsActiveSelf();
    // Must follow the gift's own preparation, which settles whether its root is active. A gift
    // without a root counts as giving.
    if (!giving) ShowGift(false);
}

void GiftBarStart::ShowGift(bool shown) {
    gift->GetSceneObject().SetActive(shown);
    for (const Ref<SceneObject>& row : rows) {
        if (row) row->SetActive(shown);
    }
}

void UnlockOffer::Describe(Fields<UnlockOffer>& fields) {
    fields.Add("page", &UnlockOffer::page).Add("allOwned", &UnlockOffer::allOwned);
}

void UnlockOffer::OnLateFrame() {
    if (!page) return;
    // A page not yet filled has no items and nothing locked; it says nothing yet.
    const bool done = page->items.Count() > 0 && page->LockedIndexes().empty();
    // Follows `done` both ways, so the notice goes again if the page later has something locked.
    // It is set only on a change, not every frame.
    if (allOwned && allOwned->IsActiveSelf() != done) allOwned->SetActive(done);
    // The page shows its own button whenever it is set up; this only ever takes it away.
    if (done && page->unlockButton && page->unlockButton->GetSceneObject().IsActiveSelf()) {
        page->unlockButton->GetSceneObject().SetActive(false);
    }
}

}  // namespace Korvel::Samples
