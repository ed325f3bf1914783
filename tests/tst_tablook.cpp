/*
 * Checks that TabLook gives a QTabWidget's tab bar the same look in two ways. Under LookStyle,
 * TabLook::apply leaves the bar without a style sheet and the style draws it. The result must
 * match a bar given TabLook::styleSheet() in size hint, tab rectangles and pixels. useStyle
 * switches the application style through AppStartup by creating or removing an external sheet in
 * programDir, so each test picks its style before it builds any tabs.
 */
#include "appstartup.h"
#include "lookstyle.h"
#include "paintcheck.h"
#include "tablook.h"
#include "testsupport.h"

#include <QApplication>
#include <QFile>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// Pages are empty widgets owned by the QTabWidget. The fixed height of 60 and the given width
// decide the room the tab bar gets, so both bars compared in a row get the same geometry.
std::unique_ptr<QTabWidget> tabWidget(const QStringList &titles, int current, int width)
{
    auto tabs = std::make_unique<QTabWidget>();
    for (const QString &title : titles)
        tabs->addTab(new QWidget, title);
    tabs->setCurrentIndex(current);
    tabs->resize(width, 60);
    return tabs;
}

} // namespace

// The main window's tabs drawn by LookStyle against the same look given as the tab
// bar's style sheet: the same size and the same pixels.
class TestTabLook : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void drawnAsTheStyleSheetDrawsThem_data();
    void drawnAsTheStyleSheetDrawsThem();
    void styleSheetUnderAnyOtherStyle();

private:
    void useStyle(bool look);

    QTemporaryDir programDir;
};

void TestTabLook::initTestCase()
{
    // Settings are isolated and the application font is set before any widget exists, so text
    // widths, and with them tab sizes, are the same in every row.
    TestSupport::isolateSettings();
    AppStartup::applyFont();
    QVERIFY(programDir.isValid());
}

// The embedded look (LookStyle), or the plain style that an empty external sheet asks for.
void TestTabLook::useStyle(bool look)
{
    // Whether this file exists decides the style applyStyleSheet sets: no file gives the embedded
    // look, an empty one the plain style. The last check confirms which by testing whether the
    // application style is a LookStyle.
    QFile external(programDir.filePath(QStringLiteral("application.qss")));
    if (look) {
        external.remove();
    } else {
        QVERIFY(external.open(QIODevice::WriteOnly));
        external.close();
    }
    QVERIFY(AppStartup::applyStyleSheet(*qApp, programDir.path()));
    QCOMPARE(qobject_cast<LookStyle *>(QApplication::style()) != nullptr, look);
}

void TestTabLook::drawnAsTheStyleSheetDrawsThem_data()
{
    QTest::addColumn<QStringList>("titles");
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("width");
    const QStringList four = {"Data", "Graph", "Balancer", "Voltage"};
    QTest::newRow("first chosen") << four << 0 << 240;
    QTest::newRow("last chosen") << four << 3 << 240;
    QTest::newRow("two tabs") << QStringList {"Data", "Graph"} << 1 << 240;
    QTest::newRow("German") << QStringList {"Daten", "Grafik", "Balancen", "Zellen"} << 2 << 240;
    QTest::newRow("Polish") << QStringList {"Dane", "Wykres", "Balanser", "Napięcia"} << 1 << 240;
    // At 120 pixels the four tabs no longer fit, so the bar shows scroll buttons and the
    // comparison covers them too.
    QTest::newRow("narrow, scroll buttons") << four << 1 << 120;
    QTest::newRow("large window") << four << 2 << 480;
}

void TestTabLook::drawnAsTheStyleSheetDrawsThem()
{
    QFETCH(QStringList, titles);
    QFETCH(int, current);
    QFETCH(int, width);
    useStyle(true);

    const auto bySheet = tabWidget(titles, current, width);
    bySheet->tabBar()->setStyleSheet(TabLook::styleSheet());
    const auto byStyle = tabWidget(titles, current, width);
    TabLook::apply(byStyle->tabBar());
    // Under LookStyle, apply must leave the bar without a sheet; otherwise the pixel comparison
    // would compare the sheet with itself.
    QVERIFY(byStyle->tabBar()->styleSheet().isEmpty());

    // Sizes and tab rectangles are compared first, so a layout difference is reported as numbers
    // before the pixel comparison, which only says equal or not.
    QCOMPARE(byStyle->tabBar()->sizeHint(), bySheet->tabBar()->sizeHint());
    for (int i = 0; i < titles.size(); ++i)
        QCOMPARE(byStyle->tabBar()->tabRect(i), bySheet->tabBar()->tabRect(i));
    const QImage expected = PaintCheck::pixelsOf(*bySheet);
    const QImage actual = PaintCheck::pixelsOf(*byStyle);
    QCOMPARE(actual.size(), expected.size());
    QVERIFY(actual == expected);
}

void TestTabLook::styleSheetUnderAnyOtherStyle()
{
    useStyle(false);
    const auto tabs = tabWidget({"Data", "Graph"}, 0, 240);
    TabLook::apply(tabs->tabBar());
    // Under the plain style, apply falls back to setting the sheet itself, and isFor recognises
    // the bar it was applied to.
    QVERIFY(TabLook::isFor(tabs->tabBar()));
    QCOMPARE(tabs->tabBar()->styleSheet(), TabLook::styleSheet());

    // The window turns small again: its style draws the tabs, the sheet goes.
    useStyle(true);
    TabLook::apply(tabs->tabBar());
    QVERIFY(tabs->tabBar()->styleSheet().isEmpty());
    // A bar that apply never saw is not recognised; it is parented to tabs and is deleted with it.
    QVERIFY(!TabLook::isFor(new QTabBar(tabs.get())));
}

QTEST_MAIN(TestTabLook)
#include "tst_tablook.moc"
