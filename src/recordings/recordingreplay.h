#ifndef RECORDINGREPLAY_H
#define RECORDINGREPLAY_H

#include "replayclock.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFutureWatcher>
#include <QObject>
#include <QString>
#include <QTimer>

#include <atomic>
#include <limits>
#include <memory>

class RecordingReader;

// Hands the lines of a recording out one by one, paced by their own time stamps
// (ReplayClock), with pause, resume, a change of speed, a jump to the end and stop.
// It knows nothing of who takes the lines. The file is read as it is played, one line
// ahead, so a recording of any size costs bounded memory and starts at once.
class RecordingReplay : public QObject
{
    Q_OBJECT

public:
    enum State { Idle, Playing, Paused, Finished };
    Q_ENUM(State)

    explicit RecordingReplay(QObject *parent = nullptr);
    ~RecordingReplay() override;

    // Reads a recording file or an embedded recording name, from line firstLine to
    // lastLine (1-based, as the recordings list gives a process). False, with the
    // reason in errorString(), for a file that cannot be read, is not a regular file
    // (a FIFO or a device would never end) or holds no line there; the replay is then
    // stopped and holds nothing to play. A first line further into the file than
    // LoadScanBytes is looked for in the background, so that a process far into a
    // huge recording never holds up the caller: its replay starts once it is found,
    // and one that is not there ends the replay as Finished with no line played.
    bool load(const QString &nameOrPath, qint64 firstLine = 1,
        qint64 lastLine = std::numeric_limits<qint64>::max());
    static constexpr qint64 LoadScanBytes = 8 * 1024 * 1024;
    // Whether the first line is still being looked for in the background.
    bool isSeeking() const { return m_seeking; }
    QString errorString() const { return m_error; }

    // The recording's name for people: "C04-7" for ":/files/C04-7.acp".
    QString name() const { return m_name; }
    int linesPlayed() const { return m_played; }

    State state() const { return m_state; }
    bool isActive() const { return m_state != Idle; }
    double speed() const { return m_clock.speed(); }

    // From the first line; the first line comes at once, from the event loop.
    void start(double speed);
    void pause();
    void resume();
    void setSpeed(double speed);
    // Hands out every line not yet played, right now.
    void jumpToEnd();
    // Back to Idle; no line is handed out after this.
    void stop();

signals:
    void lineDue(const QString &line);
    void stateChanged(RecordingReplay::State state);

private:
    void seekInBackground(qint64 from, qint64 lineEnds);
    void seekFinished();
    void cancelSeek();
    bool rewindToFirst();
    bool readAhead();
    void playNext();
    void scheduleNext();
    void waitFor(qint64 ms);
    qint64 remainingWait() const;
    void setState(State state);

    // A line that does not parse has no time stamp: it comes with no wait.
    static constexpr int NoTimeStamp = -1;

    QFile m_file;
    std::unique_ptr<RecordingReader> m_reader;
    QString m_path;
    qint64 m_firstLine = 1;
    qint64 m_lastLine = std::numeric_limits<qint64>::max();
    qint64 m_firstOffset = 0; // where the first line starts; -1 when it is not there
    bool m_seeking = false;
    bool m_jumpWhenFound = false; // jumpToEnd() came while seeking
    QFutureWatcher<qint64> m_seek;
    std::shared_ptr<std::atomic<bool>> m_seekStop;
    // The line to play next, read ahead for its time stamp; none at the end.
    bool m_hasNext = false;
    QString m_nextLine;
    int m_nextTime = NoTimeStamp; // s
    int m_played = 0;
    QString m_name;
    QString m_error;
    State m_state = Idle;
    ReplayClock m_clock;
    QTimer m_timer;
    QElapsedTimer m_waitStarted;
    qint64 m_waitMs = 0;
    qint64 m_pausedRemainingMs = 0;
};

#endif // RECORDINGREPLAY_H
