#pragma once

#include <string>
#include <string_view>

#include "engine/core/callback.h"
#include "engine/scene/component.h"
#include "frame/items/item_set.h"

namespace Korvel::UI {
class BaseMenu;
}

namespace Korvel::Yarnith {

/// Lets an upgrade menu offer an upgrade for a rewarded ad when the player can't pay for it, and reports the ad's
/// funnel as analytics events named after the item.
class IncrementalAdHandler final : public Component {
public:
    static constexpr std::string_view can_show_ad_key = "can_show_ad_key";

    static void Describe(Fields<IncrementalAdHandler>& fields);

    /// The first step of an upgrade is offered only once the progress flag `can_show_ad_key` is set.
    bool ShouldOfferAdd(const UI::BaseMenu& menu, const HyperCasualSetup::ItemPath& item, int level) const;
    /// Claims the reward; `result` hears whether the upgrade was earned.
    void ShowAdd(const UI::BaseMenu& menu, const HyperCasualSetup::ItemPath& item, int level,
                 Callback<void(bool)> result);

    std::string rwPrefix = "incremental_increase_";
    Ref<UI::BaseMenu> menu;

protected:
    void OnCreate() override;
};

}  // namespace Korvel::Yarnith
