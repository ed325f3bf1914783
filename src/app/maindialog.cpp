#include "maindialog.h"

#include "afterfirstpaint.h"
#include "demorecordings.h"
#include "desktopnotifier.h"
#include "dialogabout.h"
#include "dialogguards.h"
#include "dialogsettings.h"
#include "ekranbalancer.h"
#include "ekrandata.h"
#include "ekrangraph.h"
#include "ekranvoltage.h"
#include "guardsettings.h"
#include "portfailure.h"
#include "processrecorder.h"
#include "processstart.h"
#include "recordingindex.h"
#include "recordingswindow.h"
#include "replayclock.h"
#include "settingskeys.h"
#include "soundfile.h"
#include "soundplayer.h"
#include "stalelook.h"
#include "ui_mainform.h"

#include <QActionGroup>
#include <QCloseEvent>
#include <QDebug>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QSerialPort>
#include <QSettings>
#include <QTabBar>
#include <QTimer>

namespace {

constexpr int demoLineIntervalMs = 2000;
constexpr int demoPauseMs = 10000;
constexpr int watchdogTickMs = 1000;
constexpr int watchdogSilentTicks = 15; // seconds of silence before the link is reported lost
constexpr int reopenIntervalMs = 2000;
constexpr int userSoundDelayMs = 3500;
constexpr int stopWriteWaitMs = 500;

// The speeds a replay offers, in the order of its menu; the one it starts with.
constexpr double replaySpeedChoices[] = {1, 10, 60, ReplayClock::Fastest};
constexpr double defaultReplaySpeed = 60;

struct EndOfProcess
{
    const char *iconPath;
    const char *text;
    const char *title;
    const char *soundName;
};

// Indexed by MainDialog::SoundPlayId.
const EndOfProcess endsOfProcess[] = {
    {":/icons/error.png", QT_TRANSLATE_NOOP("MainDialog", "Error in process !"),
        QT_TRANSLATE_NOOP("MainDialog", "Error"), "error"},
    {":/icons/cancel.png", QT_TRANSLATE_NOOP("MainDialog", "Process aborted by user."),
        QT_TRANSLATE_NOOP("MainDialog", "Aborted"), "aborted"},
    {":/icons/finish.png", QT_TRANSLATE_NOOP("MainDialog", "Process completed."),
        QT_TRANSLATE_NOOP("MainDialog", "End"), "end"},
};

// A box of the kind that announces the end of a process: it stays on top, needs no
// nested event loop, and deletes itself when it closes.
QMessageBox *newStayOnTopBox(const QString &iconPath, const QString &title, const QString &text)
{
    auto *box = new QMessageBox;
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setIconPixmap(QPixmap(iconPath));
    box->setText(text);
    box->setWindowTitle(title);
    box->setStandardButtons(QMessageBox::Close);
    // Modality first: QMessageBox resets its window flags when the modality is set.
    box->setWindowModality(Qt::ApplicationModal);
    box->setWindowFlags(box->windowFlags() | Qt::WindowStaysOnTopHint);
    return box;
}

} // namespace

MainDialog::MainDialog(QWidget *parent)
    : MainDialog(StartOptions(), parent)
{
}

MainDialog::MainDialog(const StartOptions &startOptions, QWidget *parent)
    : QMainWindow(parent,
        Qt::Window | Qt::WindowSystemMenuHint | Qt::MSWindowsFixedSizeDialogHint
            | Qt::WindowStaysOnTopHint)
    , form(new Ui::MainForm)
    , demoTimer(new QTimer(this))
    , lostTimer(new QTimer(this))
    , serial(new QSerialPort(this))
    , sounds(QCoreApplication::applicationDirPath())
    , reopenTimer(new QTimer(this))
    , start(startOptions)
    , replay(new RecordingReplay(this))
{
    auto *central = new QWidget(this);
    form->setupUi(central);
    setCentralWidget(central);

    demoMode = !start.demoRecording.isEmpty()
        || QSettings().value(SettingsKeys::demoMode, SettingsKeys::demoModeDefault).toBool();
    setWindowTitle(QStringLiteral("Tervox 3 Monitor"));

    connect(serial, &QSerialPort::readyRead, this, &MainDialog::onDataReceived);
    connect(serial, &QSerialPort::errorOccurred, this, &MainDialog::onSerialError);

    createActions();
    createMenu();
    createReplayMenu();

    if (QScreen *screen = QGuiApplication::primaryScreen())
        connect(screen, &QScreen::availableGeometryChanged, this, [this] { desktopResized(0); });

    demoTimer->setObjectName(QStringLiteral("demoTimer"));
    connect(demoTimer, &QTimer::timeout, this, &MainDialog::demoTimer5sTick);
    lostTimer->setObjectName(QStringLiteral("lostTimer"));
    connect(lostTimer, &QTimer::timeout, this, &MainDialog::lostTimerTick);
    reopenTimer->setObjectName(QStringLiteral("reopenTimer"));
    reopenTimer->setInterval(reopenIntervalMs);
    connect(reopenTimer, &QTimer::timeout, this, &MainDialog::reopenPort);

    createScreens();

    connect(replay, &RecordingReplay::lineDue, this, &MainDialog::parseData);
    connect(replay, &RecordingReplay::stateChanged, this, &MainDialog::replayStateChanged);

    if (demoMode)
        startDemo();
    ekranData->updateData(data);
}

MainDialog::~MainDialog()
{
    stopSound();
    if (!demoMode)
        onDisconnect();
    delete messageBox;
    closeAlarmBoxes();
    delete recordings;
    delete form;
}

QMessageBox *MainDialog::endOfProcessBox() const
{
    return messageBox;
}

RecordingsWindow *MainDialog::recordingsWindow() const
{
    return recordings;
}

QList<QMessageBox *> MainDialog::alarmBoxes() const
{
    // A closed box deletes itself a little later; it is no longer open now.
    QList<QMessageBox *> open;
    if (linkLostBox && linkLostBox->isVisible())
        open << linkLostBox;
    for (const QPointer<QMessageBox> &box : guardBoxes) {
        if (box && box->isVisible())
            open << box;
    }
    return open;
}

void MainDialog::createActions()
{
    actionSettings = new QAction(tr("Settings"), this);
    actionGuards = new QAction(tr("Guards"), this);
    actionRecordings = new QAction(tr("Recordings"), this);
    actionQuit = new QAction(tr("Quit"), this);
    actionOneCell = new QAction(tr("One Cell"), this);
    actionOneCell->setCheckable(true);
    actionConnect = new QAction(tr("Connect"), this);
    actionDisconnect = new QAction(tr("Disconnect"), this);
    actionAbout = new QAction(tr("About"), this);
    actionStop = new QAction(tr("Stop"), this);
    actionReplay = new QAction(tr("Replay…"), this);
    actionReplay->setObjectName(QStringLiteral("actionReplay"));

    connect(actionSettings, &QAction::triggered, this, &MainDialog::onSettings);
    connect(actionRecordings, &QAction::triggered, this, &MainDialog::showRecordings);
    connect(actionGuards, &QAction::triggered, this, &MainDialog::onGuards);
    connect(actionOneCell, &QAction::triggered, this, &MainDialog::onOnecell);
    if (!demoMode) {
        connect(actionConnect, &QAction::triggered, this, &MainDialog::onConnect);
        connect(actionDisconnect, &QAction::triggered, this, &MainDialog::onDisconnect);
    }
    connect(actionQuit, &QAction::triggered, this, &MainDialog::exit_app);
    connect(actionAbout, &QAction::triggered, this, &MainDialog::onAbout);
    connect(actionStop, &QAction::triggered, this, &MainDialog::onStop);
    connect(actionReplay, &QAction::triggered, this, &MainDialog::onReplay);
}

void MainDialog::createMenu()
{
    menuBar()->addAction(actionQuit);
    auto *menu = new QMenu(QStringLiteral("Menu"), this);
    if (!demoMode)
        menu->addActions({actionConnect, actionDisconnect, actionStop});
    menu->addActions(
        {actionOneCell, actionSettings, actionRecordings, actionGuards, actionReplay, actionAbout});
    menuBar()->addMenu(menu);
}

void MainDialog::createScreens()
{
    QTabWidget *tabs = form->mainTabWidget;
    tabs->hide();
    ekranData = new EkranData(tabs);
    ekranGraph = new EkranGraph(tabs);
    ekranBalancer = new EkranBalancer(tabs);
    ekranVoltage = new EkranVoltage(tabs);
    tabs->addTab(ekranData, tr("Data"));
    tabs->addTab(ekranGraph, tr("Graph"));
    tabs->addTab(ekranBalancer, tr("Balancer"));
    tabs->addTab(ekranVoltage, tr("Voltage"));
    // The window keeps its designed 240-pixel width: with a platform font wider
    // than the one the style sheet was made for, a read-out is squeezed a little
    // instead of pushing the window wider.
    for (int i = 0; i < tabs->count(); ++i) {
        QWidget *screen = tabs->widget(i);
        screen->setSizePolicy(QSizePolicy::Ignored, screen->sizePolicy().verticalPolicy());
    }
    // Balancer and Voltage come and go with the per-cell data of each process.
    tabs->removeTab(3);
    tabs->removeTab(2);
    tabs->setCurrentIndex(0);
    // Narrower tabs than the style's default, so all four fit the 240-pixel window
    // with common desktop fonts instead of hiding behind scroll buttons.
    tabs->tabBar()->setStyleSheet(QStringLiteral(
        "QTabBar::tab { padding: 3px 6px; margin-right: 1px; border: 1px solid #9a9a9a;"
        " border-bottom: none; border-top-left-radius: 3px; border-top-right-radius: 3px;"
        " background: #d6d6d6; }"
        "QTabBar::tab:selected { background: #ffffff; }"));
    tabs->show();
}

// The label shows as much of the text as fits its width; the whole text, such as a
// long device path, is in its tooltip.
void MainDialog::setStatus(const QString &text)
{
    form->statusLabel->setText(text);
    form->statusLabel->setToolTip(text);
}

void MainDialog::closeEvent(QCloseEvent *event)
{
    stopReplay();
    demoTimer->stop();
    // The box has no parent: left open, it would keep the program running
    // without its window.
    if (messageBox)
        messageBox->reject();
    closeAlarmBoxes();
    event->accept();
}

void MainDialog::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (shownOnce)
        return;
    shownOnce = true;
    // Queued, so the window is on the screen before a slow or failing open.
    if (connectsAtStart())
        QTimer::singleShot(0, this, &MainDialog::onConnect);
}

bool MainDialog::connectsAtStart() const
{
    if (demoMode)
        return false;
    return start.connect
        || QSettings()
               .value(SettingsKeys::connectAtStart, SettingsKeys::connectAtStartDefault)
               .toBool();
}

void MainDialog::onOnecell()
{
    jednaCela = !jednaCela;
    ekranData->setJednaCela(jednaCela);
    ekranGraph->setJednaCela(jednaCela);
    actionOneCell->setChecked(jednaCela);
}

void MainDialog::exit_app()
{
    const auto answer
        = QMessageBox::question(this, tr("Exit"), tr("Do you want to leave the application ?"),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    if (answer == QMessageBox::Yes)
        close();
}

void MainDialog::iconActivated(QSystemTrayIcon::ActivationReason reason)
{
    if (reason == QSystemTrayIcon::DoubleClick || reason == QSystemTrayIcon::Trigger) {
        activateWindow();
        showMaximized();
    }
}

void MainDialog::desktopResized(int screen)
{
    // The window keeps its fixed size whatever the work area does.
    Q_UNUSED(screen)
}

void MainDialog::onSettings()
{
    DialogSettings dialog(this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    ekranGraph->reloadTimeWindow();
    if (demoMode
        && QSettings().value(SettingsKeys::demoMode, SettingsKeys::demoModeDefault).toBool()) {
        // The demo starts afresh on the window's own screens.
        stopReplay();
        startDemo();
    }
}

void MainDialog::onGuards()
{
    DialogGuards dialog(this);
    dialog.selectChemistry(data.cellType);
    if (dialog.exec() == QDialog::Accepted)
        guard.setLimits(dialog.limits());
}

void MainDialog::showRecordings()
{
    if (!recordings) {
        recordings = new RecordingsWindow(recorder.folder(), RecordingIndex::defaultPath());
        recordings->setAttribute(Qt::WA_DeleteOnClose);
        connect(recordings, &RecordingsWindow::replayRequested, this,
            [this](const QString &path, qint64 firstLine, qint64 lastLine) {
                if (startReplay(path, defaultReplaySpeed, firstLine, lastLine)) {
                    raise();
                    activateWindow();
                }
            });
    }
    recordings->show();
    recordings->raise();
    recordings->activateWindow();
}

void MainDialog::recordingsChanged()
{
    if (recordings)
        recordings->refresh();
}

void MainDialog::onAbout()
{
    DialogAbout dialog(nullptr);
    dialog.setWindowFlags(dialog.windowFlags() | Qt::WindowStaysOnTopHint);
    dialog.exec();
}

// --- Status intake -------------------------------------------------------------

void MainDialog::parseData(QString linia)
{
    const ProcessStart::Previous previous = ProcessStart::previousOf(data);
    if (!data.parse(linia)) {
        recordLine(linia);
        return;
    }

    const ProcessStart::Decision decision = ProcessStart::decide(newProcess, previous, data);
    if (decision == ProcessStart::LostEnd) {
        newProcess = true;
        qDebug("zgubiona byla");
    }
    if (decision != ProcessStart::Continues)
        startNewProcess();
    recordLine(linia);
    summary.addLine(data);
    if (guardingProcess)
        checkGuards();
    // What comes after the end marker, noise or not, belongs to no finished process.
    if (ProcessStart::hasEndMarker(data))
        finishRecording();

    updateScreens();

    // newProcess is set before the notification, so the next line starts afresh.
    if (data.flag3 == 'S') {
        newProcess = true;
        playSound(SoundError);
    }
    if (data.flag3 == 'M') {
        newProcess = true;
        playSound(SoundAborted);
    }
    if (data.flag3 == 'E') {
        newProcess = true;
        playSound(SoundEnd);
    }

    // After the screens: the graph shows the history up to the previous line.
    if (data.cellCount > 0)
        probki.append(data.voltage / data.cellCount);
}

void MainDialog::startNewProcess()
{
    newProcess = false;
    probki.clear();
    stopSound();

    QTabWidget *tabs = form->mainTabWidget;
    if (data.flag5 == 'B' && tabs->count() == 2) {
        tabs->addTab(ekranBalancer, tr("Balancer"));
        tabs->addTab(ekranVoltage, tr("Voltage"));
    } else if (data.flag5 != 'B' && tabs->count() == 4) {
        tabs->removeTab(3);
        tabs->removeTab(2);
    }
    tabs->setCurrentIndex(0);

    if (messageBox)
        messageBox->reject();
    for (const QPointer<QMessageBox> &box : qAsConst(guardBoxes)) {
        if (box)
            box->reject();
    }
    guardBoxes.clear();

    summary.reset();
    guardingProcess = linkWanted && !replay->isActive();
    guard.setLimits(GuardSettings::load(QSettings()));
    guard.startProcess();
    // A replayed recording is never recorded again.
    recordingProcess = linkWanted && !replay->isActive()
        && QSettings()
               .value(SettingsKeys::recordProcesses, SettingsKeys::recordProcessesDefault)
               .toBool();
    if (recordingProcess)
        recorder.startProcess(data);
    else
        recorder.finish();
}

// A status line begins with '#'; the noise of a radio link begins with anything and
// is left out, so a recording keeps what could be the charger's lines.
void MainDialog::recordLine(const QString &line)
{
    if (!recordingProcess || !line.startsWith(QLatin1Char('#')))
        return;
    recorder.appendLine(line);
    // The recordings window lists the process with its ending as soon as it ends.
    if (ProcessStart::hasEndMarker(data))
        recordingsChanged();
}

void MainDialog::finishRecording()
{
    recordingProcess = false;
    recorder.finish();
    recordingsChanged();
}

void MainDialog::updateScreens()
{
    ekranData->updateData(data);
    ekranGraph->updateData(data, &probki);
    if (data.flag5 == 'B') {
        ekranBalancer->updateData(data);
        ekranVoltage->updateData(data);
    }
}

// --- Serial link ---------------------------------------------------------------

void MainDialog::onConnect()
{
    if (serial->isOpen() || replay->isActive())
        return;
    reopenTimer->stop();
    portName = start.port.isEmpty()
        ? QSettings().value(SettingsKeys::btPort, SettingsKeys::btPortLinkDefault).toString()
        : start.port;
    serial->setPortName(portName);
    rxBuffer.clear();
    lostCount = 0;
    lineSinceConnect = false;
    linkWanted = serial->open(QIODevice::ReadWrite);
    if (linkWanted) {
        applyPortSettings();
        setStatus(tr("Connected to ") + portName);
        lostTimer->start(watchdogTickMs);
    } else {
        // An explicit failed connect also ends the watch kept over a hung-up port.
        lostTimer->stop();
        lostCount = 0;
        setStatus(tr("Cannot open port ") + portName);
        explainPortFailure();
    }
}

void MainDialog::explainPortFailure()
{
    const PortFailure failure = PortFailure::inspect(*serial, portName);
    qWarning().noquote() << "Cannot open port" << portName << "-" << failure.systemReason;
    // One window per failed Connect: an older one still open is replaced.
    if (portProblemBox)
        portProblemBox->close();
    auto *box = new QMessageBox(QMessageBox::Warning, tr("Cannot open port"),
        tr("Cannot open port ") + portName, QMessageBox::Close, this);
    box->setObjectName(QStringLiteral("portProblemBox"));
    box->setInformativeText(failure.explanation());
    box->setTextInteractionFlags(Qt::TextSelectableByMouse);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setModal(false);
    portProblemBox = box;
    box->show();
}

void MainDialog::applyPortSettings()
{
    serial->setReadBufferSize(1024);
    serial->setBaudRate(QSerialPort::Baud19200, QSerialPort::AllDirections);
    serial->setParity(QSerialPort::NoParity);
    serial->setDataBits(QSerialPort::Data8);
    serial->setFlowControl(QSerialPort::NoFlowControl);
    serial->setDataTerminalReady(true);
    serial->setRequestToSend(true);
    // Characters with parity or framing errors are taken as they come: that is the
    // port's default data error policy, whose setter Qt 5.15 deprecates.
}

void MainDialog::onDisconnect()
{
    lostTimer->stop();
    lostCount = 0;
    reopenTimer->stop();
    // While the link is being reopened after a hang-up the user still sees it as connected.
    const bool wasConnected = serial->isOpen() || linkWanted;
    linkWanted = false;
    finishRecording();
    // Silence the user asked for is no alarm.
    if (linkLostBox)
        linkLostBox->reject();
    if (wasConnected) {
        if (serial->isOpen())
            serial->close();
        setStatus(tr("Disconnect from ") + portName);
    } else {
        setStatus(tr("Port ") + portName + tr(" is closed."));
    }
}

// A device that hangs up (radio link lost, adapter pulled) leaves the port open but
// failing on every read; closing it stops the error storm, and the same port is
// tried again until it answers or the user disconnects. The watchdog keeps
// counting, so the status label tells the user as for any silence.
void MainDialog::onSerialError(QSerialPort::SerialPortError error)
{
    // Settings a device does not support (DTR on a pseudo-terminal) are no hang-up.
    const bool deviceFailed = error == QSerialPort::ResourceError || error == QSerialPort::ReadError
        || error == QSerialPort::WriteError;
    if (!deviceFailed || !serial->isOpen())
        return;
    serial->close();
    rxBuffer.clear();
    if (linkWanted)
        reopenTimer->start();
}

void MainDialog::reopenPort()
{
    if (serial->isOpen() || !linkWanted) {
        reopenTimer->stop();
        return;
    }
    serial->clearError();
    if (serial->open(QIODevice::ReadWrite)) {
        applyPortSettings();
        reopenTimer->stop();
    }
}

void MainDialog::onDataReceived()
{
    qDebug() << "onDataReceived" << serial->bytesAvailable();
    if (lostCount >= watchdogSilentTicks)
        setStatus(tr("Reconnected to ") + portName);
    lostCount = 0;
    const QStringList lines = rxBuffer.feed(serial->readAll());
    if (!lines.isEmpty())
        linkSpokeAgain();
    for (const QString &line : lines)
        parseData(line);
}

void MainDialog::linkSpokeAgain()
{
    lineSinceConnect = true;
    setReadOutsStale(false);
    if (linkLostBox)
        linkLostBox->reject();
}

void MainDialog::lostTimerTick()
{
    ++lostCount;
    if (lostCount != watchdogSilentTicks)
        return;
    setStatus(tr("Lost connection to the BT."));
    if (lineSinceConnect)
        setReadOutsStale(true);
    // After an end marker the charger has nothing to say: only a running process
    // that goes silent needs the user.
    if (linkWanted && guardingProcess && !newProcess)
        showLinkLost();
}

void MainDialog::showLinkLost()
{
    const QString text = tr("No data from the charger for 15 s during the process.")
        + QLatin1Char('\n') + tr("Port: %1").arg(portName);
    linkLostBox = showAlarm(tr("Link lost"), text);
}

void MainDialog::setReadOutsStale(bool stale)
{
    const QList<QWidget *> screens {ekranData, ekranGraph, ekranBalancer, ekranVoltage};
    for (QWidget *screen : screens)
        StaleLook::apply(screen, stale);
}

// Each guard alarms once per process; those set to stop send the stop command once
// for the line, as Menu → Stop does, while the process still runs.
void MainDialog::checkGuards()
{
    const QVector<ProcessGuard::Crossing> crossings = guard.check(data);
    if (crossings.isEmpty())
        return;
    QStringList texts;
    for (const ProcessGuard::Crossing &crossing : crossings) {
        const QString description = ProcessGuard::describe(crossing);
        summary.addGuardCrossing(description, crossing.time);
        texts << description;
    }
    if (ProcessGuard::asksToStop(crossings) && !ProcessStart::hasEndMarker(data)) {
        onStop();
        texts << tr("The stop command was sent to the charger.");
    }
    guardBoxes << showAlarm(tr("Guard limit"), texts.join(QLatin1Char('\n')));
}

void MainDialog::onStop()
{
    if (!serial->isOpen())
        return;
    serial->write("#STOP\r\n");
    serial->flush();
    serial->waitForBytesWritten(stopWriteWaitMs);
}

// --- Demo playback -------------------------------------------------------------

void MainDialog::startDemo()
{
    const QString fileName = start.demoRecording.isEmpty()
        ? DemoRecordings::fileFor(
            QSettings().value(SettingsKeys::testData, SettingsKeys::testDataDefault).toString())
        : start.demoRecording;
    if (!demoRecording.open(fileName))
        qDebug() << "nie można otworzyć pliku " << fileName;
    newProcess = true;
    probki.clear();
    setStatus(tr("Tervox 3 demo mode"));
    demoTimer->start(demoLineIntervalMs);
}

void MainDialog::demoTimer5sTick()
{
    QString line;
    if (demoRecording.readLine(&line)) {
        parseData(line);
        return;
    }
    setStatus(tr("Not connected."));
    demoTimer->stop();
    QTimer::singleShot(demoPauseMs, this, &MainDialog::demoTimer20sTick);
}

void MainDialog::demoTimer20sTick()
{
    demoRecording.restart();
    // A replay holds the screens: the demo goes on when it stops.
    if (replay->isActive()) {
        savedIntake.demoRunning = true;
        savedIntake.status = tr("Tervox 3 demo mode");
        return;
    }
    demoTimer->start(demoLineIntervalMs);
    setStatus(tr("Tervox 3 demo mode"));
}

// --- End-of-process notification -----------------------------------------------

// The box is shown without a nested event loop: a charger that keeps sending end
// markers then replaces the box line by line instead of stacking one modal loop
// per line. Each box deletes itself when it closes.
void MainDialog::playSound(MainDialog::SoundPlayId id)
{
    const EndOfProcess &end = endsOfProcess[id];
    notifyIfAway(tr(end.title), tr(end.text));
    activateWindow();
    raise();

    auto *box = newStayOnTopBox(QLatin1String(end.iconPath), tr(end.title), tr(end.text));
    messageBox = box;
    if (!summary.isEmpty())
        box->setInformativeText(summary.text());

    connect(box, &QMessageBox::finished, this, [this, box] {
        // The box deletes itself later; it stops being the open box right now.
        if (messageBox == box)
            messageBox.clear();
        endOfProcessBoxClosed();
    });
    box->show();
    box->activateWindow();
    // The first sound loads the sound module and asks the system for its audio
    // outputs, which can take a tenth of a second: the box is on the screen first.
    const QString soundName = QLatin1String(end.soundName);
    new AfterFirstPaint(box, [this, box, soundName] {
        if (messageBox == box && playEventSound(soundName)
            && QSettings().value(SettingsKeys::userWave, SettingsKeys::userWaveDefault).toBool())
            QTimer::singleShot(userSoundDelayMs, this, &MainDialog::onPlayUserMP3);
    });
}

// False when the machine has no audio output (or the sound module is missing).
bool MainDialog::playEventSound(const QString &soundName)
{
    SoundPlayer *player = sounds.player();
    if (!player || !player->outputExists())
        return false;
    const QString path = SoundFile::eventSoundPath(QCoreApplication::applicationDirPath(),
        SoundFile::dataFolders(), soundName, QLocale::system().country());
    qDebug().noquote() << "Playing" << path;
    player->play(path);
    return true;
}

// An alarm while a process runs: the box and the error sound of a failed process,
// with the warning picture.
QMessageBox *MainDialog::showAlarm(const QString &title, const QString &text)
{
    notifyIfAway(title, text);
    activateWindow();
    raise();
    QMessageBox *box = newStayOnTopBox(QStringLiteral(":/icons/warning.png"), title, text);
    connect(box, &QMessageBox::finished, this, &MainDialog::stopSound);
    box->show();
    box->activateWindow();
    // As for the end of a process: the box first, then its sound.
    new AfterFirstPaint(
        box, [this] { playEventSound(QLatin1String(endsOfProcess[SoundError].soundName)); });
    return box;
}

void MainDialog::closeAlarmBoxes()
{
    delete linkLostBox;
    for (const QPointer<QMessageBox> &box : qAsConst(guardBoxes))
        delete box;
    guardBoxes.clear();
}

// A user looking at another window learns of the event from the desktop too. A
// window never shown (a benchmark, a test) has nobody to call.
void MainDialog::notifyIfAway(const QString &title, const QString &text)
{
    if (!isVisible() || isActiveWindow())
        return;
    // The session bus is looked up at the first notification, not at start-up.
    if (!notifier)
        notifier = new DesktopNotifier(QDBusConnection::sessionBus(), this);
    notifier->notify(title, text);
}

void MainDialog::endOfProcessBoxClosed()
{
    stopSound();
    qDebug() << newProcess;
    if (serial->isOpen() && newProcess)
        qDebug("Stop 1");
}

void MainDialog::onPlayUserMP3()
{
    if (SoundPlayer *player = sounds.player()) {
        const QString path = SoundFile::userSoundPath(
            QCoreApplication::applicationDirPath(), SoundFile::dataFolders());
        qDebug().noquote() << "Playing" << path;
        player->play(path);
    }
}

// Stopping needs no module: nothing plays before one is loaded.
void MainDialog::stopSound()
{
    if (SoundPlayer *player = sounds.loadedPlayer())
        player->stop();
}

// --- Replay of a recording -------------------------------------------------------

void MainDialog::createReplayMenu()
{
    // The menu joins the menu bar only while a replay runs.
    replayMenu = new QMenu(tr("Replay"), this);
    actionReplayPause = replayMenu->addAction(tr("Pause"));
    actionReplayPause->setObjectName(QStringLiteral("actionReplayPause"));
    actionReplayPause->setCheckable(true);
    connect(actionReplayPause, &QAction::triggered, this, [this](bool paused) {
        if (paused)
            replay->pause();
        else
            replay->resume();
    });
    replayMenu->addSeparator();
    replaySpeeds = new QActionGroup(this);
    for (const double speed : replaySpeedChoices) {
        QAction *choice = replayMenu->addAction(ReplayClock::speedName(speed));
        choice->setCheckable(true);
        choice->setData(speed);
        replaySpeeds->addAction(choice);
    }
    connect(replaySpeeds, &QActionGroup::triggered, this,
        [this](QAction *choice) { replay->setSpeed(choice->data().toDouble()); });
    replayMenu->addSeparator();
    actionReplayEnd = replayMenu->addAction(tr("Jump to end"));
    actionReplayEnd->setObjectName(QStringLiteral("actionReplayEnd"));
    connect(actionReplayEnd, &QAction::triggered, replay, &RecordingReplay::jumpToEnd);
    actionReplayStop = replayMenu->addAction(tr("Stop replay"));
    actionReplayStop->setObjectName(QStringLiteral("actionReplayStop"));
    connect(actionReplayStop, &QAction::triggered, this, &MainDialog::stopReplay);
}

bool MainDialog::linkInUse() const
{
    return serial->isOpen() || linkWanted;
}

void MainDialog::onReplay()
{
    // Refused before the user picks a file for nothing.
    if (linkInUse()) {
        startReplay(QString(), defaultReplaySpeed);
        return;
    }
    const QString fileName = QFileDialog::getOpenFileName(this, tr("Replay a recording"),
        ProcessRecorder::defaultFolder(), tr("Recordings (*.acp);;All files (*)"));
    if (!fileName.isEmpty())
        startReplay(fileName, defaultReplaySpeed);
}

bool MainDialog::startReplay(
    const QString &fileName, double speed, qint64 firstLine, qint64 lastLine)
{
    if (linkInUse()) {
        refuseReplay(tr("The charger is connected: a replay would mix its lines with the "
                        "charger's. Disconnect first (Menu → Disconnect), then replay."));
        return false;
    }
    stopReplay();
    if (!replay->load(fileName, firstLine, lastLine)) {
        refuseReplay(replay->errorString());
        return false;
    }
    suspendIntakeForReplay();
    for (QAction *choice : replaySpeeds->actions())
        choice->setChecked(qFuzzyCompare(choice->data().toDouble() + 1, speed + 1));
    replay->start(speed);
    return true;
}

// Not modal: the window goes on showing what it showed.
void MainDialog::refuseReplay(const QString &reason)
{
    auto *box
        = new QMessageBox(QMessageBox::Warning, tr("Replay"), reason, QMessageBox::Close, this);
    box->setObjectName(QStringLiteral("replayRefusal"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->show();
}

void MainDialog::stopReplay()
{
    if (!replay->isActive())
        return;
    replay->stop();
    restoreIntakeAfterReplay();
}

// The replay starts as on a window just opened: a record of its own, no samples, a
// fresh set of screens. The window's own screens are kept aside unchanged.
void MainDialog::suspendIntakeForReplay()
{
    QTabWidget *tabs = form->mainTabWidget;
    savedIntake = SavedIntake {data, probki, newProcess, summary, ekranData, ekranGraph,
        ekranBalancer, ekranVoltage, tabs->count(), tabs->currentIndex(), form->statusLabel->text(),
        demoTimer->isActive()};
    demoTimer->stop();
    stopSound();
    if (messageBox)
        messageBox->reject();
    while (tabs->count() > 0)
        tabs->removeTab(0);

    data = Tervox3Data();
    probki.clear();
    newProcess = true;
    summary.reset();
    createScreens();
    ekranData->setJednaCela(jednaCela);
    ekranGraph->setJednaCela(jednaCela);
    ekranData->updateData(data);
}

void MainDialog::restoreIntakeAfterReplay()
{
    stopSound();
    if (messageBox)
        messageBox->reject();
    QTabWidget *tabs = form->mainTabWidget;
    while (tabs->count() > 0)
        tabs->removeTab(0);
    delete ekranData;
    delete ekranGraph;
    delete ekranBalancer;
    delete ekranVoltage;

    data = savedIntake.data;
    probki = savedIntake.probki;
    newProcess = savedIntake.newProcess;
    summary = savedIntake.summary;
    ekranData = savedIntake.ekranData;
    ekranGraph = savedIntake.ekranGraph;
    ekranBalancer = savedIntake.ekranBalancer;
    ekranVoltage = savedIntake.ekranVoltage;
    tabs->addTab(ekranData, tr("Data"));
    tabs->addTab(ekranGraph, tr("Graph"));
    if (savedIntake.tabCount == 4) {
        tabs->addTab(ekranBalancer, tr("Balancer"));
        tabs->addTab(ekranVoltage, tr("Voltage"));
    }
    tabs->setCurrentIndex(savedIntake.currentTab);
    // The one-cell display and the graph's time window may have changed meanwhile.
    ekranData->setJednaCela(jednaCela);
    ekranGraph->setJednaCela(jednaCela);
    ekranGraph->reloadTimeWindow();
    setStatus(savedIntake.status);
    if (savedIntake.demoRunning)
        demoTimer->start(demoLineIntervalMs);
    savedIntake = SavedIntake();
}

void MainDialog::replayStateChanged()
{
    const RecordingReplay::State state = replay->state();
    const bool active = replay->isActive();
    const bool running = state == RecordingReplay::Playing || state == RecordingReplay::Paused;
    if (active && !menuBar()->actions().contains(replayMenu->menuAction()))
        menuBar()->addMenu(replayMenu);
    else if (!active)
        menuBar()->removeAction(replayMenu->menuAction());
    actionReplay->setEnabled(!active);
    actionConnect->setEnabled(!active);
    actionReplayPause->setEnabled(running);
    actionReplayPause->setChecked(state == RecordingReplay::Paused);
    actionReplayEnd->setEnabled(running);
    if (active)
        showReplayStatus();
}

void MainDialog::showReplayStatus()
{
    QString text = tr("Replay ") + replay->name() + QLatin1Char(' ')
        + ReplayClock::speedName(replay->speed());
    if (replay->state() == RecordingReplay::Paused)
        text += tr(", paused");
    else if (replay->state() == RecordingReplay::Finished)
        text += tr(", ended");
    setStatus(text);
}
