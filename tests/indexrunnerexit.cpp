// Starts an index scan, stops it while its worker still waits for the index (the test
// that runs this program holds a write lock on it), then lets the application object
// go. By then the worker must have ended: a thread still running past that point runs
// into a database driver and an event loop that are being torn down. Prints how many
// threads the program still has once the application object is gone, and exits with
// 1 when that is more than its own.
// Arguments: FOLDER DATABASE.

#include "indexrunner.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QThread>

#include <cstdio>

namespace {

int threadCount()
{
    return int(QDir(QStringLiteral("/proc/self/task"))
                   .entryList(QDir::Dirs | QDir::NoDotAndDotDot)
                   .size());
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: index-runner-exit FOLDER DATABASE\n");
        return 2;
    }
    {
        QCoreApplication app(argc, argv);
        IndexRunner runner(QString::fromLocal8Bit(argv[2]));
        runner.start(QString::fromLocal8Bit(argv[1]));
        // Let the worker reach the index and wait for its lock.
        QThread::msleep(100);
        runner.stop();
    }
    // A thread that has just ended may linger in the system for a moment; one that is
    // still waiting for the lock stays for its whole busy timeout.
    QElapsedTimer waited;
    waited.start();
    int threads = threadCount();
    while (threads > 1 && waited.elapsed() < 500) {
        QThread::msleep(10);
        threads = threadCount();
    }
    std::printf("threads after the application: %d\n", threads);
    return threads == 1 ? 0 : 1;
}
