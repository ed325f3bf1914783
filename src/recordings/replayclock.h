#ifndef REPLAYCLOCK_H
#define REPLAYCLOCK_H

#include <QCoreApplication>
#include <QString>

// Paces the replay of a recording by its own time stamps: the wait before a line is
// the time the charger took between the line before and this one, divided by the
// speed. It only computes; whoever replays holds the timer.
class ReplayClock
{
    Q_DECLARE_TR_FUNCTIONS(ReplayClock)

public:
    // No wait at all: each line as soon as the one before it has been shown.
    static constexpr double Fastest = 0;

    explicit ReplayClock(double speed = 1);

    double speed() const { return m_speed; }
    void setSpeed(double speed);

    // The wait in ms before the line stamped `time` (s), which then becomes the line
    // the next wait is measured from. The first line has no wait, and neither has a
    // line whose time goes back: a new process starts there, and the pause between
    // two processes is not in the recording.
    qint64 delayBefore(int time);

    // Changes the speed while a wait runs: returns what is left of it, `remainingMs`
    // at the old speed, at the new one.
    qint64 changeSpeed(double speed, qint64 remainingMs);

    // The next line is timed as a first line.
    void restart();

    // "60×", or "fastest".
    static QString speedName(double speed);

private:
    qint64 wallMs(qint64 recordingMs) const;

    double m_speed;
    bool m_hasPrevious = false;
    int m_previousTime = 0;
};

#endif // REPLAYCLOCK_H
