#pragma once

#include <chrono>
#include <filesystem>

#include "level/serialization/binary_format.h"

namespace Korvel::Storage {

/// The file operations that saving is made of. Each throws when it fails; tests override them to make one fail.
class SaveFiles {
public:
    using Path = std::filesystem::path;

    virtual ~SaveFiles() = default;

    virtual bool Exists(const Path& file);
    virtual Serialization::Bytes Read(const Path& file);
    virtual std::chrono::system_clock::time_point LastWriteTime(const Path& file);

    virtual void CreateDirectories(const Path& directory);
    /// Returns once the bytes are on the disk.
    virtual void Write(const Path& file, const Serialization::Bytes& bytes);
    /// Replaces `to` in one atomic step, and returns once the new name is on the disk.
    virtual void Rename(const Path& from, const Path& to);
    /// A missing file is no failure.
    virtual void Remove(const Path& file);
};

}  // namespace Korvel::Storage
