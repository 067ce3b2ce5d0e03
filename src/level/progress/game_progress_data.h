#pragma once

#include <memory>

#include "foundation/scheduling/routine_manager.h"
#include "level/progress/base_game_progress.h"
#include "level/storage/save_manager.h"

namespace Korvel::Serialization {

/// Holds the player's progress: reads it once, and writes it back whole, joining bursts of requests into one write.
class GameProgressData : public Object {
public:
    /// The class that the progress is read and written as.
    struct ProgressType {
        template <std::derived_from<BaseGameProgress> T>
        static ProgressType Of() {
            return {.describe = &TypeOf<T>,
                    .create = []() -> std::shared_ptr<BaseGameProgress> { return std::make_shared<T>(); },
                    .recordOf = [](BaseGameProgress& progress) -> void* { return &dynamic_cast<T&>(progress); }};
        }

        LazyType describe;
        std::shared_ptr<BaseGameProgress> (*create)();
        void* (*recordOf)(BaseGameProgress& progress);
    };

    /// Makes a holder and reads the save, which a constructor can't do because subclasses take part in it. The
    /// progress exists on return; `BecomeReady` follows at the scheduler's next tick.
    template <std::derived_from<GameProgressData> Holder, class... Args>
    static std::shared_ptr<Holder> Open(Args&&... args) {
        auto holder = std::make_shared<Holder>(std::forward<Args>(args)...);
        static_cast<GameProgressData&>(*holder).Read();
        return holder;
    }
    /// For `Open` to call.
    GameProgressData(RoutineManager& routineManager, std::shared_ptr<Storage::SaveManager> saveManager,
                     ProgressType dataType);

    const ProgressType& DataType() const { return _dataType; }
    void SetDataType(ProgressType dataType) { _dataType = dataType; }

    const std::shared_ptr<BaseGameProgress>& ValueUnsafe() const { return _t; }
    /// Calls back at once.
    void RequestValue(const Callback<void(BaseGameProgress&)>& onReady) const { onReady(*_t); }

    /// Makes `progress` the current one, and writes it now or when the cooldown ends. A write that fails is logged and
    /// stays pending.
    void SaveValue(std::shared_ptr<BaseGameProgress> progress);
    /// Asks for a save of the current progress.
    void SaveValue() { SaveValue(_t); }
    /// Carries out a pending write now; does nothing when there is none.
    void SaveImmediately();

    float cooldown = 0;  ///< Seconds on the scheduler's clock from a request to its write.

protected:
    virtual void BecomeReady(bool /*dataNewlyCreated*/) {}
    virtual std::shared_ptr<BaseGameProgress> CreateDefaultData() { return _dataType.create(); }

private:
    void Read();
    void Decode(const Bytes& bytes);
    void WritePending();

    Ref<RoutineManager> _routineManager;
    std::shared_ptr<Storage::SaveManager> _saveManager;
    ProgressType _dataType;
    std::shared_ptr<BaseGameProgress> _t;
    RoutineManager::Routine _saveRoutine;
    bool _writePending = false;
};

/// A holder of progress of class `T`.
template <class T>
class GameProgressDataOf : public GameProgressData {
public:
    GameProgressDataOf(RoutineManager& routineManager, std::shared_ptr<Storage::SaveManager> saveManager)
        : GameProgressData(routineManager, std::move(saveManager), ProgressType::Of<T>()) {}

    std::shared_ptr<T> ValueUnsafe() const {
        const std::shared_ptr<BaseGameProgress>& progress = GameProgressData::ValueUnsafe();
        return {progress, Ref<BaseGameProgress>(progress).Cast<T>().Get()};
    }
    void RequestValue(const Callback<void(T&)>& onReady) const { onReady(*ValueUnsafe()); }
};

}  // namespace Korvel::Serialization
