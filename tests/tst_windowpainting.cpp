#include "appstartup.h"
#include "maindialog.h"
#include "statuslines.h"
#include "testsupport.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QTabWidget>
#include <QWindow>
#include <QtTest>

// The window as the user sees it, status line by status line: its pixels against
// reference images of every tab, and which widgets a new line repaints.
//
// The reference images in tests/windowpixels/ were taken from the window while it
// still laid out and repainted all of itself on every line; the window must keep
// every one of those pixels. With TERVOX3_WRITE_WINDOW_PIXELS set, the test writes
// the images of the window at hand instead of comparing (and skips each row).
// Qt 6 draws the menu bar, the tabs and the text in its own way (its fonts and
// metrics differ from Qt 5's), so a Qt 6 build keeps its own set, in
// tests/windowpixels-qt6/, written by a Qt 6 build in the same way.

namespace {

#if QT_VERSION_MAJOR >= 6
const QString referenceDir = QStringLiteral(TERVOX3_SOURCE_DIR "/tests/windowpixels-qt6");
#else
const QString referenceDir = QStringLiteral(TERVOX3_SOURCE_DIR "/tests/windowpixels");
#endif
const QString failureDir = QStringLiteral(TERVOX3_BINARY_DIR "/tests/windowpixels-failures");

QStringList recordingLines(const QString &name)
{
    QFile file(QStringLiteral(":/files/%1.acp").arg(name));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        qFatal("no recording %s", qPrintable(name));
    QStringList lines;
    while (!file.atEnd())
        lines << QString::fromLatin1(file.readLine()).trimmed();
    return lines;
}

QTabWidget *tabsOf(MainDialog &window)
{
    return window.findChild<QTabWidget *>(QStringLiteral("mainTabWidget"));
}

void feed(MainDialog &window, const QString &line)
{
    if (!QMetaObject::invokeMethod(&window, "parseData", Q_ARG(QString, line)))
        qFatal("the window takes no status line");
}

// Lets the window do what a line or a tab change left for the event loop: layout
// requests, which may schedule further paints, then the paints.
void settle()
{
    for (int round = 0; round < 3; ++round) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

// The end of a process opens a box, which takes the focus: the box is closed and
// the window made active again, as after the user pressed Close.
void closeBox(MainDialog &window)
{
    if (QMessageBox *box = window.endOfProcessBox())
        box->reject();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::setActiveWindow(&window);
}

// What the window shows: its backing store, as painted line by line, not a fresh
// rendering, so that a stale pixel left by a partial repaint shows.
QImage shown(MainDialog &window)
{
    return window.windowHandle()
        ->screen()
        ->grabWindow(window.winId())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

struct Difference
{
    int pixels = 0;
    QPoint first;
};

Difference differenceOf(const QImage &expected, const QImage &actual)
{
    Difference difference;
    for (int y = 0; y < expected.height(); ++y) {
        for (int x = 0; x < expected.width(); ++x) {
            if (expected.pixel(x, y) == actual.pixel(x, y))
                continue;
            if (difference.pixels == 0)
                difference.first = QPoint(x, y);
            ++difference.pixels;
        }
    }
    return difference;
}

const char *const tabNames[] = {"data", "graph", "balancer", "voltage"};

// Counts the paint events of every widget of a window.
class PaintCounter : public QObject
{
public:
    explicit PaintCounter(QWidget &window)
    {
        window.installEventFilter(this);
        for (QWidget *child : window.findChildren<QWidget *>())
            child->installEventFilter(this);
    }

    int of(const QObject *widget) const { return counts.value(widget); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++counts[watched];
        return false;
    }

private:
    QHash<const QObject *, int> counts;
};

} // namespace

class TestWindowPainting : public QObject
{
    Q_OBJECT

public:
    static void initMain() { TestSupport::pinGermanSystemLocale(); }

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void everyTabKeepsItsPixels_data();
    void everyTabKeepsItsPixels();
    void dataLineRepaintsOnlyChangedReadouts();

private:
    void addRecordingRows(const QString &recording, const QList<int> &captureLines);
    void addRow(const QString &name, const QStringList &lines, bool oneCell = false);
    // A window of the real size and look, fed lines, with tab `tab` current when the
    // last line comes in.
    void prepare(MainDialog &window, const QStringList &lines, bool oneCell, int tab);
};

void TestWindowPainting::initTestCase()
{
    TestSupport::isolateSettings();
    AppStartup::applyFont();
    QVERIFY(AppStartup::applyStyleSheet(*qApp, QCoreApplication::applicationDirPath()));
}

void TestWindowPainting::init()
{
    TestSupport::clearSettings();
}

void TestWindowPainting::cleanupTestCase()
{
    QLocale::setDefault(QLocale::system());
}

void TestWindowPainting::addRow(const QString &name, const QStringList &lines, bool oneCell)
{
    for (const char *locale : {"C", "de_DE"}) {
        QTest::addRow("%s_%s", locale, qPrintable(name))
            << QString::fromLatin1(locale) << name << lines << oneCell;
    }
}

void TestWindowPainting::addRecordingRows(const QString &recording, const QList<int> &captureLines)
{
    const QStringList lines = recordingLines(recording);
    for (int last : captureLines) {
        addRow(QStringLiteral("%1_%2").arg(recording).arg(last, 4, 10, QLatin1Char('0')),
            lines.mid(0, last + 1));
    }
}

void TestWindowPainting::everyTabKeepsItsPixels_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<bool>("oneCell");

    // Points of every demo recording: the first line, lines along the process, the
    // lines of the tests' status lines and each recording's last line.
    addRecordingRows(QStringLiteral("B04-7"), {0, 30, 61});
    addRecordingRows(QStringLiteral("C04-7"), {0, 400, 704, 769});
    addRecordingRows(QStringLiteral("D04-7"), {0, 30, 61});
    addRecordingRows(QStringLiteral("C12-7"), {0, 127, 178});
    addRecordingRows(QStringLiteral("C08-1"), {0, 400, 712});
    addRow(QStringLiteral("C04-7_0704_onecell"),
        recordingLines(QStringLiteral("C04-7")).mid(0, 705), true);

    // The widest texts a charger sends: sixteen high-voltage cells, ten amperes, a day
    // and more of process time, over a hundred ampere-hours (energy in 10 mAh).
    QList<int> cells;
    for (int k = 0; k < 16; ++k)
        cells << 4350 - 10 * k;
    const QString charge = StatusLines::withField(
        StatusLines::line(QStringLiteral("#16C11_1__B4"), 99999, 69600, cells, 10000, 455, 12345),
        6, QStringLiteral("00250"));
    addRow(QStringLiteral("widest_charge"),
        {StatusLines::withField(charge, 1, QStringLiteral("99994")), charge});
    const QString discharge = StatusLines::withField(
        StatusLines::line(QStringLiteral("#16D11____B4"), 99999, 58800, cells, 10000, 999, 99999),
        6, QStringLiteral("99999"));
    addRow(QStringLiteral("widest_discharge"),
        {StatusLines::withField(discharge, 2, QStringLiteral("58900")), discharge});
    addRow(QStringLiteral("widest_balancing"),
        {StatusLines::line(QStringLiteral("#16B05____B4"), 35999, 67200, cells, 0, 0, 0)});
}

void TestWindowPainting::prepare(
    MainDialog &window, const QStringList &lines, bool oneCell, int tab)
{
    window.resize(240, 320);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    if (oneCell)
        QVERIFY(QMetaObject::invokeMethod(&window, "onOnecell"));
    for (int i = 0; i < lines.size() - 1; ++i)
        feed(window, lines.at(i));
    closeBox(window);
    QTabWidget *tabs = tabsOf(window);
    if (tab < tabs->count())
        tabs->setCurrentIndex(tab);
    settle();
    feed(window, lines.last());
    closeBox(window);
    settle();
    tabs->setCurrentIndex(tab);
    settle();
}

void TestWindowPainting::everyTabKeepsItsPixels()
{
    QFETCH(QString, locale);
    QFETCH(QString, name);
    QFETCH(QStringList, lines);
    QFETCH(bool, oneCell);
    QLocale::setDefault(TestSupport::localeNamed(locale));
    const bool writing = qEnvironmentVariableIsSet("TERVOX3_WRITE_WINDOW_PIXELS");

    int tabCount = 0;
    {
        MainDialog window;
        prepare(window, lines, oneCell, 0);
        tabCount = tabsOf(window)->count();
    }
    for (int tab = 0; tab < tabCount; ++tab) {
        MainDialog window;
        prepare(window, lines, oneCell, tab);
        const QImage actual = shown(window);
        const QString fileName
            = QStringLiteral("%1_%2_%3.png").arg(locale, name, QLatin1String(tabNames[tab]));
        if (writing) {
            QVERIFY(actual.save(referenceDir + QLatin1Char('/') + fileName));
            continue;
        }
        const QImage expected = QImage(referenceDir + QLatin1Char('/') + fileName)
                                    .convertToFormat(QImage::Format_RGB32);
        QVERIFY2(!expected.isNull(), qPrintable(fileName + QStringLiteral(" is missing")));
        QCOMPARE(actual.size(), expected.size());
        const Difference difference = differenceOf(expected, actual);
        if (difference.pixels > 0) {
            QDir().mkpath(failureDir);
            actual.save(failureDir + QLatin1Char('/') + fileName);
        }
        QVERIFY2(difference.pixels == 0,
            qPrintable(QStringLiteral("%1: %2 pixels differ, the first at (%3, %4); the window "
                                      "as shown is in %5")
                           .arg(fileName)
                           .arg(difference.pixels)
                           .arg(difference.first.x())
                           .arg(difference.first.y())
                           .arg(failureDir)));
    }
    if (writing)
        QSKIP("reference images written");
}

void TestWindowPainting::dataLineRepaintsOnlyChangedReadouts()
{
    QLocale::setDefault(QLocale::c());
    const QStringList lines = recordingLines(QStringLiteral("C04-7"));
    MainDialog window;
    prepare(window, lines.mid(0, 400), false, 0);

    PaintCounter counter(window);
    // The next line of the running charge five seconds later, with the same voltage,
    // current and energy: only the process time changes.
    const int time = lines.at(399).split(QLatin1Char(',')).at(1).toInt();
    feed(window,
        StatusLines::withField(
            lines.at(399), 1, QStringLiteral("%1").arg(time + 5, 5, 10, QLatin1Char('0'))));
    settle();

    QStringList paintedReadouts;
    for (const char *name : {"dataType", "dataMode", "dataVoltage", "dataCurrent", "dataBalancer",
             "dataTemp", "dataBalancerPower", "dataResistance", "dataTime", "dataEnergy"}) {
        if (counter.of(window.findChild<QLabel *>(QLatin1String(name))) > 0)
            paintedReadouts << QLatin1String(name);
    }
    QCOMPARE(paintedReadouts, QStringList {QStringLiteral("dataTime")});
    for (const char *name : {"statusLabel", "qt_tabwidget_tabbar"})
        QCOMPARE(counter.of(window.findChild<QWidget *>(QLatin1String(name))), 0);
    QCOMPARE(counter.of(window.menuBar()), 0);
}

QTEST_MAIN(TestWindowPainting)
#include "tst_windowpainting.moc"
