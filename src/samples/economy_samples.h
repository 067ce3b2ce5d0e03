#pragma once

#include <memory>
#include <vector>

#include "economy/shop/flat_shop_menu.h"
#include "engine/scene/behaviour.h"

namespace Korvel::HyperCasualSetup::Payment {
class ScorePaymentModule;
}

namespace Korvel::Samples {

/// Offers packs of one stackable item for coins in the flat shop. Each entry shows text 0 the count and text 1
/// the price, and its button 0 buys.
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

/// Closes the menu that it stands on.
class CloseMenuButton final : public Behaviour {
public:
    static void Describe(Fields<CloseMenuButton>& fields);

    Ref<UI::Button> button;

protected:
    void OnCreate() override;

private:
    void Close();
};

}  // namespace Korvel::Samples
