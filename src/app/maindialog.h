#ifndef MAINDIALOG_H
#define MAINDIALOG_H

#include "demolinereader.h"
#include "linesplitter.h"
#include "processguard.h"
#include "processrecorder.h"
#include "processsummary.h"
#include "recordingreplay.h"
#include "soundmodule.h"
#include "startoptions.h"
#include "tervox3data.h"

#include <QList>
#include <QMainWindow>
#include <QPointer>
#include <QSerialPort>
#include <QStringList>
#include <QSystemTrayIcon>

#include <limits>

class DesktopNotifier;
class EkranBalancer;
class EkranData;
class EkranGraph;
class EkranVoltage;
class QAction;
class RecordingsWindow;
class QActionGroup;
class QMenu;
class QMessageBox;
class QTimer;

namespace Ui {
class MainForm;
}

// The one window of the monitor. It owns the charger link, the demo player, the
// record that every status line is parsed into, the sample history of the graph
// and the four tab screens, and it announces the end of every process.
class MainDialog : public QMainWindow
{
    Q_OBJECT

public:
    enum SoundPlayId { SoundError = 0, SoundAborted = 1, SoundEnd = 2 };
    Q_ENUM(SoundPlayId)

    explicit MainDialog(QWidget *parent = nullptr);
    // A run with the command line's port, connection and demo recording.
    explicit MainDialog(const StartOptions &startOptions, QWidget *parent = nullptr);
    ~MainDialog() override;

    // Read-only views for the screens' owner and for tests.
    const Tervox3Data &record() const { return data; }
    const QList<int> &sampleHistory() const { return probki; }
    QMessageBox *endOfProcessBox() const;
    RecordingsWindow *recordingsWindow() const;
    // The open boxes of alarms during a process: link lost, then guard limits.
    QList<QMessageBox *> alarmBoxes() const;

    // Replays a recording file through the window's own intake, as if the charger
    // sent it, at `speed` (ReplayClock). Refused, with a message box, while the charger
    // is connected, and for a file that cannot be read. Returns whether it started.
    // Only lines firstLine to lastLine (1-based) when given: one process of a file.
    bool startReplay(const QString &fileName, double speed, qint64 firstLine = 1,
        qint64 lastLine = std::numeric_limits<qint64>::max());
    // Ends a replay and gives the window back the state it had before it.
    void stopReplay();
    const RecordingReplay &recordingReplay() const { return *replay; }

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private slots:
    void demoTimer5sTick();
    void demoTimer20sTick();
    void lostTimerTick();
    void onSettings();
    void onGuards();
    void onOnecell();
    void onConnect();
    void onDisconnect();
    void parseData(QString linia);
    void onDataReceived();
    void onPlayUserMP3();
    void onAbout();
    void onStop();

public slots:
    void iconActivated(QSystemTrayIcon::ActivationReason reason);
    void desktopResized(int screen);
    void exit_app();
    // Opens the window of past processes, or raises it when it is open.
    void showRecordings();

private:
    void createActions();
    void createMenu();
    void createScreens();
    void startDemo();
    void playSound(MainDialog::SoundPlayId id);
    void endOfProcessBoxClosed();
    void updateScreens();
    void stopSound();
    void startNewProcess();
    void recordLine(const QString &line);
    void finishRecording();
    void applyPortSettings();
    void onSerialError(QSerialPort::SerialPortError error);
    void reopenPort();
    void setStatus(const QString &text);
    void recordingsChanged();
    bool connectsAtStart() const;
    void explainPortFailure();
    void createReplayMenu();
    void onReplay();
    void refuseReplay(const QString &reason);
    void suspendIntakeForReplay();
    void restoreIntakeAfterReplay();
    void replayStateChanged();
    void showReplayStatus();
    bool linkInUse() const;
    void linkSpokeAgain();
    void showLinkLost();
    void setReadOutsStale(bool stale);
    void checkGuards();
    bool playEventSound(const QString &soundName);
    QMessageBox *showAlarm(const QString &title, const QString &text);
    void closeAlarmBoxes();
    void notifyIfAway(const QString &title, const QString &text);

    Ui::MainForm *form;
    QTimer *demoTimer;
    QTimer *lostTimer;
    // The demo recording, read line by line as the replay goes.
    DemoLineReader demoRecording;
    bool demoMode = false;
    Tervox3Data data;
    QList<int> probki;
    bool newProcess = true;
    EkranData *ekranData = nullptr;
    EkranGraph *ekranGraph = nullptr;
    EkranBalancer *ekranBalancer = nullptr;
    EkranVoltage *ekranVoltage = nullptr;
    QAction *actionSettings = nullptr;
    QAction *actionRecordings = nullptr;
    QAction *actionGuards = nullptr;
    QAction *actionQuit = nullptr;
    QAction *actionOneCell = nullptr;
    QAction *actionConnect = nullptr;
    QAction *actionDisconnect = nullptr;
    QAction *actionAbout = nullptr;
    QAction *actionStop = nullptr;
    bool jednaCela = false;
    QSerialPort *serial;
    QString portName;
    LineSplitter rxBuffer;
    int lostCount = 0;
    QPointer<QMessageBox> messageBox;
    SoundModule sounds;
    // A window of its own, not a child: it may stay open beside the monitor.
    QPointer<RecordingsWindow> recordings;

    // A link the user connected and has not disconnected: after a hang-up of the
    // device the port is reopened every reopenIntervalMs until the user disconnects.
    bool linkWanted = false;
    QTimer *reopenTimer;
    // Recording of live processes and the summary shown when a process ends.
    ProcessRecorder recorder;
    bool recordingProcess = false;
    ProcessSummary summary;

    // What the command line asked of this run; never stored.
    StartOptions start;
    bool shownOnce = false;
    // The window telling why the port did not open; it does not block the monitor.
    QPointer<QMessageBox> portProblemBox;
    // Replay of a recording. While it runs, the intake feeds a fresh set of screens;
    // what the window showed before waits in savedIntake until the replay stops.
    struct SavedIntake
    {
        Tervox3Data data;
        QList<int> probki;
        bool newProcess = true;
        ProcessSummary summary;
        EkranData *ekranData = nullptr;
        EkranGraph *ekranGraph = nullptr;
        EkranBalancer *ekranBalancer = nullptr;
        EkranVoltage *ekranVoltage = nullptr;
        int tabCount = 0;
        int currentTab = 0;
        QString status;
        bool demoRunning = false;
    };
    RecordingReplay *replay;
    SavedIntake savedIntake;
    QAction *actionReplay = nullptr;
    QMenu *replayMenu = nullptr;
    QAction *actionReplayPause = nullptr;
    QAction *actionReplayEnd = nullptr;
    QAction *actionReplayStop = nullptr;
    QActionGroup *replaySpeeds = nullptr;

    // Watchfulness over a live process: its guards, the alarm boxes, and whether a
    // line came since the link was connected (only then can read-outs go stale).
    ProcessGuard guard;
    bool guardingProcess = false;
    bool lineSinceConnect = false;
    QPointer<QMessageBox> linkLostBox;
    QList<QPointer<QMessageBox>> guardBoxes;
    DesktopNotifier *notifier = nullptr;
};

#endif // MAINDIALOG_H
