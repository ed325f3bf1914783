#ifndef MAINDIALOG_H
#define MAINDIALOG_H

#include "chargercore.h"
#include "extrasmodule.h"
#include "portfailure.h"
#include "recordingreplay.h"
#include "soundmodule.h"
#include "startoptions.h"
#include "tervox3data.h"

#include <QKeySequence>
#include <QList>
#include <QMainWindow>
#include <QPointer>
#include <QSystemTrayIcon>

#include <limits>

class EkranBalancer;
class EkranData;
class EkranGraph;
class EkranVoltage;
class ChargerPublisher;
class QAction;
class QActionGroup;
class QMenu;
class QMessageBox;

namespace Ui {
class MainForm;
}

// The one window of the monitor: a view over the core that watches the charger. It
// shows each status line on the four tab screens, announces the end of every process
// and every alarm with a box, a sound and a desktop notification, and offers the
// charger's commands, the settings and the recordings in its menu.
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
    const Tervox3Data &record() const { return charger->record(); }
    const QList<int> &sampleHistory() const { return charger->samples(); }
    ChargerCore &chargerCore() { return *charger; }
    bool isLargeWindow() const { return largeWindow; }
    QMessageBox *endOfProcessBox() const;
    // The open Recordings window, or null.
    QWidget *recordingsWindow() const;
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
    const RecordingReplay &recordingReplay() const { return charger->replay(); }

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
    // Opens the Recordings window on files opened from outside (a file manager).
    void showRecordingFiles(const QStringList &paths);

private:
    void createActions();
    static QList<QKeySequence> standardShortcuts(
        QKeySequence::StandardKey key, const QString &fallback);
    void updateLinkActions();
    void createMenu();
    void createScreens();
    void createCellScreens();
    static void keepDesignedWidth(QWidget *screen);
    void connectCharger();
    void startPublishing();
    void stopPublishing();
    // Stay on top and the window's size, as the settings say.
    void applyWindowSettings();
    void scaleScreens();
    void startDemo();
    void playSound(MainDialog::SoundPlayId id);
    void updateScreens();
    void stopSound();
    void showNewProcess();
    void showProcessEnd(ChargerCore::Outcome outcome);
    void showGuardCrossing(const QString &text, bool stopSent);
    void setStatus(const QString &text);
    void recordingsChanged();
    bool connectsAtStart() const;
    void explainPortFailure(const PortFailure &failure);
    void showProblemBox(QPointer<QMessageBox> &open, const QString &name, const QString &title,
        const QString &text, const QString &details);
    void createReplayMenu();
    void onReplay();
    void refuseReplay(const QString &reason);
    void suspendScreensForReplay(const QString &statusBefore);
    void restoreScreensAfterReplay();
    void replayStateChanged();
    void showRecordingFailure(const QString &folder, const QString &reason);
    void showRecordingRecovered();
    void showLinkLost();
    void showLinkBack();
    void setReadOutsStale(bool stale);
    bool playEventSound(const QString &soundName);
    QMessageBox *showAlarm(const QString &title, const QString &text);
    void closeAlarmBoxes();
    void rejectOpenBoxes();
    void notifyIfAway(const QString &title, const QString &text);
    bool confirmQuitWhileWatching();
    QString whatQuittingStops() const;

    Ui::MainForm *form;
    ChargerCore *charger;
    bool demoMode = false;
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
    bool largeWindow = false;
    QPointer<QMessageBox> messageBox;
    SoundModule sounds;
    // The Recordings window and desktop notifications, loaded at their first use.
    ExtrasModule extras;
    // A window of its own, not a child: it may stay open beside the monitor.
    QPointer<QWidget> recordings;

    // What the command line asked of this run; never stored.
    StartOptions start;
    bool shownOnce = false;
    // The user already agreed to end the watch over a running process.
    bool quitConfirmed = false;
    // The window telling why the port did not open; it does not block the monitor.
    QPointer<QMessageBox> portProblemBox;
    // The window telling that the process's lines cannot be written; not blocking.
    QPointer<QMessageBox> recordingProblemBox;
    // While a replay runs, the intake feeds a fresh set of screens; the window's own
    // screens and what it showed wait here until the replay stops.
    struct SavedScreens
    {
        EkranData *ekranData = nullptr;
        EkranGraph *ekranGraph = nullptr;
        EkranBalancer *ekranBalancer = nullptr;
        EkranVoltage *ekranVoltage = nullptr;
        int tabCount = 0;
        int currentTab = 0;
        QString status;
    };
    SavedScreens savedScreens;
    QAction *actionReplay = nullptr;
    QMenu *replayMenu = nullptr;
    QAction *actionReplayPause = nullptr;
    QAction *actionReplayEnd = nullptr;
    QAction *actionReplayStop = nullptr;
    QActionGroup *replaySpeeds = nullptr;

    QPointer<QMessageBox> linkLostBox;
    QList<QPointer<QMessageBox>> guardBoxes;
    // Publishing the charger over MQTT, when the settings ask for it.
    ChargerPublisher *publisher = nullptr;
};

#endif // MAINDIALOG_H
