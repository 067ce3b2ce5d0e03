#pragma once

#include <memory>
#include <vector>

#include "level/storage/save_files.h"
#include "level/storage/save_manager.h"

namespace Korvel::Storage {

/// Keeps the save in a file of the data directory, and the one before it in a backup beside it.
///
/// A file only ever gets its name once it is whole, so a kill or a full disk at any instant leaves the last save or the
/// new one readable. A file that can't be read is set aside under another name, never deleted or overwritten.
class DiskSaveManager : public SaveManager {
public:
    /// Touches no file.
    explicit DiskSaveManager(std::string saveID, std::shared_ptr<SaveFiles> files = std::make_shared<SaveFiles>());

    void Read(const ReadSuccess& onReadSuccess, const Notice& onReadFail, const Notice& onNoSaveFound) override;
    void Write(const Serialization::Bytes& bytes, bool force) override;
    Task DeleteSave() override;

    bool SaveExist() const;
    std::chrono::system_clock::time_point GetLastSaveTimeUtc() const;

private:
    using Path = SaveFiles::Path;
    enum class Outcome { Missing, Loaded, Damaged };

    Outcome TryRead(const Path& file, const ReadSuccess& onReadSuccess);
    void RestoreFromBackup();
    void SetDamagedFilesAside();
    Path UnusedNameFor(const Path& damaged) const;
    void WriteAtomically(const Path& file, const Serialization::Bytes& bytes);

    std::shared_ptr<SaveFiles> _files;
    Path _filePath;
    Path _backupFilePath;
    Path _temporaryFilePath;
    std::vector<Path> _damagedFiles;  ///< Not yet set aside; nothing is written until they are.
    bool _directoryEnsured = false;
};

}  // namespace Korvel::Storage
