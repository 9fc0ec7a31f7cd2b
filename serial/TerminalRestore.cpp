#include "TerminalRestore.h"

#include <array>
#include <atomic>
#include <csignal>
#include <sys/ioctl.h>

namespace {

constexpr int kNone = -1;
constexpr int kEndingSignals[] = {SIGINT, SIGTERM, SIGHUP};

// A slot is published by its descriptor: the handler reads the settings only of a slot whose
// descriptor it sees, and they are written before it is set. The lines of a fleet download are
// opened on threads of their own at once: a thread claims a slot before it writes the settings.
struct KeptTerminal {
    std::atomic<bool> claimed{false};
    std::atomic<int> fd{kNone};
    termios before{};
};

// As many as the port list offers.
std::array<KeptTerminal, 64> g_terminals;

static_assert(std::atomic<int>::is_always_lock_free, "the signal handler reads the descriptors");

// Only what is safe in a signal handler: tcsetattr, ioctl, raise.
void RestoreAndEnd(int signal)
{
    for (KeptTerminal& terminal : g_terminals) {
        const int fd = terminal.fd.load(std::memory_order_acquire);
        if (fd == kNone)
            continue;
        tcsetattr(fd, TCSANOW, &terminal.before);
        ioctl(fd, TIOCNXCL);
    }
    // The handler was reset on entry and the signal is held until it returns; then it ends the
    // program as it would have without the handler.
    raise(signal);
}

}  // namespace

void RestoreTerminalsOnEndingSignals()
{
    struct sigaction action {};
    action.sa_handler = RestoreAndEnd;
    action.sa_flags = SA_RESETHAND;
    sigemptyset(&action.sa_mask);
    for (const int signal : kEndingSignals) {
        struct sigaction current {};
        if (sigaction(signal, nullptr, &current) == 0 && current.sa_handler != SIG_IGN)
            sigaction(signal, &action, nullptr);
    }
}

void KeepTerminalToRestore(int fd, const termios& before)
{
    for (KeptTerminal& terminal : g_terminals) {
        if (terminal.claimed.exchange(true, std::memory_order_acquire))
            continue;
        terminal.before = before;
        terminal.fd.store(fd, std::memory_order_release);
        return;
    }
}

void ForgetTerminalToRestore(int fd)
{
    for (KeptTerminal& terminal : g_terminals) {
        if (terminal.fd.load(std::memory_order_relaxed) != fd)
            continue;
        terminal.fd.store(kNone, std::memory_order_release);
        terminal.claimed.store(false, std::memory_order_release);
    }
}
