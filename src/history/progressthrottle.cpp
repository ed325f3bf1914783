/*
 * Remembers when it last let a report through and refuses others within the interval, except
 * finished ones.
 */
#include "progressthrottle.h"

ProgressThrottle::ProgressThrottle(qint64 intervalMs)
    : m_intervalMs(intervalMs)
{
}

bool ProgressThrottle::admits(int done, int total, qint64 nowMs)
{
    if (done < total && m_reported && nowMs - m_lastMs < m_intervalMs)
        return false;
    m_reported = true;
    m_lastMs = nowMs;
    return true;
}
