#pragma once

#include <deque>
#include <optional>
#include <string>

#include "engine/core/log_inbox.h"
#include "engine/scene/behaviour.h"

namespace Korvel::UI {
class ScrollView;
class Text;
}  // namespace Korvel::UI

namespace Korvel::Samples {

/// Shows the latest lines written to the log in a text, the newest last: a window on what the scene reports. Warnings
/// show yellow and errors red; the lines keep their own rich-text tags, and lose the characters the font can't draw.
/// Within a scroll view, it keeps the newest line in sight until the view is scrolled back.
class LogTail final : public Behaviour {
public:
    static void Describe(Fields<LogTail>& fields);

    /// The lines shown, oldest first, without their colouring.
    std::deque<std::string> Lines() const;

    Ref<UI::Text> text;
    int lineCount = 12;
    Ref<UI::ScrollView> scroll;  ///< The view that `text` scrolls in; none when it doesn't.

protected:
    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    std::optional<LogInbox<>> _inbox;  ///< From its creation on.
    std::deque<LogEntry> _shown;       ///< The latest `lineCount`, oldest first.
    bool _following = true;            ///< Whether the view is kept at the newest line.
    float _shownHeight = -1;           ///< The text's height at the last frame.
    float _lastOffset = -1;            ///< How far the text was scrolled at the last frame.

    /// Once a scrolled-back view has come to rest, moves it to the nearest whole line, so that its top line shows
    /// whole.
    void RestOnWholeLine();
};

}  // namespace Korvel::Samples
