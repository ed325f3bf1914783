#include "letgothreads.h"

#include <QCoreApplication>
#include <QPointer>
#include <QThread>
#include <QVector>

#include <algorithm>
#include <utility>

namespace {

struct LetGo
{
    QPointer<QThread> thread;
    QPointer<QObject> job;
};

// Touched from the application's thread only.
QVector<LetGo> &letGo()
{
    static QVector<LetGo> threads;
    return threads;
}

// Qt runs each post routine once, when the application object is destroyed; a later
// application object needs it added again.
bool joinIsRegistered = false;

void forgetEnded()
{
    QVector<LetGo> &threads = letGo();
    threads.erase(std::remove_if(threads.begin(), threads.end(),
                      [](const LetGo &each) { return each.thread.isNull(); }),
        threads.end());
}

} // namespace

void LetGoThreads::adopt(QThread *thread, QObject *job)
{
    Q_ASSERT(QCoreApplication::instance());
    if (!joinIsRegistered) {
        qAddPostRoutine(&LetGoThreads::joinAll);
        joinIsRegistered = true;
    }
    forgetEnded();
    letGo().append({thread, job});
}

int LetGoThreads::count()
{
    forgetEnded();
    return letGo().size();
}

void LetGoThreads::joinAll()
{
    joinIsRegistered = false;
    const QVector<LetGo> threads = std::exchange(letGo(), {});
    for (const LetGo &each : threads) {
        if (!each.thread)
            continue;
        // Its stop was asked for long ago: it ends at its next line or lock wait.
        each.thread->wait();
        // Their deleteLater() will never be delivered now; deleting them also takes
        // that request away.
        delete each.job;
        delete each.thread;
    }
}
