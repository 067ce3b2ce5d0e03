/*
 * Stores a save by writing a temporary file and renaming it into place, with the previous save
 * moved to the backup. `Read` tries the save, then the backup, and rebuilds the save when the
 * backup had to serve. Files that failed to load are listed in `_damagedFiles`, which `Write` and
 * `RestoreFromBackup` clear by renaming before they put anything in their place.
 */
#include "level/storage/disk_save_manager.h"

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace Korvel::Storage {
namespace {

// Appends to the file name itself, so "slot" becomes "slot_bak"; the path's `/` operator would
// make a child instead.
std::filesystem::path WithSuffix(std::filesystem::path file, std::string_view suffix) {
    return file += suffix;
}

}  // namespace

// Uses `_saveID` because the argument has been moved from by then. `_filePath` must stay declared
// before the two paths derived from it.
DiskSaveManager::DiskSaveManager(std::string saveID, std::shared_ptr<SaveFiles> files)
    : SaveManager(std::move(saveID)),
      _files(std::move(files)),
      _filePath(std::filesystem::absolute(World::Get<Application>().dataDirectory / _saveID)),
      _backupFilePath(WithSuffix(_filePath, "_bak")),
      _temporaryFilePath(WithSuffix(_filePath, "_tmp")) {}

void DiskSaveManager::Read(const ReadSuccess& onReadSuccess, const Notice& onReadFail, const Notice& onNoSaveFound) {
    Log::Info("DiskSaveManager:: Looking for recorded save on disk.");
    const Outcome save = TryRead(_filePath, onReadSuccess);
    if (save == Outcome::Loaded) return;

    // A missing save is also what a write leaves when it is cut short between its two renames.
    Log::Info("DiskSaveManager:: Looking for backup save.");
    const Outcome backup = TryRead(_backupFilePath, onReadSuccess);
    if (backup == Outcome::Loaded) {
        Guarded("DiskSaveManager:: The backup could not be restored", [this] { RestoreFromBackup(); });
    } else if (save == Outcome::Missing && backup == Outcome::Missing) {
        Log::Info("DiskSaveManager:: There is no recorded save.");
        onNoSaveFound();
    } else {
        // One damaged file is enough to get here: a missing save with a damaged backup is a
        // failure, not a fresh start.
        onReadFail();
    }
}

void DiskSaveManager::Write(const Serialization::Bytes& bytes, bool /*force*/) {
    Log::Info("DiskSaveManager:: Recording save to disk...");
    if (!_directoryEnsured) _files->CreateDirectories(_filePath.parent_path());
    // Set after the call, so a failed creation is tried again by the next write.
    _directoryEnsured = true;
    // Must come before the renames, or a damaged save would replace a good backup. If it throws,
    // nothing is written.
    SetDamagedFilesAside();

    _files->Write(_temporaryFilePath, bytes);
    // Skipped when there is no save, which leaves an existing backup as it is.
    if (SaveExist()) _files->Rename(_filePath, _backupFilePath);
    _files->Rename(_temporaryFilePath, _filePath);
    // After a first save both files hold the same bytes, so there is a backup from the start.
    if (!_files->Exists(_backupFilePath)) WriteAtomically(_backupFilePath, bytes);
    Log::Info("DiskSaveManager:: Save recorded successfully.");
}

Task DiskSaveManager::DeleteSave() {
    // The backup goes first: left alone, it would bring older progress back.
    _files->Remove(_backupFilePath);
    _files->Remove(_filePath);
    Log::Info("DiskSaveManager:: Save data deleted.");
    co_await Wait::NextFrame();
}

bool DiskSaveManager::SaveExist() const {
    return _files->Exists(_filePath);
}

// Throws when there is no save.
std::chrono::system_clock::time_point DiskSaveManager::GetLastSaveTimeUtc() const {
    return _files->LastWriteTime(_filePath);
}

DiskSaveManager::Outcome DiskSaveManager::TryRead(const Path& file, const ReadSuccess& onReadSuccess) {
    try {
        if (!_files->Exists(file)) return Outcome::Missing;
        Log::Info("DiskSaveManager:: Save is found. Attempting to load...");
        const Serialization::Bytes bytes = _files->Read(file);
        Log::Info("DiskSaveManager:: Save is loaded successfully.");
        // Called inside the `try`, so that bytes the callback rejects with a `std::exception` get
        // their file set aside too.
        onReadSuccess(bytes);
        return Outcome::Loaded;
    } catch (const std::exception& error) {
        Log::Error("DiskSaveManager:: There was a problem reading the save.");
        Log::Info("DiskSaveManager:: {}: {}", file.string(), error.what());
    }
    // Listed before the attempt: if the rename fails, the entry stays and the next write tries
    // again.
    _damagedFiles.push_back(file);
    Guarded("DiskSaveManager:: The save could not be set aside", [this] { SetDamagedFilesAside(); });
    return Outcome::Damaged;
}

void DiskSaveManager::RestoreFromBackup() {
    SetDamagedFilesAside();
    // Copies the backup rather than renaming it, so that it remains as a second copy.
    WriteAtomically(_filePath, _files->Read(_backupFilePath));
}

void DiskSaveManager::SetDamagedFilesAside() {
    // An entry is removed only after its rename, so a throw keeps it listed.
    for (; !_damagedFiles.empty(); _damagedFiles.pop_back()) {
        const Path& file = _damagedFiles.back();
        if (_files->Exists(file)) _files->Rename(file, UnusedNameFor(file));
    }
}

DiskSaveManager::Path DiskSaveManager::UnusedNameFor(const Path& damaged) const {
    // With "_damaged1" and "_damaged2" taken, this gives "_damaged3". A free name matters because
    // `Rename` replaces its target.
    for (int number = 1;; ++number) {
        Path name = WithSuffix(damaged, fmt::format("_damaged{}", number));
        if (!_files->Exists(name)) return name;
    }
}

void DiskSaveManager::WriteAtomically(const Path& file, const Serialization::Bytes& bytes) {
    _files->Write(_temporaryFilePath, bytes);
    _files->Rename(_temporaryFilePath, file);
}

}  // namespace Korvel::Storage
