#include "samples/log_tail.h"

#include "engine/ui/text/text.h"

namespace Korvel::Samples {
namespace {

std::string Coloured(const LogEntry& entry) {
    switch (entry.level) {
        case LogLevel::Warning: return "<color=#ffd35c>" + entry.message + "</color>";
        case LogLevel::Error: return "<color=#ff6a5c>" + entry.message + "</color>";
        case LogLevel::Information: break;
    }
    return entry.message;
}

}  // namespace

void LogTail::Describe(Fields<LogTail>& fields) {
    fields.Add("text", &LogTail::text).Add("lineCount", &LogTail::lineCount);
}

std::deque<std::string> LogTail::Lines() const {
    std::deque<std::string> lines;
    for (const LogEntry& entry : _shown) lines.push_back(entry.message);
    return lines;
}

void LogTail::OnCreate() {
    // Listening from creation on catches what the scene's other objects log as they start.
    _inbox.emplace(static_cast<std::size_t>(std::max(lineCount, 1)));
}

void LogTail::OnFrame() {
    std::vector<LogEntry> arrivals = _inbox->Take();
    if (arrivals.empty()) return;
    for (LogEntry& entry : arrivals) _shown.push_back(std::move(entry));
    while (std::ssize(_shown) > std::max(lineCount, 1)) _shown.pop_front();
    std::string shown;
    for (const LogEntry& entry : _shown) shown += (shown.empty() ? "" : "\n") + Coloured(entry);
    if (text) text->SetText(std::move(shown));
}

void LogTail::OnDestroy() {
    _inbox.reset();
}

}  // namespace Korvel::Samples
