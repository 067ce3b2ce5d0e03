#pragma once

#include <string>
#include <string_view>

#include "economy/upgrades/incremental_menu.h"

namespace Korvel::Yarnith {

/// Lets the upgrade menu on its object offer an upgrade for a rewarded ad when the player can't pay for it, and
/// reports the ad's funnel as analytics events named after the item.
class IncrementalAdHandler final : public Component, public HyperCasualSetup::UI::IncrementalMenu::IAddHandler {
public:
    using IncrementalMenu = HyperCasualSetup::UI::IncrementalMenu;

    static constexpr std::string_view can_show_ad_key = "can_show_ad_key";

    static void Describe(Fields<IncrementalAdHandler>& fields);

    /// The first step of an upgrade is offered only once the progress flag `can_show_ad_key` is set.
    bool ShouldOfferAdd(IncrementalMenu& shown, const HyperCasualSetup::ItemPath& item, int level) override;
    /// Claims the reward; `result` hears whether the upgrade was earned.
    void ShowAdd(IncrementalMenu& shown, const HyperCasualSetup::ItemPath& item, int level,
                 Callback<void(bool)> result) override;

    std::string rwPrefix = "incremental_increase_";
    Ref<IncrementalMenu> menu;

protected:
    void OnCreate() override;
};

}  // namespace Korvel::Yarnith
