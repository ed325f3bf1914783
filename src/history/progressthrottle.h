#ifndef PROGRESSTHROTTLE_H
#define PROGRESSTHROTTLE_H

#include <QtGlobal>

// Lets through at most one progress report per interval, and always the first and the
// last: a scan of thousands of files would otherwise have the window repaint its
// progress bar for every file, far more often than anybody can see.
class ProgressThrottle
{
public:
    static constexpr qint64 DefaultIntervalMs = 100; // ten reports a second

    explicit ProgressThrottle(qint64 intervalMs = DefaultIntervalMs);

    // Whether the report of `done` of `total` at nowMs (ms of a steady clock) is let
    // through; a report with done == total always is.
    bool admits(int done, int total, qint64 nowMs);

private:
    qint64 m_intervalMs;
    qint64 m_lastMs = 0;
    bool m_reported = false;
};

#endif // PROGRESSTHROTTLE_H
