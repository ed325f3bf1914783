/*
 * Turns SIGTERM and SIGINT into the received() Qt signal. The constructor creates a non-blocking
 * pipe, watches its read end with a QSocketNotifier and installs handle() for both signals.
 * handle() writes the signal number as one byte, and readPipe() drains the pipe in the event loop,
 * emitting received() for each byte. The pipe is static because a signal handler can reach no
 * object.
 */
#include "terminationsignals.h"

#include <QSocketNotifier>

#include <csignal>
#include <fcntl.h>
#include <unistd.h>

int TerminationSignals::s_pipe[2] = {-1, -1};

TerminationSignals::TerminationSignals(QObject *parent)
    : QObject(parent)
{
    // O_NONBLOCK lets the handler's write fail instead of blocking on a full pipe, and lets
    // readPipe's loop end when the pipe is empty. If the pipe fails, no handler is installed and
    // the signals keep their default action.
    if (::pipe2(s_pipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        qWarning("Cannot watch for SIGTERM and SIGINT: %s", strerror(errno));
        return;
    }
    m_notifier = new QSocketNotifier(s_pipe[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &TerminationSignals::readPipe);
    struct sigaction action = {};
    action.sa_handler = &TerminationSignals::handle;
    sigemptyset(&action.sa_mask);
    // SA_RESTART resumes system calls the signal interrupts instead of failing them with EINTR.
    action.sa_flags = SA_RESTART;
    for (const int signalNumber : {SIGTERM, SIGINT})
        sigaction(signalNumber, &action, nullptr);
}

TerminationSignals::~TerminationSignals()
{
    // Nothing was installed if the pipe could not be made.
    if (s_pipe[0] < 0)
        return;
    struct sigaction action = {};
    action.sa_handler = SIG_DFL;
    // The default actions are restored before the pipe is closed, so no signal arriving later
    // writes to a closed descriptor.
    for (const int signalNumber : {SIGTERM, SIGINT})
        sigaction(signalNumber, &action, nullptr);
    ::close(s_pipe[0]);
    ::close(s_pipe[1]);
    s_pipe[0] = s_pipe[1] = -1;
}

// Async-signal-safe: one write() of one byte.
void TerminationSignals::handle(int signalNumber)
{
    const char byte = char(signalNumber);
    // write() may change errno under the interrupted code, so it is restored afterwards.
    const int savedErrno = errno;
    [[maybe_unused]] const ssize_t written = ::write(s_pipe[1], &byte, 1);
    errno = savedErrno;
}

void TerminationSignals::readPipe()
{
    char byte = 0;
    // Reads until no byte is left, so signals that arrived together are each emitted in turn.
    while (::read(s_pipe[0], &byte, 1) == 1)
        emit received(int(byte));
}
