/*
 * Checks the monitor's command-line parsing. Each argument list gives one outcome (Run, ShowHelp,
 * ShowVersion or Fail), an exit status and, for Run, the start options the program starts with.
 * Error texts must name the problem and point to --help, and bare .acp arguments must open the
 * recordings window with those files. The last test starts the built program as its own process
 * with every display variable removed, and checks the status and the text on stdout and stderr for
 * version, help and errors. Settings are isolated once in initTestCase, before any test runs.
 */
#include "commandlineoptions.h"
#include "testsupport.h"

#include <QProcess>
#include <QtTest>

namespace {

// Goes first in every argument list, where argv[0] would be.
const QString program = QStringLiteral("tervox3-monitor");

QString monitorPath()
{
    // The built monitor, started as a process of its own by programAnswersWithoutDisplay.
    return QStringLiteral(TERVOX3_BINARY_DIR "/tervox3-monitor");
}

} // namespace

class TestCommandLineOptions : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void parse_data();
    void parse();
    void recordingsWindowAtStart_data();
    void recordingsWindowAtStart();
    void errorsNameTheProblemAndTheHelp_data();
    void errorsNameTheProblemAndTheHelp();
    void versionIsTheProjects();
    void helpListsTheOptions();
    void programAnswersWithoutDisplay_data();
    void programAnswersWithoutDisplay();
};

void TestCommandLineOptions::initTestCase()
{
    TestSupport::isolateSettings();
}

void TestCommandLineOptions::parse_data()
{
    // outcome is kept as an int, so one column holds any enum value. port, connect and
    // demoRecording are checked only in Run rows.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("outcome");
    QTest::addColumn<QString>("port");
    QTest::addColumn<bool>("connect");
    QTest::addColumn<QString>("demoRecording");

    const int run = CommandLineOptions::Run;
    const int fail = CommandLineOptions::Fail;
    QTest::newRow("nothing") << QStringList() << run << QString() << false << QString();
    QTest::newRow("port and connect") << QStringList {"--port", "/dev/rfcomm0", "--connect"} << run
                                      << "/dev/rfcomm0" << true << QString();
    QTest::newRow("port with equals sign")
        << QStringList {"--port=/tmp/monitor"} << run << "/tmp/monitor" << false << QString();
    // A short name maps to the built-in resource ":/files/C04-7.acp". The display name "Charge
    // 12xLiFe" maps to C12-7.
    QTest::newRow("demo by short name")
        << QStringList {"--demo", "C04-7"} << run << QString() << false << ":/files/C04-7.acp";
    QTest::newRow("demo by display name") << QStringList {"--demo", "Charge 12xLiFe"} << run
                                          << QString() << false << ":/files/C12-7.acp";
    // A path to an existing file is taken as it is.
    const QString file = QStringLiteral(TERVOX3_SOURCE_DIR "/files/D04-7.acp");
    QTest::newRow("demo from a file")
        << QStringList {"--demo", file} << run << QString() << false << file;
    QTest::newRow("help") << QStringList {"--help"} << int(CommandLineOptions::ShowHelp)
                          << QString() << false << QString();
    QTest::newRow("version, short") << QStringList {"-v"} << int(CommandLineOptions::ShowVersion)
                                    << QString() << false << QString();
    QTest::newRow("unknown option")
        << QStringList {"--colour"} << fail << QString() << false << QString();
    // The Fail rows: a value missing after an option, an empty value after '=', "--demo" last, an
    // unknown recording, and a positional argument that is no .acp file.
    QTest::newRow("port without value")
        << QStringList {"--port"} << fail << QString() << false << QString();
    QTest::newRow("empty port") << QStringList {"--port="} << fail << QString() << false
                                << QString();
    QTest::newRow("demo without value")
        << QStringList {"--connect", "--demo"} << fail << QString() << false << QString();
    QTest::newRow("demo of nothing known")
        << QStringList {"--demo", "C99-9"} << fail << QString() << false << QString();
    QTest::newRow("stray argument")
        << QStringList {"/dev/ttyUSB0"} << fail << QString() << false << QString();
}

void TestCommandLineOptions::parse()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, outcome);
    QFETCH(QString, port);
    QFETCH(bool, connect);
    QFETCH(QString, demoRecording);

    CommandLineOptions options;
    // The program name is prepended, as argv would have it.
    QCOMPARE(int(options.parse(QStringList {program} + arguments)), outcome);
    // Fail exits with status 2. Run, help and version all exit with 0.
    QCOMPARE(options.exitStatus(), outcome == CommandLineOptions::Fail ? 2 : 0);
    QCOMPARE(options.outcomeIsError(), outcome == CommandLineOptions::Fail);
    if (outcome != CommandLineOptions::Run)
        return;
    QCOMPARE(options.startOptions().port, port);
    QCOMPARE(options.startOptions().connect, connect);
    QCOMPARE(options.startOptions().demoRecording, demoRecording);
    // A Run leaves nothing to print.
    QVERIFY(options.outcomeText().isEmpty());
}

void TestCommandLineOptions::errorsNameTheProblemAndTheHelp_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("problem");

    QTest::newRow("unknown option") << QStringList {"--colour"} << "Unknown option 'colour'";
    QTest::newRow("missing value") << QStringList {"--port"} << "Missing value after '--port'";
    // The message for an unknown recording has to name C04-7, a recording that does exist.
    QTest::newRow("unknown recording") << QStringList {"--demo", "C99-9"} << "C04-7";
    QTest::newRow("no recording file")
        << QStringList {"/dev/ttyUSB0"} << "'/dev/ttyUSB0' is no recording file (*.acp)";
}

void TestCommandLineOptions::errorsNameTheProblemAndTheHelp()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, problem);
    CommandLineOptions options;
    options.parse(QStringList {program} + arguments);
    const QString text = options.outcomeText();
    QVERIFY2(text.contains(problem), qPrintable(text));
    // Every error also points the user to --help.
    QVERIFY2(text.contains(QStringLiteral("--help")), qPrintable(text));
}

void TestCommandLineOptions::recordingsWindowAtStart_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("recordings");
    QTest::addColumn<QStringList>("files");
    const QString file = QStringLiteral(TERVOX3_SOURCE_DIR "/files/D04-7.acp");
    // --connect alone does not open the recordings window. --recordings does, with or without a
    // demo.
    QTest::newRow("not asked") << QStringList {"--connect"} << false << QStringList();
    QTest::newRow("alone") << QStringList {"--recordings"} << true << QStringList();
    QTest::newRow("with a demo") << QStringList {"--demo", "C04-7", "--recordings"} << true
                                 << QStringList();
    // As a file manager starts the monitor to open a recording.
    QTest::newRow("a recording file") << QStringList {file} << true << QStringList {file};
    // A relative path is resolved against the current folder, which the test sets to
    // TERVOX3_SOURCE_DIR, so files/C04-7.acp comes back absolute.
    QTest::newRow("two, by a relative path")
        << QStringList {file, QStringLiteral("files/C04-7.acp")} << true
        << QStringList {file, QStringLiteral(TERVOX3_SOURCE_DIR "/files/C04-7.acp")};
}

void TestCommandLineOptions::recordingsWindowAtStart()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, recordings);
    QFETCH(QStringList, files);
    // The new current folder stays in force for every test that runs after this one.
    QVERIFY(QDir::setCurrent(QStringLiteral(TERVOX3_SOURCE_DIR)));
    CommandLineOptions options;
    QCOMPARE(options.parse(QStringList {program} + arguments), CommandLineOptions::Run);
    QCOMPARE(options.startOptions().recordings, recordings);
    QCOMPARE(options.startOptions().recordingFiles, files);
}

void TestCommandLineOptions::versionIsTheProjects()
{
    CommandLineOptions options;
    QCOMPARE(options.parse({program, "--version"}), CommandLineOptions::ShowVersion);
    // The version text ends with a newline, so it can be printed as it is.
    QCOMPARE(options.outcomeText(), QStringLiteral("tervox3-monitor 2.10\n"));
}

void TestCommandLineOptions::helpListsTheOptions()
{
    CommandLineOptions options;
    QCOMPARE(options.parse({program, "--help"}), CommandLineOptions::ShowHelp);
    const QString help = options.outcomeText();
    // Each option must appear with its value name where it takes one, e.g. "--port <DEVICE>".
    for (const char *option :
        {"--port <DEVICE>", "--connect", "--demo <RECORDING>", "--recordings", "--version"})
        QVERIFY2(help.contains(QLatin1String(option)), option);
}

// The built program, as scripts and help2man call it: no display at all.
void TestCommandLineOptions::programAnswersWithoutDisplay_data()
{
    // out must appear in stdout, and an empty out means stdout must be empty. err is searched in
    // stderr only when it is given.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");

    QTest::newRow("version") << QStringList {"--version"} << 0 << "tervox3-monitor 2.10\n"
                             << QString();
    QTest::newRow("help") << QStringList {"--help"} << 0 << "--demo <RECORDING>" << QString();
    QTest::newRow("unknown option")
        << QStringList {"--colour"} << 2 << QString() << "Unknown option 'colour'";
    QTest::newRow("missing value")
        << QStringList {"--demo"} << 2 << QString() << "Missing value after '--demo'";
}

void TestCommandLineOptions::programAnswersWithoutDisplay()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, out);
    QFETCH(QString, err);

    QProcess monitor;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // With DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM removed there is no display to use, so the
    // program must answer before it needs one.
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    monitor.setProcessEnvironment(environment);
    monitor.start(monitorPath(), arguments);
    // It has ten seconds to exit, and NormalExit rules out a crash.
    QVERIFY(monitor.waitForFinished(10000));
    QCOMPARE(monitor.exitStatus(), QProcess::NormalExit);
    QCOMPARE(monitor.exitCode(), status);
    const QString stdOut = QString::fromLocal8Bit(monitor.readAllStandardOutput());
    const QString stdErr = QString::fromLocal8Bit(monitor.readAllStandardError());
    if (out.isEmpty())
        QCOMPARE(stdOut, QString());
    else
        QVERIFY2(stdOut.contains(out), qPrintable(stdOut));
    if (!err.isEmpty())
        QVERIFY2(stdErr.contains(err), qPrintable(stdErr));
}

QTEST_GUILESS_MAIN(TestCommandLineOptions)
#include "tst_commandlineoptions.moc"
