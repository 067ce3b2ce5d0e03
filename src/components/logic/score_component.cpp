/*
 * Score components with the same key share one counter in a `ScoreData` that is attached to the
 * level player. Whichever component needs it first creates it, so their start order doesn't
 * matter.
 */
#include "components/logic/score_component.h"

#include "level/player/level_player.h"

namespace Korvel::Core {

ScoreValue ScoreData::operator[](const std::string& key) const {
    const auto found = _scores.find(key);
    // `find` is used because the map's own `operator[]` would insert the missing key.
    return found == _scores.end() ? ScoreValue() : found->second;
}

void ScoreComponentData::Describe(Fields<ScoreComponentData>& fields) {
    fields.Base<BaseComponent>()
        .Add("key", &ScoreComponentData::key)
        .Add("maxPotentialValue", &ScoreComponentData::maxPotentialValue);
}

void ScoreComponentData::Start(const InitArgs&) {
    // Totals add up: three components with the same key and a potential of 1 give a total of 3.
    Scores().ModifyTotal(key, maxPotentialValue);
}

Value ScoreComponentData::HandleInput(ILogicComponent*, int index, const Value& input) {
    switch (index) {
        case AddOne: return Scores().ModifyValue(key, 1);
        case Add: return Scores().ModifyValue(key, input.As<float>());
        default: return {};
    }
}

ScoreData& ScoreComponentData::Scores() {
    // Looked up once and then kept.
    if (!_data) _data = ScoreComponent::GetOrCreateScoreData(*GetLevelPlayer());
    return *_data;
}

ScoreData& ScoreComponent::GetOrCreateScoreData(LevelPlayer& player) {
    if (!TryGetScoreData(player)) player.SetExtra(s_scoreDataKey, std::make_shared<ScoreData>());
    return *TryGetScoreData(player);
}

Ref<ScoreData> ScoreComponent::TryGetScoreData(const LevelPlayer& player) {
    return player.GetExtra<ScoreData>(s_scoreDataKey);
}

}  // namespace Korvel::Core
