/*
 * Sends analytics events and reads remote values through the asset that each record is linked to.
 * Loading links the records and starts the first generation; each later `Enable` starts another. A
 * read compares the generation stored with its value against the asset's, asks the remote service
 * only when they differ or nothing was fetched yet, and otherwise returns the stored value. Events
 * and reward claims go on to the asset's context, and are dropped while there is none.
 */
#include "economy/analytics/analytics_references.h"

#include "engine/core/text_format.h"
#include "services/remote_values.h"

namespace Korvel::Telemetry {
namespace {

/// The context that the asset was handed out to, if a record has an asset.
Ref<HyperCasualSetup::AGameContext> ContextOf(const AnalyticsEvent& event) {
    return event.analytics ? event.analytics->Context : nullptr;
}

/// Whether the record must be fetched now; without an asset it never is.
template <class T>
bool NeedsFetch(const AnalyticsEvent& name, const RemoteVariable<T>& variable) {
    // A value fetched in generation 1 is served from the record until `Enable` moves the asset to
    // 2; the next read then fetches again.
    return name.analytics && !variable.IsFetched(name.analytics->Version());
}

// The text decides the length of the result, not the defaults: "5,x,7,y" with defaults 1 and 2
// gives 5, 2, 7, 0. There is at least one element, and a comma at the end adds one more.
template <class T>
std::vector<T> ParseArray(std::string_view text, const std::vector<T>& defaults) {
    std::vector<T> values;
    for (std::size_t start = 0;;) {
        const std::size_t comma = text.find(',', start);
        const std::string_view piece =
            text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start);
        std::optional<T> parsed;
        if constexpr (std::is_same_v<T, int>) {
            parsed = TextFormat::ParseInt(piece);
        } else {
            parsed = TextFormat::ParseFloat(piece);
        }
        // Taken before the push, the size is the position of this piece, and so the index of its
        // default.
        const std::size_t index = values.size();
        values.push_back(parsed ? *parsed : index < defaults.size() ? defaults[index] : T{});
        if (comma == std::string_view::npos) return values;
        start = comma + 1;
    }
}

template <class T>
const std::vector<T>& ReadArray(const AnalyticsEvent& name, RemoteVariable<std::vector<T>>& variable) {
    if (!name.analytics) return variable.defaultValue;
    if (NeedsFetch(name, variable)) {
        // An empty answer stands for the whole default array. It mustn't reach `ParseArray`, which
        // would make a single element of it.
        const std::string text = name.analytics->RemoteConfig().GetString(name.name, "");
        variable.SetValue(text.empty() ? variable.defaultValue : ParseArray(text, variable.defaultValue),
                          name.analytics->Version());
    }
    // This refers to the record's own storage, so the contents change under a caller who keeps the
    // reference past the next generation's fetch.
    return variable.Value;
}

}  // namespace

void AnalyticsEvent::Describe(Fields<AnalyticsEvent>& fields) {
    fields.Add(NameFieldName, &AnalyticsEvent::name).Add(CollectionFieldName, &AnalyticsEvent::analytics);
}

void AnalyticsEvent::FireEvent(const Parameters& extraProperties, int levelIndex) const {
    if (const auto context = ContextOf(*this)) context->FireAnalyticsEvent(name, extraProperties, levelIndex);
}

void AnalyticsEvent::FireWithSuffix(const std::string& suffix, const Parameters& extraProperties,
                                    int levelIndex) const {
    // The suffix is joined as it is, with no separator: "level" and "_3" give "level_3".
    if (const auto context = ContextOf(*this)) context->FireAnalyticsEvent(name + suffix, extraProperties, levelIndex);
}

void AnalyticsEvent::ShowRewardedAdd(Callback<void(ClaimResult)> handleResult) const {
    if (const auto context = ContextOf(*this)) context->ClaimReward(name, std::move(handleResult));
}

void AnalyticsEvent::ShowRewardedAddWithSuffix(const std::string& suffix,
                                               Callback<void(ClaimResult)> handleResult) const {
    if (const auto context = ContextOf(*this)) context->ClaimReward(name + suffix, std::move(handleResult));
}

std::uint8_t AnalyticsEvent::Version() const {
    // 0 doesn't prove that the asset is absent: an asset has it too before its first `Enable` and
    // after the counter wraps.
    return analytics ? analytics->Version() : 0;
}

void IntRemoveVariable::Describe(Fields<IntRemoveVariable>& fields) {
    fields.Add("name", &IntRemoveVariable::name).Add("variable", &IntRemoveVariable::variable);
}

int IntRemoveVariable::Value() {
    if (!name.analytics) return variable.defaultValue;
    if (NeedsFetch(name, variable)) {
        // The default goes along as the service's fallback, and whatever comes back is stored, so
        // a fallback too is kept until the next generation.
        variable.SetValue(name.analytics->RemoteConfig().GetInt(name.name, variable.defaultValue),
                          name.analytics->Version());
    }
    return variable.Value;
}

void FloatRemoteVariable::Describe(Fields<FloatRemoteVariable>& fields) {
    fields.Add("name", &FloatRemoteVariable::name).Add("variable", &FloatRemoteVariable::variable);
}

float FloatRemoteVariable::GetValue(float overrideDefault) {
    // Without an asset each call gets back its own default and nothing is stored. With one,
    // `GetValue(2)` followed by `GetValue(3)` in the same generation returns the same number
    // twice, as only the call that fetches uses its argument.
    if (!name.analytics) return overrideDefault;
    if (NeedsFetch(name, variable)) {
        variable.SetValue(name.analytics->RemoteConfig().GetFloat(name.name, overrideDefault),
                          name.analytics->Version());
    }
    return variable.Value;
}

void StringRemoteVariable::Describe(Fields<StringRemoteVariable>& fields) {
    fields.Add("name", &StringRemoteVariable::name).Add("variable", &StringRemoteVariable::variable);
}

const std::string& StringRemoteVariable::Value() {
    if (!name.analytics) return variable.defaultValue;
    if (NeedsFetch(name, variable)) {
        variable.SetValue(name.analytics->RemoteConfig().GetString(name.name, variable.defaultValue),
                          name.analytics->Version());
    }
    return variable.Value;
}

bool StringRemoteVariable::IsTrue() {
    // Other common spellings of yes, such as "1" or "yes", count as false.
    return TextFormat::EqualsIgnoreCase(TextFormat::Trim(Value()), "true");
}

void IntArrayRemoteVariable::Describe(Fields<IntArrayRemoteVariable>& fields) {
    fields.Add("name", &IntArrayRemoteVariable::name).Add("variable", &IntArrayRemoteVariable::variable);
}

const std::vector<int>& IntArrayRemoteVariable::Value() {
    return ReadArray(name, variable);
}

void FloatArrayRemoteVariable::Describe(Fields<FloatArrayRemoteVariable>& fields) {
    fields.Add("name", &FloatArrayRemoteVariable::name).Add("variable", &FloatArrayRemoteVariable::variable);
}

const std::vector<float>& FloatArrayRemoteVariable::Value() {
    return ReadArray(name, variable);
}

void AnalyticsReferences::Describe(Fields<AnalyticsReferences>& fields) {
    fields.Add("InterstitialPopupEnabledIOS", &AnalyticsReferences::InterstitialPopupEnabledIOS)
        .Add("InterstitialPopupEnabledDRD", &AnalyticsReferences::InterstitialPopupEnabledDRD);
}

// Loading takes the version from 0 to 1, with the records already linked when the generation
// starts.
void AnalyticsReferences::OnLoaded() {
    LinkRecords();
    Enable();
}

void AnalyticsReferences::Enable() {
    // The service is looked up anew for each generation, so a replaced one is picked up here and
    // not in the middle of a generation.
    _remoteConfig = Services::RemoteValues();
    ++_version;  // Wraps from 255 to 0.
}

Services::IRemoteValues& AnalyticsReferences::RemoteConfig() const {
    // Before the first `Enable` the current service is used directly, without being stored.
    return _remoteConfig ? *_remoteConfig : Services::RemoteValues();
}

// An override must call this one, or the two popup switches stay unlinked and give only their
// defaults.
void AnalyticsReferences::LinkRecords() {
    Link(InterstitialPopupEnabledIOS.name);
    Link(InterstitialPopupEnabledDRD.name);
}

void AnalyticsReferences::Link(AnalyticsEvent& record) {
    // An asset that is already named is never replaced, so linking a second time changes nothing.
    if (!record.analytics && !record.name.empty()) record.analytics = this;
}

}  // namespace Korvel::Telemetry
