#pragma once

namespace Korvel::Host {

/// While it lives, SIGINT and SIGTERM ask for an orderly quit instead of ending the program. The same signal a second
/// time ends it after all, in case it hangs.
class QuitSignals {
public:
    QuitSignals();
    ~QuitSignals();
    QuitSignals(const QuitSignals&) = delete;
    QuitSignals& operator=(const QuitSignals&) = delete;

    bool Received() const;
};

}  // namespace Korvel::Host
