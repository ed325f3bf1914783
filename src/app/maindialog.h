#ifndef MAINDIALOG_H
#define MAINDIALOG_H

#include "linesplitter.h"
#include "processrecorder.h"
#include "processsummary.h"
#include "tervox3data.h"

#include <QList>
#include <QMainWindow>
#include <QPointer>
#include <QSerialPort>
#include <QStringList>
#include <QSystemTrayIcon>

class EkranBalancer;
class EkranData;
class EkranGraph;
class EkranVoltage;
class QAction;
class RecordingsWindow;
class QMessageBox;
class QSound;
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
    ~MainDialog() override;

    // Read-only views for the screens' owner and for tests.
    const Tervox3Data &record() const { return data; }
    const QList<int> &sampleHistory() const { return probki; }
    QMessageBox *endOfProcessBox() const;
    RecordingsWindow *recordingsWindow() const;

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private slots:
    void demoTimer5sTick();
    void demoTimer20sTick();
    void lostTimerTick();
    void onSettings();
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
    void applyPortSettings();
    void onSerialError(QSerialPort::SerialPortError error);
    void reopenPort();
    void setStatus(const QString &text);
    void recordingsChanged();

    Ui::MainForm *form;
    QTimer *demoTimer;
    QTimer *lostTimer;
    int demoIndex = 0;
    QStringList demoLines;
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
    QPointer<QSound> sound;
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
};

#endif // MAINDIALOG_H
