/*
 * Checks the graph screen, EkranGraph. The tests cover its labels and layout, and how updateData
 * formats a record. They also cover the trend arrow picture, chosen by comparing a record's
 * voltage with the previous one, and the one-cell mode. The rest covers the sample list handed to
 * its GraphView, the time window read from QSettings, and its size hints inside a tab widget. The
 * system locale is pinned to German while each test sets the default, normally C. init clears the
 * settings and builds a fresh screen, so a trend, a mode or a stored time window never carries
 * over between tests.
 */
#include "ekrangraph.h"
#include "formcheck.h"
#include "graphview.h"
#include "paintcheck.h"
#include "settingskeys.h"
#include "statuslines.h"
#include "tervox3data.h"
#include "testsupport.h"

#include <QBoxLayout>
#include <QLabel>
#include <QTabWidget>
#include <QtTest>

namespace {

using FormCheck::label;
using StatusLines::balancingLine;
using StatusLines::dischargeEndLine;
using StatusLines::fullBalanceLine;
using StatusLines::nimhEndLine;
using StatusLines::parsed;
using StatusLines::twelveCellBalancingLine;

// Resource pictures for rising, falling and unchanged voltage; the arrow label's pixmap is
// compared with them as images.
const QString risingIcon = QStringLiteral(":/icons/wgore.png");
const QString fallingIcon = QStringLiteral(":/icons/wdol.png");
const QString unchangedIcon = QStringLiteral(":/icons/wnic.png");

QImage imageOf(const QString &path)
{
    return QPixmap(path).toImage();
}

// The widgets of a box layout in order, by object name.
QStringList widgetNames(const QLayout &layout)
{
    // Items without a widget, such as spacers or nested layouts, are listed as an empty name, so
    // they would have to appear in the expected list too.
    QStringList names;
    for (int i = 0; i < layout.count(); ++i)
        names << (layout.itemAt(i)->widget() ? layout.itemAt(i)->widget()->objectName()
                                             : QString());
    return names;
}

} // namespace

class TestEkranGraph : public QObject
{
    Q_OBJECT

public:
    static void initMain() { TestSupport::pinGermanSystemLocale(); }

private slots:
    void initTestCase();
    void init();
    void form_data();
    void form();
    void layout();
    void labelTexts_data();
    void labelTexts();
    void energyDecimals_data();
    void energyDecimals();
    void noModeNoCells();
    void oneCellDisplay();
    void oneCellBeforeAnyRecord();
    void trendArrow_data();
    void trendArrow();
    void measuresItselfOnceShown();
    void samplesReachTheGraph();
    void reloadTimeWindow();

private:
    QScopedPointer<EkranGraph> screen;
};

void TestEkranGraph::initTestCase()
{
    QCOMPARE(QString(QLocale::system().decimalPoint()), QStringLiteral(","));
    // Set up before any QSettings access in this run; init then clears the values before each
    // test.
    TestSupport::isolateSettings();
    const QImage rising = imageOf(risingIcon);
    const QImage falling = imageOf(fallingIcon);
    const QImage unchanged = imageOf(unchangedIcon);
    // The arrow tests compare pictures, so each icon must load and all three must differ, or a
    // wrong arrow could match.
    QVERIFY(!rising.isNull() && !falling.isNull() && !unchanged.isNull());
    QVERIFY(rising != falling && rising != unchanged && falling != unchanged);
}

void TestEkranGraph::init()
{
    QLocale::setDefault(QLocale::c());
    // Cleared before the screen is built, because the screen reads its time window from settings
    // when it is constructed, as reloadTimeWindow shows.
    TestSupport::clearSettings();
    screen.reset(new EkranGraph(nullptr));
}

void TestEkranGraph::form_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    // The alignment is stored as int and compared as int against the label's flags.
    QTest::addColumn<int>("alignment");
    QTest::newRow("graphMode") << "graphMode"
                               << "-----" << int(Qt::AlignRight | Qt::AlignVCenter);
    QTest::newRow("graphType") << "graphType"
                               << "-----" << int(Qt::AlignCenter);
    QTest::newRow("graphVoltage") << "graphVoltage"
                                  << "0.00V" << int(Qt::AlignRight | Qt::AlignBottom);
    QTest::newRow("graphCurrent") << "graphCurrent"
                                  << "0.00A" << int(Qt::AlignHCenter | Qt::AlignBottom);
    // The secondary line and the arrow have no text, before any record or after one.
    QTest::newRow("graphLabel") << "graphLabel"
                                << "" << int(Qt::AlignCenter);
    QTest::newRow("graphTime") << "graphTime"
                               << "00:00:00" << int(Qt::AlignLeft | Qt::AlignVCenter);
    QTest::newRow("graphEnergy") << "graphEnergy"
                                 << "0.000 Ah" << int(Qt::AlignRight | Qt::AlignVCenter);
    QTest::newRow("graphVoltageDelta") << "graphVoltageDelta"
                                       << "" << int(Qt::AlignLeft | Qt::AlignTop);
}

// The object names are the style sheets' selectors.
void TestEkranGraph::form()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(int, alignment);
    QLabel *found = label(*screen, qPrintable(name));
    QCOMPARE(found->text(), text);
    QCOMPARE(int(found->alignment()), alignment);
}

void TestEkranGraph::layout()
{
    QCOMPARE(screen->objectName(), QStringLiteral("ekranGraph"));
    QCOMPARE(screen->size(), QSize(240, 320));
    QCOMPARE(screen->windowTitle(), QStringLiteral("Form"));

    QWidget *panel = screen->findChild<QWidget *>(QStringLiteral("graphTlo"));
    QVERIFY(panel);
    QCOMPARE(screen->layout()->objectName(), QStringLiteral("verticalLayout"));
    QCOMPARE(screen->layout()->count(), 1);
    QCOMPARE(screen->layout()->itemAt(0)->widget(), panel);
    QCOMPARE(screen->layout()->spacing(), 0);
    QCOMPARE(screen->layout()->contentsMargins(), QMargins());
    auto *column = qobject_cast<QVBoxLayout *>(panel->layout());
    QVERIFY(column);
    QCOMPARE(column->objectName(), QStringLiteral("verticalLayout_2"));
    QCOMPARE(column->count(), 5);
    QCOMPARE(column->spacing(), 0);
    QCOMPARE(column->contentsMargins(), QMargins());
    QCOMPARE(column->itemAt(2)->widget(), label(*screen, "graphLabel"));
    // Only the graph view at index 3 stretches; the rows and the secondary label keep their
    // heights.
    QVERIFY(qobject_cast<GraphView *>(column->itemAt(3)->widget()));
    QCOMPARE(column->itemAt(3)->widget()->objectName(), QStringLiteral("graphView"));
    for (int i = 0; i < 5; ++i)
        QCOMPARE(column->stretch(i), i == 3 ? 1 : 0);

    auto *top = screen->findChild<QHBoxLayout *>(QStringLiteral("horizontalLayout"));
    auto *middle = screen->findChild<QHBoxLayout *>(QStringLiteral("horizontalLayout_3"));
    auto *bottom = screen->findChild<QHBoxLayout *>(QStringLiteral("horizontalLayout_2"));
    QVERIFY(top && middle && bottom);
    QCOMPARE(column->itemAt(0)->layout(), top);
    QCOMPARE(column->itemAt(1)->layout(), middle);
    QCOMPARE(column->itemAt(4)->layout(), bottom);
    QCOMPARE(widgetNames(*top), QStringList({"graphMode", "graphType"}));
    QCOMPARE(
        widgetNames(*middle), QStringList({"graphVoltage", "graphVoltageDelta", "graphCurrent"}));
    QCOMPARE(widgetNames(*bottom), QStringList({"graphTime", "graphEnergy"}));
    QCOMPARE(top->spacing(), 1);
    QCOMPARE(middle->spacing(), 4);
    const QMargins margins = bottom->contentsMargins();
    QCOMPARE(margins.left(), 10);
    QCOMPARE(margins.right(), 10);
    QCOMPARE(margins.bottom(), 0);

    QLabel *arrow = label(*screen, "graphVoltageDelta");
    QCOMPARE(arrow->sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
    QCOMPARE(arrow->sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
    // Fixed at the height the style sheet gives it, so that a new arrow repaints
    // the arrow alone instead of laying out the window again.
    QCOMPARE(arrow->minimumSize(), QSize(7, 18));
    QCOMPARE(arrow->maximumSize(), QSize(7, 18));
    // The direction is set on the arrow itself rather than inherited, so it stays left to right
    // whatever its parent uses.
    QCOMPARE(arrow->layoutDirection(), Qt::LeftToRight);
    QVERIFY(arrow->testAttribute(Qt::WA_SetLayoutDirection));
    // The picture is decoded when the screen is first seen: the unchanged arrow.
    QVERIFY(arrow->pixmap(Qt::ReturnByValue).isNull());
    screen->show();
    QCOMPARE(arrow->pixmap(Qt::ReturnByValue).toImage(), imageOf(unchangedIcon));
}

void TestEkranGraph::labelTexts_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QStringList>("texts"); // type, mode, voltage, current, energy, time

    // The expected text of graphLabel. It packs temperature and resistance into one line, followed
    // by the cell spread, balancing current and level for the balancing rows only.
    QTest::addColumn<QString>("secondary");
    // The numbers follow the default locale; the dashes of a missing reading take the
    // system locale's decimal comma even under "C".
    QTest::newRow("C, balancing") << "C" << balancingLine
                                  << QStringList {" 4xLiFe", "Balancing", "13.37 V", " 0.00 A",
                                         "0.000 Ah", "00:00:00"}
                                  << QString::fromUtf8("T:19.3 °C Ri:-,---  D:5 mV Ib:0.25A B:0%");
    QTest::newRow("C, full balance")
        << "C" << fullBalanceLine
        << QStringList {" 4xLiFe", "Charge", "13.94 V", " 2.30 A", "2.003 Ah", "00:58:40"}
        << QString::fromUtf8("T:19.7 °C Ri:0.051  D:19 mV Ib:0.50A B:100%");
    // Without the balancing part, the line ends after the resistance, trailing space included.
    QTest::newRow("C, discharge") << "C" << dischargeEndLine
                                  << QStringList {" 4xLiFe", "Discharge", "12.98 V", "-2.29 A",
                                         "0.173 Ah", "00:05:03"}
                                  << QString::fromUtf8("T:19.6 °C Ri:-,--- ");
    QTest::newRow("C, no temperature")
        << "C" << nimhEndLine
        << QStringList {" 8xNiMh", "Charge", "11.52 V", " 2.00 A", "1.758 Ah", "00:59:16"}
        << QString::fromUtf8("T:--,- °C Ri:0.723 ");
    QTest::newRow("C, twelve cells")
        << "C" << twelveCellBalancingLine
        << QStringList {"12xLiFe", "Charge", "41.58 V", "25.00 A", "3.774 Ah", "00:10:35"}
        << QString::fromUtf8("T:30.4 °C Ri:0.088  D:18 mV Ib:1.00A B:10%");

    // The balancing current is not locale-formatted.
    QTest::newRow("de, balancing")
        << "de_DE" << balancingLine
        << QStringList {" 4xLiFe", "Balancing", "13,37 V", " 0,00 A", "0,000 Ah", "00:00:00"}
        << QString::fromUtf8("T:19,3 °C Ri:-,---  D:5 mV Ib:0.25A B:0%");
    QTest::newRow("de, full balance")
        << "de_DE" << fullBalanceLine
        << QStringList {" 4xLiFe", "Charge", "13,94 V", " 2,30 A", "2,003 Ah", "00:58:40"}
        << QString::fromUtf8("T:19,7 °C Ri:0,051  D:19 mV Ib:0.50A B:100%");
    QTest::newRow("de, no temperature")
        << "de_DE" << nimhEndLine
        << QStringList {" 8xNiMh", "Charge", "11,52 V", " 2,00 A", "1,758 Ah", "00:59:16"}
        << QString::fromUtf8("T:--,- °C Ri:0,723 ");
}

void TestEkranGraph::labelTexts()
{
    QFETCH(QString, locale);
    QFETCH(QString, line);
    QFETCH(QStringList, texts);
    QFETCH(QString, secondary);
    QLocale::setDefault(TestSupport::localeNamed(locale));

    Tervox3Data data = parsed(line);
    // No sample list is passed, so only the labels are under test.
    screen->updateData(data, nullptr);
    QCOMPARE(label(*screen, "graphType")->text(), texts.at(0));
    QCOMPARE(label(*screen, "graphMode")->text(), texts.at(1));
    QCOMPARE(label(*screen, "graphVoltage")->text(), texts.at(2));
    QCOMPARE(label(*screen, "graphCurrent")->text(), texts.at(3));
    QCOMPARE(label(*screen, "graphEnergy")->text(), texts.at(4));
    QCOMPARE(label(*screen, "graphTime")->text(), texts.at(5));
    QCOMPARE(label(*screen, "graphLabel")->text(), secondary);
}

void TestEkranGraph::energyDecimals_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("energy"); // mAh
    QTest::addColumn<QString>("text");
    // Energy in mAh: below 100000 the text has three decimals, from 100000 on it has two. So 99999
    // gives 99.999 Ah and 100000 gives 100.00 Ah.
    QTest::newRow("C, 5 mAh") << "C" << 5 << "0.005 Ah";
    QTest::newRow("C, last with 3 decimals") << "C" << 99999 << "99.999 Ah";
    QTest::newRow("C, first with 2 decimals") << "C" << 100000 << "100.00 Ah";
    QTest::newRow("de, first with 2 decimals") << "de_DE" << 100000 << "100,00 Ah";
    // 1234567 mAh is 1234.567 Ah. It is rounded to two decimals and grouped by the German locale
    // as 1.234,57.
    QTest::newRow("de, digit grouping") << "de_DE" << 1234567 << "1.234,57 Ah";
}

void TestEkranGraph::energyDecimals()
{
    QFETCH(QString, locale);
    QFETCH(int, energy);
    QFETCH(QString, text);
    QLocale::setDefault(TestSupport::localeNamed(locale));
    Tervox3Data data = parsed(balancingLine);
    // Only the energy changes, so the rest of the parsed record stays as the line gave it.
    data.energy = energy;
    screen->updateData(data, nullptr);
    QCOMPARE(label(*screen, "graphEnergy")->text(), text);
}

void TestEkranGraph::noModeNoCells()
{
    Tervox3Data data; // mode None, no cells
    // One-cell mode is set before the first record, so that record is formatted in this mode with
    // no cells.
    screen->setJednaCela(true);
    screen->updateData(data, nullptr);
    QCOMPARE(label(*screen, "graphMode")->text(), QStringLiteral("-----"));
    QCOMPARE(label(*screen, "graphType")->text(), QStringLiteral("-----"));
    // No cells gives 0 per cell rather than a division by zero.
    QCOMPARE(label(*screen, "graphVoltage")->text(), QStringLiteral("0.000 Vc"));
}

void TestEkranGraph::oneCellDisplay()
{
    Tervox3Data data = parsed(balancingLine);
    data.voltage = 13371; // 3342.75 mV per cell
    screen->updateData(data, nullptr);
    QCOMPARE(label(*screen, "graphVoltage")->text(), QStringLiteral("13.37 V"));

    // Switching reformats from the stored integer mean; the next record divides exactly.
    screen->setJednaCela(true);
    // Here the integer mean 13371 / 4 = 3342 is shown as 3.342. The next record divides to 3342.75
    // mV and rounds to 3.343.
    QCOMPARE(label(*screen, "graphVoltage")->text(), QStringLiteral("3.342 Vc"));
    screen->updateData(data, nullptr);
    QCOMPARE(label(*screen, "graphVoltage")->text(), QStringLiteral("3.343 Vc"));

    // The locale changes before switching back, and the pack text comes out with a comma, so the
    // switch formats under the current default locale.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    screen->setJednaCela(false);
    QCOMPARE(label(*screen, "graphVoltage")->text(), QStringLiteral("13,37 V"));
}

void TestEkranGraph::oneCellBeforeAnyRecord()
{
    screen->setJednaCela(true);
    // Before any record, switching on gives zero per cell, and switching off gives the formatted "
    // 0.00 V" rather than the form's "0.00V".
    QCOMPARE(label(*screen, "graphVoltage")->text(), QStringLiteral("0.000 Vc"));
    screen->setJednaCela(false);
    QCOMPARE(label(*screen, "graphVoltage")->text(), QStringLiteral(" 0.00 V"));
}

void TestEkranGraph::trendArrow_data()
{
    // Each voltage is fed in turn with the rest of the record unchanged; only the arrow after the
    // last one is checked.
    QTest::addColumn<QList<int>>("voltages"); // mV, one record each
    QTest::addColumn<QString>("icon");        // after the last record
    // Before any record the previous voltage counts as 0, so a first record above 0 rises and one
    // at 0 is unchanged.
    QTest::newRow("first record rises from 0") << QList<int> {13369} << risingIcon;
    QTest::newRow("first record at 0") << QList<int> {0} << unchangedIcon;
    QTest::newRow("unchanged") << QList<int> {13369, 13369} << unchangedIcon;
    QTest::newRow("falling by 1 mV") << QList<int> {13369, 13368} << fallingIcon;
    QTest::newRow("rising by 1 mV") << QList<int> {13369, 13370} << risingIcon;
    // 13400 to 13300 falls, though both are above 13000: only the last pair counts.
    QTest::newRow("against the previous record only")
        << QList<int> {13000, 13400, 13300} << fallingIcon;
}

void TestEkranGraph::trendArrow()
{
    QFETCH(QList<int>, voltages);
    QFETCH(QString, icon);
    Tervox3Data data = parsed(balancingLine);
    for (int voltage : voltages) {
        data.voltage = voltage;
        screen->updateData(data, nullptr);
    }
    QCOMPARE(
        label(*screen, "graphVoltageDelta")->pixmap(Qt::ReturnByValue).toImage(), imageOf(icon));
}

void TestEkranGraph::samplesReachTheGraph()
{
    auto *view = screen->findChild<GraphView *>(QStringLiteral("graphView"));
    QVERIFY(view);
    screen->show(); // lays the view out inside the screen
    QVERIFY(QTest::qWaitForWindowExposed(screen.data()));
    auto anyGreen = [view]() {
        return PaintCheck::contains(PaintCheck::paintOnBlack(*view), QColor(Qt::green).rgb());
    };

    Tervox3Data data = parsed(balancingLine);
    // Three samples at the record's mean cell voltage, so the curve lands inside the view and
    // shows green.
    QList<int> probki {3342, 3342, 3342};
    screen->updateData(data, &probki);
    QVERIFY(anyGreen());

    screen->updateData(data, nullptr); // no list: the axis only
    QVERIFY(!anyGreen());
    // Without a list the labels are still updated from the record.
    QCOMPARE(label(*screen, "graphVoltage")->text(), QStringLiteral("13.37 V"));
}

void TestEkranGraph::reloadTimeWindow()
{
    // The screen reads the setting when it is built: 15min gives a window of 16 minutes.
    QSettings().setValue(SettingsKeys::graphTime, QStringLiteral("15min"));
    screen.reset(new EkranGraph(nullptr));
    auto *view = screen->findChild<GraphView *>(QStringLiteral("graphView"));
    QCOMPARE(view->timeWindowMinutes(), 16);

    QSettings().setValue(SettingsKeys::graphTime, QStringLiteral("30min"));
    // A changed setting has no effect until reloadTimeWindow is called.
    QCOMPARE(view->timeWindowMinutes(), 16);
    screen->reloadTimeWindow();
    // 30min gives 31: one minute more than the setting, as with 15min.
    QCOMPARE(view->timeWindowMinutes(), 31);
}

// Behind another tab at start, the screen gives the tab widget no size; shown, it
// gives its layout's, and the tab widget makes room for it.
void TestEkranGraph::measuresItselfOnceShown()
{
    QWidget window;
    auto *tabs = new QTabWidget;
    (new QVBoxLayout(&window))->addWidget(tabs);
    tabs->addTab(new QLabel(QStringLiteral("Data")), QStringLiteral("Data"));
    auto *graph = new EkranGraph;
    tabs->addTab(graph, QStringLiteral("Graph"));
    window.resize(240, 60); // too low for the Graph screen, high enough for the label
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // While hidden behind the Data tab, both hints are invalid. The tab widget therefore sizes for
    // the label alone, and the window stays lower than the graph's layout needs.
    QVERIFY(!graph->sizeHint().isValid());
    QVERIFY(!graph->minimumSizeHint().isValid());
    QVERIFY(window.height() < graph->layout()->totalMinimumSize().height());

    tabs->setCurrentWidget(graph);
    // Once current, the screen reports its layout's own hints.
    QCOMPARE(graph->sizeHint(), graph->layout()->totalSizeHint());
    QCOMPARE(graph->minimumSizeHint(), graph->layout()->totalMinimumSize());
    // The window grows to give the screen the room it needs.
    QTRY_VERIFY(graph->height() >= graph->minimumSizeHint().height());
}

QTEST_MAIN(TestEkranGraph)
#include "tst_ekrangraph.moc"
