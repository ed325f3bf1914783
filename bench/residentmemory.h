#ifndef RESIDENTMEMORY_H
#define RESIDENTMEMORY_H

// Resident memory as the kernel counts it for a process, from /proc, for benchmarks
// that print what a step held at its peak.

#include <QByteArray>
#include <QFile>
#include <QString>

namespace ResidentMemory {

// A field of /proc/PROCESS/status ("VmRSS:", "VmHWM:") in kB; 0 when it cannot be read.
// PROCESS is a process id or "self".
inline qint64 kilobytes(const QString &process, const char *field)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(process));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(int(qstrlen(field))).trimmed().split(' ').first().toLongLong();
    }
    return 0;
}

// Starts a new peak: the kernel sets this process's high-water mark back to its
// current size.
inline void resetPeak()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

inline double peakMegabytes()
{
    return kilobytes(QStringLiteral("self"), "VmHWM:") / 1024.0;
}

} // namespace ResidentMemory

#endif // RESIDENTMEMORY_H
