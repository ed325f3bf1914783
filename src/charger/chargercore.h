#ifndef CHARGERCORE_H
#define CHARGERCORE_H

#include "processguard.h"
#include "processrecorder.h"
#include "processsummary.h"
#include "tervox3data.h"

#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <limits>

class DemoLineSource;
class LineSource;
class RecordingReplay;
class ReplayLineSource;
class SerialLineSource;

// Everything that watches one charger, without a widget: its sources of status
// lines (the serial link, the demo player, the replay of a recording), the intake
// that parses each line and finds where processes start and end, the summary and
// sample history of the running process, its guards and its recording. A window,
// or a program without one, shows or publishes what the signals tell.
class ChargerCore : public QObject
{
    Q_OBJECT

public:
    // In the order of the window's end-of-process sounds.
    enum Outcome { Error = 0, Aborted = 1, Completed = 2 };
    Q_ENUM(Outcome)
    enum RecordingPolicy { RecordAsSettingsSay, RecordAlways };

    // How often at most a recording that grows is announced (recordingsChanged).
    static constexpr int RecordingNoticeIntervalMs = 5000;
    // Samples kept: as many as the widest graph window shows, 62 minutes of lines 5 s
    // apart. Older ones are off every graph, and a long process would pile them up.
    static constexpr int SampleHistoryLength = 62 * 12;

    explicit ChargerCore(const QString &recordingsFolder = ProcessRecorder::defaultFolder(),
        QObject *parent = nullptr);
    ~ChargerCore() override;

    SerialLineSource &link() { return *m_link; }
    const SerialLineSource &link() const { return *m_link; }
    DemoLineSource &demo() { return *m_demo; }
    RecordingReplay &replay();
    const RecordingReplay &replay() const;

    const Tervox3Data &record() const { return m_data; }
    // Mean cell voltage (mV) of the lines of the running process with cells, up to
    // the line before the last one handed out by recordUpdated: the newest
    // SampleHistoryLength of them.
    const QList<int> &samples() const { return m_samples; }
    // How many samples of the running process came before the first one kept.
    int firstSampleNumber() const { return m_firstSample; }
    const ProcessSummary &summary() const { return m_summary; }
    const ProcessGuard &guard() const { return m_guard; }
    void setGuardLimits(const ProcessGuard::Limits &limits) { m_guard.setLimits(limits); }

    // A process has started and its end marker has not come yet.
    bool processRunning() const { return !m_newProcess; }
    // A process of the live charger runs under guards, or its lines are being recorded:
    // what quitting now would end.
    bool isGuarding() const;
    bool isRecording() const { return m_recording; }
    // Connected, or reopening a port that hung up.
    bool linkInUse() const;
    QString status() const { return m_status; }
    QString recordingsFolder() const { return m_recorder.folder(); }
    const ProcessRecorder &recorder() const { return m_recorder; }
    void setRecordingPolicy(RecordingPolicy policy) { m_policy = policy; }
    // Names this charger's recordings, so that chargers sharing a folder never share
    // a file, and a process cut by a restart goes on in its own file.
    void setChargerName(const QString &name) { m_recorder.setChargerName(name); }

public slots:
    // One status line without its line end, from whichever source.
    void takeLine(const QString &line);
    bool connectTo(const QString &portName);
    void disconnectLink();
    // Sends the stop command when the link is open; false when it is not.
    bool stop();
    void startDemo(const QString &fileName);
    // Replays a recording into a fresh intake, the charger's own state kept aside until
    // stopReplay. Refused while the link is in use and for a file that cannot be read
    // (replay().errorString() tells why).
    bool startReplay(const QString &fileName, double speed, qint64 firstLine = 1,
        qint64 lastLine = std::numeric_limits<qint64>::max());
    void stopReplay();

signals:
    void recordUpdated(const Tervox3Data &record);
    void processStarted(const Tervox3Data &firstLine);
    void processEnded(ChargerCore::Outcome outcome, const ProcessSummary &summary);
    // Descriptions of the guards one line went above, one a line.
    void guardCrossed(const QString &text, bool stopSent);
    // The same crossings as figures, for those that tell them in a language of their own.
    void guardsCrossed(const QVector<ProcessGuard::Crossing> &crossings, bool stopSent);
    // A line that begins with '#', exactly as the source gave it (without its line end),
    // once everything else it changes (the record, the samples, the summary) is told.
    void statusLineTaken(const QString &line);
    // The live link went silent during a process, and spoke again.
    void linkLost();
    void linkBack();
    void statusChanged(const QString &text);
    // A recording was started, grew or ended: a list of recordings may refresh.
    void recordingsChanged();
    // Lines cannot be written into the recordings folder (reason: the system's); they
    // wait in memory and are written when writing works again.
    void recordingFailed(const QString &folder, const QString &reason);
    void recordingRecovered();

private:
    struct Intake
    {
        Tervox3Data data;
        QList<int> samples;
        int firstSample = 0;
        bool newProcess = true;
        ProcessSummary summary;
    };

    void connectSource(LineSource *source);
    void forwardStatus(LineSource *source, const QString &text);
    void setStatus(const QString &text);
    void startProcess();
    void startRecording();
    void recordLine(const QString &line);
    void announceStatusLine(const QString &line);
    void finishRecording();
    void checkGuards();
    void announceEnd();
    void onSilence();
    void onLinesFlow();
    Intake takeIntake();
    void restoreIntake(const Intake &intake);

    SerialLineSource *m_link;
    DemoLineSource *m_demo;
    ReplayLineSource *m_replay;

    Tervox3Data m_data;
    QList<int> m_samples;
    int m_firstSample = 0;
    bool m_newProcess = true;
    ProcessSummary m_summary;
    Intake m_savedIntake;
    QString m_status;
    bool m_statusChangedDuringReplay = false;

    ProcessGuard m_guard;
    bool m_guarding = false;
    ProcessRecorder m_recorder;
    RecordingPolicy m_policy = RecordAsSettingsSay;
    bool m_recording = false;
    QElapsedTimer m_sinceRecordingNotice;

    bool m_lineSinceConnect = false;
    bool m_linkLost = false;
};

#endif // CHARGERCORE_H
