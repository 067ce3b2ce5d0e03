#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/log_inbox.h"
#include "engine/scene/behaviour.h"

namespace Korvel::UI {
class Button;
class Canvas;
class Image;
class Text;
class Toggle;
class UIItem;
}  // namespace Korvel::UI

namespace Korvel::DebugMenu {

/// The severities that the viewer tells apart, numbered as tools expect.
enum class LogType { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

/// A window that lists the messages written to the log, from any thread, with its time and severity. Tapping a row
/// shows where that message was written from. It keeps only the latest `MaxLogs`, so that a game that runs for hours
/// and logs as it goes doesn't grow without end.
class LogViewer final : public Behaviour {
public:
    struct Log {
        std::string condition;   ///< The message.
        std::string stackTrace;  ///< The calls that led to it, innermost first.
        LogType type = LogType::Log;
    };

    static constexpr int ERROR_ICON_INDEX = 0;
    static constexpr int WARNING_ICON_INDEX = 1;
    static constexpr int INFO_ICON_INDEX = 2;
    static constexpr int MaxLogs = 500;

    static void Describe(Fields<LogViewer>& fields);

    bool IsOpen() const;
    void Open();
    /// Raises `OnClose` once the window is hidden.
    void Close();
    /// Forgets every message, and removes every row but the template.
    void Clear();
    void ShowStackTrace(int index);
    void OnToggleValueChanged(bool transparent);

    /// Oldest first, at most `MaxLogs`. Rows exist only for the messages that came while the window was open, and only
    /// for the latest `MaxLogs` of those.
    const std::vector<Log>& LogList() const { return _logList; }

    Ref<UI::Canvas> canvas;
    Ref<UI::Toggle> transparentToggle;
    Ref<UI::Image> bg;
    float bgTransparency = 0.5f;  ///< The background's alpha while see-through.
    Ref<UI::UIItem> defaultLog;   ///< The row template: the first child of the rows' parent, inactive.
    Ref<UI::Button> clearButton;
    Ref<UI::Text> stackTraceText;
    Ref<UI::Button> backButton;
    Event<> OnClose;

protected:
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    void TakeArrivals();
    void AddRow(int index);
    void ForgetOldest();
    void ShowStackTraceOfNumber(long number);

    std::vector<Log> _logList;
    long _forgotten = 0;                  ///< Messages dropped from the front of the list since it was last cleared.
    std::optional<LogInbox<Log>> _inbox;  ///< From its start on.
};

}  // namespace Korvel::DebugMenu
