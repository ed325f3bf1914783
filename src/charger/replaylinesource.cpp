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
    if (!m_replay->isActive())
        return;
    QString text = tr("Replay ") + m_replay->name() + QLatin1Char(' ')
        + ReplayClock::speedName(m_replay->speed());
    if (m_replay->state() == RecordingReplay::Paused)
        text += tr(", paused");
    else if (m_replay->state() == RecordingReplay::Finished)
        text += tr(", ended");
    setStatus(text);
}
