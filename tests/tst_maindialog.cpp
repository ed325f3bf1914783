/*
 * Exercises MainDialog as a user and a charger link would. Status lines built by StatusLines are
 * pushed through the parseData slot, menu actions are triggered, and onConnect and onSettings are
 * invoked by name. The checks read child widgets by object name, such as the tab widget, the
 * status label and the screen labels, and use the accessors endOfProcessBox, sampleHistory, record
 * and recordingsWindow. Settings are isolated once and cleared before each test, so keys one test
 * writes, such as demo mode, the port or the window size, start afresh in the next. Modal dialogs
 * opened by an action are answered from a zero-delay timer, which fires inside the dialog's own
 * event loop.
 */
#include "appstartup.h"
#include "dialogguards.h"
#include "elidedlabel.h"
#include "maindialog.h"
#include "readoutformat.h"
#include "recordingswindow.h"
#include "settingskeys.h"
#include "statuslines.h"
#include "tablook.h"
#include "testsupport.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QtTest>

namespace {

// Tab titles in order, so a test can tell the two-tab arrangement from the four-tab one.
QStringList tabTitles(const MainDialog &window)
{
    const auto *tabs = window.findChild<QTabWidget *>(QStringLiteral("mainTabWidget"));
    QStringList titles;
    for (int i = 0; i < tabs->count(); ++i)
        titles << tabs->tabText(i);
    return titles;
}

int currentTab(const MainDialog &window)
{
    return window.findChild<QTabWidget *>(QStringLiteral("mainTabWidget"))->currentIndex();
}

QString statusText(const MainDialog &window)
{
    return window.findChild<QLabel *>(QStringLiteral("statusLabel"))->text();
}

QString labelText(const MainDialog &window, const char *name)
{
    return window.findChild<QLabel *>(QLatin1String(name))->text();
}

// invokeMethod reaches the slot by its name and returns false when no slot of that name takes a
// QString, which fails the check.
void feed(MainDialog &window, const QString &line)
{
    QVERIFY(QMetaObject::invokeMethod(&window, "parseData", Q_ARG(QString, line)));
}

// Ampersands are removed, so titles compare without their mnemonic markers; keyboard checks those
// markers separately.
QStringList menuTexts(const QList<QAction *> &actions)
{
    QStringList texts;
    for (const QAction *action : actions)
        texts << QString(action->text()).remove(QLatin1Char('&'));
    return texts;
}

// Two tabs without balancer data, four with the balancer and voltage screens added.
const QStringList twoTabs {"Data", "Graph"};
const QStringList fourTabs {"Data", "Graph", "Balancer", "Voltage"};

} // namespace

class TestMainDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void windowAfterStart();
    void keyboard();
    void windowManners_data();
    void windowManners();
    void selectedTabReadableUnderDarkPalette();
    void menuInDemoMode();
    void recordingsOpenBesideTheWindow_data();
    void recordingsOpenBesideTheWindow();
    void oneCellToggles();
    void firstLineArrangesTabs_data();
    void firstLineArrangesTabs();
    void tabsChangeOnlyAtProcessStart();
    void endMarkerOpensBox_data();
    void endMarkerOpensBox();
    void nextParsedLineClosesBoxAndStartsProcess();
    void repeatedEndMarkersReplaceTheBox();
    void lostEnd_data();
    void lostEnd();
    void equalTimeContinuesProcess();
    void failedLineChangesNothing();
    void samplesFollowTheScreens();
    void hiddenTabShowsTheLatestRecordWhenChosen_data();
    void hiddenTabShowsTheLatestRecordWhenChosen();
    void lineWithoutCellsAddsNoSample();
    void exitQuestionNoKeepsWindow();
    void guardsMenuOpensGuardsDialog();
    void closingTheWindowClosesTheBox();
    void windowKeepsItsSizeWithAnyRecord_data();
    void windowKeepsItsSizeWithAnyRecord();
    void absurdValuesAreShownWithoutCrash_data();
    void absurdValuesAreShownWithoutCrash();
    void longStatusTextKeepsTheWidth_data();
    void longStatusTextKeepsTheWidth();
};

void TestMainDialog::initTestCase()
{
    TestSupport::isolateSettings();
    // The diagnostics checked here are debug output, silent unless asked for.
    QLoggingCategory::setFilterRules(
        QStringLiteral("tervox3.process.debug=true\ntervox3.recordings.debug=true"));
}

void TestMainDialog::init()
{
    // Each test starts from empty settings, so demo mode, the port or the window size set by one
    // test never reaches the next.
    TestSupport::clearSettings();
}

void TestMainDialog::windowAfterStart()
{
    MainDialog window;
    QCOMPARE(window.windowTitle(), QStringLiteral("Tervox 3 Monitor"));
    QVERIFY(window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QCOMPARE(tabTitles(window), twoTabs);
    QCOMPARE(currentTab(window), 0);
    QCOMPARE(statusText(window), QStringLiteral("Not connected."));

    const QList<QAction *> barItems = window.menuBar()->actions();
    // Quit sits directly on the menu bar; every other action is under the second item.
    QCOMPARE(menuTexts(barItems), (QStringList {"Quit", "Menu"}));
    QCOMPARE(menuTexts(barItems.at(1)->menu()->actions()),
        (QStringList {"Connect", "Disconnect", "Stop", "One Cell", "Settings", "Recordings",
            "Guards", "Replay…", "About"}));
}

void TestMainDialog::menuInDemoMode()
{
    QSettings().setValue(SettingsKeys::demoMode, true);
    MainDialog window;
    const QList<QAction *> barItems = window.menuBar()->actions();
    // Demo mode drops Connect, Disconnect and Stop from the menu and names the mode in the status
    // line.
    QCOMPARE(menuTexts(barItems.at(1)->menu()->actions()),
        (QStringList {"One Cell", "Settings", "Recordings", "Guards", "Replay…", "About"}));
    QCOMPARE(statusText(window), QStringLiteral("Tervox 3 demo mode"));
}

void TestMainDialog::recordingsOpenBesideTheWindow_data()
{
    QTest::addColumn<bool>("demo");
    QTest::newRow("live") << false;
    QTest::newRow("demo") << true;
}

void TestMainDialog::recordingsOpenBesideTheWindow()
{
    QFETCH(bool, demo);
    QSettings().setValue(SettingsKeys::demoMode, demo);
    MainDialog window;
    window.show();
    const QList<QAction *> items = window.menuBar()->actions().at(1)->menu()->actions();
    const auto settings = std::find_if(items.cbegin(), items.cend(), [](QAction *action) {
        return QString(action->text()).remove(QLatin1Char('&')) == QLatin1String("Settings");
    });
    // Recordings is located as the item right after Settings, so the check holds whatever indices
    // the items have.
    QVERIFY(settings != items.cend() && settings + 1 != items.cend());
    QAction *recordings = *(settings + 1);
    QCOMPARE(QString(recordings->text()).remove(QLatin1Char('&')), QStringLiteral("Recordings"));
    recordings->trigger();
    QPointer<RecordingsWindow> opened = qobject_cast<RecordingsWindow *>(window.recordingsWindow());
    QVERIFY(opened);
    QVERIFY(opened->isVisible());
    QVERIFY(opened->isWindow());
    // The recordings window is non-modal and top-level, so the main window stays usable beside it.
    QVERIFY(!opened->isModal());
    QVERIFY(window.isVisible());
    // A second request raises the same window.
    recordings->trigger();
    QCOMPARE(window.recordingsWindow(), opened.data());
    opened->close();
    // The closed window is not deleted at once; QTRY_VERIFY runs the event loop until the guarded
    // pointer clears.
    QTRY_VERIFY(!opened);
}

void TestMainDialog::oneCellToggles()
{
    MainDialog window;
    // The item is found by position and then checked by text, so a reordered menu fails here
    // instead of toggling the wrong item.
    QAction *oneCell = window.menuBar()->actions().at(1)->menu()->actions().at(3);
    QCOMPARE(oneCell->text(), QStringLiteral("&One Cell"));
    feed(window, StatusLines::balancing(0));
    const QString packVoltage = labelText(window, "dataVoltage");
    oneCell->trigger();
    QVERIFY(oneCell->isChecked());
    // One Cell changes the voltage read-out away from the pack value, and the second toggle
    // restores that value exactly.
    QVERIFY(labelText(window, "dataVoltage") != packVoltage);
    oneCell->trigger();
    QVERIFY(!oneCell->isChecked());
    QCOMPARE(labelText(window, "dataVoltage"), packVoltage);
}

void TestMainDialog::firstLineArrangesTabs_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QStringList>("tabs");
    QTest::newRow("balancer data") << StatusLines::balancing(0) << fourTabs;
    QTest::newRow("no balancer data") << StatusLines::discharge(0) << twoTabs;
}

void TestMainDialog::firstLineArrangesTabs()
{
    QFETCH(QString, line);
    MainDialog window;
    // A tab other than the first is chosen before the line arrives, to show that the first line of
    // a process returns to tab 0.
    window.findChild<QTabWidget *>(QStringLiteral("mainTabWidget"))->setCurrentIndex(1);
    feed(window, line);
    QTEST(tabTitles(window), "tabs");
    QCOMPARE(currentTab(window), 0);
}

void TestMainDialog::tabsChangeOnlyAtProcessStart()
{
    MainDialog window;
    feed(window, StatusLines::balancing(0));
    QCOMPARE(tabTitles(window), fourTabs);

    // flag5 changes within the process: the tabs stay, the balancer screens only
    // get the lines that carry cells.
    feed(window, StatusLines::line(QStringLiteral("#04B07_____1"), 5, 13369));
    QCOMPARE(tabTitles(window), fourTabs);
    window.findChild<QTabWidget *>(QStringLiteral("mainTabWidget"))->setCurrentIndex(2);
    // The chosen balancer tab survives a later line of the same process; only a process start
    // resets the tab.
    feed(window, StatusLines::balancing(10));
    QCOMPARE(currentTab(window), 2);

    // A discharge that follows without an end marker is a lost end: new process.
    QTest::ignoreMessage(QtDebugMsg, "zgubiona byla");
    feed(window, StatusLines::discharge(0));
    QCOMPARE(tabTitles(window), twoTabs);
    QCOMPARE(currentTab(window), 0);
}

void TestMainDialog::endMarkerOpensBox_data()
{
    QTest::addColumn<QString>("flags");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("picture");
    // Each row pairs an end flag in the header with the text, title and icon of the box it opens.
    QTest::newRow("E") << "__E_B"
                       << "Process completed."
                       << "End" << "finish.png";
    QTest::newRow("M") << "__M_B"
                       << "Process aborted by user."
                       << "Aborted" << "cancel.png";
    QTest::newRow("S") << "__S_B"
                       << "Error in process !"
                       << "Error" << "error.png";
}

void TestMainDialog::endMarkerOpensBox()
{
    QFETCH(QString, flags);
    MainDialog window;
    window.show();
    feed(window, StatusLines::balancing(0));
    // A line without an end flag opens no box.
    QVERIFY(!window.endOfProcessBox());
    feed(window, StatusLines::balancing(5, flags));

    QMessageBox *box = window.endOfProcessBox();
    QVERIFY(box);
    QVERIFY(box->isVisible());
    QTEST(box->text(), "text");
    QTEST(box->windowTitle(), "title");
    QVERIFY(box->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(box->button(QMessageBox::Close));
    QFETCH(QString, picture);
    // The expected icon comes from the source tree through TERVOX3_SOURCE_DIR; both images are
    // converted to ARGB32 so that only the pixels are compared, not the storage formats.
    const QImage expected(QStringLiteral(TERVOX3_SOURCE_DIR "/icons/") + picture);
    QVERIFY(!expected.isNull());
    QCOMPARE(box->iconPixmap().toImage().convertToFormat(QImage::Format_ARGB32),
        expected.convertToFormat(QImage::Format_ARGB32));
    // The summary of the process below the text.
    QVERIFY(!box->informativeText().isEmpty());

    // The user closes it.
    QPointer<QMessageBox> guard(box);
    // Clicking Close makes the window forget the box at once, while the box itself is deleted
    // later, hence the waiting check.
    box->button(QMessageBox::Close)->click();
    QVERIFY(!window.endOfProcessBox());
    QTRY_VERIFY(guard.isNull());
}

void TestMainDialog::nextParsedLineClosesBoxAndStartsProcess()
{
    MainDialog window;
    window.show();
    feed(window, StatusLines::balancing(0));
    feed(window, StatusLines::balancing(5));
    feed(window, StatusLines::balancing(10, QStringLiteral("__M_B")));
    QPointer<QMessageBox> box = window.endOfProcessBox();
    QVERIFY(box);
    // The line carrying the end flag counts as a sample too, giving three.
    QCOMPARE(window.sampleHistory().size(), 3);

    // Garbage while the box is open keeps it.
    feed(window, QStringLiteral("#garbage"));
    // Garbage fails to parse, so it neither closes the box nor starts a process.
    QCOMPARE(window.endOfProcessBox(), box.data());

    window.findChild<QTabWidget *>(QStringLiteral("mainTabWidget"))->setCurrentIndex(3);
    // Time 15 follows 10, so this is no lost end but a new process after the ended one: the box
    // closes, the tab returns to the first and the history restarts.
    feed(window, StatusLines::balancing(15));
    QVERIFY(!window.endOfProcessBox());
    QTRY_VERIFY(box.isNull());
    QCOMPARE(currentTab(window), 0);
    // The history starts afresh with the new process.
    QCOMPARE(window.sampleHistory(), QList<int> {3342});
}

void TestMainDialog::hiddenTabShowsTheLatestRecordWhenChosen_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("latest"); // its text for the last line
    // The expected texts come from the last of the three lines, which is at time 10 and, on the
    // voltage screen, shows its first cell's 3350.
    QTest::newRow("Data") << 0 << "dataTime" << "00:00:10";
    QTest::newRow("Graph") << 1 << "graphTime" << "00:00:10";
    QTest::newRow("Balancer") << 2 << "balancerVoltageDelta" << "10 mV";
    QTest::newRow("Voltage") << 3 << "voltageVol0" << ReadoutFormat::cellReadout(1, 3350);
}

// A screen behind another tab skips its read-outs, and shows the latest record the
// moment its tab is chosen.
void TestMainDialog::hiddenTabShowsTheLatestRecordWhenChosen()
{
    QFETCH(int, tab);
    QFETCH(QString, label);
    QFETCH(QString, latest);
    MainDialog window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *tabs = window.findChild<QTabWidget *>(QStringLiteral("mainTabWidget"));
    const QString header = QStringLiteral("#04B07____B1");
    feed(window, StatusLines::line(header, 0, 13369, {3345, 3340, 3341, 3343}));
    // Another tab is chosen so the tested screen is hidden while the next two lines arrive, and
    // its label must still differ from the latest text.
    tabs->setCurrentIndex(tab == 0 ? 1 : 0);
    feed(window, StatusLines::line(header, 5, 13380, {3345, 3340, 3341, 3343}));
    feed(window, StatusLines::line(header, 10, 13374, {3350, 3340, 3341, 3343}));
    QVERIFY(labelText(window, qPrintable(label)) != latest);

    tabs->setCurrentIndex(tab);
    // Choosing the tab is enough to bring the hidden screen up to the last line, with no further
    // line arriving.
    QCOMPARE(labelText(window, qPrintable(label)), latest);
    // The trend compares the last line with the one before, not with the last shown.
    const auto *arrow = window.findChild<QLabel *>(QStringLiteral("graphVoltageDelta"));
    // The graph's arrow compares 13374 with the previous 13380, not with 13369, the last value the
    // hidden graph showed.
    if (tab == 1)
        QCOMPARE(arrow->pixmap(Qt::ReturnByValue).toImage(),
            QPixmap(QStringLiteral(":/icons/wdol.png")).toImage());
}

void TestMainDialog::repeatedEndMarkersReplaceTheBox()
{
    MainDialog window;
    window.show();
    feed(window, StatusLines::balancing(0));
    QList<QPointer<QMessageBox>> boxes;
    // Fifty end-flag lines, five seconds apart, so time never goes back; each line is an end
    // marker rather than a lost end, and each replaces the box before it.
    for (int i = 1; i <= 50; ++i) {
        feed(window, StatusLines::balancing(5 * i, QStringLiteral("__E_B")));
        boxes << window.endOfProcessBox();
    }
    // Each line closed the previous box and brought its own; only the last is open,
    // and every closed one is released.
    QTRY_VERIFY(std::all_of(boxes.begin(), boxes.end() - 1,
        [](const QPointer<QMessageBox> &box) { return box.isNull(); }));
    QVERIFY(boxes.last());
    QVERIFY(boxes.last()->isVisible());
}

void TestMainDialog::lostEnd_data()
{
    QTest::addColumn<QString>("next");
    // Each row breaks continuity with the running process in one way: time 5 after 10, or, at time
    // 20, a header differing in mode, cell type or cell count.
    QTest::newRow("time went back") << StatusLines::balancing(5);
    QTest::newRow("mode changed") << StatusLines::line(
        QStringLiteral("#04C07____B1"), 20, 13369, {3345, 3340, 3341, 3343});
    QTest::newRow("cell type changed")
        << StatusLines::line(QStringLiteral("#04B05____B1"), 20, 13369, {3345, 3340, 3341, 3343});
    QTest::newRow("cell count changed")
        << StatusLines::line(QStringLiteral("#03B07____B1"), 20, 10026, {3345, 3340, 3341});
}

void TestMainDialog::lostEnd()
{
    QFETCH(QString, next);
    MainDialog window;
    feed(window, StatusLines::balancing(0));
    feed(window, StatusLines::balancing(10));
    QCOMPARE(window.sampleHistory().size(), 2);

    QTest::ignoreMessage(QtDebugMsg, "zgubiona byla");
    feed(window, next);
    // A lost end starts a new process whose history holds only the new line, and it opens no end
    // box.
    QCOMPARE(window.sampleHistory().size(), 1);
    QVERIFY(!window.endOfProcessBox());
}

void TestMainDialog::equalTimeContinuesProcess()
{
    MainDialog window;
    feed(window, StatusLines::balancing(10));
    // An equal time continues the process; only a time that goes back counts as a lost end.
    feed(window, StatusLines::balancing(10));
    QCOMPARE(window.sampleHistory().size(), 2);
}

void TestMainDialog::failedLineChangesNothing()
{
    MainDialog window;
    feed(window, StatusLines::balancing(0));
    const QString voltage = labelText(window, "dataVoltage");
    // Parses up to the temperature, then fails: the record is partly rewritten,
    // yet nothing reaches the screens or the history.
    QString broken = StatusLines::line(QStringLiteral("#04B07____B1"), 5, 9999);
    broken.replace(QStringLiteral(",193,"), QStringLiteral(",1x3,"));
    feed(window, broken);
    // The record shows the partial write, 9999, while the label keeps the first line's text and
    // the history keeps its single sample.
    QCOMPARE(window.record().voltage, 9999);
    QCOMPARE(labelText(window, "dataVoltage"), voltage);
    QCOMPARE(window.sampleHistory().size(), 1);
    QCOMPARE(tabTitles(window), fourTabs);
}

void TestMainDialog::samplesFollowTheScreens()
{
    MainDialog window;
    feed(window, StatusLines::balancing(0));
    feed(window,
        StatusLines::line(QStringLiteral("#04B07____B1"), 5, 13372, {3343, 3343, 3343, 3343}));
    // Each line with cells adds one sample; the second line, whose cells are all 3343, adds 3343.
    QCOMPARE(window.sampleHistory(), (QList<int> {3342, 3343}));
}

void TestMainDialog::lineWithoutCellsAddsNoSample()
{
    MainDialog window;
    // A header with zero cells: the record and the data screen take the 4100, yet no sample is
    // added.
    feed(window, StatusLines::line(QStringLiteral("#00C07_____1"), 0, 4100));
    QCOMPARE(window.record().voltage, 4100);
    QVERIFY(window.sampleHistory().isEmpty());
    QVERIFY(labelText(window, "dataVoltage").contains(QStringLiteral("4")));
}

void TestMainDialog::exitQuestionNoKeepsWindow()
{
    MainDialog window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Answer the question as soon as it shows.
    QTimer::singleShot(0, [] {
        auto *question = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        QVERIFY(question);
        QCOMPARE(question->windowTitle(), QStringLiteral("Exit"));
        QCOMPARE(question->text(), QStringLiteral("Do you want to leave the application ?"));
        QCOMPARE(static_cast<QAbstractButton *>(question->defaultButton()),
            question->button(QMessageBox::No));
        question->button(QMessageBox::No)->click();
    });
    window.menuBar()->actions().at(0)->trigger();
    QVERIFY(window.isVisible());
}

void TestMainDialog::guardsMenuOpensGuardsDialog()
{
    MainDialog window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QString opened;
    // The title is captured by reference, because the lambda runs inside the dialog's event loop
    // before trigger returns.
    QTimer::singleShot(0, [&opened] {
        auto *dialog = qobject_cast<DialogGuards *>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        opened = dialog->windowTitle();
        dialog->reject();
    });
    // Guards is the seventh item of the menu; its text is checked so a reordered menu fails here.
    QAction *guards = window.menuBar()->actions().at(1)->menu()->actions().at(6);
    QCOMPARE(guards->text(), QStringLiteral("&Guards"));
    guards->trigger();
    QCOMPARE(opened, QStringLiteral("Guards"));
}

void TestMainDialog::closingTheWindowClosesTheBox()
{
    MainDialog window;
    window.show();
    feed(window, StatusLines::balancing(0, QStringLiteral("__E_B")));
    QPointer<QMessageBox> box = window.endOfProcessBox();
    QVERIFY(box);
    // close succeeds with the end box open and takes the box with it.
    QVERIFY(window.close());
    QVERIFY(!window.endOfProcessBox());
    QTRY_VERIFY(box.isNull());
    // Nothing is left on screen that would keep the program running.
    const QWidgetList windows = QApplication::topLevelWidgets();
    QVERIFY(std::none_of(
        windows.begin(), windows.end(), [](const QWidget *widget) { return widget->isVisible(); }));
}

void TestMainDialog::windowKeepsItsSizeWithAnyRecord_data()
{
    QTest::addColumn<QString>("line");
    QTest::newRow("start-up record") << QString();
    QTest::newRow("balancing") << StatusLines::balancing(0);
    QTest::newRow("12 cells charging") << StatusLines::line(QStringLiteral("#12C07____B4"), 635,
        41581, {3464, 3456, 3458, 3456, 3457, 3460, 3463, 3461, 3460, 3464, 3466, 3474}, 24998, 304,
        3774);
}

// The styled window is 240 x 320 and stays so, whatever the read-outs show, with
// all four tabs in view.
void TestMainDialog::windowKeepsItsSizeWithAnyRecord()
{
    QFETCH(QString, line);
    // The desktop's usual 9-point font; the headless platform defaults to 12 points.
    const QFont platformFont = QApplication::font();
    QFont desktopFont = platformFont;
    desktopFont.setPointSize(9);
    QApplication::setFont(desktopFont);
    AppStartup::applyFont();
    // A folder that does not exist holds no external sheet, so the embedded small-window look
    // applies.
    QVERIFY(AppStartup::applyStyleSheet(*qApp, QDir::tempPath() + QStringLiteral("/no-such-dir")));
    // The guard restores the platform font and clears the sheet however the test leaves, including
    // an early return from a failed check.
    const auto restore = qScopeGuard([&] {
        QApplication::setFont(platformFont);
        qApp->setStyleSheet(QString());
    });

    MainDialog window;
    window.resize(240, 320);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    if (!line.isEmpty())
        feed(window, line);
    // Pending layout and resize events are processed before the size is read.
    QApplication::processEvents();
    QCOMPARE(window.size(), QSize(240, 320));
    const auto *tabs = window.findChild<QTabWidget *>(QStringLiteral("mainTabWidget"));
    // The tab bar's preferred width must fit within the tab widget, so no tab is scrolled out of
    // view.
    QVERIFY2(tabs->tabBar()->sizeHint().width() <= tabs->width(),
        qPrintable(QStringLiteral("tabs %1 px wide in %2 px")
                       .arg(tabs->tabBar()->sizeHint().width())
                       .arg(tabs->width())));
}

// Lines that parse although no charger would send them: a flaky link can make them.
void TestMainDialog::absurdValuesAreShownWithoutCrash_data()
{
    QTest::addColumn<QString>("line");
    // withHeader and withField rewrite parts of a valid line: here a cell count of -1 with INT_MIN
    // in field 2.
    const QString negativeCells = StatusLines::withField(
        StatusLines::withHeader(QStringLiteral("#-1B07____B1")), 2, QStringLiteral("-2147483648"));
    QTest::newRow("INT_MIN volts over -1 cells") << negativeCells;
    // Extreme 32-bit values are written into several numeric fields of a balancing line.
    QString huge
        = StatusLines::withField(StatusLines::balancing(0), 2, QStringLiteral("2147483647"));
    huge = StatusLines::withField(huge, 3, QStringLiteral("-2147483648"));
    huge = StatusLines::withField(huge, 4, QStringLiteral("-2147483648"));
    huge = StatusLines::withField(huge, 7, QStringLiteral("-2147483648"));
    huge = StatusLines::withField(huge, 9, QStringLiteral("2147483647"));
    QTest::newRow("extreme fields") << huge;
    QTest::newRow("99 cells") << StatusLines::withHeader(QStringLiteral("#99B07____B1"));
}

void TestMainDialog::absurdValuesAreShownWithoutCrash()
{
    QFETCH(QString, line);
    MainDialog window;
    window.resize(240, 320);
    window.show();
    feed(window, line);
    // Flag B confirms that each line parsed as balancing data, so all four tabs exist to be
    // painted.
    QVERIFY(window.record().flag5 == 'B');
    auto *tabs = window.findChild<QTabWidget *>(QStringLiteral("mainTabWidget"));
    QCOMPARE(tabs->count(), 4);
    for (int tab = 0; tab < tabs->count(); ++tab) {
        tabs->setCurrentIndex(tab);
        // Grabbing paints the current tab's screen, so every screen has to draw the absurd record.
        QVERIFY(!window.grab().isNull());
    }
}

void TestMainDialog::longStatusTextKeepsTheWidth_data()
{
    QTest::addColumn<QString>("port");
    QTest::newRow("serial by id") << QStringLiteral(
        "/dev/serial/by-id/usb-FTDI_FT232R_USB_UART_A50285BI-if00-port0");
    // "/dev/" plus 9995 characters gives a 10000-character port name.
    QTest::newRow("10000 characters") << QStringLiteral("/dev/") + QString(9995, QLatin1Char('x'));
}

// A port name that does not fit is shortened on screen; the window keeps its width.
void TestMainDialog::longStatusTextKeepsTheWidth()
{
    QFETCH(QString, port);
    QSettings().setValue(SettingsKeys::btPort, port);
    MainDialog window;
    window.resize(240, 320);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Connecting to a port that cannot be opened puts the long failure text in the status label.
    QVERIFY(QMetaObject::invokeMethod(&window, "onConnect"));
    // The window follows a new minimum size once its layout has run.
    QTest::qWait(100);

    // The window's minimum width must stay within 240, or the window would grow to fit the text.
    QVERIFY(window.minimumSizeHint().width() <= 240);
    QCOMPARE(window.size(), QSize(240, 320));
    const auto *label = window.findChild<ElidedLabel *>(QStringLiteral("statusLabel"));
    QVERIFY(label);
    const QString full = QStringLiteral("Cannot open port ") + port;
    // The label keeps the full text and tooltip; only the painted text, shownText, is shortened
    // with an ellipsis, and it must fit the label's contents width.
    QCOMPARE(label->text(), full);
    QCOMPARE(label->toolTip(), full);
    const QString shown = label->shownText();
    QVERIFY2(shown.startsWith(QStringLiteral("Cannot open")), qPrintable(shown));
    QVERIFY(shown.contains(QChar(0x2026)));
    QVERIFY(label->fontMetrics().horizontalAdvance(shown) <= label->contentsRect().width());
}

void TestMainDialog::keyboard()
{
    MainDialog window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QList<QAction *> barItems = window.menuBar()->actions();
    // Every item of the menu bar and the menu has a mnemonic, none used twice.
    for (const QList<QAction *> &items : {barItems, barItems.at(1)->menu()->actions()}) {
        QSet<QChar> mnemonics;
        for (const QAction *item : items) {
            const int at = item->text().indexOf(QLatin1Char('&'));
            // The & must be followed by a character, which becomes the key.
            QVERIFY2(at >= 0 && at + 1 < item->text().size(), qPrintable(item->text()));
            // Lower-cased, so "&S" and "&s" count as the same key; the bar and the menu are
            // checked apart, so a letter may appear once in each.
            const QChar key = item->text().at(at + 1).toLower();
            QVERIFY2(!mnemonics.contains(key), qPrintable(item->text()));
            mnemonics.insert(key);
        }
    }
    QAction *quit = barItems.at(0);
    QVERIFY(!quit->shortcuts().isEmpty());
    const QList<QKeySequence> platformQuit = QKeySequence::keyBindings(QKeySequence::Quit);
    // The platform's Quit binding, or Ctrl+Q where the platform has none.
    QCOMPARE(quit->shortcut(),
        platformQuit.isEmpty() ? QKeySequence(QStringLiteral("Ctrl+Q")) : platformQuit.first());
    const auto settings = std::find_if(barItems.at(1)->menu()->actions().cbegin(),
        barItems.at(1)->menu()->actions().cend(),
        [](QAction *action) { return action->text() == QLatin1String("&Settings"); });
    // Settings must have a keyboard shortcut as well as its mnemonic.
    QVERIFY(!(*settings)->shortcut().isEmpty());

    // The desktop's Close key closes an idle window without a question.
    QTest::keyClick(&window, Qt::Key_W, Qt::ControlModifier);
    QVERIFY(!window.isVisible());
}

// The tabs keep their own light colours under a dark desktop palette; their labels
// must stay dark on them.
void TestMainDialog::selectedTabReadableUnderDarkPalette()
{
    const QPalette saved = QApplication::palette();
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(0x30, 0x30, 0x30));
    dark.setColor(QPalette::WindowText, Qt::white);
    dark.setColor(QPalette::ButtonText, Qt::white);
    dark.setColor(QPalette::Text, Qt::white);
    QApplication::setPalette(dark);
    // The window is styled as the program starts, looking for an external sheet in the
    // executable's folder.
    QVERIFY(AppStartup::applyStyleSheet(*qApp, QCoreApplication::applicationDirPath()));
    MainDialog window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTabBar *bar = window.findChild<QTabWidget *>(QStringLiteral("mainTabWidget"))->tabBar();
    const QImage shot = bar->grab().toImage();
    const QRect selected = bar->tabRect(bar->currentIndex());
    int darkest = 255;
    // Scans the selected tab, skipping two pixels at each side, for its darkest pixel; dark text
    // on the light tab gives a lightness below 80 of 255.
    for (int y = selected.top(); y <= selected.bottom(); ++y) {
        for (int x = selected.left() + 2; x < selected.right() - 2; ++x)
            darkest = qMin(darkest, shot.pixelColor(x, y).lightness());
    }
    // For a person to look at: TERVOX3_SHOT_DIR=/some/folder.
    if (qEnvironmentVariableIsSet("TERVOX3_SHOT_DIR"))
        window.grab().save(qEnvironmentVariable("TERVOX3_SHOT_DIR") + "/dark-palette.png");
    // The palette and sheet are restored before the final check, so a failure does not leave later
    // tests dark.
    QApplication::setPalette(saved);
    qApp->setStyleSheet(QString());
    QVERIFY2(darkest < 80, qPrintable(QString::number(darkest)));
}

void TestMainDialog::windowManners_data()
{
    QTest::addColumn<QVariant>("stayOnTop");
    QTest::addColumn<QVariant>("windowSize");
    QTest::addColumn<bool>("onTop");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("factor");

    // Invalid variants write no setting, so the first run uses the defaults: small and on top.
    QTest::newRow("first run") << QVariant() << QVariant() << true << QSize(240, 320) << 1;
    QTest::newRow("not on top") << QVariant(false) << QVariant() << false << QSize(240, 320) << 1;
    QTest::newRow("large") << QVariant(true) << QVariant("large") << true << QSize(480, 640) << 2;
}

// The window can get out of the way (no stay-on-top, a minimise button) and can be
// large; the small window on top is the first run's.
void TestMainDialog::windowManners()
{
    QFETCH(QVariant, stayOnTop);
    QFETCH(QVariant, windowSize);
    QFETCH(bool, onTop);
    QFETCH(QSize, size);
    QFETCH(int, factor);
    QVERIFY(AppStartup::applyStyleSheet(*qApp, QCoreApplication::applicationDirPath()));
    const QString smallSheet = qApp->styleSheet();
    int smallVoltageWidth = 0;
    {
        // The small window's voltage label width is measured first, with no settings stored, as
        // the width the large window must double.
        MainDialog small;
        smallVoltageWidth
            = small.findChild<QLabel *>(QStringLiteral("dataVoltage"))->minimumWidth();
    }
    QVERIFY(smallVoltageWidth > 0);
    if (stayOnTop.isValid())
        QSettings().setValue(SettingsKeys::stayOnTop, stayOnTop);
    if (windowSize.isValid())
        QSettings().setValue(SettingsKeys::windowSize, windowSize);

    MainDialog window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.windowFlags().testFlag(Qt::WindowStaysOnTopHint), onTop);
    QVERIFY(window.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    if (factor == 1)
        window.resize(size); // as the program does for the small window
    QCOMPARE(window.size(), size);
    QCOMPARE(window.findChild<QLabel *>(QStringLiteral("dataVoltage"))->minimumWidth(),
        smallVoltageWidth * factor);
    // The large window replaces the application sheet, while the small one keeps the sheet applied
    // at the start.
    QCOMPARE(qApp->styleSheet() == smallSheet, factor == 1);
    // The tabs' look: drawn by the small window's style, a style sheet in the large one.
    const QTabBar *tabBar = window.findChild<QTabWidget *>()->tabBar();
    QVERIFY(TabLook::isFor(tabBar));
    // TabLook serves both sizes, but only the large window sets its sheet on the tab bar.
    QCOMPARE(tabBar->styleSheet(), factor == 1 ? QString() : TabLook::styleSheet());

    // Back to the small window on top, as the settings dialog would leave it.
    QSettings().remove(SettingsKeys::stayOnTop);
    QSettings().remove(SettingsKeys::windowSize);
    // onSettings opens a modal dialog; this timer fires inside it, ticks on top, clears large and
    // accepts.
    QTimer::singleShot(0, [] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        dialog->findChild<QCheckBox *>(QStringLiteral("cbStayOnTop"))->setChecked(true);
        dialog->findChild<QCheckBox *>(QStringLiteral("cbLargeWindow"))->setChecked(false);
        dialog->accept();
    });
    QVERIFY(QMetaObject::invokeMethod(&window, "onSettings"));
    QVERIFY(window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QCOMPARE(window.findChild<QLabel *>(QStringLiteral("dataVoltage"))->minimumWidth(),
        smallVoltageWidth);
    // Accepting brings back the small window's widths and sheet and removes the tab bar's own
    // sheet.
    QCOMPARE(qApp->styleSheet(), smallSheet);
    QVERIFY(tabBar->styleSheet().isEmpty());
    // Cleared so later tests start without an application sheet.
    qApp->setStyleSheet(QString());
}

QTEST_MAIN(TestMainDialog)
#include "tst_maindialog.moc"
