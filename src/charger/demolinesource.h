#ifndef DEMOLINESOURCE_H
#define DEMOLINESOURCE_H

#include "demolinereader.h"
#include "linesource.h"

class QTimer;

// The demo player: one line of a recording every two seconds, a pause of ten
// seconds after the last line, then the recording again from its start.
class DemoLineSource : public LineSource
{
    Q_OBJECT

public:
    static constexpr int LineIntervalMs = 2000;
    static constexpr int PauseMs = 10000;

    explicit DemoLineSource(QObject *parent = nullptr);

    bool isLive() const override { return false; }
    bool isPlaying() const;

    // From the first line of the file (an embedded recording or a file on disk).
    void start(const QString &fileName);
    // Hands out the next line, or begins the pause after the last one.
    void playNextLine();
    // The end of the pause: the recording again from its start.
    void restartAfterPause();
    // While held (a replay holds the screens) no line comes; the demo goes on where it
    // was, or after its pause, when released.
    void setHeld(bool held);

private:
    QTimer *m_timer;
    DemoLineReader m_recording;
    bool m_held = false;
    bool m_resumeOnRelease = false;
};

#endif // DEMOLINESOURCE_H
