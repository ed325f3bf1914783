/*
 * Turns gaps between a recording's time stamps into waits in ms: delayBefore remembers each stamp
 * and scales the positive gap by the speed, changeSpeed rescales a running wait, and restart
 * forgets the stamp.
 */
#include "replayclock.h"

#include <QtGlobal>

ReplayClock::ReplayClock(double speed)
    : m_speed(qMax(speed, Fastest))
{
}

void ReplayClock::setSpeed(double speed)
{
    m_speed = qMax(speed, Fastest);
}

qint64 ReplayClock::delayBefore(int time)
{
    // At speed 60, stamps 100 then 220 give a gap of 120 s, and 120000 / 60 = 2000 ms.
    const qint64 gapSeconds = m_hasPrevious ? qint64(time) - m_previousTime : 0;
    m_hasPrevious = true;
    m_previousTime = time;
    return gapSeconds > 0 ? wallMs(gapSeconds * 1000) : 0;
}

qint64 ReplayClock::changeSpeed(double speed, qint64 remainingMs)
{
    // Back to recording time at the old speed: 3000 ms left at 2× is 6000 ms of recording, which
    // is 1500 ms at 4×.
    const qint64 recordingMs = qRound64(double(qMax<qint64>(remainingMs, 0)) * m_speed);
    setSpeed(speed);
    return wallMs(recordingMs);
}

void ReplayClock::restart()
{
    m_hasPrevious = false;
    m_previousTime = 0;
}

QString ReplayClock::speedName(double speed)
{
    if (speed <= Fastest)
        return tr("fastest");
    return tr("%1×").arg(speed);
}

qint64 ReplayClock::wallMs(qint64 recordingMs) const
{
    if (m_speed <= Fastest)
        return 0;
    return qRound64(double(recordingMs) / m_speed);
}
