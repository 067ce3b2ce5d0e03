/*
 * Reads and writes through checked system calls, and leaves the rest to `std::filesystem`.
 * `OpenFile` owns one descriptor and turns a failed call into a `std::system_error` that names the
 * path. `Write` flushes a file's contents and `Rename` flushes the directory that holds the new
 * name, so replacing a file durably takes both, in that order.
 */
#include "level/storage/save_files.h"

#include <array>
#include <cerrno>
#include <span>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <unistd.h>

namespace Korvel::Storage {
namespace {

/// A file descriptor whose every result is checked: streams can neither flush to the disk nor say why they failed.
class OpenFile {
public:
    OpenFile(const std::filesystem::path& path, int flags)
        : _path(path),
          _descriptor(static_cast<int>(Retry([&] { return ::open(path.c_str(), flags | O_CLOEXEC, 0666); }))) {}
    // Closes after a read or an exception. The result is ignored, since a destructor must not
    // throw.
    ~OpenFile() {
        if (_descriptor >= 0) ::close(_descriptor);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    // Returns 0 at the end of the file.
    std::size_t ReadSome(std::span<std::uint8_t> into) {
        return Retry([&] { return ::read(_descriptor, into.data(), into.size()); });
    }
    std::size_t WriteSome(std::span<const std::uint8_t> bytes) {
        return Retry([&] { return ::write(_descriptor, bytes.data(), bytes.size()); });
    }
    void FlushAndClose() {
        // EINVAL comes from a file system that has nothing to flush for this kind of file.
        Retry([&] { return ::fsync(_descriptor) == 0 || errno == EINVAL ? 0 : -1; });
        // The descriptor is cleared before the result is checked, so that a throw can't lead the
        // destructor to close it a second time.
        if (::close(std::exchange(_descriptor, -1)) != 0) Fail();
    }

private:
    /// Repeats a system call that a signal interrupted.
    template <class Call>
    std::size_t Retry(Call call) const {
        while (true) {
            // The sign is tested before the cast, which would turn -1 into a huge count.
            if (const auto result = call(); result >= 0) return static_cast<std::size_t>(result);
            if (errno != EINTR) Fail();
        }
    }
    [[noreturn]] void Fail() const { throw std::system_error(errno, std::generic_category(), _path.string()); }

    // Must stay declared before `_descriptor`: opening can fail while that is being initialised,
    // and `Fail` reads the path.
    std::filesystem::path _path;
    int _descriptor = -1;
};

}  // namespace

bool SaveFiles::Exists(const Path& file) {
    return std::filesystem::exists(file);
}

Serialization::Bytes SaveFiles::Read(const Path& file) {
    OpenFile in(file, O_RDONLY);
    Serialization::Bytes bytes;
    std::array<std::uint8_t, 4096> block{};
    while (const std::size_t count = in.ReadSome(block)) bytes.insert(bytes.end(), block.data(), block.data() + count);
    return bytes;
}

std::chrono::system_clock::time_point SaveFiles::LastWriteTime(const Path& file) {
    using namespace std::chrono;
    // The file clock may have another epoch and finer ticks; `to_sys` converts the first and the
    // cast drops the excess precision.
    return time_point_cast<system_clock::duration>(file_clock::to_sys(std::filesystem::last_write_time(file)));
}

void SaveFiles::CreateDirectories(const Path& directory) {
    std::filesystem::create_directories(directory);
}

void SaveFiles::Write(const Path& file, const Serialization::Bytes& bytes) {
    // Empties an existing file at once, so a failure further on leaves it incomplete under this
    // name.
    OpenFile out(file, O_WRONLY | O_CREAT | O_TRUNC);
    // A write may take fewer bytes than offered: if 4096 of 10000 are taken, the next turn offers
    // the remaining 5904. Empty input skips the loop and leaves an empty file.
    for (std::span rest(bytes); !rest.empty();) rest = rest.subspan(out.WriteSome(rest));
    out.FlushAndClose();
}

void SaveFiles::Rename(const Path& from, const Path& to) {
    std::filesystem::rename(from, to);
    // Opens the directory just to flush it. If this throws, the rename itself has already
    // happened.
    OpenFile(to.parent_path(), O_RDONLY | O_DIRECTORY).FlushAndClose();
}

void SaveFiles::Remove(const Path& file) {
    std::filesystem::remove(file);
}

}  // namespace Korvel::Storage
