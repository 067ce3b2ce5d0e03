/*
 * Extends the game context with ads and analytics. A reward claim is logged as an event and then
 * tried as a rewarded ad, whose result is mapped to a claim result and handed on later; with no ad
 * manager, or an ad that won't show, the base context handles the claim. Interstitials go straight
 * to the ad manager or wait behind a popup menu. Events and transactions are numbered by the last
 * level opened in the menu flow, unless an event brings its own index.
 */
#include "economy/analytics/game_context_with_analytics.h"

#include <memory>

#include "engine/core/log.h"
#include "engine/core/text_format.h"
#include "engine/core/world.h"
#include "frame/flow/menu_manager.h"
#include "services/analytics.h"

namespace Korvel::Telemetry {
namespace {

std::optional<HyperCasualSetup::ClaimResult> ToClaimResult(RewardedResult result) {
    switch (result) {
        case RewardedResult::Failed: return HyperCasualSetup::ClaimResult::Failed;
        case RewardedResult::Skipped: return HyperCasualSetup::ClaimResult::Canceled;
        case RewardedResult::Finished: return HyperCasualSetup::ClaimResult::Claimed;
    }
    // A result other than the three above gives nothing; ClaimReward then ignores it and keeps its
    // callback for a later one.
    return std::nullopt;
}

}  // namespace

void GameContextWithAnalytics::Describe(Fields<GameContextWithAnalytics>& fields) {
    fields.Base<HyperCasualSetup::AGameContext>()
        .Add("analyticsReferences", &GameContextWithAnalytics::analyticsReferences)
        .Add("interstitialExtraMenuIndex", &GameContextWithAnalytics::interstitialExtraMenuIndex);
}

std::string GameContextWithAnalytics::SanitizeWhitespace(std::string_view text) {
    std::string sanitized;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != ' ') {
            sanitized += text[i];
        } else if (i == 0 || text[i - 1] != ' ') {
            // Only the first space of a run writes, so "a  b" becomes "a_b"; a leading space gives
            // a "_" too.
            sanitized += '_';
        }
    }
    return sanitized;
}

void GameContextWithAnalytics::OnCreate() {
    // The lookup comes first, so that adManager is already set while the base's OnCreate runs.
    adManager = GetComponent<IAdManager>();
    GameContext::OnCreate();
}

void GameContextWithAnalytics::ClaimReward(const std::string& eventName, Callback<void(ClaimResult)> onStateChanged) {
    if (!adManager) return GameContext::ClaimReward(eventName, std::move(onStateChanged));
    // The -1 asks for the last opened level's number.
    FireAnalyticsEvent(eventName, {}, -1);

    // The result reaches the caller once, and at a later tick: an ad may end inside the request.
    auto pending = std::make_shared<Callback<void(ClaimResult)>>(onStateChanged);
    const auto onFinish = Bind(this, [this, pending](RewardedResult result) {
        const std::optional<ClaimResult> claim = ToClaimResult(result);
        if (!claim || !*pending) return;
        // The exchange empties the shared callback before the action is queued, so a second result
        // finds nothing and stops at the check above.
        GetRoutineManager().DoAction(Bind(this, [callback = std::exchange(*pending, {}), claim] { callback(*claim); }));
    });
    // A request that returns false may already have reported through onFinish. The callback is
    // then gone, and the base isn't asked, so that one claim can't get two answers.
    if (!adManager->ShowRewarded({}, onFinish, {}) && *pending) {
        GameContext::ClaimReward(eventName, std::exchange(*pending, {}));
    }
}

void GameContextWithAnalytics::ShowInterstitial(const std::string& eventName) {
    if (!adManager) return;
    const bool popupEnabled = analyticsReferences && analyticsReferences->InterstitialPopupEnabledDRD.IsTrue();
    if (interstitialExtraMenuIndex < 0)
        Log::Error("GameContextWithAnalytics::ShowInterstitial interstitialExtraMenuIndex < 0");
    if (!popupEnabled || interstitialExtraMenuIndex < 0) return adManager->ShowInterstitial({}, eventName);
    // With no ad ready the popup stays away too, as nothing could play when it closes.
    if (!adManager->IsInterstitialAvailable()) return;

    HyperCasualSetup::FlowController& flow = *GetMenuManager();
    const Ref<Korvel::UI::BaseMenu> popup = flow.extraMenus.at(interstitialExtraMenuIndex).InstanceSafe();
    if (const Ref<IInterstitialPopup> closing = popup.As<IInterstitialPopup>()) {
        closing->SetCloseAction(Bind(this, [this, eventName] {
            // The popup closes some time after this call, so the ad manager is checked again.
            if (adManager) adManager->ShowInterstitial({}, eventName);
        }));
    }
    flow.PushMenu(popup);
}

void GameContextWithAnalytics::FireAnalyticsEvent(const std::string& eventName, const EventParameters& extraParams,
                                                  int levelIndex) {
    if (World::Get<RunMode>().editor) return Log::Info("FireAnalyticsEvent: {}", eventName);
    if (eventName.empty()) return;

    Services::AnalyticsParameters parameters;
    parameters["levelName"] = LastLevelName();
    // An extra parameter called "levelName" replaces the name set above, and keys that become
    // equal once sanitized share one entry, which keeps the last value.
    for (const auto& [key, value] : extraParams) parameters[SanitizeWhitespace(key)] = SanitizeWhitespace(value);
    Services::Analytics().CustomEvent(SanitizeWhitespace(eventName), LevelNumber(levelIndex), parameters);
}

void GameContextWithAnalytics::FireMoneyTransaction(const std::string& eventName, float amount,
                                                    const std::string& source) {
    GameContext::FireMoneyTransaction(eventName, amount, source);
    // The base has handled the transaction by now. From here on only the report can be dropped:
    // for a blank source, a zero amount or no last opened level.
    if (TextFormat::Trim(source).empty()) return;
    int index = 0;
    if (!GetMenuManager() || !GetMenuManager()->TryGetLastOpenedLinearIndex(index) || amount == 0) return;
    Services::Analytics().Transaction({.type = eventName,
                                       .level = index + 1,
                                       .amount = Math::ToInt64(amount),
                                       .finalAmount = Math::ToInt64(GameProgressValue().TotalScore()),
                                       .source = source});
}

int GameContextWithAnalytics::LevelNumber(int levelIndex) const {
    // Only -1 means that no index was given: index 0 gives 1, and -1 after opening index 6 gives
    // 7.
    if (levelIndex != -1) return levelIndex + 1;
    int index = 0;
    return GetMenuManager() && GetMenuManager()->TryGetLastOpenedLinearIndex(index) ? index + 1 : 0;
}

std::string GameContextWithAnalytics::LastLevelName() const {
    if (!GetMenuManager() || !GetLevelData()) return {};
    // Before the first level the last opened id is none of the set's, and the event goes without a name.
    int index = 0;
    const Core::LevelId id = GetMenuManager()->LastOpenedId();
    if (!GetLevelData()->TryGetLinearIndex(id, index)) return {};
    // The asset's name is its file's, which holds whether or not the level is loaded.
    const std::string path = (*GetLevelData())[id].Path();
    // "levels/Level 3" gives "Level 3". A path without a slash is kept whole, since npos + 1 wraps
    // round to 0.
    return path.substr(path.find_last_of('/') + 1);
}

}  // namespace Korvel::Telemetry
