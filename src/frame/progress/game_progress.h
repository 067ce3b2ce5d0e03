#pragma once

#include "frame/progress/a_game_progress.h"

namespace Korvel::HyperCasualSetup {

/// The whole save of a game that keeps a `T` for every level that was won.
template <std::derived_from<LevelResult> T>
class GameProgress : public AGameProgress {
public:
    static void Describe(Fields<GameProgress>& fields) {
        fields.template Base<AGameProgress>().Add("_levels", &GameProgress::_levels);
    }

    /// Null for a level that has no result.
    std::shared_ptr<T> operator[](Core::LevelId id) const {
        const std::shared_ptr<T>* result = _levels.Find(id);
        return result ? *result : nullptr;
    }
    /// Stores a result without paying for it.
    void Set(Core::LevelId id, std::shared_ptr<T> result) { _levels[id] = std::move(result); }

    void ResetAllData() override {
        AGameProgress::ResetAllData();
        _levels.Clear();
    }

    std::shared_ptr<LevelResult> TryGetLevelResult(Core::LevelId id) const override { return (*this)[id]; }

    void SetLevelResult(AGameContext& context, Core::LevelId id, std::shared_ptr<LevelResult> result) override {
        T& record = *Ref<LevelResult>(result).template Cast<T>();
        Set(id, {result, &record});
        ChangeTotalScore(context, record.score, "LevelEnd");
    }

private:
    OrderedMap<Core::LevelId, std::shared_ptr<T>> _levels;
};

}  // namespace Korvel::HyperCasualSetup
