#include "crash_trace.h"

#include <csignal>
#include <execinfo.h>
#include <initializer_list>
#include <unistd.h>

namespace {

void writeTrace(int signalNumber)
{
    // Only async-signal-safe calls here: write(2) and backtrace_symbols_fd.
    constexpr char heading[] = "\n*** crashed; the stack:\n";
    [[maybe_unused]] const auto written = ::write(STDERR_FILENO, heading, sizeof heading - 1);
    void *frames[64];
    const int count = ::backtrace(frames, 64);
    ::backtrace_symbols_fd(frames, count, STDERR_FILENO);
    // The default action then ends the process as the signal would have.
    std::signal(signalNumber, SIG_DFL);
    std::raise(signalNumber);
}

} // namespace

void installCrashTrace()
{
#if defined(__SANITIZE_ADDRESS__)
    return; // the sanitizer's own report says more
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    return;
#endif
#endif
    // backtrace() loads its unwinder on first use, which is not safe inside
    // the handler.
    void *warm[1];
    ::backtrace(warm, 1);
    struct sigaction action = {};
    action.sa_handler = writeTrace;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESETHAND;
    for (const int signalNumber : {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL})
        sigaction(signalNumber, &action, nullptr);
}
