#include "samples/log_tail.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "engine/core/world.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/font.h"
#include "engine/ui/text/rich_text.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/scroll_view.h"
#include "samples/whole_lines.h"

namespace Korvel::Samples {
namespace {

/// The length of the UTF-8 sequence that starts with `lead`; 1 for a byte that starts none.
std::size_t SequenceLength(unsigned char lead) {
    const int ones = std::countl_one(lead);
    return ones >= 2 && ones <= 4 ? static_cast<std::size_t>(ones) : 1;
}

/// The message without the characters that the font lacks, and without the spaces that would then stand at either
/// end of the line: a line framed by symbols the font can't draw would otherwise show indented. Tags stay.
std::string Showable(const std::string& message) {
    const UI::Font& font = World::Get<UI::Font>();
    std::string kept;
    std::size_t lastShown = 0;  ///< Where the kept text's last visible character ends.
    bool shownAny = false;
    for (std::size_t i = 0; i < message.size();) {
        if (message[i] == '<') {
            const std::size_t close = message.find('>', i);
            const std::size_t end = close == std::string::npos ? message.size() : close + 1;
            kept.append(message, i, end - i);
            i = end;
            continue;
        }
        const std::size_t length = std::min(SequenceLength(static_cast<unsigned char>(message[i])), message.size() - i);
        const std::string_view sequence(message.data() + i, length);
        i += length;
        const char32_t code = UI::ParseText(sequence, false).front().code;
        if (code == U' ' && !shownAny) continue;
        if (code != U' ' && code != U'\n' && !font.Has(code)) continue;
        kept.append(sequence);
        if (code != U' ') {
            shownAny = true;
            lastShown = kept.size();
        }
    }
    // Drop the spaces after the last visible character, but keep the tags that close there.
    std::string trimmed = kept.substr(0, lastShown);
    for (std::size_t i = lastShown; i < kept.size(); ++i) {
        if (kept[i] != '<') continue;
        const std::size_t close = kept.find('>', i);
        const std::size_t end = close == std::string::npos ? kept.size() : close + 1;
        trimmed.append(kept, i, end - i);
        i = end - 1;
    }
    return trimmed;
}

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
    fields.Add("text", &LogTail::text).Add("lineCount", &LogTail::lineCount).Add("scroll", &LogTail::scroll);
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
    // While the view rests at the newest line it stays there as lines come; scrolled back, it is left where it is.
    // Lines that arrive grow the text downwards, which moves the view off the bottom without anyone scrolling, so
    // only a move while the text kept its height counts as scrolling.
    if (scroll && scroll->content) {
        const float height = scroll->content->Size().y;
        if (height == _shownHeight) _following = scroll->NormalizedPosition().y <= 0.01f;
        _shownHeight = height;
        if (_following) {
            scroll->SetNormalizedPosition({0, 0});
        } else {
            RestOnWholeLine();
        }
    }
    std::vector<LogEntry> arrivals = _inbox->Take();
    if (arrivals.empty()) return;
    for (LogEntry& entry : arrivals) {
        entry.message = Showable(entry.message);
        _shown.push_back(std::move(entry));
    }
    while (std::ssize(_shown) > std::max(lineCount, 1)) _shown.pop_front();
    std::string shown;
    for (const LogEntry& entry : _shown) shown += (shown.empty() ? "" : "\n") + Coloured(entry);
    if (text) text->SetText(std::move(shown));
}

void LogTail::RestOnWholeLine() {
    UI::RectTransform& content = *scroll->content;
    const float offset = content.AnchoredPosition().y;
    const bool resting = offset == _lastOffset;
    _lastOffset = offset;
    if (!resting || !text) return;
    const float pitch = WholeLines::LinePitch(*text);
    const float end = content.Size().y - UI::RectTransform::Of(*scroll).Size().y;
    if (!(pitch > 0) || !(end > 0)) return;
    float snapped = std::round(offset / pitch) * pitch;
    if (snapped > end) snapped -= pitch;
    snapped = std::clamp(snapped, 0.0f, end);
    if (std::abs(snapped - offset) < 0.01f) return;
    content.SetAnchoredPosition({content.AnchoredPosition().x, snapped});
    _lastOffset = snapped;
}

void LogTail::OnDestroy() {
    _inbox.reset();
}

}  // namespace Korvel::Samples
