#pragma once

#include <cstdint>
#include <string_view>

namespace Korvel::Services {

/// Where the local services put their events: a file of lines in the data directory, or nowhere if there is none.
/// A full file takes the place of the previous one, so the two together never exceed twice `maxBytes`.
class EventJournal {
public:
    static constexpr std::string_view FileName = "events.jsonl";
    static constexpr std::string_view PreviousFileName = "events.previous.jsonl";

    /// A line that can't be written is lost, with a warning the first time; the game must not suffer for it.
    void Append(std::string_view line);

    std::uintmax_t maxBytes = 256 * 1024;

private:
    bool _warned = false;
};

}  // namespace Korvel::Services
