#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/core/callback.h"
#include "engine/core/ordered_map.h"
#include "frame/context/a_game_context.h"

namespace Korvel::Services {
class IRemoteValues;
}

namespace Korvel::Telemetry {

class AnalyticsReferences;

/// An analytics event name, or the key of a remote value, and the references asset that it belongs to.
struct AnalyticsEvent {
    static constexpr std::string_view CollectionFieldName = "analytics";
    static constexpr std::string_view NameFieldName = "name";

    using Parameters = HyperCasualSetup::AGameContext::EventParameters;
    using ClaimResult = HyperCasualSetup::ClaimResult;

    static void Describe(Fields<AnalyticsEvent>& fields);

    // Each does nothing without an asset; the asset's context must have been handed out first.
    void FireEvent(const Parameters& extraProperties = {}, int levelIndex = -1) const;
    void FireWithSuffix(const std::string& suffix, const Parameters& extraProperties = {}, int levelIndex = -1) const;
    /// Without an asset `handleResult` is never called.
    void ShowRewardedAdd(Callback<void(ClaimResult)> handleResult) const;
    void ShowRewardedAddWithSuffix(const std::string& suffix, Callback<void(ClaimResult)> handleResult) const;

    std::uint8_t Version() const;
    const Ref<AnalyticsReferences>& Analytics() const { return analytics; }
    const std::string& ToString() const { return name; }

    std::string name;
    Ref<AnalyticsReferences> analytics;
};

/// A remote value cached for one generation of its asset.
template <class T>
struct RemoteVariable {
    static void Describe(Fields<RemoteVariable>& fields) { fields.Add("defaultValue", &RemoteVariable::defaultValue); }

    bool IsFetched(std::uint8_t version) const { return _fetched && _version == version; }
    void SetValue(T value, std::uint8_t version) {
        Value = std::move(value);
        _version = version;
        _fetched = true;
    }
    const T& DefaultValue() const { return defaultValue; }

    T defaultValue{};
    T Value{};

private:
    std::uint8_t _version = 0;
    bool _fetched = false;  ///< A fresh record has read nothing, whatever generation its asset is at.
};

// The remote values. Each asks the service on its first read in a generation of its asset, and then keeps the answer;
// without an asset it gives its default and asks nothing.

struct IntRemoveVariable {
    static void Describe(Fields<IntRemoveVariable>& fields);
    int Value();

    AnalyticsEvent name;
    RemoteVariable<int> variable;
};

struct FloatRemoteVariable {
    static void Describe(Fields<FloatRemoteVariable>& fields);
    float Value() { return GetValue(variable.defaultValue); }
    /// A value once fetched stays, whatever default a later read gives.
    float GetValue(float overrideDefault);

    AnalyticsEvent name;
    RemoteVariable<float> variable;
};

struct StringRemoteVariable {
    static void Describe(Fields<StringRemoteVariable>& fields);
    const std::string& Value();
    /// Whether the value is "true", in any case and with blanks around it; another text is false.
    bool IsTrue();

    AnalyticsEvent name;
    RemoteVariable<std::string> variable;
};

/// A remote text of numbers between commas. A piece that isn't a number takes the default's element there, or 0.
struct IntArrayRemoteVariable {
    static void Describe(Fields<IntArrayRemoteVariable>& fields);
    /// The same array on every read of a generation; don't change it.
    const std::vector<int>& Value();

    AnalyticsEvent name;
    RemoteVariable<std::vector<int>> variable;
};

struct FloatArrayRemoteVariable {
    static void Describe(Fields<FloatArrayRemoteVariable>& fields);
    const std::vector<float>& Value();

    AnalyticsEvent name;
    RemoteVariable<std::vector<float>> variable;
};

/// The names of a game's analytics events and its remote values, with their defaults. The records that it holds
/// belong to it unless they name another asset; one without a key belongs to none, and so keeps its default.
class AnalyticsReferences : public Asset {
public:
    static void Describe(Fields<AnalyticsReferences>& fields);

    /// Starts a new generation: every remote value is asked for again at its next read.
    void Enable();
    std::uint8_t Version() const { return _version; }
    /// Absent until the context hands the asset out.
    Ref<HyperCasualSetup::AGameContext> Context;
    Services::IRemoteValues& RemoteConfig() const;

    StringRemoteVariable InterstitialPopupEnabledIOS;  ///< Kept for the other platform; nothing here reads it.
    StringRemoteVariable InterstitialPopupEnabledDRD;  ///< Whether a popup comes before an interstitial.

protected:
    void OnLoaded() override;
    /// Gives each record that names no asset this one; a subclass adds its own records.
    virtual void LinkRecords();
    void Link(AnalyticsEvent& record);

private:
    std::uint8_t _version = 0;
    Ref<Services::IRemoteValues> _remoteConfig;
};

}  // namespace Korvel::Telemetry
