/*
 * Replays a recording file line by line through a single-shot timer paced by ReplayClock, keeping
 * one line read ahead with its time stamp. load() passes the lines before the range: up to
 * LoadScanBytes at once, and the rest in a QtConcurrent task. While that task runs, m_seeking
 * holds back start() and jumpToEnd(), and seekFinished() carries out whatever they asked for.
 */
#include "recordingreplay.h"

#include "readfailure.h"
#include "recordingreader.h"
#include "regularfile.h"
#include "tervox3data.h"

#include <QFile>
#include <QFileInfo>
#include <QtConcurrent>

RecordingReplay::RecordingReplay(QObject *parent)
    : QObject(parent)
{
    // Each line restarts the timer with its own delay in waitFor().
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &RecordingReplay::playNext);
    connect(&m_seek, &QFutureWatcher<qint64>::finished, this, &RecordingReplay::seekFinished);
}

RecordingReplay::~RecordingReplay()
{
    // Only sets the background task's stop flag. The task holds its own copies of the path and
    // flag.
    cancelSeek();
}

bool RecordingReplay::load(const QString &nameOrPath, qint64 firstLine, qint64 lastLine)
{
    const QString path = RecordingReader::resolve(nameOrPath);
    // Stops the timer and any seek first, so nothing uses the old reader once it is reset.
    stop();
    m_reader.reset();
    QString error;
    if (!RegularFile::open(m_file, path, &error)) {
        m_error = tr("Cannot open %1: %2").arg(nameOrPath, ReadFailure::text(error));
        return false;
    }
    m_reader = std::make_unique<RecordingReader>(&m_file);
    m_path = path;
    // A firstLine below 1 becomes 1, so no line ends are skipped.
    m_firstLine = qMax<qint64>(firstLine, 1);
    m_lastLine = lastLine;
    // The lines before the range are passed by their line ends alone, the first few
    // megabytes here and the rest in the background.
    const RecordingReader::Skip skip
        = RecordingReader::skipLines(&m_file, m_firstLine - 1, LoadScanBytes);
    // Three outcomes: all lines were passed within LoadScanBytes; the file ended first, and the
    // rewind below then finds no line; or the rest is left to the background. For example, with
    // 200 000 of 999 999 line ends passed, the task passes the other 799 999 from skip.offset.
    if (skip.linesLeft > 0 && !skip.ended)
        seekInBackground(skip.offset, skip.linesLeft);
    m_firstOffset = skip.offset;
    // While seeking, load succeeds unchecked. A range that is not there shows up later as
    // Finished.
    if (!m_seeking && !rewindToFirst()) {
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
    m_clock.restart();
    m_clock.setSpeed(speed);
    setState(Playing);
    // Else the first line comes once it is found.
    if (m_seeking)
        return;
    // Restarts from the first line even after Finished, and resets linesPlayed().
    rewindToFirst();
    if (m_hasNext)
        scheduleNext();
    else
        setState(Finished);
}

void RecordingReplay::seekInBackground(qint64 from, qint64 lineEnds)
{
    m_seeking = true;
    m_jumpWhenFound = false;
    // A fresh flag for each seek, so cancelling an earlier one stops only that task.
    m_seekStop = std::make_shared<std::atomic<bool>>(false);
    // The task reads a file of its own and holds its own stop flag, so it may outlive
    // this replay; the application waits for it when it goes.
    const std::shared_ptr<std::atomic<bool>> stop = m_seekStop;
    const QString path = m_path;
    m_seek.setFuture(QtConcurrent::run([path, from, lineEnds, stop] {
        QFile file;
        if (!RegularFile::open(file, path) || !file.seek(from))
            return qint64(-1);
        const RecordingReader::Skip skip
            = RecordingReader::skipLines(&file, lineEnds, -1, stop.get());
        // -1 when the file cannot be opened or positioned, or when the input ended or the stop
        // flag was set before all line ends were passed.
        return skip.linesLeft == 0 ? skip.offset : qint64(-1);
    }));
}

void RecordingReplay::seekFinished()
{
    // A seek cancelled by stop() or load() leaves m_seeking false, so its result is ignored.
    if (!m_seeking)
        return;
    m_seeking = false;
    m_firstOffset = m_seek.result();
    // An offset of -1 fails here. A Playing or Paused replay then ends Finished with no line
    // played, while an Idle one stays Idle.
    if (!rewindToFirst()) {
        if (m_state == Playing || m_state == Paused)
            setState(Finished);
        return;
    }
    if (m_state == Paused) {
        // Resume then plays the first line with no wait.
        m_pausedRemainingMs = 0;
    } else if (m_state == Playing) {
        if (m_jumpWhenFound)
            jumpToEnd();
        else
            scheduleNext();
    }
}

void RecordingReplay::cancelSeek()
{
    if (m_seekStop)
        *m_seekStop = true;
    m_seeking = false;
}

// Back to the first line of the range and read it ahead; false when it has none.
bool RecordingReplay::rewindToFirst()
{
    m_played = 0;
    m_hasNext = false;
    if (!m_reader || m_firstOffset < 0 || !m_reader->rewind(m_firstOffset, m_firstLine - 1))
        return false;
    return readAhead();
}

bool RecordingReplay::readAhead()
{
    m_hasNext = false;
    // A line past m_lastLine ends the play. A line that does not parse is still played, with
    // NoTimeStamp and so without a wait.
    while (m_reader->readLine() && m_reader->lineNumber() <= m_lastLine) {
        if (m_reader->line().isEmpty() || m_reader->lineNumber() < m_firstLine)
            continue;
        m_nextLine = m_reader->text();
        Tervox3Data data;
        m_nextTime = data.parse(m_reader->line()) ? data.time : NoTimeStamp;
        m_hasNext = true;
        break;
    }
    return m_hasNext;
}

void RecordingReplay::pause()
{
    if (m_state != Playing)
        return;
    // Read before the timer stops, since remainingWait() gives 0 for a stopped timer.
    m_pausedRemainingMs = remainingWait();
    m_timer.stop();
    setState(Paused);
}

void RecordingReplay::resume()
{
    if (m_state != Paused)
        return;
    setState(Playing);
    // Waits only for what was left of the interrupted wait.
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
    // A paused replay turns Playing, and seekFinished() makes the jump once the first line is
    // found.
    if (m_seeking) {
        setState(Playing);
        m_jumpWhenFound = true;
        return;
    }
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
    cancelSeek();
    setState(Idle);
}

void RecordingReplay::playNext()
{
    if (m_state != Playing || !m_hasNext)
        return;
    // Copied because readAhead() overwrites m_nextLine. The next line is read before the emit, so
    // a taker that acts inside lineDue() sees m_hasNext up to date.
    const QString line = m_nextLine;
    ++m_played;
    readAhead();
    emit lineDue(line);
    // A taker may have paused or stopped the replay inside lineDue(). Then nothing more is
    // scheduled.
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
    // A negative delay becomes 0. QTimer takes an int, so a wait beyond 2^31-1 ms (about 24.8
    // days) is capped there.
    m_waitMs = qMax<qint64>(ms, 0);
    m_waitStarted.start();
    m_timer.start(int(qMin<qint64>(m_waitMs, std::numeric_limits<int>::max())));
}

qint64 RecordingReplay::remainingWait() const
{
    if (!m_timer.isActive())
        return 0;
    // Never negative, even once the wait is overdue.
    return qMax<qint64>(m_waitMs - m_waitStarted.elapsed(), 0);
}

void RecordingReplay::setState(State state)
{
    // An unchanged state emits nothing, which is why setSpeed() emits by itself.
    if (m_state == state)
        return;
    m_state = state;
    emit stateChanged(state);
}
