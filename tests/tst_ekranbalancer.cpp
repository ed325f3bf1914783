/*
 * Checks the balancer screen, EkranBalancer, from the outside: its widget tree and layout, the
 * four read-out labels it formats from a record, and whether a record reaches the BalancerWiev
 * chart inside it. Each test gets a fresh screen from init, under the C locale unless the test
 * picks another. Records come from balancerRecord, which fills only the fields these tests set.
 * Labels are found by object name through FormCheck::label. Chart checks paint the view onto black
 * and count its green pixels.
 */
#include "balancerwiev.h"
#include "ekranbalancer.h"
#include "formcheck.h"
#include "paintcheck.h"
#include "tervox3data.h"
#include "testsupport.h"

#include <QBoxLayout>
#include <QLabel>
#include <QtTest>

namespace {

using FormCheck::label;

// Builds a record from a pack voltage in mV and per-cell voltages in mV. Min and max are taken
// from the cells, while the pack voltage is kept as given, so it need not equal the cells' sum.
// With an empty vector, value(0) yields 0, so min, max and the count are all 0. cellVoltage and
// cellBalance are written at each index of cells, so cells must not be longer than those arrays
// hold.
Tervox3Data balancerRecord(int voltage, const QVector<int> &cells)
{
    Tervox3Data data;
    data.flag5 = 'B';
    data.voltage = voltage;
    data.cellCount = cells.size();
    data.minCellVoltage = data.maxCellVoltage = cells.value(0);
    for (int i = 0; i < cells.size(); ++i) {
        data.cellVoltage[i] = cells.at(i);
        data.cellBalance[i] = 0;
        data.minCellVoltage = std::min(data.minCellVoltage, cells.at(i));
        data.maxCellVoltage = std::max(data.maxCellVoltage, cells.at(i));
    }
    return data;
}

} // namespace

class TestEkranBalancer : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void form();
    void labelTexts_data();
    void labelTexts();
    void noCells();
    void recordReachesTheChart();

private:
    // Owned by the test object and replaced in init before every slot, so no record from one test
    // reaches the next.
    QScopedPointer<EkranBalancer> screen;
};

void TestEkranBalancer::init()
{
    // Under C the default texts checked in form and noCells use a decimal point; labelTexts sets
    // its own locale after this.
    QLocale::setDefault(QLocale::c());
    screen.reset(new EkranBalancer(nullptr));
}

// The object names are the style sheets' selectors.
void TestEkranBalancer::form()
{
    QCOMPARE(screen->objectName(), QStringLiteral("EkranBalancer"));
    QCOMPARE(screen->windowTitle(), QStringLiteral("EkranBalancer"));
    QCOMPARE(screen->size(), QSize(240, 320));

    QWidget *panel = screen->findChild<QWidget *>(QStringLiteral("balancerTlo"));
    QVERIFY(panel);
    QCOMPARE(screen->layout()->objectName(), QStringLiteral("verticalLayout"));
    // A single item: the panel fills the screen with no margin or spacing around it.
    QCOMPARE(screen->layout()->count(), 1);
    QCOMPARE(screen->layout()->itemAt(0)->widget(), panel);
    QCOMPARE(screen->layout()->spacing(), 0);
    QCOMPARE(screen->layout()->contentsMargins(), QMargins());
    auto *column = qobject_cast<QVBoxLayout *>(panel->layout());
    QVERIFY(column);
    QCOMPARE(column->objectName(), QStringLiteral("verticalLayout_2"));
    QCOMPARE(column->spacing(), 2);
    QCOMPARE(column->contentsMargins(), QMargins());
    QCOMPARE(column->count(), 2);
    QCOMPARE(column->stretch(0), 0);
    // The chart takes all the leftover height, and the label row keeps its own.
    QCOMPARE(column->stretch(1), 1);
    QCOMPARE(column->itemAt(1)->widget()->objectName(), QStringLiteral("balancerView"));
    QVERIFY(qobject_cast<BalancerWiev *>(column->itemAt(1)->widget()));

    auto *row = qobject_cast<QHBoxLayout *>(column->itemAt(0)->layout());
    QVERIFY(row);
    QCOMPARE(row->objectName(), QStringLiteral("horizontalLayout"));
    const QStringList names {
        "balancerVoltage", "balancerVoltageMin", "balancerVoltageMax", "balancerVoltageDelta"};
    // Texts before any record: zero in each unit, with three decimals for volts.
    const QStringList texts {"0.000 V", "0.000 V", "0.000 V", "0 mV"};
    QCOMPARE(row->count(), 4);
    for (int i = 0; i < 4; ++i) {
        auto *label = qobject_cast<QLabel *>(row->itemAt(i)->widget());
        QVERIFY(label);
        QCOMPARE(label->objectName(), names.at(i));
        QCOMPARE(label->text(), texts.at(i));
        QCOMPARE(label->alignment(), Qt::AlignCenter);
    }
}

void TestEkranBalancer::labelTexts_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("voltage"); // pack, mV
    QTest::addColumn<QVector<int>>("cells");
    QTest::addColumn<QStringList>("texts"); // mean, lowest, highest, spread

    // Pack 13369 mV over 4 cells is a mean of 3342.25 mV, shown as 3.342 V; the spread is 3345 -
    // 3340 = 5 mV.
    const QVector<int> four {3345, 3340, 3341, 3343};
    // These cells sum to 41539 mV, yet the expected mean 3.465 V is 41581 / 12 = 3465.08 mV. The
    // mean therefore comes from the pack voltage and the cell count, not from the cells. The
    // spread is 3474 - 3456 = 18 mV.
    const QVector<int> twelve {
        3464, 3456, 3458, 3456, 3457, 3460, 3463, 3461, 3460, 3464, 3466, 3474};
    QTest::newRow("C, four cells")
        << "C" << 13369 << four << QStringList {"3.342 V", "3.340 V", "3.345 V", "5 mV"};
    QTest::newRow("C, twelve cells")
        << "C" << 41581 << twelve << QStringList {"3.465 V", "3.456 V", "3.474 V", "18 mV"};
    QTest::newRow("de, four cells")
        << "de_DE" << 13369 << four << QStringList {"3,342 V", "3,340 V", "3,345 V", "5 mV"};
    // Width 5 pads a short number; the spread is grouped by the locale.
    QTest::newRow("C, wide spread") << "C" << 4000 << QVector<int> {500, 3500}
                                    << QStringList {"2.000 V", "0.500 V", "3.500 V", "3000 mV"};
    QTest::newRow("de, wide spread") << "de_DE" << 4000 << QVector<int> {500, 3500}
                                     << QStringList {"2,000 V", "0,500 V", "3,500 V", "3.000 mV"};
}

void TestEkranBalancer::labelTexts()
{
    QFETCH(QString, locale);
    QFETCH(int, voltage);
    QFETCH(QVector<int>, cells);
    QFETCH(QStringList, texts);
    QLocale::setDefault(TestSupport::localeNamed(locale));

    Tervox3Data data = balancerRecord(voltage, cells);
    screen->updateData(data);
    QCOMPARE(label(*screen, "balancerVoltage")->text(), texts.at(0));
    QCOMPARE(label(*screen, "balancerVoltageMin")->text(), texts.at(1));
    QCOMPARE(label(*screen, "balancerVoltageMax")->text(), texts.at(2));
    QCOMPARE(label(*screen, "balancerVoltageDelta")->text(), texts.at(3));
}

// A record without cells has no mean cell voltage: it reads 0.
void TestEkranBalancer::noCells()
{
    // The first update leaves the labels showing the four-cell values, so the checks below prove
    // that the zero-cell record rewrites the mean.
    Tervox3Data data = balancerRecord(13369, {3345, 3340, 3341, 3343});
    screen->updateData(data);
    data.cellCount = 0;
    screen->updateData(data);
    QCOMPARE(label(*screen, "balancerVoltage")->text(), QStringLiteral("0.000 V"));
    // The lowest-cell label still shows the record's minCellVoltage, which setting cellCount to 0
    // left at 3340.
    QCOMPARE(label(*screen, "balancerVoltageMin")->text(), QStringLiteral("3.340 V"));
}

void TestEkranBalancer::recordReachesTheChart()
{
    auto *view = screen->findChild<BalancerWiev *>(QStringLiteral("balancerView"));
    QVERIFY(view);
    screen->show(); // lays the view out inside the screen
    QVERIFY(QTest::qWaitForWindowExposed(screen.data()));
    auto greenPixels = [view]() {
        return PaintCheck::countInImage(PaintCheck::paintOnBlack(*view), QColor(Qt::green).rgb());
    };
    // Before any record the chart paints no green.
    QCOMPARE(greenPixels(), 0);

    // One cell at 3300 mV with a pack of 3300 mV, so the mean and the cell coincide.
    Tervox3Data data = balancerRecord(3300, {3300});
    screen->updateData(data);
    // The one cell's bar: a third of the width, one pixel high on the mean line.
    QCOMPARE(greenPixels(), view->width() / 3);
}

QTEST_MAIN(TestEkranBalancer)
#include "tst_ekranbalancer.moc"
