#include "workerthreads.h"

#include <QCoreApplication>
#include <QPointer>
#include <QThread>
#include <QVector>

#include <algorithm>
#include <utility>

namespace {

struct Kept
{
    QPointer<QThread> thread;
    QPointer<QObject> job;
};

// Touched from the application's thread only.
QVector<Kept> &kept()
{
    static QVector<Kept> threads;
    return threads;
}

// Qt runs each post routine once, when the application object is destroyed; a later
// application object needs it added again.
bool joinIsRegistered = false;

void forgetEnded()
{
    QVector<Kept> &threads = kept();
    threads.erase(std::remove_if(threads.begin(), threads.end(),
                      [](const Kept &each) { return each.thread.isNull(); }),
        threads.end());
}

} // namespace

void WorkerThreads::keep(QThread *thread, QObject *job)
{
    Q_ASSERT(QCoreApplication::instance());
    if (!joinIsRegistered) {
        qAddPostRoutine(&WorkerThreads::joinAll);
        joinIsRegistered = true;
    }
    forgetEnded();
    kept().append({thread, job});
}

void WorkerThreads::joinAll()
{
    joinIsRegistered = false;
    const QVector<Kept> threads = std::exchange(kept(), {});
    for (const Kept &each : threads) {
        if (!each.thread)
            continue;
        // Its job has ended or was asked to stop: it ends at its next line or lock wait.
        each.thread->wait();
        // Their deleteLater() will never be delivered now; deleting them also takes
        // that request away.
        delete each.job;
        delete each.thread;
    }
}
