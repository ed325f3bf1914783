#include "maindialog.h"

#include "afterfirstpaint.h"
#include "appstartup.h"
#include "chargerpublisher.h"
#include "demolinesource.h"
#include "demorecordings.h"
#include "dialogabout.h"
#include "dialogguards.h"
#include "dialogsettings.h"
#include "ekranbalancer.h"
#include "ekrandata.h"
#include "ekrangraph.h"
#include "ekranvoltage.h"
#include "embeddedpng.h"
#include "logcategories.h"
#include "mosquittolibrary.h"
#include "mqttclient.h"
#include "mqttsettings.h"
#include "notifier.h"
#include "portfailure.h"
#include "processrecorder.h"
#include "recordingsui.h"
#include "replayclock.h"
#include "seriallinesource.h"
#include "settingskeys.h"
#include "soundfile.h"
#include "soundplayer.h"
#include "stalelook.h"
#include "tablook.h"
#include "ui_mainform.h"
#include "windowscale.h"

#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QDebug>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QTabBar>
#include <QTimer>

namespace {

constexpr int userSoundDelayMs = 3500;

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
    box->setIconPixmap(EmbeddedPng::pixmap(iconPath));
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
        Qt::Window | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
            | Qt::MSWindowsFixedSizeDialogHint)
    , form(new Ui::MainForm)
    , charger(new ChargerCore(ProcessRecorder::defaultFolder(), this))
    , sounds(QCoreApplication::applicationDirPath())
    , extras(QCoreApplication::applicationDirPath())
    , start(startOptions)
{
    auto *central = new QWidget(this);
    form->setupUi(central);
    setCentralWidget(central);

    demoMode = !start.demoRecording.isEmpty()
        || QSettings().value(SettingsKeys::demoMode, SettingsKeys::demoModeDefault).toBool();
    setWindowTitle(QStringLiteral("Tervox 3 Monitor"));

    createActions();
    createMenu();
    createReplayMenu();

    if (QScreen *screen = QGuiApplication::primaryScreen())
        connect(screen, &QScreen::availableGeometryChanged, this, [this] { desktopResized(0); });

    createScreens();
    connectCharger();
    updateLinkActions();
    applyWindowSettings();

    if (demoMode)
        startDemo();
    else
        startPublishing();
    ekranData->updateData(charger->record());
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

void MainDialog::applyWindowSettings()
{
    const QSettings settings;
    const bool onTop
        = settings.value(SettingsKeys::stayOnTop, SettingsKeys::stayOnTopDefault).toBool();
    if (windowFlags().testFlag(Qt::WindowStaysOnTopHint) != onTop) {
        const bool shown = isVisible();
        setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
        // A window changing its flags is hidden by Qt until it is shown again.
        if (shown)
            show();
    }
    const bool large
        = settings.value(SettingsKeys::windowSize, SettingsKeys::windowSizeDefault).toString()
        == SettingsKeys::windowSizeLarge;
    // The program starts with the small window's style sheet.
    if (large == largeWindow)
        return;
    largeWindow = large;
    if (auto *application = qobject_cast<QApplication *>(QCoreApplication::instance()))
        AppStartup::applyStyleSheet(*application, QCoreApplication::applicationDirPath(), large);
    TabLook::apply(form->mainTabWidget->tabBar());
    scaleScreens();
    resize(WindowScale::windowSize(large));
}

void MainDialog::scaleScreens()
{
    for (QWidget *screen : {static_cast<QWidget *>(ekranData), static_cast<QWidget *>(ekranGraph),
             static_cast<QWidget *>(ekranBalancer), static_cast<QWidget *>(ekranVoltage)}) {
        if (screen)
            WindowScale::apply(screen, largeWindow ? 2 : 1);
    }
}

// Off by default: only a URL in the settings makes the window publish its charger,
// as tervox3d publishes each of its own.
void MainDialog::startPublishing()
{
    QString error;
    const MqttSettings mqtt = MqttSettings::load(QSettings(), &error);
    // Only now is the library loaded: a monitor that publishes nothing never needs it.
    if (error.isEmpty() && mqtt.enabled)
        MosquittoLibrary::api(&error);
    if (!error.isEmpty()) {
        qCWarning(lcApp).noquote() << "MQTT:" << error;
        setStatus(tr("MQTT: %1").arg(error));
        return;
    }
    if (!mqtt.enabled)
        return;
    publisher = new ChargerPublisher(charger, mqtt.broker, mqtt.charger, mqtt.remoteStop, this);
    connect(&publisher->client(), &MqttClient::connectionFailed, this,
        [](const QString &reason) { qCWarning(lcApp).noquote() << "MQTT:" << reason; });
    publisher->start();
}

// A goodbye, so the broker tells "offline" at once rather than its last will later.
void MainDialog::stopPublishing()
{
    if (publisher)
        publisher->stop();
}

void MainDialog::connectCharger()
{
    connect(charger, &ChargerCore::statusChanged, this, &MainDialog::setStatus);
    // Every change of the link tells its status, but for a hang-up.
    connect(charger, &ChargerCore::statusChanged, this, &MainDialog::updateLinkActions);
    connect(
        &charger->link(), &SerialLineSource::hangUpChanged, this, &MainDialog::updateLinkActions);
    connect(charger, &ChargerCore::processStarted, this, &MainDialog::showNewProcess);
    connect(charger, &ChargerCore::recordUpdated, this, &MainDialog::updateScreens);
    connect(charger, &ChargerCore::processEnded, this, &MainDialog::showProcessEnd);
    connect(charger, &ChargerCore::guardCrossed, this, &MainDialog::showGuardCrossing);
    connect(charger, &ChargerCore::linkLost, this, &MainDialog::showLinkLost);
    connect(charger, &ChargerCore::linkBack, this, &MainDialog::showLinkBack);
    connect(charger, &ChargerCore::recordingsChanged, this, &MainDialog::recordingsChanged);
    connect(charger, &ChargerCore::recordingFailed, this, &MainDialog::showRecordingFailure);
    connect(charger, &ChargerCore::recordingRecovered, this, &MainDialog::showRecordingRecovered);
    connect(&charger->link(), &SerialLineSource::openFailed, this, &MainDialog::explainPortFailure);
    connect(
        &charger->replay(), &RecordingReplay::stateChanged, this, &MainDialog::replayStateChanged);
}

QMessageBox *MainDialog::endOfProcessBox() const
{
    return messageBox;
}

QWidget *MainDialog::recordingsWindow() const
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
    actionSettings = new QAction(tr("&Settings"), this);
    actionSettings->setShortcuts(standardShortcuts(QKeySequence::Preferences, tr("Ctrl+,")));
    actionGuards = new QAction(tr("&Guards"), this);
    actionRecordings = new QAction(tr("&Recordings"), this);
    actionRecordings->setShortcut(tr("Ctrl+R"));
    actionQuit = new QAction(tr("&Quit"), this);
    actionQuit->setShortcuts(standardShortcuts(QKeySequence::Quit, tr("Ctrl+Q")));
    actionOneCell = new QAction(tr("&One Cell"), this);
    actionOneCell->setCheckable(true);
    actionConnect = new QAction(tr("&Connect"), this);
    actionDisconnect = new QAction(tr("&Disconnect"), this);
    actionAbout = new QAction(tr("&About"), this);
    actionStop = new QAction(tr("S&top"), this);
    actionReplay = new QAction(tr("Re&play…"), this);
    actionReplay->setObjectName(QStringLiteral("actionReplay"));
    // Closing the window is the desktop's own shortcut; it asks first, as any close
    // does, while a process is watched.
    auto *actionClose = new QAction(this);
    actionClose->setShortcuts(QKeySequence::Close);
    addAction(actionClose);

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
    connect(actionClose, &QAction::triggered, this, &QWidget::close);
}

// The platform's keys for a standard action, or the usual ones where the platform
// has none (a bare X11 session knows no key for Quit).
QList<QKeySequence> MainDialog::standardShortcuts(
    QKeySequence::StandardKey key, const QString &fallback)
{
    const QList<QKeySequence> platformKeys = QKeySequence::keyBindings(key);
    return platformKeys.isEmpty() ? QList<QKeySequence> {QKeySequence(fallback)} : platformKeys;
}

// Connect, Disconnect and Stop are offered only when they can act.
void MainDialog::updateLinkActions()
{
    const bool replaying = charger->replay().isActive();
    actionConnect->setEnabled(!charger->linkInUse() && !replaying);
    actionDisconnect->setEnabled(charger->linkInUse());
    actionStop->setEnabled(charger->link().isOpen());
}

void MainDialog::createMenu()
{
    menuBar()->addAction(actionQuit);
    auto *menu = new QMenu(tr("&Menu"), this);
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
    TabLook::apply(tabs->tabBar());
    ekranData = new EkranData(tabs);
    ekranGraph = new EkranGraph(tabs);
    // Balancer and Voltage come and go with the per-cell data of each process: they
    // are built at the first line that has some (createCellScreens).
    ekranBalancer = nullptr;
    ekranVoltage = nullptr;
    tabs->addTab(ekranData, tr("Data"));
    tabs->addTab(ekranGraph, tr("Graph"));
    keepDesignedWidth(ekranData);
    keepDesignedWidth(ekranGraph);
    tabs->setCurrentIndex(0);
    tabs->show();
}

void MainDialog::createCellScreens()
{
    if (ekranBalancer)
        return;
    QTabWidget *tabs = form->mainTabWidget;
    ekranBalancer = new EkranBalancer(tabs);
    ekranVoltage = new EkranVoltage(tabs);
    for (QWidget *screen :
        {static_cast<QWidget *>(ekranBalancer), static_cast<QWidget *>(ekranVoltage)}) {
        // Shown by the tab widget only, when they are its tabs.
        screen->hide();
        keepDesignedWidth(screen);
        if (largeWindow)
            WindowScale::apply(screen, 2);
        StaleLook::apply(screen, StaleLook::isStale(ekranData));
    }
}

// The window keeps its designed 240-pixel width: with a platform font wider than the
// one the style sheet was made for, a read-out is squeezed a little instead of pushing
// the window wider.
void MainDialog::keepDesignedWidth(QWidget *screen)
{
    screen->setSizePolicy(QSizePolicy::Ignored, screen->sizePolicy().verticalPolicy());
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
    if (!quitConfirmed && !confirmQuitWhileWatching()) {
        event->ignore();
        return;
    }
    quitConfirmed = false;
    stopPublishing();
    stopReplay();
    // No demo line comes to a window that closed.
    charger->demo().setHeld(true);
    // The box has no parent: left open, it would keep the program running
    // without its window.
    if (messageBox)
        messageBox->reject();
    closeAlarmBoxes();
    event->accept();
}

// Leaving while a live process is guarded or recorded ends that watch: the user is
// asked first and told what stops. With nothing to lose nobody is asked.
bool MainDialog::confirmQuitWhileWatching()
{
    if (!charger->isGuarding() && !charger->isRecording())
        return true;
    QMessageBox box(QMessageBox::Warning, tr("Exit"),
        tr("A process is running on %1.").arg(charger->link().portName()),
        QMessageBox::Yes | QMessageBox::No, this);
    box.setObjectName(QStringLiteral("quitWhileWatchingBox"));
    box.setInformativeText(whatQuittingStops());
    box.button(QMessageBox::Yes)->setText(tr("Quit"));
    box.button(QMessageBox::No)->setText(tr("Keep watching"));
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

// Whole sentences for each case, so that each language can build its own.
QString MainDialog::whatQuittingStops() const
{
    if (!charger->isGuarding())
        return tr("Quitting now stops the recording of the process. The charger goes on with "
                  "its process.");
    if (!charger->isRecording())
        return tr("Quitting now stops the guards and the alarms (link lost, guard limits, end "
                  "of process). The charger goes on with its process.");
    return tr("Quitting now stops the recording of the process and the guards and the alarms "
              "(link lost, guard limits, end of process). The charger goes on with its process.");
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
    if (charger->isGuarding() || charger->isRecording()) {
        quitConfirmed = confirmQuitWhileWatching();
        if (quitConfirmed)
            close();
        return;
    }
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
    applyWindowSettings();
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
    dialog.selectChemistry(charger->record().cellType);
    if (dialog.exec() == QDialog::Accepted)
        charger->setGuardLimits(dialog.limits());
}

void MainDialog::showRecordings()
{
    if (!recordings) {
        RecordingsUi *ui = extras.recordingsUi();
        if (!ui)
            return;
        recordings = ui->createWindow(charger->recordingsFolder(),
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

void MainDialog::showRecordingFiles(const QStringList &paths)
{
    showRecordings();
    if (recordings)
        extras.recordingsUi()->showRecordingFiles(recordings, paths);
}

// A window is open only when the module is loaded.
void MainDialog::recordingsChanged()
{
    if (recordings)
        extras.recordingsUi()->refresh(recordings);
}

void MainDialog::onAbout()
{
    DialogAbout dialog(nullptr);
    dialog.setWindowFlags(dialog.windowFlags() | Qt::WindowStaysOnTopHint);
    dialog.exec();
}

// --- What the charger's core tells -------------------------------------------------

void MainDialog::parseData(QString linia)
{
    charger->takeLine(linia);
}

void MainDialog::showNewProcess()
{
    stopSound();
    const bool perCellData = charger->record().flag5 == 'B';
    QTabWidget *tabs = form->mainTabWidget;
    if (perCellData && tabs->count() == 2) {
        createCellScreens();
        tabs->addTab(ekranBalancer, tr("Balancer"));
        tabs->addTab(ekranVoltage, tr("Voltage"));
    } else if (!perCellData && tabs->count() == 4) {
        tabs->removeTab(3);
        tabs->removeTab(2);
    }
    tabs->setCurrentIndex(0);
    rejectOpenBoxes();
}

void MainDialog::rejectOpenBoxes()
{
    if (messageBox)
        messageBox->reject();
    for (const QPointer<QMessageBox> &box : qAsConst(guardBoxes)) {
        if (box)
            box->reject();
    }
    guardBoxes.clear();
}

void MainDialog::updateScreens()
{
    const Tervox3Data &data = charger->record();
    ekranData->updateData(data);
    ekranGraph->updateData(data, &charger->samples(), charger->firstSampleNumber());
    if (data.flag5 == 'B') {
        createCellScreens();
        ekranBalancer->updateData(data);
        ekranVoltage->updateData(data);
    }
}

void MainDialog::showProcessEnd(ChargerCore::Outcome outcome)
{
    playSound(SoundPlayId(outcome));
}

void MainDialog::showGuardCrossing(const QString &text, bool stopSent)
{
    QString shown = text;
    if (stopSent)
        shown += QLatin1Char('\n') + tr("The stop command was sent to the charger.");
    guardBoxes << showAlarm(tr("Guard limit"), shown);
}

// --- Serial link ---------------------------------------------------------------

void MainDialog::onConnect()
{
    const QString portName = start.port.isEmpty()
        ? QSettings().value(SettingsKeys::btPort, SettingsKeys::btPortLinkDefault).toString()
        : start.port;
    charger->connectTo(portName);
}

void MainDialog::explainPortFailure(const PortFailure &failure)
{
    // One window per failed Connect: an older one still open is replaced.
    showProblemBox(portProblemBox, QStringLiteral("portProblemBox"), tr("Cannot open port"),
        tr("Cannot open port %1").arg(charger->link().portName()), failure.explanation());
}

// A problem the user must read but that must not stop the monitor: a box that does
// not block, its text selectable, replacing the box of the same problem still open.
void MainDialog::showProblemBox(QPointer<QMessageBox> &open, const QString &name,
    const QString &title, const QString &text, const QString &details)
{
    if (open)
        open->close();
    auto *box = new QMessageBox(QMessageBox::Warning, title, text, QMessageBox::Close, this);
    box->setObjectName(name);
    box->setInformativeText(details);
    box->setTextInteractionFlags(Qt::TextSelectableByMouse);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setModal(false);
    open = box;
    box->show();
}

// A recording that cannot be written is told at once, where the user looks: the
// status line, a box that does not stop the monitor, the desktop when away.
void MainDialog::showRecordingFailure(const QString &folder, const QString &reason)
{
    const QString problem = tr("Cannot record into %1: %2").arg(folder, reason);
    setStatus(problem);
    notifyIfAway(tr("Recording"), problem);
    showProblemBox(recordingProblemBox, QStringLiteral("recordingProblemBox"), tr("Recording"),
        problem,
        tr("The lines of the process are kept in memory and written as soon as the folder "
           "takes them again."));
}

void MainDialog::showRecordingRecovered()
{
    setStatus(tr("Recording again: every waiting line was written."));
    if (recordingProblemBox)
        recordingProblemBox->close();
}

void MainDialog::onDisconnect()
{
    charger->disconnectLink();
    // Silence the user asked for is no alarm.
    if (linkLostBox)
        linkLostBox->reject();
}

void MainDialog::onDataReceived()
{
    charger->link().readAvailable();
}

void MainDialog::lostTimerTick()
{
    charger->link().watchdogTick();
}

void MainDialog::showLinkLost()
{
    setReadOutsStale(true);
    const QString text = tr("No data from the charger for 15 s during the process.")
        + QLatin1Char('\n') + tr("Port: %1").arg(charger->link().portName());
    linkLostBox = showAlarm(tr("Link lost"), text);
}

void MainDialog::showLinkBack()
{
    setReadOutsStale(false);
    if (linkLostBox)
        linkLostBox->reject();
}

void MainDialog::setReadOutsStale(bool stale)
{
    const QList<QWidget *> screens {ekranData, ekranGraph, ekranBalancer, ekranVoltage};
    for (QWidget *screen : screens) {
        if (screen)
            StaleLook::apply(screen, stale);
    }
}

void MainDialog::onStop()
{
    charger->stop();
}

// --- Demo playback -------------------------------------------------------------

void MainDialog::startDemo()
{
    const QString fileName = start.demoRecording.isEmpty()
        ? DemoRecordings::fileFor(
            QSettings().value(SettingsKeys::testData, SettingsKeys::testDataDefault).toString())
        : start.demoRecording;
    charger->startDemo(fileName);
}

void MainDialog::demoTimer5sTick()
{
    charger->demo().playNextLine();
}

void MainDialog::demoTimer20sTick()
{
    charger->demo().restartAfterPause();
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
    if (!charger->summary().isEmpty())
        box->setInformativeText(charger->summary().text());

    connect(box, &QMessageBox::finished, this, [this, box] {
        // The box deletes itself later; it stops being the open box right now.
        if (messageBox == box)
            messageBox.clear();
        stopSound();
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
    const QString path = SoundFile::eventSound(soundName);
    qCDebug(lcSound).noquote() << "Playing" << path;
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
    // The module, and the session bus with it, is loaded at the first notification.
    if (Notifier *notifier = extras.notifier())
        notifier->notify(title, text);
}

void MainDialog::onPlayUserMP3()
{
    if (SoundPlayer *player = sounds.player()) {
        const QString path = SoundFile::userSoundPath(
            QCoreApplication::applicationDirPath(), SoundFile::dataFolders());
        qCDebug(lcSound).noquote() << "Playing" << path;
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
    replayMenu = new QMenu(tr("&Replay"), this);
    actionReplayPause = replayMenu->addAction(tr("Pause"));
    actionReplayPause->setObjectName(QStringLiteral("actionReplayPause"));
    actionReplayPause->setCheckable(true);
    connect(actionReplayPause, &QAction::triggered, this, [this](bool paused) {
        if (paused)
            charger->replay().pause();
        else
            charger->replay().resume();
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
        [this](QAction *choice) { charger->replay().setSpeed(choice->data().toDouble()); });
    replayMenu->addSeparator();
    actionReplayEnd = replayMenu->addAction(tr("Jump to end"));
    actionReplayEnd->setObjectName(QStringLiteral("actionReplayEnd"));
    connect(actionReplayEnd, &QAction::triggered, &charger->replay(), &RecordingReplay::jumpToEnd);
    actionReplayStop = replayMenu->addAction(tr("Stop replay"));
    actionReplayStop->setObjectName(QStringLiteral("actionReplayStop"));
    connect(actionReplayStop, &QAction::triggered, this, &MainDialog::stopReplay);
}

void MainDialog::onReplay()
{
    // Refused before the user picks a file for nothing.
    if (charger->linkInUse()) {
        startReplay(QString(), defaultReplaySpeed);
        return;
    }
    const QString fileName = QFileDialog::getOpenFileName(this, tr("Replay a recording"),
        charger->recordingsFolder(), tr("Recordings (*.acp);;All files (*)"));
    if (!fileName.isEmpty())
        startReplay(fileName, defaultReplaySpeed);
}

bool MainDialog::startReplay(
    const QString &fileName, double speed, qint64 firstLine, qint64 lastLine)
{
    if (charger->linkInUse()) {
        refuseReplay(tr("The charger is connected: a replay would mix its lines with the "
                        "charger's. Disconnect first (Menu → Disconnect), then replay."));
        return false;
    }
    stopReplay();
    // The replay's status replaces the window's at its start: what the window said
    // before is taken first.
    const QString statusBefore = form->statusLabel->text();
    if (!charger->startReplay(fileName, speed, firstLine, lastLine)) {
        refuseReplay(charger->replay().errorString());
        return false;
    }
    suspendScreensForReplay(statusBefore);
    for (QAction *choice : replaySpeeds->actions())
        choice->setChecked(qFuzzyCompare(choice->data().toDouble() + 1, speed + 1));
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
    if (!charger->replay().isActive())
        return;
    restoreScreensAfterReplay();
    charger->stopReplay();
}

// The replay starts as on a window just opened: no samples, a fresh set of screens.
// The window's own screens are kept aside unchanged.
void MainDialog::suspendScreensForReplay(const QString &statusBefore)
{
    QTabWidget *tabs = form->mainTabWidget;
    savedScreens = SavedScreens {ekranData, ekranGraph, ekranBalancer, ekranVoltage, tabs->count(),
        tabs->currentIndex(), statusBefore};
    stopSound();
    if (messageBox)
        messageBox->reject();
    while (tabs->count() > 0)
        tabs->removeTab(0);

    createScreens();
    scaleScreens();
    ekranData->setJednaCela(jednaCela);
    ekranGraph->setJednaCela(jednaCela);
    ekranData->updateData(Tervox3Data());
}

void MainDialog::restoreScreensAfterReplay()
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

    ekranData = savedScreens.ekranData;
    ekranGraph = savedScreens.ekranGraph;
    ekranBalancer = savedScreens.ekranBalancer;
    ekranVoltage = savedScreens.ekranVoltage;
    tabs->addTab(ekranData, tr("Data"));
    tabs->addTab(ekranGraph, tr("Graph"));
    if (savedScreens.tabCount == 4) {
        tabs->addTab(ekranBalancer, tr("Balancer"));
        tabs->addTab(ekranVoltage, tr("Voltage"));
    }
    tabs->setCurrentIndex(savedScreens.currentTab);
    // The one-cell display and the graph's time window may have changed meanwhile.
    ekranData->setJednaCela(jednaCela);
    ekranGraph->setJednaCela(jednaCela);
    ekranGraph->reloadTimeWindow();
    setStatus(savedScreens.status);
    savedScreens = SavedScreens();
}

void MainDialog::replayStateChanged()
{
    const RecordingReplay &replay = charger->replay();
    const RecordingReplay::State state = replay.state();
    const bool active = replay.isActive();
    const bool running = state == RecordingReplay::Playing || state == RecordingReplay::Paused;
    if (active && !menuBar()->actions().contains(replayMenu->menuAction()))
        menuBar()->addMenu(replayMenu);
    else if (!active)
        menuBar()->removeAction(replayMenu->menuAction());
    actionReplay->setEnabled(!active);
    updateLinkActions();
    actionReplayPause->setEnabled(running);
    actionReplayPause->setChecked(state == RecordingReplay::Paused);
    actionReplayEnd->setEnabled(running);
}
