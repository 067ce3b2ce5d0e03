/*
 * Loads remote values as JSON text and reads them back through typed records and through a level
 * component. A record finds its value by key, but only when it is linked to a references asset;
 * otherwise it stays with its default. The asset also sets how long a read value lasts: a record
 * keeps what it first read until the asset is enabled again.
 */
#include "services/remote_values.h"

#include "economy/analytics/analytics_references.h"
#include "economy/analytics/remote_config_component.h"
#include "economy/register_types.h"
#include "support/level_test.h"

namespace Korvel::Telemetry {
namespace {

class RemoteValues : public Testing::LevelTest {
protected:
    RemoteValues() : LevelTest(RegisterEconomyTypes) {}

    /// A record of `T` with that key in a fresh references asset.
    template <class T>
    T Linked(std::string key) {
        // The key and the asset go into the name together; a key alone would leave the record on
        // its default.
        T record;
        record.name = {std::move(key), references};
        return record;
    }

    Ref<AnalyticsReferences> references = LoadText<AnalyticsReferences>(R"({"type": "AnalyticsReferences",
        "InterstitialPopupEnabledDRD": {"name": {"name": "popup"}, "variable": {"defaultValue": "false"}}})");
};

TEST_F(RemoteValues, ArraysTakeTheDefaultsElementWhereAPieceIsNoNumber) {
    Services::RemoteValues().Load(R"({"three": "3, x ,5", "trailing": "4,", "empty": ""})");
    // A piece that is no number takes the default of the same index, or 0 where the defaults are
    // shorter. "3, x ,5" with {7, 8} gives {3, 8, 5}, and with {7} it gives {3, 0, 5}. The text
    // sets the length, not the defaults.
    const std::vector<std::tuple<std::string, std::vector<int>, std::vector<int>>> cases{
        {"three", {7, 8}, {3, 8, 5}}, {"three", {7}, {3, 0, 5}}, {"trailing", {1, 9}, {4, 9}},
        {"trailing", {}, {4, 0}},     {"empty", {7, 8}, {7, 8}}, {"absent", {2}, {2}}};
    for (const auto& [key, defaults, expected] : cases) {
        // A new record for each case, because a record that has been read would go on giving its
        // first value.
        IntArrayRemoteVariable ints = Linked<IntArrayRemoteVariable>(key);
        ints.variable.defaultValue = defaults;
        EXPECT_EQ(ints.Value(), expected) << key;
    }
    FloatArrayRemoteVariable floats = Linked<FloatArrayRemoteVariable>("three");
    floats.variable.defaultValue = {0.5f, 1.5f};
    EXPECT_EQ(floats.Value(), (std::vector<float>{3, 1.5f, 5}));
}

TEST_F(RemoteValues, AValueIsFetchedOncePerGenerationOfItsAsset) {
    Services::RemoteValues().Load(R"({"lives": 3})");
    IntRemoveVariable lives = Linked<IntRemoveVariable>("lives");
    FloatRemoteVariable speed = Linked<FloatRemoteVariable>("speed");
    speed.variable.defaultValue = 1;
    EXPECT_EQ(lives.Value(), 3);
    // No "speed" is loaded yet, so the default passed here wins over the record's own 1.
    EXPECT_EQ(speed.GetValue(2), 2);

    Services::RemoteValues().Load(R"({"lives": 5, "speed": 9})");
    EXPECT_EQ(lives.Value(), 3);
    EXPECT_EQ(speed.Value(), 2);  // The default that the first read gave stays for the generation.
    // Enabling the asset starts a new generation, and both records fetch again.
    references->Enable();
    EXPECT_EQ(lives.Value(), 5);
    EXPECT_EQ(speed.Value(), 9);
}

TEST_F(RemoteValues, ARecordWithoutAnAssetKeepsItsDefaultAndFiresNothing) {
    Services::RemoteValues().Load(R"({"lives": 3, "popup": "TRUE"})");
    IntRemoveVariable lives;
    lives.name.name = "lives";
    lives.variable.defaultValue = 1;
    EXPECT_EQ(lives.Value(), 1);
    bool called = false;
    // Without an asset there is no ad to show, and the callback isn't called with a failure
    // either.
    lives.name.ShowRewardedAdd(Unbound([&](HyperCasualSetup::ClaimResult) { called = true; }));
    EXPECT_FALSE(called);

    // The asset's own records belong to it.
    EXPECT_TRUE(references->InterstitialPopupEnabledDRD.IsTrue());
}

TEST_F(RemoteValues, TheComponentFeedsItsValueIntoTheWiring) {
    Services::RemoteValues().Load(R"({"end": "2.5", "bad": "x"})");
    Play(R"({"remote": {"type": "RemoteConfigComponent", "configName": "end", "autoTrigger": true,
                       "connections": "0 -> probe.0"},
            "bad": {"type": "RemoteConfigComponent", "configName": "bad"},
            "probe": {"type": "Probe"}})");
    Testing::Probe& probe = Placed<Testing::Probe>();
    EXPECT_TRUE(probe.signals.empty());
    RunFor(0.1f);  // A few physics steps: it sends once, at the first.
    EXPECT_EQ(probe.Values(), std::vector<float>{2.5f});

    auto& remote = Placed<RemoteConfigComponentData>();
    // Asking output 0 returns the value to the caller. Over this call and the next the probe gains
    // one value, not two.
    EXPECT_EQ(Send(remote, 0).As<float>(), 2.5f);
    Send(remote, RemoteConfigComponentData::Send);
    EXPECT_EQ(probe.Values(), (std::vector<float>{2.5f, 2.5f}));
    // The second component's text "x" is no number, which reads as 0.
    EXPECT_EQ(Placed<RemoteConfigComponentData>(1).CurrentValue(), 0);
}

}  // namespace
}  // namespace Korvel::Telemetry
