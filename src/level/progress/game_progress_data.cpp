/*
 * Keeps one progress object in memory and moves it to and from the save manager as encoded bytes.
 * Read decodes the save, or makes default data if that gave nothing, and schedules BecomeReady.
 * SaveValue marks a write as pending and performs it at once or through a cooldown routine; both
 * end in WritePending, which encodes the object as it is at that moment.
 */
#include "level/progress/game_progress_data.h"

#include "engine/core/log.h"
#include "level/serialization/binary_object_data.h"

namespace Korvel::Serialization {

GameProgressData::GameProgressData(RoutineManager& routineManager, std::shared_ptr<Storage::SaveManager> saveManager,
                                   ProgressType dataType)
    : _routineManager(routineManager), _saveManager(std::move(saveManager)), _dataType(dataType) {}

void GameProgressData::SaveValue(std::shared_ptr<BaseGameProgress> progress) {
    if (!progress) throw std::invalid_argument("There is no progress to save.");
    _t = std::move(progress);
    _writePending = true;
    // With a cooldown of 2, requests at 0, 1 and 1.5 seconds share the routine begun by the first,
    // and one write at 2 carries the latest progress.
    if (!(cooldown > 0)) {
        WritePending();
    } else if (_saveRoutine.IsFinished()) {
        _saveRoutine = _routineManager->DoAction(Bind(this, &GameProgressData::WritePending), cooldown);
    }
}

void GameProgressData::SaveImmediately() {
    // Stopping the cooldown writes; without one, what may be pending is a write that failed.
    _saveRoutine.IsFinished() ? WritePending() : _saveRoutine.Stop();
}

void GameProgressData::Read() {
    _saveManager->Read(Bind(this, &GameProgressData::Decode), nullptr, nullptr);
    // Decode has run by now if there was a save to read, so a null progress means that nothing
    // usable was found.
    const bool newlyCreated = !_t;
    if (newlyCreated) {
        Log::Info("GameProgressData:: Creating default data.");
        _t = CreateDefaultData();
    }
    _routineManager->DoAction(Bind(this, [this, newlyCreated](bool completed) {
        if (completed) BecomeReady(newlyCreated);
    }));
}

void GameProgressData::Decode(const Bytes& bytes) {
    // This fails unless the root is an object, so a zero-filled file doesn't pass for an empty progress.
    std::shared_ptr<BaseGameProgress> progress = _dataType.create();
    BinaryObjectData{.data = bytes}.UpdateValues(_dataType.describe(), _dataType.recordOf(*progress));
    // Assigned only after the whole update succeeded, so a decoding failure leaves no half-filled
    // progress behind.
    _t = std::move(progress);
}

void GameProgressData::WritePending() {
    if (!_writePending) return;
    Guarded("GameProgressData:: The progress could not be saved", [this] {
        _saveManager->Write(BinaryObjectData::Of(_dataType.describe(), _dataType.recordOf(*_t)).data, /*force=*/false);
        // Cleared only after the write returns, so an exception from encoding or writing leaves it
        // pending for the next request.
        _writePending = false;
    });
}

}  // namespace Korvel::Serialization
