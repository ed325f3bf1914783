#include "recordingreplay.h"

#include "readfailure.h"
#include "recordingreader.h"
#include "regularfile.h"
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

RecordingReplay::~RecordingReplay() = default;

bool RecordingReplay::load(const QString &nameOrPath, qint64 firstLine, qint64 lastLine)
{
    const QString path = RecordingReader::resolve(nameOrPath);
    stop();
    m_reader.reset();
    QString error;
    if (!RegularFile::open(m_file, path, &error)) {
        m_error = tr("Cannot open %1: %2").arg(nameOrPath, ReadFailure::text(error));
        return false;
    }
    m_reader = std::make_unique<RecordingReader>(&m_file);
    m_firstLine = firstLine;
    m_lastLine = lastLine;
    if (!rewindToFirst()) {
        m_error = m_reader->hasError()
            ? tr("Cannot read %1: %2").arg(nameOrPath, m_reader->errorString())
            : tr("%1 holds no status line.").arg(nameOrPath);
        m_reader.reset();
        m_file.close();
        return false;
    }
    m_name = QFileInfo(path).completeBaseName();
    m_error.clear();
    return true;
}

void RecordingReplay::start(double speed)
{
    m_timer.stop();
    rewindToFirst();
    m_clock.restart();
    m_clock.setSpeed(speed);
    setState(Playing);
    if (m_hasNext)
        scheduleNext();
    else
        setState(Finished);
}

// Back to the first line of the range and read it ahead; false when it has none.
bool RecordingReplay::rewindToFirst()
{
    m_played = 0;
    m_hasNext = false;
    if (!m_reader || !m_reader->rewind())
        return false;
    return readAhead();
}

bool RecordingReplay::readAhead()
{
    m_hasNext = false;
    while (m_reader->readLine() && m_reader->lineNumber() <= m_lastLine) {
        if (m_reader->line().isEmpty() || m_reader->lineNumber() < m_firstLine)
            continue;
        m_nextLine = m_reader->text();
        Tervox3Data data;
        m_nextTime = data.parse(m_nextLine) ? data.time : NoTimeStamp;
        m_hasNext = true;
        break;
    }
    return m_hasNext;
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
    while (m_hasNext && isActive()) {
        const QString line = m_nextLine;
        ++m_played;
        readAhead();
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
    if (m_state != Playing || !m_hasNext)
        return;
    const QString line = m_nextLine;
    ++m_played;
    readAhead();
    emit lineDue(line);
    if (m_state != Playing)
        return;
    if (!m_hasNext)
        setState(Finished);
    else
        scheduleNext();
}

void RecordingReplay::scheduleNext()
{
    waitFor(m_nextTime == NoTimeStamp ? 0 : m_clock.delayBefore(m_nextTime));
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
