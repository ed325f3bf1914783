/*
 * Wraps a RecordingReplay, passing its due lines on as received lines and rewriting the status
 * whenever the replay's state changes.
 */
#include "replaylinesource.h"

#include "replayclock.h"

ReplayLineSource::ReplayLineSource(QObject *parent)
    : LineSource(parent)
    , m_replay(new RecordingReplay(this))
{
    connect(m_replay, &RecordingReplay::lineDue, this, &LineSource::lineReceived);
    connect(m_replay, &RecordingReplay::stateChanged, this, &ReplayLineSource::updateStatus);
}

void ReplayLineSource::updateStatus()
{
    // An inactive replay leaves the last status untouched.
    if (!m_replay->isActive())
        return;
    const QString name = m_replay->name();
    const QString speed = ReplayClock::speedName(m_replay->speed());
    if (m_replay->state() == RecordingReplay::Paused)
        setStatus(tr("Replay %1 %2, paused").arg(name, speed));
    else if (m_replay->state() == RecordingReplay::Finished)
        setStatus(tr("Replay %1 %2, ended").arg(name, speed));
    else
        setStatus(tr("Replay %1 %2").arg(name, speed));
}
