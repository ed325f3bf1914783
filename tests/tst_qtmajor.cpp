#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

// The same sources build with Qt 5 and with Qt 6, and a library found beside Qt
// (QCustomPlot) exists for both: linking the wrong one still builds, and two Qt
// majors in one process fail only at run time. Every program of a build, with
// all the libraries the dynamic linker loads for it, must use the build's major
// alone; the sound module, loaded later, too.
class TestQtMajor : public QObject
{
    Q_OBJECT

private slots:
    void loadsOnlyItsBuildsQtMajor_data();
    void loadsOnlyItsBuildsQtMajor();
};

namespace {

struct Linked
{
    bool listed = false;
    QString libraries; // ldd's output: one library a line, with where it was found
};

Linked librariesOf(const QString &file)
{
    QProcess ldd;
    ldd.setProcessChannelMode(QProcess::MergedChannels);
    ldd.start(QStringLiteral("ldd"), {file});
    Linked linked;
    linked.listed = ldd.waitForFinished(30000) && ldd.exitStatus() == QProcess::NormalExit
        && ldd.exitCode() == 0;
    linked.libraries = QString::fromLocal8Bit(ldd.readAll());
    return linked;
}

// The libraries named like libQt5Core.so.5 or libQt6Widgets.so.6 whose major is
// not this build's.
QStringList qtLibrariesOfOtherMajors(const QString &libraries)
{
    static const QRegularExpression qtLibrary(QStringLiteral("\\blibQt(\\d)[A-Za-z]+\\.so\\S*"));
    QStringList others;
    auto match = qtLibrary.globalMatch(libraries);
    while (match.hasNext()) {
        const QRegularExpressionMatch library = match.next();
        if (library.captured(1).toInt() != QT_VERSION_MAJOR)
            others << library.captured();
    }
    return others;
}

} // namespace

void TestQtMajor::loadsOnlyItsBuildsQtMajor_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("tervox3-monitor") << QStringLiteral(TERVOX3_MONITOR_PROGRAM);
    QTest::newRow("tervox3d") << QStringLiteral(TERVOX3_DAEMON_PROGRAM);
    QTest::newRow("tervox3-tool") << QStringLiteral(TERVOX3_TOOL_PROGRAM);
    QTest::newRow("sound module") << QStringLiteral(TERVOX3_SOUND_MODULE);
}

void TestQtMajor::loadsOnlyItsBuildsQtMajor()
{
    QFETCH(QString, file);
    const Linked linked = librariesOf(file);
    QVERIFY2(linked.listed, qPrintable(linked.libraries));
    QVERIFY2(!linked.libraries.contains(QLatin1String("not found")), qPrintable(linked.libraries));
    // The build's own Qt shows, so the list is one that names Qt libraries at all.
    const QString ownCore = QStringLiteral("libQt%1Core.so").arg(QT_VERSION_MAJOR);
    QVERIFY2(linked.libraries.contains(ownCore), qPrintable(linked.libraries));
    QCOMPARE(qtLibrariesOfOtherMajors(linked.libraries), QStringList());
}

QTEST_GUILESS_MAIN(TestQtMajor)
#include "tst_qtmajor.moc"
