#pragma once

#include <deque>

#include "economy/register_types.h"
#include "support/game_test.h"

namespace Korvel::Testing {

/// A context whose rewarded ads the test answers, and which notes the events and interstitials it is asked for.
class ClaimingContext final : public HyperCasualSetup::GameContext {
public:
    void ClaimReward(const std::string& eventName, Callback<void(ClaimResult)> onStateChanged) override {
        claims.push_back(eventName);
        _pending.push_back(std::move(onStateChanged));
    }
    void ShowInterstitial(const std::string& eventName) override { interstitials.push_back(eventName); }
    void FireAnalyticsEvent(const std::string& eventName, const EventParameters& extraParams, int) override {
        std::string line = eventName;
        for (const auto& [name, value] : extraParams) line += fmt::format(" {}={}", name, value);
        events.push_back(line);
    }

    bool HasPendingClaim() const { return !_pending.empty(); }
    /// Answers the oldest claim.
    void Answer(ClaimResult result) {
        Callback<void(ClaimResult)> callback = std::move(_pending.front());
        _pending.pop_front();
        callback(result);
    }

    std::vector<std::string> claims;  ///< Their event names.
    std::vector<std::string> interstitials;
    std::vector<std::string> events;  ///< Each with its parameters.

private:
    std::deque<Callback<void(ClaimResult)>> _pending;
};

/// Remote values that the test sets.
class TestRemote final : public Object, public HyperCasualSetup::IRemoteConfig {
public:
    int GetInt(const std::string& key, int fallback) const override {
        return values.Contains(key) ? std::stoi(values.At(key)) : fallback;
    }
    std::string Get(const std::string& key, const std::string& fallback) const override {
        return values.Contains(key) ? values.At(key) : fallback;
    }
    float GetFloat(const std::string& key, float fallback) const override {
        return values.Contains(key) ? std::stof(values.At(key)) : fallback;
    }
    bool GetBool(const std::string& key, bool fallback) const override {
        return values.Contains(key) ? values.At(key) == "true" : fallback;
    }

    OrderedMap<std::string, std::string> values;
};

/// A game with the economy's types, booted on a `ClaimingContext`.
class EconomyTest : public GameTest {
protected:
    using ClaimResult = HyperCasualSetup::ClaimResult;

    EconomyTest() : GameTest(RegisterEconomyTypes) {}

    /// Also after a `Restart`.
    void BootEconomy(GameText game = {}) {
        if (!Assets().Types().Find("ClaimingContext")) Assets().Types().Add<ClaimingContext>("ClaimingContext");
        game.contextType = "ClaimingContext";
        Boot(game);
    }
    ClaimingContext& Claims() const { return *context.As<ClaimingContext>(); }
};

}  // namespace Korvel::Testing
