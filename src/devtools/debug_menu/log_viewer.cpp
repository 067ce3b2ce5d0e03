#include "devtools/debug_menu/log_viewer.h"

#include <array>
#include <cstdlib>

#include <cxxabi.h>
#include <execinfo.h>

#include "engine/core/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/toggle.h"
#include "frame/menus/ui_item.h"

namespace Korvel::DebugMenu {
namespace {

LogType TypeOf(LogLevel level) {
    switch (level) {
        case LogLevel::Error: return LogType::Error;
        case LogLevel::Warning: return LogType::Warning;
        case LogLevel::Information: break;
    }
    return LogType::Log;
}

int IconOf(LogType type) {
    switch (type) {
        case LogType::Error:
        case LogType::Exception: return LogViewer::ERROR_ICON_INDEX;
        case LogType::Warning: return LogViewer::WARNING_ICON_INDEX;
        case LogType::Assert:
        case LogType::Log: break;
    }
    return LogViewer::INFO_ICON_INDEX;
}

/// "binary(mangled+0x1d) [0x5f]" becomes "binary(readable+0x1d) [0x5f]".
std::string Demangled(std::string frame) {
    const std::size_t open = frame.find('('), plus = frame.find('+', open);
    if (open == std::string::npos || plus == std::string::npos || plus == open + 1) return frame;
    int status = 0;
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(frame.substr(open + 1, plus - open - 1).c_str(), nullptr, nullptr, &status), std::free);
    if (status == 0 && readable) frame.replace(open + 1, plus - open - 1, readable.get());
    return frame;
}

/// The calls that led here, one a line and innermost first, without this one.
std::string CurrentStackTrace() {
    std::array<void*, 48> addresses{};
    const int count = backtrace(addresses.data(), static_cast<int>(addresses.size()));
    const std::unique_ptr<char*, decltype(&std::free)> frames(backtrace_symbols(addresses.data(), count), std::free);
    std::string trace;
    for (int i = 1; frames && i < count; ++i) trace += Demangled(frames.get()[i]) + '\n';
    return trace;
}

/// The local time of day as "HH:MM".
std::string ShortTime() {
    const std::int64_t secondsOfDay = Time::LocalTicks() / Time::TicksPerSecond % 86'400;
    return fmt::format("{:02}:{:02}", secondsOfDay / 3600, secondsOfDay / 60 % 60);
}

}  // namespace

void LogViewer::Describe(Fields<LogViewer>& fields) {
    fields.Add("canvas", &LogViewer::canvas)
        .Add("transparentToggle", &LogViewer::transparentToggle)
        .Add("bg", &LogViewer::bg)
        .Add("bgTransparency", &LogViewer::bgTransparency)
        .Add("defaultLog", &LogViewer::defaultLog)
        .Add("clearButton", &LogViewer::clearButton)
        .Add("stackTraceText", &LogViewer::stackTraceText)
        .Add("backButton", &LogViewer::backButton);
}

bool LogViewer::IsOpen() const {
    return canvas && canvas->Enabled();
}

void LogViewer::Open() {
    canvas->SetEnabled(true);
}

void LogViewer::Close() {
    canvas->SetEnabled(false);
    OnClose();
}

void LogViewer::Clear() {
    _logList.clear();
    _forgotten = 0;
    if (stackTraceText) stackTraceText->SetText("");
    const Transform& rows = *defaultLog->GetTransform().Parent();
    for (int i = 1; i < rows.ChildCount(); ++i) Destroy(rows.GetChild(i).GetSceneObject());
}

void LogViewer::ShowStackTrace(int index) {
    if (index >= 0 && index < std::ssize(_logList)) stackTraceText->SetText(_logList[index].stackTrace);
}

void LogViewer::OnToggleValueChanged(bool transparent) {
    bg->color.a = transparent ? bgTransparency : 1;
}

void LogViewer::OnStart() {
    // The stack trace is taken on the thread that wrote the message, while its calls are still there.
    _inbox.emplace(MaxLogs, [](const LogEntry& entry) {
        return Log{entry.message, CurrentStackTrace(), TypeOf(entry.level)};
    });
    if (transparentToggle) transparentToggle->onValueChanged += Bind(this, &LogViewer::OnToggleValueChanged);
    clearButton->onClick.Clear();
    clearButton->onClick += Bind(this, &LogViewer::Clear);
    Clear();
    backButton->onClick.Clear();
    backButton->onClick += Bind(this, &LogViewer::Close);
}

void LogViewer::OnFrame() {
    TakeArrivals();
}

void LogViewer::OnDestroy() {
    _inbox.reset();
}

void LogViewer::TakeArrivals() {
    if (!_inbox) return;
    for (Log& log : _inbox->Take()) {
        _logList.push_back(std::move(log));
        if (IsOpen()) AddRow(static_cast<int>(_logList.size()) - 1);
    }
    ForgetOldest();
}

void LogViewer::ForgetOldest() {
    if (const auto excess = std::ssize(_logList) - MaxLogs; excess > 0) {
        _logList.erase(_logList.begin(), _logList.begin() + excess);
        _forgotten += excess;
    }
    const Transform& rows = *defaultLog->GetTransform().Parent();
    for (int extra = rows.ChildCount() - 1 - MaxLogs; extra > 0; --extra) {
        Destroy(rows.GetChild(extra).GetSceneObject());
    }
}

/// A row keeps the number of its message among all since the last clearing, which stays true as older ones go.
void LogViewer::ShowStackTraceOfNumber(long number) {
    ShowStackTrace(static_cast<int>(number - _forgotten));
}

void LogViewer::AddRow(int index) {
    const Ref<UI::UIItem> row =
        Instantiate(defaultLog, {.parent = defaultLog->GetTransform().Parent(), .active = true});
    const Log& log = _logList[index];
    row->SetText(0, "[" + ShortTime() + "] " + log.condition);
    if (!row->buttons.empty() && row->buttons[0].button) {
        const long number = _forgotten + index;
        row->buttons[0].button->onClick += Bind(this, [this, number] { ShowStackTraceOfNumber(number); });
    }
    const int shown = IconOf(log.type);
    for (const int icon : {ERROR_ICON_INDEX, WARNING_ICON_INDEX, INFO_ICON_INDEX}) {
        if (const Ref<UI::Image> image = row->TryGetImage(icon)) image->GetSceneObject().SetActive(icon == shown);
    }
}

}  // namespace Korvel::DebugMenu
