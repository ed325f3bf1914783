#ifndef REPLAYLINESOURCE_H
#define REPLAYLINESOURCE_H

#include "linesource.h"
#include "recordingreplay.h"

// The replay of a recording as a source of lines, paced by the recording's own time
// stamps; its status names the recording, the speed and whether it is paused or
// has ended.
class ReplayLineSource : public LineSource
{
    Q_OBJECT

public:
    explicit ReplayLineSource(QObject *parent = nullptr);

    bool isLive() const override { return false; }
    RecordingReplay &replay() { return *m_replay; }
    const RecordingReplay &replay() const { return *m_replay; }

private:
    void updateStatus();

    RecordingReplay *m_replay;
};

#endif // REPLAYLINESOURCE_H
