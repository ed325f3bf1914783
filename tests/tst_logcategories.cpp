/*
 * Checks that the program's logging categories carry the names QT_LOGGING_RULES uses for them,
 * print no debug output by default, and print it when a rule enables them. Output is observed by
 * running this same test binary again as a child process with the emit argument. In that case main
 * logs one debug line per category and one warning, then exits before any test runs. The parent
 * searches the child's standard error for the lines each rule should switch on.
 */
#include "logcategories.h"

#include <QProcess>
#include <QtTest>

namespace {

const char *const emitArgument = "--emit-debug";

// Each category and its name, as a QT_LOGGING_RULES rule names it.
const QVector<QPair<const QLoggingCategory &(*)(), QString>> &categories()
{
    // Each entry pairs the function returning a category with the name a rule uses for it; both
    // the child and the tests walk this list, so a category added here is covered everywhere.
    static const QVector<QPair<const QLoggingCategory &(*)(), QString>> all {
        {lcRecord, QStringLiteral("tervox3.record")}, {lcLink, QStringLiteral("tervox3.link")},
        {lcProcess, QStringLiteral("tervox3.process")},
        {lcRecordings, QStringLiteral("tervox3.recordings")},
        {lcHistory, QStringLiteral("tervox3.history")}, {lcSound, QStringLiteral("tervox3.sound")},
        {lcApp, QStringLiteral("tervox3.app")}};
    return all;
}

// What this program prints on its standard error when run to emit one debug message
// per category, with the given logging rules.
QString debugOutput(const QString &rules)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The inherited QT_LOGGING_RULES is removed so that a setting in the calling shell cannot
    // switch debug on; an empty rules argument then means no rules at all.
    environment.remove(QStringLiteral("QT_LOGGING_RULES"));
    if (!rules.isEmpty())
        environment.insert(QStringLiteral("QT_LOGGING_RULES"), rules);
    process.setProcessEnvironment(environment);
    process.start(QCoreApplication::applicationFilePath(), {QLatin1String(emitArgument)});
    // A child still running after 30 seconds yields text that holds none of the expected lines, so
    // the checks that look for output fail.
    if (!process.waitForFinished(30000))
        return QStringLiteral("did not finish");
    return QString::fromLocal8Bit(process.readAllStandardError());
}

} // namespace

// The debug output of the monitor: silent unless QT_LOGGING_RULES asks for it, by
// category; warnings show whatever the rules.
class TestLogCategories : public QObject
{
    Q_OBJECT

private slots:
    void silentByDefault();
    void onByRule_data();
    void onByRule();
};

void TestLogCategories::silentByDefault()
{
    for (const auto &category : categories()) {
        QCOMPARE(QLatin1String(category.first().categoryName()), category.second);
        QVERIFY2(!category.first().isDebugEnabled(), qPrintable(category.second));
        QVERIFY(category.first().isWarningEnabled());
    }
    const QString output = debugOutput(QString());
    // The warning must still show, which proves the child ran and its output was read, so the
    // absence of debug lines means something.
    QVERIFY2(!output.contains(QLatin1String("debug of")), qPrintable(output));
    QVERIFY2(output.contains(QLatin1String("warning of tervox3.link")), qPrintable(output));
}

void TestLogCategories::onByRule_data()
{
    QTest::addColumn<QString>("rules");
    QTest::addColumn<QStringList>("shown");
    QStringList every;
    for (const auto &category : categories())
        every << category.second;
    // The wildcard rule must switch on every category in the list.
    QTest::newRow("all") << "tervox3.*.debug=true" << every;
    QTest::newRow("the link only") << "tervox3.link.debug=true" << QStringList {"tervox3.link"};
}

void TestLogCategories::onByRule()
{
    QFETCH(QString, rules);
    QFETCH(QStringList, shown);
    const QString output = debugOutput(rules);
    for (const auto &category : categories()) {
        const QString line = QStringLiteral("debug of ") + category.second;
        // A category's line must appear exactly when the row lists it, so a rule naming one
        // category shows no other.
        QCOMPARE(output.contains(line), shown.contains(category.second));
    }
}

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (app.arguments().contains(QLatin1String(emitArgument))) {
        for (const auto &category : categories())
            qCDebug(category.first).noquote() << "debug of" << category.second;
        qCWarning(lcLink) << "warning of tervox3.link";
        return 0;
    }
    TestLogCategories test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_logcategories.moc"
