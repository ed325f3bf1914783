/*
 * Keeps the latest text so that status() returns it after the signal.
 */
#include "linesource.h"

void LineSource::setStatus(const QString &text)
{
    m_status = text;
    emit statusChanged(text);
}
