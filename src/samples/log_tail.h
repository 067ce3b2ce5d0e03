#pragma once

#include <deque>
#include <memory>
#include <mutex>
#include <string>

#include "engine/core/log.h"
#include "engine/scene/behaviour.h"

namespace Korvel::UI {
class Text;
}

namespace Korvel::Samples {

/// Shows the latest lines written to the log in a text, the newest last: a window on what the scene reports. Warnings
/// show yellow and errors red; the lines keep their own rich-text tags.
class LogTail final : public Behaviour {
public:
    static void Describe(Fields<LogTail>& fields);

    /// The lines shown, oldest first, without their colouring.
    std::deque<std::string> Lines() const;

    Ref<UI::Text> text;
    int lineCount = 12;

protected:
    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    /// What any thread has logged, waiting for the next frame; the listener shares it.
    struct Inbox {
        mutable std::mutex mutex;
        std::deque<LogEntry> entries;
        bool changed = false;
    };

    std::shared_ptr<Inbox> _inbox = std::make_shared<Inbox>();
    Log::Subscription _subscription;
};

}  // namespace Korvel::Samples
