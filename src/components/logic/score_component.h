#pragma once

#include <string>
#include <unordered_map>

#include "level/model/component_definition.h"

namespace Korvel::Core {

struct ScoreValue {
    float totalValue = 0;  ///< What can be reached.
    float value = 0;
};

/// A level's named score counters. A key that was never written reads as zero.
class ScoreData final : public Object {
public:
    ScoreValue operator[](const std::string& key) const;
    void Set(const std::string& key, ScoreValue score) { _scores[key] = score; }
    /// Both return the new amount.
    float ModifyTotal(const std::string& key, float delta) { return _scores[key].totalValue += delta; }
    float ModifyValue(const std::string& key, float delta) { return _scores[key].value += delta; }

private:
    std::unordered_map<std::string, ScoreValue> _scores;
};

/// Adds its potential to a counter's total at the start, and raises the counter when signalled.
class ScoreComponentData final : public BaseComponent {
public:
    /// Both answer with the new value.
    enum Input { AddOne = 0, Add = 1 };

    static void Describe(Fields<ScoreComponentData>& fields);

    void Start(const InitArgs& args) override;
    Value HandleInput(ILogicComponent* sender, int index, const Value& input) override;

    std::string key = "Score";
    float maxPotentialValue = 1;

private:
    ScoreData& Scores();

    Ref<ScoreData> _data;
};

struct ScoreComponent final : ComponentDefinitionOf<ScoreComponentData> {
    using ScoreData = Core::ScoreData;
    using ScoreValue = Core::ScoreValue;

    static constexpr const char* s_scoreDataKey = "duk_gidrh";

    static ScoreData& GetOrCreateScoreData(LevelPlayer& player);
    /// Absent while the level has none.
    static Ref<ScoreData> TryGetScoreData(const LevelPlayer& player);
};

}  // namespace Korvel::Core
