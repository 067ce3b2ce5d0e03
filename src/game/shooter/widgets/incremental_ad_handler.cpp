/*
 * Decides when an upgrade may be had for an ad and turns the ad's outcome into a yes or no for the
 * menu. On creation the handler registers itself with the menu on its own object, which then calls
 * it through the IAddHandler interface. ShouldOfferAdd weighs level, progress flag and score;
 * ShowAdd claims the reward and reports each stage to analytics through the game context.
 */
#include "game/shooter/widgets/incremental_ad_handler.h"

#include "economy/analytics/ad_manager_interface.h"
#include "engine/core/world.h"
#include "frame/context/a_game_context.h"
#include "frame/flow/menu_manager.h"
#include "frame/levels/base_level_player.h"

namespace Korvel::Yarnith {
namespace {

using ClaimResult = HyperCasualSetup::ClaimResult;

// The lookup's success flag is ignored on purpose of the default: when no level has been opened,
// index stays 0 and events carry 0.
int LevelIndex(const HyperCasualSetup::FlowController& flow) {
    int index = 0;
    flow.TryGetLastOpenedLinearIndex(index);
    return index;
}

}  // namespace

void IncrementalAdHandler::Describe(Fields<IncrementalAdHandler>& fields) {
    fields.Add("rwPrefix", &IncrementalAdHandler::rwPrefix);
}

void IncrementalAdHandler::OnCreate() {
    menu = GetComponent<IncrementalMenu>();
    if (menu) menu->SetAddHandler(Ref<IAddHandler>(this));
}

bool IncrementalAdHandler::ShouldOfferAdd(IncrementalMenu& shown, const HyperCasualSetup::ItemPath& item, int level) {
    const auto& flow = HyperCasualSetup::FlowController::Of(shown);
    const int cost = item.GetItem().GetCost(level);
    const bool mayOffer = level > 0 || (flow.Context() && flow.Context()->BaseGameProgressValue().GetBool(
                                                              std::string(can_show_ad_key), false));
    // The comparison is strict: at a cost of 100, a score of 99 gets the offer and a score of 100
    // does not, since the player can then pay. Without a current player there is no score to
    // compare and no offer.
    const auto player = flow.CurrentPlayer();
    return mayOffer && player && player->TotalScore() < static_cast<float>(cost);
}

void IncrementalAdHandler::ShowAdd(IncrementalMenu& shown, const HyperCasualSetup::ItemPath& item, int /*level*/,
                                   Callback<void(bool)> result) {
    const auto& flow = HyperCasualSetup::FlowController::Of(shown);
    const Ref<HyperCasualSetup::AGameContext> context = flow.Context();
    if (!context) return;
    // With the default prefix, an item named "range" yields "rev_incremental_increase_range" when
    // the ad is asked for, then "incremental_increase_range" with _completed, _failed or _skipped
    // added.
    const std::string name = rwPrefix + item.GetItem().name;
    // Read before the claim, so the outcome is logged against the level where the ad was
    // requested, even if another has opened since.
    const int levelIndex = LevelIndex(flow);
    context->FireAnalyticsEvent("rev_" + name, {}, levelIndex);
    // The context outlives the menu, so the funnel is reported even when the menu has gone by the time of the result.
    context->ClaimReward(name + "_started",
                         Bind(context, [context, name, levelIndex, result = std::move(result)](ClaimResult claim) {
                             switch (claim) {
                                 case ClaimResult::Claimed:
                                     context->FireAnalyticsEvent(name + "_completed", {}, levelIndex);
                                     result(true);
                                     return;
                                 case ClaimResult::Failed:
                                     context->FireAnalyticsEvent(name + "_failed", {}, levelIndex);
                                     result(false);
                                     return;
                                 case ClaimResult::Canceled:
                                     // An authoring run has no ads to watch, so a cancel there grants the step.
                                     if (World::Get<Telemetry::RunMode>().editor) return result(true);
                                     result(false);
                                     context->FireAnalyticsEvent(name + "_skipped", {}, levelIndex);
                                     return;
                             }
                         }));
}

}  // namespace Korvel::Yarnith
