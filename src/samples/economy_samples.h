#pragma once

#include <memory>
#include <vector>

#include "economy/boxes/box_opening_menu.h"
#include "economy/shop/flat_shop_menu.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/coroutine.h"
#include "frame/context/game_context.h"
#include "frame/menus/menu_extension.h"

namespace Korvel::HyperCasualSetup::Payment {
class ScorePaymentModule;
}

namespace Korvel::HyperCasualSetup::UI {
class AutoGiftMenu;
}

namespace Korvel::HyperCasualSetup::UI::CategorizedMarket {
class MarketPage;
}

namespace Korvel::HyperCasualSetup::LevelEnergySystem {
class LevelEnergyUIExtension;
}

namespace Korvel::Samples {

/// The sample's game context: it says so for a moment whenever a rewarded ad can't be had, so that a control that asks
/// for one always answers its tap, whichever menu it stands on.
class AdNoticeContext final : public HyperCasualSetup::GameContext {
public:
    static void Describe(Fields<AdNoticeContext>& fields);

    void ClaimReward(const std::string& eventName, Callback<void(ClaimResult)> onStateChanged) override;

    Ref<SceneObject> adNotice;   ///< Shown while the notice stands; hidden at start.
    float noticeSeconds = 1.6f;  ///< Real seconds, so that a paused game still hides it.

protected:
    void OnCreate() override;

private:
    void ShowNotice();
    Task HideNoticeLater(int shown);

    int _noticesShown = 0;  ///< Only the latest notice's wait hides it.
};

/// Offers packs of one stackable item for coins in the flat shop. Each entry shows text 0 the count and text 1
/// the price, and its button 0 buys; the button is greyed and deaf while the coins don't reach the price.
class GemPackCreator final : public HyperCasualSetup::UI::FlatShop::AContentCreator {
public:
    struct Pack {
        static void Describe(Fields<Pack>& fields);

        int count = 1;
        int price = 10;
    };

    static void Describe(Fields<GemPackCreator>& fields);

    std::optional<std::vector<HyperCasualSetup::UI::FlatShop::ContentRef>> PrepareContent(
        HyperCasualSetup::UI::FlatShop::FlatShopMenu& menu) override;

    Ref<HyperCasualSetup::ItemSet> gems;
    std::vector<Pack> packs;

private:
    std::shared_ptr<HyperCasualSetup::Payment::ScorePaymentModule> _coins;
};

/// Opens one of the flow's extra menus over the top one.
class ExtraMenuButton final : public Behaviour {
public:
    static void Describe(Fields<ExtraMenuButton>& fields);

    Ref<UI::Button> button;
    int extraMenuIndex = 0;

protected:
    void OnCreate() override;

private:
    void Open();
};

/// Closes the menu that it stands on, or every menu back to the main one.
class CloseMenuButton final : public Behaviour {
public:
    static void Describe(Fields<CloseMenuButton>& fields);

    Ref<UI::Button> button;
    bool toMain = false;  ///< Leaves for the main menu, also from a menu over another.

protected:
    void OnCreate() override;

private:
    void Close();
};

/// Starts the next level from its menu whenever the energy extension has been paid for a play.
class EnergyPlay final : public Behaviour {
public:
    static void Describe(Fields<EnergyPlay>& fields);

    Ref<HyperCasualSetup::LevelEnergySystem::LevelEnergyUIExtension> energy;

protected:
    void OnCreate() override;

private:
    void Play();
};

/// Opens the box opening menu, one of the flow's extra menus, with fixed boxes, and credits what they held once the
/// show is over. Each box brings out its rewards one by one, then lays them all out together.
class BoxButton final : public Behaviour {
public:
    using Content = HyperCasualSetup::BoxOpening::BoxOpeningMenu::Content;

    static void Describe(Fields<BoxButton>& fields);

    Ref<UI::Button> button;
    int extraMenuIndex = 0;
    std::vector<Content> contents;

protected:
    void OnCreate() override;

private:
    void Open();
    void Credit();
};

/// Says what a tap does while the box opening menu shows a box's prizes: `next` while one prize stands alone and a
/// tap brings out the next, `prompt` once everything of the box lies out and a tap goes on.
class BoxGoOnPrompt final : public Behaviour {
public:
    static void Describe(Fields<BoxGoOnPrompt>& fields);

    Ref<HyperCasualSetup::BoxOpening::BoxOpeningMenu> menu;
    Ref<Transform> prompt;
    Ref<Transform> next;

protected:
    void OnFrame() override;
};

/// Ends a challenge run's clock on the screen that shows the run lost: stops the level's timer and hides the heads-up
/// display's clock and stars, which would otherwise go on counting and showing the failed run behind the screen. The
/// display shows them again for the next run.
class ChallengeRunOver final : public UI::MenuExtension, public UI::IMenuExtension {
public:
    static void Describe(Fields<ChallengeRunOver>& fields);

    void Prepare(UI::BaseMenu& menu) override;
};

/// Stands in the won card's list of extensions for its gift bar, and readies the bar for each new level before it
/// runs: the card is the same one every time, and the bar only draws its start a little after the card shows, so
/// without this the first frames would show the last card's bar (full, or the empty one of a gift given) and its
/// label. A level with no gift to give hides the gift's rows, so that the card closes up around them. A prize chosen
/// for the bar but had otherwise since (a hat bought in the market) is forgotten, so that the bar picks one that is
/// still new, or gives none when none is left.
class GiftBarStart final : public UI::MenuExtension, public UI::IMenuExtension {
public:
    static void Describe(Fields<GiftBarStart>& fields);

    void Prepare(UI::BaseMenu& menu) override;

    Ref<HyperCasualSetup::UI::AutoGiftMenu> gift;
    std::vector<Ref<SceneObject>> rows;  ///< The card's rows that belong to the gift, hidden with it.

private:
    void ForgetOwnedPrize(HyperCasualSetup::AGameProgress& progress) const;
    /// Shows or hides the gift and the card's rows that belong to it.
    void ShowGift(bool shown);

    std::uint32_t _lastSession = 0;
};

/// Takes a market page's offer to unlock one item at random off the page once nothing is left to unlock on it, and
/// shows `allOwned` in its place: the page would otherwise go on showing the offer and its price, greyed.
class UnlockOffer final : public Behaviour {
public:
    static void Describe(Fields<UnlockOffer>& fields);

    Ref<HyperCasualSetup::UI::CategorizedMarket::MarketPage> page;
    Ref<SceneObject> allOwned;

protected:
    void OnLateFrame() override;
};

}  // namespace Korvel::Samples
