/*
 * Plays a recording as a demo. A timer hands out one line per tick, and playNextLine starts a
 * one-shot pause at the file's end. restartAfterPause then rewinds and resumes. A hold stops the
 * timer and remembers whether to resume it.
 */
#include "demolinesource.h"

#include "logcategories.h"

#include <QTimer>

DemoLineSource::DemoLineSource(QObject *parent)
    : LineSource(parent)
    , m_timer(new QTimer(this))
{
    m_timer->setObjectName(QStringLiteral("demoTimer"));
    connect(m_timer, &QTimer::timeout, this, &DemoLineSource::playNextLine);
}

bool DemoLineSource::isPlaying() const
{
    return m_timer->isActive();
}

void DemoLineSource::start(const QString &fileName)
{
    if (!m_recording.open(fileName))
        qCDebug(lcRecordings) << "nie można otworzyć pliku " << fileName;
    setStatus(tr("Tervox 3 demo mode"));
    // While held, the start is only remembered; the timer begins on release.
    if (m_held)
        m_resumeOnRelease = true;
    else
        m_timer->start(LineIntervalMs);
}

void DemoLineSource::playNextLine()
{
    QString line;
    if (m_recording.readLine(&line)) {
        emit lineReceived(line);
        return;
    }
    setStatus(tr("Not connected."));
    m_timer->stop();
    QTimer::singleShot(PauseMs, this, &DemoLineSource::restartAfterPause);
}

void DemoLineSource::restartAfterPause()
{
    m_recording.restart();
    setStatus(tr("Tervox 3 demo mode"));
    if (m_held)
        m_resumeOnRelease = true;
    else
        m_timer->start(LineIntervalMs);
}

void DemoLineSource::setHeld(bool held)
{
    if (held == m_held)
        return;
    m_held = held;
    if (held) {
        // Remembers whether lines were flowing; a hold during the pause lets restartAfterPause set
        // this flag instead.
        m_resumeOnRelease = m_timer->isActive();
        m_timer->stop();
    } else if (m_resumeOnRelease) {
        m_resumeOnRelease = false;
        m_timer->start(LineIntervalMs);
    }
}
