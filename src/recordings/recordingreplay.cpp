#include "recordingreplay.h"

#include "recordingreader.h"
#include "tervox3data.h"

#include <QFile>
#include <QFileInfo>

RecordingReplay::RecordingReplay(QObject *parent)
    : QObject(parent)
{
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &RecordingReplay::playNext);
}

bool RecordingReplay::load(const QString &nameOrPath, qint64 firstLine, qint64 lastLine)
{
    QFile file(RecordingReader::resolve(nameOrPath));
    if (!file.open(QIODevice::ReadOnly)) {
        m_error = tr("Cannot open %1: %2").arg(nameOrPath, file.errorString());
        return false;
    }
    QStringList lines;
    QVector<int> times;
    RecordingReader reader(&file);
    Tervox3Data data;
    while (reader.readLine() && reader.lineNumber() <= lastLine) {
        if (reader.line().isEmpty() || reader.lineNumber() < firstLine)
            continue;
        lines << reader.text();
        times << (data.parse(lines.last()) ? data.time : NoTimeStamp);
    }
    if (reader.hasError()) {
        m_error = tr("Cannot read %1: %2").arg(nameOrPath, reader.errorString());
        return false;
    }
    if (lines.isEmpty()) {
        m_error = tr("%1 holds no status line.").arg(nameOrPath);
        return false;
    }
    stop();
    m_lines = lines;
    m_times = times;
    m_name = QFileInfo(file.fileName()).completeBaseName();
    m_error.clear();
    return true;
}

void RecordingReplay::start(double speed)
{
    m_timer.stop();
    m_next = 0;
    m_clock.restart();
    m_clock.setSpeed(speed);
    setState(Playing);
    scheduleNext();
}

void RecordingReplay::pause()
{
    if (m_state != Playing)
        return;
    m_pausedRemainingMs = remainingWait();
    m_timer.stop();
    setState(Paused);
}

void RecordingReplay::resume()
{
    if (m_state != Paused)
        return;
    setState(Playing);
    waitFor(m_pausedRemainingMs);
}

void RecordingReplay::setSpeed(double speed)
{
    if (m_state == Playing) {
        waitFor(m_clock.changeSpeed(speed, remainingWait()));
    } else if (m_state == Paused) {
        m_pausedRemainingMs = m_clock.changeSpeed(speed, m_pausedRemainingMs);
    } else {
        m_clock.setSpeed(speed);
    }
    // The speed is part of the state the user sees.
    emit stateChanged(m_state);
}

void RecordingReplay::jumpToEnd()
{
    if (m_state != Playing && m_state != Paused)
        return;
    m_timer.stop();
    // A taker may stop the replay from inside lineDue().
    while (m_next < m_lines.size() && isActive()) {
        const QString line = m_lines.at(m_next++);
        emit lineDue(line);
    }
    if (isActive())
        setState(Finished);
}

void RecordingReplay::stop()
{
    m_timer.stop();
    setState(Idle);
}

void RecordingReplay::playNext()
{
    if (m_state != Playing || m_next >= m_lines.size())
        return;
    const QString line = m_lines.at(m_next++);
    emit lineDue(line);
    if (m_state != Playing)
        return;
    if (m_next >= m_lines.size())
        setState(Finished);
    else
        scheduleNext();
}

void RecordingReplay::scheduleNext()
{
    const int time = m_times.at(m_next);
    waitFor(time == NoTimeStamp ? 0 : m_clock.delayBefore(time));
}

void RecordingReplay::waitFor(qint64 ms)
{
    m_waitMs = qMax<qint64>(ms, 0);
    m_waitStarted.start();
    m_timer.start(int(qMin<qint64>(m_waitMs, std::numeric_limits<int>::max())));
}

qint64 RecordingReplay::remainingWait() const
{
    if (!m_timer.isActive())
        return 0;
    return qMax<qint64>(m_waitMs - m_waitStarted.elapsed(), 0);
}

void RecordingReplay::setState(State state)
{
    if (m_state == state)
        return;
    m_state = state;
    emit stateChanged(state);
}
