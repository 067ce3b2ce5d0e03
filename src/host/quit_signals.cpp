/*
 * The handler only raises an atomic flag, which `Received` reads; the constructor clears the flag
 * before installing the handler, so that a signal arriving right afterwards isn't wiped out.
 */
#include "host/quit_signals.h"

#include <atomic>
#include <csignal>

namespace Korvel::Host {
namespace {

std::atomic<bool> received;

void NoteSignal(int number) {
    received = true;
    std::signal(number, SIG_DFL);
}

void HandleWith(void (*handler)(int)) {
    for (const int number : {SIGINT, SIGTERM}) std::signal(number, handler);
}

}  // namespace

QuitSignals::QuitSignals() {
    received = false;
    HandleWith(NoteSignal);
}

QuitSignals::~QuitSignals() {
    HandleWith(SIG_DFL);
}

bool QuitSignals::Received() const {
    return received;
}

}  // namespace Korvel::Host
