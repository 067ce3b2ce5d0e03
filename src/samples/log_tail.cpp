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
    const std::scoped_lock lock(_inbox->mutex);
    std::deque<std::string> lines;
    for (const LogEntry& entry : _inbox->entries) lines.push_back(entry.message);
    return lines;
}

void LogTail::OnCreate() {
    // Subscribed on creation, so that what the scene's other objects log as they start is caught.
    _subscription = Log::Listen([inbox = _inbox, count = this->lineCount](const LogEntry& entry) {
        const std::scoped_lock lock(inbox->mutex);
        inbox->entries.push_back(entry);
        while (std::ssize(inbox->entries) > std::max(count, 1)) inbox->entries.pop_front();
        inbox->changed = true;
    });
}

void LogTail::OnFrame() {
    std::string shown;
    {
        const std::scoped_lock lock(_inbox->mutex);
        if (!std::exchange(_inbox->changed, false)) return;
        for (const LogEntry& entry : _inbox->entries) shown += (shown.empty() ? "" : "\n") + Coloured(entry);
    }
    if (text) text->SetText(std::move(shown));
}

void LogTail::OnDestroy() {
    _subscription.reset();
}

}  // namespace Korvel::Samples
