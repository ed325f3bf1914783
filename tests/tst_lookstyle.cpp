/*
 * Checks LookStyle, which applies the small window's embedded style sheet as a style rather than
 * as a Qt style sheet. The pixel test paints each screen and the About dialog twice and requires
 * identical images: once under the embedded sheet set as the application's style sheet, and once
 * after AppStartup::applyStyleSheet installs LookStyle. The parser tests pin which sheets
 * LookStyle::parse accepts and how many rules it returns. Two more tests check rule precedence and
 * descendant selectors on live labels. cleanup resets the application to an empty external sheet
 * after each test, so no style or sheet carries over.
 */
#include "appstartup.h"
#include "dialogabout.h"
#include "ekranbalancer.h"
#include "ekrandata.h"
#include "ekrangraph.h"
#include "ekranvoltage.h"
#include "lookstyle.h"
#include "paintcheck.h"
#include "statuslines.h"
#include "testsupport.h"
#include "windowscale.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// Reads the small or large embedded sheet from the path WindowScale gives, returning an empty
// string when the file cannot be opened.
QString embeddedSheet(bool large)
{
    QFile file(WindowScale::embeddedStyleSheet(large));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// A screen (or the About dialog) filled from a status line with cells, so that
// every read-out shows text, laid out at the window's size.
std::unique_ptr<QWidget> filledWidget(const QString &name)
{
    // The balancer's chart keeps pointing at the record, as at the window's: it outlives it.
    static const Tervox3Data data = StatusLines::parsed(StatusLines::fullBalanceLine);
    std::unique_ptr<QWidget> widget;
    // The name picks the screen; any name not listed, "about" included, builds the About dialog.
    if (name == QLatin1String("data")) {
        auto *screen = new EkranData;
        screen->updateData(data);
        widget.reset(screen);
    } else if (name == QLatin1String("graph")) {
        auto *screen = new EkranGraph;
        // The screen keeps pointing at the samples: they outlive it.
        static const QList<int> samples {3400, 3450, 3480};
        screen->updateData(data, &samples);
        widget.reset(screen);
    } else if (name == QLatin1String("balancer")) {
        auto *screen = new EkranBalancer;
        screen->updateData(data);
        widget.reset(screen);
    } else if (name == QLatin1String("voltage")) {
        auto *screen = new EkranVoltage;
        screen->updateData(data);
        widget.reset(screen);
    } else {
        widget.reset(new DialogAbout);
    }
    // Both paintings of a screen use the same fixed size and a shown, exposed window; qFatal ends
    // the whole test run, not just one test.
    widget->resize(240, 280);
    widget->show();
    if (!QTest::qWaitForWindowExposed(widget.get()))
        qFatal("the %s widget was never shown", qPrintable(name));
    return widget;
}

} // namespace

// The embedded look through LookStyle against the same sheet installed as the
// application's style sheet: the same pixels on every screen, for less work.
class TestLookStyle : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void screensLookAsUnderTheStyleSheet_data();
    void screensLookAsUnderTheStyleSheet();
    void takesOnlySheetsItCanApply_data();
    void takesOnlySheetsItCanApply();
    void moreSpecificRuleWinsThenTheLater();
    void descendantSelectorNeedsTheAncestor();
    void embeddedSheetsChooseTheirWay();

private:
    // A temporary folder that holds no application.qss except briefly during cleanup, so passing
    // its path means there is no external sheet.
    QTemporaryDir noExternalSheet;
};

void TestLookStyle::initTestCase()
{
    TestSupport::isolateSettings();
    AppStartup::applyFont();
    // Every test passes this folder's path, so a failure to create it stops the run here.
    QVERIFY(noExternalSheet.isValid());
}

void TestLookStyle::cleanup()
{
    // An empty external sheet: the plain style, no rules.
    QFile empty(noExternalSheet.filePath(QStringLiteral("application.qss")));
    QVERIFY(empty.open(QIODevice::WriteOnly));
    empty.close();
    // Applying a present but empty external sheet drops any rules and any LookStyle left by the
    // previous test; the file is removed right after, so the folder again holds no external sheet.
    QVERIFY(AppStartup::applyStyleSheet(*qApp, noExternalSheet.path()));
    QVERIFY(empty.remove());
}

void TestLookStyle::screensLookAsUnderTheStyleSheet_data()
{
    QTest::addColumn<QString>("name");
    for (const char *name : {"data", "graph", "balancer", "voltage", "about"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void TestLookStyle::screensLookAsUnderTheStyleSheet()
{
    QFETCH(QString, name);
    // The reference is the embedded sheet as an ordinary application style sheet, painted inside a
    // scope so that widget is gone before the style changes.
    qApp->setStyleSheet(embeddedSheet(false));
    QImage expected;
    {
        std::unique_ptr<QWidget> widget = filledWidget(name);
        expected = PaintCheck::pixelsOf(*widget);
    }
    // With no external sheet in the folder, applyStyleSheet must clear the application sheet and
    // install LookStyle, as the next two checks confirm.
    QVERIFY(AppStartup::applyStyleSheet(*qApp, noExternalSheet.path()));
    QVERIFY(qApp->styleSheet().isEmpty());
    QVERIFY(qobject_cast<LookStyle *>(QApplication::style()));
    std::unique_ptr<QWidget> widget = filledWidget(name);
    const QImage actual = PaintCheck::pixelsOf(*widget);
    // Comparing the sizes first gives a readable failure when only the geometry differs, before
    // the whole images are compared.
    QCOMPARE(actual.size(), expected.size());
    QVERIFY(actual == expected);
}

void TestLookStyle::takesOnlySheetsItCanApply_data()
{
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<bool>("taken");
    QTest::addColumn<int>("rules");

    // The small window's sheet must parse into exactly 33 rules, so adding or removing a rule in
    // the embedded sheet changes this count.
    QTest::newRow("small window's sheet") << embeddedSheet(false) << true << 33;
    // Refused because, as the row says, the large sheet sets heights; a refused sheet has its rule
    // count left unchecked.
    QTest::newRow("large window's sheet: heights") << embeddedSheet(true) << false << 0;
    QTest::newRow("empty") << QString() << true << 0;
    // Comments are skipped, so a sheet holding only a comment is accepted with no rules.
    QTest::newRow("comment only") << QStringLiteral("/* QLabel { color: red; } */") << true << 0;
    QTest::newRow("selector list")
        << QStringLiteral("QLabel#a, QWidget#b { color: red; }") << true << 1;
    QTest::newRow("property") << QStringLiteral("QLabel[cell=\"true\"] { color: red; }") << true
                              << 1;
    // Property values must be quoted; the same selector with an unquoted value is refused.
    QTest::newRow("unquoted property")
        << QStringLiteral("QLabel[cell=true] { color: red; }") << false << 0;
    // An unclosed comment is accepted: the rule before it is kept and the text from the opener
    // onward is ignored.
    QTest::newRow("unclosed comment")
        << QStringLiteral("QLabel { color: red; } /* QLabel {") << true << 1;
    // Each refused row uses one feature parse does not apply: borders, pseudo-states, child
    // combinators, point sizes, font families, unknown colour names, an unclosed block or trailing
    // text.
    QTest::newRow("border") << QStringLiteral("QLabel { border: 1px solid red; }") << false << 0;
    QTest::newRow("pseudo state") << QStringLiteral("QLabel:hover { color: red; }") << false << 0;
    QTest::newRow("child combinator")
        << QStringLiteral("QDialog > QLabel { color: red; }") << false << 0;
    QTest::newRow("points") << QStringLiteral("QLabel { font-size: 12pt; }") << false << 0;
    QTest::newRow("font family") << QStringLiteral("QLabel { font: bold 12px Arial; }") << false
                                 << 0;
    QTest::newRow("bad colour") << QStringLiteral("QLabel { color: nocolour; }") << false << 0;
    QTest::newRow("unclosed") << QStringLiteral("QLabel { color: red;") << false << 0;
    QTest::newRow("text after the rules")
        << QStringLiteral("QLabel { color: red; } QLabel") << false << 0;
}

void TestLookStyle::takesOnlySheetsItCanApply()
{
    QFETCH(QString, sheet);
    QFETCH(bool, taken);
    QFETCH(int, rules);
    QVector<LookStyle::Rule> parsed;
    // parse reports whether it took the sheet, and the rule count is checked only when it did.
    QCOMPARE(LookStyle::parse(sheet, &parsed), taken);
    if (taken)
        QCOMPARE(parsed.size(), rules);
}

void TestLookStyle::moreSpecificRuleWinsThenTheLater()
{
    QVector<LookStyle::Rule> rules;
    // Three rules: an ID selector, then two plain QLabel rules, the last of which sets only the
    // font size.
    QVERIFY(LookStyle::parse(QStringLiteral("QLabel#named { color: #010203; font-size: 13px; }"
                                            "QLabel { color: #040506; font-size: 15px; }"
                                            "QLabel { font-size: 17px; }"),
        &rules));
    // QApplication takes ownership of the style set here; cleanup restores the plain style
    // afterwards.
    QApplication::setStyle(new LookStyle(QApplication::style(), rules));
    QWidget parent;
    auto *named = new QLabel(QStringLiteral("named"), &parent);
    named->setObjectName(QStringLiteral("named"));
    auto *other = new QLabel(QStringLiteral("other"), &parent);
    // Each widget is polished before its palette and font are read, so the style has had its
    // chance to set them.
    parent.ensurePolished();
    named->ensurePolished();
    other->ensurePolished();
    // The named label takes both values from the ID rule although later rules set others:
    // specificity beats order.
    QCOMPARE(named->palette().color(QPalette::WindowText), QColor(0x010203));
    QCOMPARE(named->font().pixelSize(), 13);
    // The other label gets its colour from the second rule and its size 17 from the third, because
    // between equally specific rules the later one wins.
    QCOMPARE(other->palette().color(QPalette::WindowText), QColor(0x040506));
    QCOMPARE(other->font().pixelSize(), 17);
}

void TestLookStyle::descendantSelectorNeedsTheAncestor()
{
    QVector<LookStyle::Rule> rules;
    QVERIFY(LookStyle::parse(QStringLiteral("DialogAbout QLabel { font: bold; }"), &rules));
    // The one rule holds one selector: a QLabel under a DialogAbout ancestor.
    const LookStyle::Selector &selector = rules.first().selectors.first();
    DialogAbout about;
    const QList<QLabel *> inside = about.findChildren<QLabel *>();
    // The dialog must contain labels, or the loop below would prove nothing.
    QVERIFY(!inside.isEmpty());
    for (const QLabel *label : inside)
        QVERIFY(LookStyle::selects(selector, label));
    QWidget elsewhere;
    const QLabel outside(&elsewhere);
    QVERIFY(!LookStyle::selects(selector, &outside));
    // The dialog itself is not matched, because the ancestor part alone does not make a QLabel.
    QVERIFY(!LookStyle::selects(selector, &about));
}

// The small window's sheet goes through the style; the large one's, which sizes the
// dialogs' controls, and a user's own sheet are style sheets as before.
void TestLookStyle::embeddedSheetsChooseTheirWay()
{
    // The third argument picks the large window's sheet, which goes in as the application style
    // sheet with no LookStyle.
    QVERIFY(AppStartup::applyStyleSheet(*qApp, noExternalSheet.path(), true));
    QCOMPARE(qApp->styleSheet(), embeddedSheet(true));
    QVERIFY(!qobject_cast<LookStyle *>(QApplication::style()));
    QVERIFY(AppStartup::applyStyleSheet(*qApp, noExternalSheet.path(), false));
    QVERIFY(qApp->styleSheet().isEmpty());
    QVERIFY(qobject_cast<LookStyle *>(QApplication::style()));
    // Applying the small sheet a second time still leaves LookStyle installed.
    QVERIFY(AppStartup::applyStyleSheet(*qApp, noExternalSheet.path(), false));
    QVERIFY(qobject_cast<LookStyle *>(QApplication::style()));
}

QTEST_MAIN(TestLookStyle)
#include "tst_lookstyle.moc"
