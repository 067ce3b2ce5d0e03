/*
 * Adds each line to a file of limited size, renaming the file first when the new line would
 * overfill it. The file is opened and closed for each line, so no stream is kept between calls.
 */
#include "services/local/event_journal.h"

#include <filesystem>
#include <fstream>
#include <utility>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace Korvel::Services {
namespace {

/// Moves the file aside if it is larger than `limit`. False if it had to go and wouldn't.
bool MakeRoom(const std::filesystem::path& file, std::uintmax_t limit) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    // A file that doesn't exist yet ends here too, since asking for its size gives an error.
    if (error || size <= limit) return true;
    std::filesystem::rename(file, file.parent_path() / EventJournal::PreviousFileName, error);
    return !error;
}

}  // namespace

void EventJournal::Append(std::string_view line) {
    const std::filesystem::path& directory = World::Get<Application>().dataDirectory;
    if (directory.empty()) return;

    const std::filesystem::path file = directory / FileName;
    // The limit leaves room for the line and its newline: with 262144 bytes, a line of 100 needs a
    // file of at most 262043. Testing the length first keeps the unsigned subtraction from
    // wrapping.
    const bool written = line.size() < maxBytes && MakeRoom(file, maxBytes - line.size() - 1) &&
                         std::ofstream(file, std::ios::app) << line << std::endl;
    if (!written && !std::exchange(_warned, true)) Log::Warning("EventJournal:: Cannot write to {}.", file.string());
}

}  // namespace Korvel::Services
