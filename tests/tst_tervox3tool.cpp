/*
 * Tests the tervox3-tool program from outside, by starting the built binary with QProcess through
 * runTool or runToolOnInputFile. Each test checks the exit code, standard output and standard
 * error: 0 means success, 1 a file, device or input that cannot be used, and 2 a usage error.
 * Recordings are named either by resource path or by a short name such as C04-7, which the tool
 * reads as the same recording. The play tests put the tool on one end of a pseudo-terminal pair
 * and read the other end with readLine, and ChargerSimulator is also driven in-process through
 * RecordingBuffer. m_dir holds every file the tests write, and several tests make it the current
 * folder for relative names.
 */
#include "chargersimulator.h"
#include "processsummary.h"
#include "ptypair.h"
#include "recordingfiles.h"
#include "statuslines.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRandomGenerator>
#include <QSerialPort>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

using RecordingFiles::recordingLines;

// The binary's place in the build tree is set at compile time; initTestCase stops the run if no
// executable is there.
const QString toolPath = QStringLiteral(TERVOX3_BINARY_DIR "/tools/tervox3-tool");
constexpr int ToolTimeout = 60000; // ms; a run that takes longer hangs

// The defaults, exit code -1 and crashed, are what a run that timed out returns, so it fails any
// check on the exit code.
struct Run
{
    int exitCode = -1;
    bool crashed = true;
    QString out;
    QString err;
};

// input: what the tool reads from its standard input, a pipe. configHome: the folder
// of the monitor's settings the tool reads, when not the test's own.
Run runTool(const QStringList &arguments, const QByteArray &input = QByteArray(),
    const QString &configHome = QString())
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The C locale stops the tool's locale-dependent output from following the machine's settings,
    // which the exact texts checked below rely on.
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    if (!configHome.isEmpty())
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), configHome);
    process.setProcessEnvironment(environment);
    process.start(toolPath, arguments);
    // Input is written only to a started process. The write channel is then closed in either case,
    // so a tool reading its standard input to the end sees end of file instead of waiting for the
    // timeout.
    if (process.waitForStarted())
        process.write(input);
    process.closeWriteChannel();
    Run run;
    // On timeout the process is killed and reaped before returning, so no tool outlives the test;
    // the returned Run keeps its failure defaults.
    if (!process.waitForFinished(ToolTimeout)) {
        process.kill();
        process.waitForFinished();
        run.err = QStringLiteral("<no end within the timeout>");
        return run;
    }
    run.exitCode = process.exitCode();
    run.crashed = process.exitStatus() != QProcess::NormalExit;
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

// The tool with its standard input read from a file, such as a device.
Run runToolOnInputFile(const QStringList &arguments, const QString &inputFile)
{
    QProcess process;
    // Standard input comes straight from the file, so an endless source such as /dev/zero feeds
    // the tool for as long as it reads. Unlike runTool, this passes the test's environment
    // unchanged.
    process.setStandardInputFile(inputFile);
    process.start(toolPath, arguments);
    Run run;
    if (!process.waitForFinished(ToolTimeout)) {
        process.kill();
        process.waitForFinished();
        run.err = QStringLiteral("<no end within the timeout>");
        return run;
    }
    run.exitCode = process.exitCode();
    run.crashed = process.exitStatus() != QProcess::NormalExit;
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

bool writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    // True only when the file opened and every byte was written.
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

// A recording in memory for the simulator, one CR LF line per text.
class RecordingBuffer : public QBuffer
{
public:
    explicit RecordingBuffer(const QStringList &lines)
    {
        // Each text becomes its Latin-1 bytes plus CR LF, empty texts included, so a bare CR LF
        // line can be tested. The buffer is then opened read-only, ready for the simulator.
        QByteArray bytes;
        for (const QString &line : lines)
            bytes += line.toLatin1() + "\r\n";
        setData(bytes);
        open(QIODevice::ReadOnly);
    }
};

// One line from the port, with its line end; empty when none comes in time.
QByteArray readLine(QSerialPort &port, QByteArray &pending)
{
    QElapsedTimer clock;
    clock.start();
    // The wait is bounded at 10 s in polls of 200 ms, so a silent port gives an empty result
    // rather than a hang.
    while (!pending.contains('\n') && clock.elapsed() < 10000) {
        if (port.waitForReadyRead(200))
            pending += port.readAll();
    }
    const int end = pending.indexOf('\n');
    if (end < 0)
        return QByteArray();
    // pending keeps whatever came after the first line end, since one readAll can bring several
    // lines; the next call starts from those. The returned line keeps its '\n' and everything
    // before it.
    const QByteArray line = pending.left(end + 1);
    pending.remove(0, end + 1);
    return line;
}

// Pixels of the picture's right half close to the colour: the legend, top left, shows
// every series' colour even without data, the plotted lines run across the whole width.
int pixelsNear(const QImage &image, QRgb colour)
{
    constexpr int Tolerance = 40; // per channel; antialiased edges blend into white
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = image.width() / 2; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            // A channel counts as near when it is within 39 of the colour's: a red of 0x30 against
            // blue's 0x1f differs by 17 and counts.
            if (qAbs(qRed(pixel) - qRed(colour)) < Tolerance
                && qAbs(qGreen(pixel) - qGreen(colour)) < Tolerance
                && qAbs(qBlue(pixel) - qBlue(colour)) < Tolerance)
                ++count;
        }
    }
    return count;
}

// The coordinate pairs of the SVG's lines and the size of its view box.
struct SvgContent
{
    // wellFormed is set only after the whole document was read without an XML error. linePoints
    // counts the points of polylines plus the L commands of paths.
    bool wellFormed = false;
    QString viewBox;
    int linePoints = 0;
};

SvgContent readSvg(const QString &path)
{
    QFile file(path);
    SvgContent content;
    if (!file.open(QIODevice::ReadOnly))
        return content;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("svg"))
            content.viewBox = xml.attributes().value(QLatin1String("viewBox")).toString();
        // A polyline's points attribute holds one coordinate pair per space-separated item.
        if (xml.name() == QLatin1String("polyline"))
            content.linePoints += xml.attributes()
                                      .value(QLatin1String("points"))
                                      .split(QLatin1Char(' '), Qt::SkipEmptyParts)
                                      .size();
        // In a path each 'L' adds one line point; the starting move is not counted.
        if (xml.name() == QLatin1String("path"))
            content.linePoints
                += xml.attributes().value(QLatin1String("d")).count(QLatin1Char('L'));
    }
    content.wellFormed = !xml.hasError();
    return content;
}

} // namespace

class TestTervox3Tool : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void help_data();
    void help();
    void helpFitsAnEightyColumnTerminal_data();
    void helpFitsAnEightyColumnTerminal();
    void version();
    void usageErrors_data();
    void usageErrors();
    void csvOfRecording();
    void csvFromPipe();
    void summaryOfRecording();
    void summarySplitsProcessesLikeTheMonitor();
    void summaryListsGuardsCrossed();
    void checkOfRecording();
    void awkwardFiles_data();
    void awkwardFiles();
    void simulatorStopsOnStopCommand();
    void simulatorEndsAfterLastLine();
    void simulatorBoundsWhatItReceives();
    void playWithoutDevice();
    void playOverPtyPair();
    void playPacedBySpeed();
    void playDropsAfterLines();
    void playSendsFromAPipeAsLinesCome();
    void csvOfEndlessPipeStops();
    void endlessInputStopsAtTheSizeCap_data();
    void endlessInputStopsAtTheSizeCap();
    void devicesAreRefused_data();
    void devicesAreRefused();
    void plotWritesAFewPictures();
    void plotEachEmbeddedRecording_data();
    void plotEachEmbeddedRecording();
    void plotOnePicturePerProcess();
    void plotErrors_data();
    void plotErrors();

private:
    QTemporaryDir m_dir;
};

void TestTervox3Tool::initTestCase()
{
    // Every test runs the binary, so a missing build stops the whole run here with a hint.
    QVERIFY2(QFileInfo(toolPath).isExecutable(), "build the target tervox3-tool before this test");
    QVERIFY(m_dir.isValid());
}

void TestTervox3Tool::help_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("expected");
    // Each row lists texts that must appear on standard output after an exit of 0: the usage line
    // of the command and some of its options.
    QTest::newRow("tool") << QStringList {"--help"}
                          << QStringList {"Usage: tervox3-tool", "play DEVICE [FILE]", "csv FILE",
                                 "summary FILE", "check FILE"};
    QTest::newRow("play") << QStringList {"play", "--help"}
                          << QStringList {"Usage: tervox3-tool play", "--interval <ms>",
                                 "--speed <x>", "#STOP", "19200"};
    QTest::newRow("csv") << QStringList {"csv", "-h"}
                         << QStringList {"Usage: tervox3-tool csv", "-o, --output <out>"};
    QTest::newRow("summary") << QStringList {"summary", "--help"}
                             << QStringList {"Usage: tervox3-tool summary"};
    QTest::newRow("check") << QStringList {"check", "--help"}
                           << QStringList {"Usage: tervox3-tool check"};
    QTest::newRow("plot") << QStringList {"plot", "--help"}
                          << QStringList {"Usage: tervox3-tool plot", "--size <WxH>", "--cells",
                                 "--process <n>", "-o, --output <out>"};
}

void TestTervox3Tool::help()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, expected);
    const Run run = runTool(arguments);
    QCOMPARE(run.exitCode, 0);
    for (const QString &text : expected)
        QVERIFY2(run.out.contains(text), qPrintable(text + QLatin1String(" in:\n") + run.out));
}

void TestTervox3Tool::helpFitsAnEightyColumnTerminal_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("tool") << QStringList {"--help"};
    // The tool's own help and every command's help are checked for line width.
    for (const char *command : {"play", "csv", "summary", "check", "plot"})
        QTest::addRow("%s", command) << QStringList {command, "--help"};
}

// No line is wider than the terminal, and a sentence goes on to the next line only
// where its next word would not have fitted: never cut short in the middle.
void TestTervox3Tool::helpFitsAnEightyColumnTerminal()
{
    QFETCH(QStringList, arguments);
    constexpr int Columns = 80;
    const Run run = runTool(arguments);
    QCOMPARE(run.exitCode, 0);
    const QStringList lines = run.out.split(QLatin1Char('\n'));
    // indent counts the spaces at the start of a line.
    const auto indent = [](const QString &line) {
        return int(
            line.size() - QString(line).remove(QRegularExpression(QStringLiteral("^ +"))).size());
    };
    for (int i = 0; i < lines.size(); ++i) {
        const QString &line = lines.at(i);
        QVERIFY2(line.size() <= Columns, qPrintable(line));
        // The first line, and a line after or before a blank one, is not a continuation and is not
        // checked for wrapping.
        if (i == 0 || line.trimmed().isEmpty() || lines.at(i - 1).trimmed().isEmpty())
            continue;
        // A paragraph's or an option text's next line, going on with a small letter.
        const QString next = line.trimmed().section(QLatin1Char(' '), 0, 0);
        // A continuation starts with a lower-case word, either at the margin or indented more than
        // four spaces as option texts are; lines with a shallower indent are not checked.
        const bool continues = next.at(0).isLower() && (indent(line) == 0 || indent(line) > 4);
        // The previous line must have been too full for this first word. With a previous line of
        // 70 characters and a 9-letter word, 70 + 1 + 9 = 80 passes; a previous line of 69 gives
        // 79 and fails.
        if (continues)
            QVERIFY2(lines.at(i - 1).size() + 1 + next.size() >= Columns,
                qPrintable(lines.at(i - 1) + QLatin1Char('\n') + line));
    }
}

// The version is the package's, as its changelog's first line names it.
void TestTervox3Tool::version()
{
    QFile changelog(QStringLiteral(TERVOX3_SOURCE_DIR "/packaging/changelog"));
    QVERIFY(changelog.open(QIODevice::ReadOnly));
    // The capture is the text inside the parentheses after the package name on the changelog's
    // first line.
    const QRegularExpressionMatch packaged
        = QRegularExpression(QStringLiteral("^tervox3-monitor \\(([^)]+)\\)"))
              .match(QString::fromUtf8(changelog.readLine()));
    QVERIFY(packaged.hasMatch());
    for (const char *option : {"--version", "-v"}) {
        const Run run = runTool({option});
        QCOMPARE(run.exitCode, 0);
        // Both options must print exactly the tool's name, that version and one line end.
        QCOMPARE(run.out, QStringLiteral("tervox3-tool %1\n").arg(packaged.captured(1)));
    }
}

void TestTervox3Tool::usageErrors_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");
    QTest::newRow("no command") << QStringList() << QStringLiteral("no command given");
    QTest::newRow("unknown command")
        << QStringList {"draw"} << QStringLiteral("unknown command 'draw'");
    QTest::newRow("unknown option")
        << QStringList {"csv", "--fast", "B04-7"} << QStringLiteral("Unknown option 'fast'");
    QTest::newRow("no file") << QStringList {"summary"} << QStringLiteral("missing argument");
    QTest::newRow("two files") << QStringList {"check", "B04-7", "D04-7"}
                               << QStringLiteral("too many arguments");
    // The play rows name /dev/null as the device; their expected messages concern only the
    // options.
    QTest::newRow("bad interval") << QStringList {"play", "/dev/null", "--interval", "fast"}
                                  << QStringLiteral("the interval must be");
    QTest::newRow("speed of zero") << QStringList {"play", "/dev/null", "--speed", "0"}
                                   << QStringLiteral("the speed must be a number above 0");
    QTest::newRow("speed not a number") << QStringList {"play", "/dev/null", "--speed", "fast"}
                                        << QStringLiteral("the speed must be a number above 0");
    QTest::newRow("drop after a negative count") << QStringList {"play", "/dev/null",
        "--drop-after", "-1"} << QStringLiteral("--drop-after needs a whole number of lines");
    QTest::newRow("speed and interval") << QStringList {"play", "/dev/null", "--speed", "10",
        "--interval", "50"} << QStringLiteral("--interval and --speed cannot be used together");
}

void TestTervox3Tool::usageErrors()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    const Run run = runTool(arguments);
    // Usage errors exit with 2, apart from the 1 of file and device errors, and are reported on
    // standard error.
    QCOMPARE(run.exitCode, 2);
    QVERIFY2(run.err.contains(message), qPrintable(run.err));
}

void TestTervox3Tool::csvOfRecording()
{
    const Run run = runTool({"csv", "C04-7"});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.err, QString());
    // CSV rows end in CR LF.
    const QStringList rows = run.out.split(QStringLiteral("\r\n"));
    QCOMPARE(rows.size(), 1 + 770 + 1); // header, the lines, nothing after the last CR LF
    QVERIFY(rows.first().startsWith(QStringLiteral("time_s,mode,cell_type,cell_count,")));
    QVERIFY(rows.first().endsWith(QStringLiteral(",cell4_mV,cell4_balance_pct")));
    // Index 770 is the last data row because index 0 is the header. Its time of 3794 s is the
    // 1:03:14 that the summary of the same recording gives as its duration.
    QCOMPARE(rows.at(770),
        QStringLiteral("3794,Charge,LiFe,4,_,E,E,14584,247,19.5,2069,64,"
                       "3649,0,3651,0,3650,0,3644,0"));

    const QString outPath = m_dir.filePath(QStringLiteral("C04-7.csv"));
    // The same recording named by its resource path and written with -o must give a file equal to
    // the standard output of the short name.
    const Run toFile = runTool({"csv", ":/files/C04-7.acp", "-o", outPath});
    QCOMPARE(toFile.exitCode, 0);
    QFile written(outPath);
    QVERIFY(written.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(written.readAll()), run.out);
}

// A recording piped in is exported as the same file named would be.
void TestTervox3Tool::csvFromPipe()
{
    if (!QFileInfo::exists(QStringLiteral("/dev/stdin")))
        QSKIP("no /dev/stdin on this system");
    QFile recording(QStringLiteral(":/files/C04-7.acp"));
    QVERIFY(recording.open(QIODevice::ReadOnly));
    const Run named = runTool({"csv", "C04-7"});
    QCOMPARE(named.exitCode, 0);
    // The recording's bytes reach the tool through its standard input, opened by the name
    // /dev/stdin; standard error must stay empty, as for a named file.
    const Run piped = runTool({"csv", "/dev/stdin"}, recording.readAll());
    QCOMPARE(piped.err, QString());
    QCOMPARE(piped.exitCode, 0);
    QCOMPARE(piped.out, named.out);
}

void TestTervox3Tool::summaryOfRecording()
{
    const Run run = runTool({"summary", "C04-7"});
    QCOMPARE(run.exitCode, 0);
    // The six lines are heading, duration, charge, energy, maximum temperature and cell range;
    // energy is matched only as a number with one decimal.
    const QStringList lines = run.out.trimmed().split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), 6);
    QCOMPARE(lines.at(0), QStringLiteral("Process 1: Charge 4xLiFe, lines 1-770, completed"));
    QCOMPARE(lines.at(1), QStringLiteral("Duration: 1:03:14"));
    QCOMPARE(lines.at(2), QStringLiteral("Charge: 2069 mAh"));
    QVERIFY(QRegularExpression(QStringLiteral("^Energy: \\d+\\.\\d Wh$"))
                .match(lines.at(3))
                .hasMatch());
    QCOMPARE(lines.at(4), QStringLiteral("Max temperature: 23.6 °C"));
    // The spread is the width of the cell range: 3.651 − 3.644 V = 7 mV.
    QCOMPARE(lines.at(5), QStringLiteral("Cells: 3.644 – 3.651 V (spread 7 mV)"));
}

// Balancing aborted, discharge aborted, a 12-cell charge without end marker and the
// same charge again: its time goes back, a lost end, so a fourth process.
void TestTervox3Tool::summarySplitsProcessesLikeTheMonitor()
{
    QByteArray content;
    // Four recordings are joined into one file. The line ranges below follow from their lengths:
    // 62 lines each for the first two and 179 for each copy of C12-7, as 125 to 303 and 304 to 482
    // show.
    for (const QString name : {"B04-7", "D04-7", "C12-7", "C12-7"}) {
        QFile file(QStringLiteral(":/files/%1.acp").arg(name));
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(name));
        content += file.readAll();
    }
    const QString path = m_dir.filePath(QStringLiteral("four.acp"));
    QVERIFY(writeFile(path, content));
    const Run run = runTool({"summary", path});
    QCOMPARE(run.exitCode, 0);
    QStringList headings;
    for (const QString &line : run.out.split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1String("Process ")))
            headings << line;
    }
    QCOMPARE(headings,
        QStringList({"Process 1: Balancing 4xLiFe, lines 1-62, aborted by the user",
            "Process 2: Discharge 4xLiFe, lines 63-124, aborted by the user",
            "Process 3: Charge 12xLiFe, lines 125-303, no end marker",
            "Process 4: Charge 12xLiFe, lines 304-482, no end marker"}));
    QVERIFY(run.out.contains(QStringLiteral("Charge: 173 mAh\nEnergy: ")));
    // 4459 mAh appears once for each of the two twelve-cell processes.
    QCOMPARE(run.out.count(QStringLiteral("Charge: 4459 mAh")), 2);
}

// With the monitor's guards at 23 degrees and a 5 mV spread, the C04-7 charge goes
// above both; the summary says when, counted from its first line.
void TestTervox3Tool::summaryListsGuardsCrossed()
{
    const QString configHome = m_dir.filePath(QStringLiteral("guarded-config"));
    // The settings file sits in a folder of its own under configHome, which runTool gives the tool
    // as XDG_CONFIG_HOME. It sets a 23-degree temperature limit and a 5 mV cell spread that warns.
    QVERIFY(QDir().mkpath(configHome + QStringLiteral("/Kavrin")));
    QVERIFY(writeFile(configHome + QStringLiteral("/Kavrin/tervox3-monitor.conf"),
        "[guard]\ntemperature_max_c=23\ncell_spread=warn\ncell_spread_max_mv=5\n"));

    QFile recording(QStringLiteral(":/files/C04-7.acp"));
    QVERIFY(recording.open(QIODevice::ReadOnly));
    int firstTime = -1;
    int hotAfter = -1;
    // The loop looks for the first line whose field 4 exceeds 230. Comparing it with the 23.0 °C
    // limit treats the field as tenths of a degree. Times are taken relative to the first line's
    // field 1, as the summary counts them.
    while (!recording.atEnd()) {
        const QList<QByteArray> fields = recording.readLine().split(',');
        const int time = fields.at(1).toInt();
        if (firstTime < 0)
            firstTime = time;
        if (hotAfter < 0 && fields.at(4).toInt() > 230)
            hotAfter = time - firstTime;
    }
    // A crossing after the first line puts the temperature line after the spread line at 0:00:00.
    QVERIFY(hotAfter > 0);

    const Run run = runTool({"summary", "C04-7"}, QByteArray(), configHome);
    QCOMPARE(run.exitCode, 0);
    const QStringList lines = run.out.trimmed().split(QLatin1Char('\n'));
    // Nine lines: the six of the plain summary, the heading and one line per guard crossed.
    QCOMPARE(lines.size(), 9);
    QCOMPARE(lines.at(6), QStringLiteral("Guards crossed:"));
    // The spread is above 5 mV from the first line on.
    QVERIFY2(QRegularExpression(
                 QStringLiteral("^after 0:00:00: Cell spread \\d+ mV above the limit of 5 mV$"))
                 .match(lines.at(7))
                 .hasMatch(),
        qPrintable(lines.at(7)));
    // The expected time is formatted with the same formatDuration the summary uses, so the two
    // agree to the second.
    QVERIFY2(
        lines.at(8).startsWith(
            QStringLiteral("after %1: Temperature ").arg(ProcessSummary::formatDuration(hotAfter))),
        qPrintable(lines.at(8)));
    QVERIFY(lines.at(8).endsWith(QStringLiteral(" °C above the limit of 23.0 °C")));

    // Without guard settings, the monitor's defaults: nothing crossed.
    QVERIFY(!runTool({"summary", "C04-7"}).out.contains(QStringLiteral("Guards crossed")));
}

void TestTervox3Tool::checkOfRecording()
{
    const Run run = runTool({"check", "C08-1"});
    QCOMPARE(run.exitCode, 0);
    // Exit 0 when every line parses; the line gives the number of lines and the number that do not
    // parse.
    QCOMPARE(run.out, QStringLiteral("C08-1: 713 lines, 0 do not parse\n"));
}

void TestTervox3Tool::awkwardFiles_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");

    const QString truncated = QStringLiteral("truncated.acp");
    // check exits 1 when a line does not parse and names it as file:line; the cut eleventh line
    // has 6 fields where 39 are expected.
    QTest::newRow("truncated, check") << truncated << "check" << 1
                                      << "truncated.acp:11: wrong field count: 6 (expected 39)\n"
                                         "truncated.acp: 11 lines, 1 do not parse"
                                      << "";
    // csv goes on past such a line with exit 0. The header is followed by the good rows, and
    // standard error counts the lines left out.
    QTest::newRow("truncated, csv") << truncated << "csv" << 0 << "\r\n0,Balancing,LiFe,4,"
                                    << "1 of 11 lines do not parse and are left out";
    // summary uses the ten lines that parse; the last process has no end marker.
    QTest::newRow("truncated, summary")
        << truncated << "summary" << 0 << "Process 1: Balancing 4xLiFe, lines 1-10, no end marker"
        << "";
    const QString binary = QStringLiteral("binary.acp");
    QTest::newRow("binary, check") << binary << "check" << 1 << "binary.acp:1: "
                                   << "";
    QTest::newRow("binary, csv") << binary << "csv" << 0 << "time_s,"
                                 << "do not parse";
    QTest::newRow("binary, summary") << binary << "summary" << 1 << ""
                                     << "binary.acp: no status line that parses";
    // The second line is 1 MiB of commas, over the 4096-byte limit; it counts as one line that
    // does not parse, and the lines around it still count.
    QTest::newRow("long line, check") << "long.acp"
                                      << "check" << 1
                                      << "long.acp:2: line longer than 4096 bytes\n"
                                         "long.acp: 3 lines, 1 do not parse"
                                      << "";
    QTest::newRow("empty, check") << "empty.acp"
                                  << "check" << 0 << "empty.acp: 0 lines, 0 do not parse"
                                  << "";
    QTest::newRow("empty, csv") << "empty.acp"
                                << "csv" << 0 << "time_s,"
                                << "";
    QTest::newRow("empty, summary") << "empty.acp"
                                    << "summary" << 1 << ""
                                    << "empty.acp: no status line that parses";
    // Every command exits 1 on a missing file and on a folder, here the current one.
    for (const char *command : {"check", "csv", "summary"}) {
        QTest::addRow("missing, %s", command) << "missing.acp" << command << 1 << ""
                                              << "cannot open missing.acp: No such file";
        QTest::addRow("folder, %s", command) << "." << command << 1 << ""
                                             << "cannot open .:";
    }
}

void TestTervox3Tool::awkwardFiles()
{
    QFETCH(QString, file);
    QFETCH(QString, command);
    QFETCH(int, exitCode);
    QFETCH(QString, out);
    QFETCH(QString, err);

    const QList<QByteArray> balancing = recordingLines(QStringLiteral(":/files/B04-7.acp"));
    QVERIFY(balancing.size() > 10);
    QByteArray truncated;
    for (int i = 0; i < 10; ++i)
        truncated += balancing.at(i) + '\n';
    truncated += balancing.at(10).left(40); // cut by a crash, no line end
    // 256 KiB of bytes from a generator seeded with 7, so every run writes the same content.
    QByteArray binary(256 * 1024, Qt::Uninitialized);
    QRandomGenerator random(7);
    for (char &byte : binary)
        byte = char(random.bounded(256));
    // 1 << 20 commas make a 1 MiB line between two good ones.
    const QByteArray longLine
        = balancing.at(0) + '\n' + QByteArray(1 << 20, ',') + '\n' + balancing.at(1) + '\n';
    // Relative names resolve in m_dir, and the messages quote them as given.
    QVERIFY(QDir::setCurrent(m_dir.path()));
    QVERIFY(writeFile(QStringLiteral("truncated.acp"), truncated));
    QVERIFY(writeFile(QStringLiteral("binary.acp"), binary));
    QVERIFY(writeFile(QStringLiteral("long.acp"), longLine));
    QVERIFY(writeFile(QStringLiteral("empty.acp"), QByteArray()));

    const Run run = runTool({command, file});
    // A crash is reported with its standard error before the exit code is compared.
    QVERIFY2(!run.crashed, qPrintable(run.err));
    QCOMPARE(run.exitCode, exitCode);
    QVERIFY2(run.out.contains(out), qPrintable(run.out.left(2000)));
    QVERIFY2(run.err.contains(err), qPrintable(run.err));
    // An empty expected error means standard error must be empty, since every text contains the
    // empty text.
    if (err.isEmpty())
        QCOMPARE(run.err, QString());
}

void TestTervox3Tool::simulatorStopsOnStopCommand()
{
    RecordingBuffer recording({"#04C07____B2,00000,11570", "#04C07____B2,00005,11571",
        "#04C07____B2,00010,11572", "#04C07___EB2,00015,11573"});
    ChargerSimulator simulator(&recording);
    // receive returns only complete lines: "#ST" is held until "OP\r\n" completes "#STOP", and the
    // stop is requested only then.
    QCOMPARE(simulator.nextLine(), QByteArray("#04C07____B2,00000,11570\r\n"));
    QCOMPARE(simulator.receive("#ST"), QStringList());
    QVERIFY(!simulator.stopRequested());
    QCOMPARE(simulator.receive("OP\r\n"), QStringList {"#STOP"});
    QVERIFY(simulator.stopRequested());
    // After the stop one more line goes out: the next recorded line with 'M' at index 8 in place
    // of '_'. The simulator is then at its end with two recorded lines unsent, and linesSent is 2.
    QVERIFY(!simulator.atEnd());
    QCOMPARE(simulator.nextLine(), QByteArray("#04C07__M_B2,00005,11571\r\n"));
    QVERIFY(simulator.atEnd());
    QCOMPARE(simulator.nextLine(), QByteArray());
    QCOMPARE(simulator.linesSent(), 2);
}

void TestTervox3Tool::simulatorEndsAfterLastLine()
{
    // Empty lines are not sent.
    RecordingBuffer recording({"", "#04B07____B1,00000", "", "#04B07____B1,00005", ""});
    ChargerSimulator simulator(&recording);
    // Received lines are split at '\n'; "#STOPPED" is a line of its own and is not taken as a stop
    // request.
    QCOMPARE(simulator.receive("hello\n#STOPPED\n"), QStringList({"hello", "#STOPPED"}));
    QVERIFY(!simulator.stopRequested());
    QCOMPARE(simulator.nextLine(), QByteArray("#04B07____B1,00000\r\n"));
    QCOMPARE(simulator.nextLine(), QByteArray("#04B07____B1,00005\r\n"));
    QVERIFY(simulator.atEnd());
    QCOMPARE(simulator.nextLine(), QByteArray());
}

void TestTervox3Tool::simulatorBoundsWhatItReceives()
{
    RecordingBuffer recording({"#04B07____B1"});
    ChargerSimulator simulator(&recording);
    // A megabyte without a line end gives no line. At the line end the held text comes out cut to
    // MaxReceivedLine characters, so what the simulator keeps stays bounded.
    QCOMPARE(simulator.receive(QByteArray(1 << 20, 'x')), QStringList());
    const QStringList lines = simulator.receive("\n");
    QCOMPARE(lines.size(), 1);
    QCOMPARE(lines.first().size(), ChargerSimulator::MaxReceivedLine);
    // A line too short to have an index 8 comes back from withAbortMarker unchanged.
    QCOMPARE(ChargerSimulator::withAbortMarker(QStringLiteral("#04")), QStringLiteral("#04"));
}

void TestTervox3Tool::playWithoutDevice()
{
    const QString device = m_dir.filePath(QStringLiteral("no-such-device"));
    // A device path that does not exist fails with exit 1, and the message names the path.
    const Run run = runTool({"play", device, "B04-7", "--interval", "10"});
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.err.contains(QStringLiteral("cannot open ") + device), qPrintable(run.err));

    // /dev/null opens as the device, so the failure here is the missing recording.
    const Run noFile = runTool({"play", "/dev/null", m_dir.filePath("missing.acp")});
    QCOMPARE(noFile.exitCode, 1);
    QVERIFY2(noFile.err.contains(QStringLiteral("cannot open")), qPrintable(noFile.err));
}

// The simulator on one end of a pseudo-terminal pair, this test as the monitor on the
// other: lines arrive with CR LF; after "#STOP" the charger ends the process with 'M'.
void TestTervox3Tool::playOverPtyPair()
{
    const QString socatPath = QStandardPaths::findExecutable(QStringLiteral("socat"));
    if (socatPath.isEmpty())
        QSKIP("socat is not installed");
    const QList<QByteArray> recording = recordingLines(QStringLiteral(":/files/C04-7.acp"));
    QCOMPARE(recording.size(), 770);

    // Serial ports are locked by their file name: names of this run only.
    const QString pid = QString::number(QCoreApplication::applicationPid());
    const QString chargerEnd = m_dir.filePath(QStringLiteral("charger-") + pid);
    const QString monitorEnd = m_dir.filePath(QStringLiteral("monitor-") + pid);
    QProcess socat;
    socat.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // Each pty is raw with echo off, so bytes pass unchanged and what the monitor writes does not
    // come back to it. -d -d makes socat log to standard error, which is forwarded to the test's.
    socat.start(socatPath,
        {"-d", "-d", "pty,raw,echo=0,link=" + chargerEnd, "pty,raw,echo=0,link=" + monitorEnd});
    QVERIFY(socat.waitForStarted());
    // The scope guards end socat and the tool on every way out of the test, a failed check
    // included, so no process keeps the ptys open.
    const auto stopSocat = qScopeGuard([&] {
        socat.terminate();
        if (!socat.waitForFinished(5000))
            socat.kill();
    });
    // The link names exist only once socat has made its ptys; the test waits up to 10 s for both.
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(chargerEnd) && QFileInfo::exists(monitorEnd), 10000);

    QSerialPort monitor;
    monitor.setPortName(monitorEnd);
    QVERIFY2(monitor.open(QIODevice::ReadWrite), qPrintable(monitor.errorString()));
    monitor.setBaudRate(19200);

    QProcess tool;
    // The tool takes the charger end as its device and sends one line every 50 ms.
    tool.start(toolPath, {"play", chargerEnd, ":/files/C04-7.acp", "--interval", "50"});
    QVERIFY(tool.waitForStarted());
    const auto stopTool = qScopeGuard([&] {
        if (tool.state() != QProcess::NotRunning) {
            tool.kill();
            tool.waitForFinished();
        }
    });

    QByteArray pending;
    int index = 0;
    // The first three lines must arrive exactly as recorded, line end included.
    for (; index < 3; ++index)
        QCOMPARE(readLine(monitor, pending), recording.at(index) + '\n');
    monitor.write("#STOP\r\n");
    QVERIFY(monitor.waitForBytesWritten(5000));

    // Lines already on their way may still come unmarked; then one line with 'M'.
    QByteArray line;
    // Lines sent before the tool read "#STOP" come as recorded. The loop ends at the first line
    // with 'M' at index 8, and the cap of 100 keeps a tool that never marks a line from running
    // through the whole recording.
    for (;; ++index) {
        line = readLine(monitor, pending);
        QVERIFY2(!line.isEmpty(), "the simulator stopped sending before its 'M' line");
        QVERIFY(index < 100);
        if (line.at(8) == 'M')
            break;
        QCOMPARE(line, recording.at(index) + '\n');
    }
    // The 'M' line must be the next recorded line with only its '_' at index 8 replaced.
    QByteArray expected = recording.at(index) + '\n';
    QCOMPARE(expected.at(8), '_');
    expected[8] = 'M';
    QCOMPARE(line, expected);

    QVERIFY(tool.waitForFinished(10000));
    QCOMPARE(tool.exitStatus(), QProcess::NormalExit);
    QCOMPARE(tool.exitCode(), 0);
    // The tool logs each line it received after "<< ".
    QVERIFY(tool.readAllStandardOutput().contains("<< #STOP\n"));
    // Nothing after the 'M' line.
    monitor.waitForReadyRead(300);
    QCOMPARE(pending + monitor.readAll(), QByteArray());
}

// With --speed the lines keep the gaps of their time stamps, divided by the speed.
void TestTervox3Tool::playPacedBySpeed()
{
    if (!PtyPair::available())
        QSKIP("socat is not installed");
    // Stamps 0, 5, 10 and 40 s: at 50x, 100 ms, 100 ms and then 600 ms apart.
    QByteArray recording;
    for (const int time : {0, 5, 10, 40})
        recording += StatusLines::balancing(time).toLatin1() + "\r\n";
    const QString path = m_dir.filePath(QStringLiteral("paced.acp"));
    QVERIFY(writeFile(path, recording));
    PtyPair pty(m_dir.path());
    QVERIFY(pty.start());
    // PtyPair provides the same kind of pair as the test above, with chargerEnd for the tool and
    // monitorEnd for the test.
    QSerialPort monitor(pty.monitorEnd);
    QVERIFY2(monitor.open(QIODevice::ReadWrite), qPrintable(monitor.errorString()));

    QProcess tool;
    tool.start(toolPath, {"play", pty.chargerEnd, path, "--speed", "50"});
    QVERIFY(tool.waitForStarted());
    QByteArray pending;
    QElapsedTimer clock;
    QVector<qint64> arrivals;
    for (int i = 0; i < 4; ++i) {
        QVERIFY(!readLine(monitor, pending).isEmpty());
        // The clock starts at the first arrival, so the tool's start-up time is not part of any
        // gap.
        if (arrivals.isEmpty())
            clock.start();
        arrivals << clock.elapsed();
    }
    QVERIFY(tool.waitForFinished(10000));
    QCOMPARE(tool.exitCode(), 0);
    // Two gaps of 100 ms make about 200 ms, accepted from 150 to 450. The 600 ms gap is accepted
    // from 500 to 1200, leaving room for a slow machine.
    const qint64 shortGaps = arrivals.at(2) - arrivals.at(0);
    const qint64 longGap = arrivals.at(3) - arrivals.at(2);
    QVERIFY2(shortGaps >= 150 && shortGaps < 450, qPrintable(QString::number(shortGaps)));
    QVERIFY2(longGap >= 500 && longGap < 1200, qPrintable(QString::number(longGap)));
}

// Out of radio range: two lines, then silence with the device still open; the tool
// still hears the monitor.
void TestTervox3Tool::playDropsAfterLines()
{
    if (!PtyPair::available())
        QSKIP("socat is not installed");
    PtyPair pty(m_dir.path());
    QVERIFY(pty.start());
    QSerialPort monitor(pty.monitorEnd);
    QVERIFY2(monitor.open(QIODevice::ReadWrite), qPrintable(monitor.errorString()));

    QProcess tool;
    // --drop-after 2 sends two lines and then nothing, while the device stays open.
    tool.start(
        toolPath, {"play", pty.chargerEnd, "C04-7", "--interval", "50", "--drop-after", "2"});
    QVERIFY(tool.waitForStarted());
    QByteArray pending;
    QVERIFY(!readLine(monitor, pending).isEmpty());
    QVERIFY(!readLine(monitor, pending).isEmpty());
    // 600 ms is twelve 50 ms intervals in which nothing may arrive while the tool keeps running.
    QTest::qWait(600);
    QVERIFY(!monitor.waitForReadyRead(100));
    QCOMPARE(pending + monitor.readAll(), QByteArray());
    QCOMPARE(tool.state(), QProcess::Running);

    monitor.write("#STOP\r\n");
    QVERIFY(monitor.waitForBytesWritten(5000));
    QElapsedTimer clock;
    clock.start();
    QByteArray printed;
    // Standard output is read until the tool has logged the received "#STOP", for at most 5 s.
    while (!printed.contains("<< #STOP") && clock.elapsed() < 5000) {
        tool.waitForReadyRead(100);
        printed += tool.readAllStandardOutput();
    }
    QVERIFY2(printed.contains("-- silent after 2 lines"), printed.constData());
    QVERIFY2(printed.contains("<< #STOP"), printed.constData());
    // Exactly two ">> " lines, the ones sent before the silence; no marked line follows the stop
    // either.
    QCOMPARE(printed.count(">> "), 2);
    QVERIFY(!monitor.waitForReadyRead(300));
    // The tool does not end by itself here, so it is terminated.
    tool.terminate();
    QVERIFY(tool.waitForFinished(5000));
}

// A pipe that has not ended: its lines are sent as they come, not at its end.
void TestTervox3Tool::playSendsFromAPipeAsLinesCome()
{
    if (!PtyPair::available())
        QSKIP("socat is not installed");
    PtyPair pty(m_dir.path());
    QVERIFY(pty.start());
    QSerialPort monitor(pty.monitorEnd);
    QVERIFY2(monitor.open(QIODevice::ReadWrite), qPrintable(monitor.errorString()));
    const QList<QByteArray> recording = recordingLines(QStringLiteral(":/files/C04-7.acp"));

    QProcess tool;
    tool.start(toolPath, {"play", pty.chargerEnd, "/dev/stdin", "--interval", "50"});
    QVERIFY(tool.waitForStarted());
    const auto stopTool = qScopeGuard([&] {
        if (tool.state() != QProcess::NotRunning) {
            tool.kill();
            tool.waitForFinished();
        }
    });
    // Three lines go into the tool's standard input, which is left open.
    for (int i = 0; i < 3; ++i)
        tool.write(recording.at(i) + '\n');
    QVERIFY(tool.waitForBytesWritten(5000));

    QByteArray pending;
    // The first two arrive while the pipe is still open, so sending does not wait for the end of
    // the input.
    QCOMPARE(readLine(monitor, pending), recording.at(0) + '\n');
    QCOMPARE(readLine(monitor, pending), recording.at(1) + '\n');
    // The third is the last one once the pipe ends.
    tool.closeWriteChannel();
    QCOMPARE(readLine(monitor, pending), recording.at(2) + '\n');
    QVERIFY(tool.waitForFinished(10000));
    QCOMPARE(tool.exitCode(), 0);
}

// An endless input is not copied until the disk is full: the export stops with a reason.
void TestTervox3Tool::csvOfEndlessPipeStops()
{
    if (!QFileInfo::exists(QStringLiteral("/dev/zero")))
        QSKIP("no /dev/zero on this system");
    // /dev/zero never ends and holds no line end, so only the 64 MiB limit on piped input stops
    // csv: exit 1 and nothing on standard output.
    const Run run = runToolOnInputFile({"csv", "/dev/stdin"}, QStringLiteral("/dev/zero"));
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.err.contains(QStringLiteral("the piped input is longer than 64 MiB")),
        qPrintable(run.err));
    QCOMPARE(run.out, QString());
}

void TestTervox3Tool::endlessInputStopsAtTheSizeCap_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("summary") << QStringList {"summary", "/dev/stdin"};
    QTest::newRow("check") << QStringList {"check", "/dev/stdin"};
    // plot writes to a relative name, so the check below can look for the picture in m_dir.
    QTest::newRow("plot") << QStringList {"plot", "/dev/stdin", "-o", "endless.png"};
}

// Reading the standard input, which is taken as it comes, from an endless source ends
// at the size cap with a reason.
void TestTervox3Tool::endlessInputStopsAtTheSizeCap()
{
    QFETCH(QStringList, arguments);
    if (!QFileInfo::exists(QStringLiteral("/dev/zero")))
        QSKIP("no /dev/zero on this system");
    QVERIFY(QDir::setCurrent(m_dir.path()));
    const Run run = runToolOnInputFile(arguments, QStringLiteral("/dev/zero"));
    QVERIFY2(!run.crashed, qPrintable(run.err));
    QCOMPARE(run.exitCode, 1);
    // These commands stop at 2048 MiB, a different limit from the 64 MiB of csv.
    QVERIFY2(run.err.contains(
                 QStringLiteral("cannot read /dev/stdin: stopped after 2048 MiB, more than any "
                                "recording holds")),
        qPrintable(run.err));
    // A failed read must leave no picture behind.
    QVERIFY(!QFileInfo::exists(m_dir.filePath(QStringLiteral("endless.png"))));
}

void TestTervox3Tool::devicesAreRefused_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("file");
    // Each command is tried on the device itself and on a symbolic link to it, so the refusal
    // covers links too.
    for (const char *command : {"summary", "check", "plot", "csv", "play"}) {
        QTest::addRow("%s, /dev/zero", command) << command << "/dev/zero";
        QTest::addRow("%s, link to /dev/zero", command) << command << "zero.acp";
    }
}

// A device named as a recording is refused before it is opened, whatever the command.
void TestTervox3Tool::devicesAreRefused()
{
    QFETCH(QString, command);
    QFETCH(QString, file);
    if (!QFileInfo::exists(QStringLiteral("/dev/zero")))
        QSKIP("no /dev/zero on this system");
    QVERIFY(QDir::setCurrent(m_dir.path()));
    // The link is made once and reused by later rows, since creating it over an existing name
    // would fail.
    if (!QFileInfo(QStringLiteral("zero.acp")).isSymLink())
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), QStringLiteral("zero.acp")));
    QStringList arguments {command, file};
    // plot needs an output to get past its usage checks. play takes the device first, so /dev/null
    // goes there and the file becomes the recording.
    if (command == QLatin1String("plot"))
        arguments << "-o"
                  << "zero.png";
    if (command == QLatin1String("play"))
        arguments.insert(1, QStringLiteral("/dev/null"));
    const Run run = runTool(arguments);
    QCOMPARE(run.exitCode, 1);
    const QString refused
        = QStringLiteral("tervox3-tool: cannot read %1: not a regular file or a pipe").arg(file);
    QVERIFY2(run.err.contains(refused), qPrintable(run.err));
    // The refusal comes before anything is written to standard output.
    QCOMPARE(run.out, QString());
}

// A recording of seven processes: the pictures of the first five, and a word on how
// to draw the others.
void TestTervox3Tool::plotWritesAFewPictures()
{
    QFile part(QStringLiteral(":/files/B04-7.acp"));
    QVERIFY(part.open(QIODevice::ReadOnly));
    const QByteArray balancing = part.readAll();
    const QString path = m_dir.filePath(QStringLiteral("seven.acp"));
    // Seven copies of the balancing recording make seven processes.
    QVERIFY(writeFile(path, balancing.repeated(7)));
    const QString out = m_dir.filePath(QStringLiteral("seven.png"));
    const Run run = runTool({"plot", path, "-o", out, "--size", "320x240"});
    QCOMPARE(run.exitCode, 0);
    QStringList expected;
    // The pictures are named after the output with -1 to -5 before the extension, in m_dir, and
    // are listed one per line.
    for (int i = 1; i <= 5; ++i)
        expected << m_dir.filePath(QStringLiteral("seven-%1.png").arg(i));
    QCOMPARE(run.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts), expected);
    QVERIFY2(run.err.contains(path
                 + QStringLiteral(" holds 7 processes; pictures of the first 5 are written, "
                                  "--process N draws any other.")),
        qPrintable(run.err));
    QVERIFY(!QFileInfo::exists(m_dir.filePath(QStringLiteral("seven-6.png"))));

    // --process 7 writes that process alone to the output name itself, without the note.
    const Run seventh = runTool({"plot", path, "-o", out, "--size", "320x240", "--process", "7"});
    QCOMPARE(seventh.exitCode, 0);
    QCOMPARE(seventh.out, out + QLatin1Char('\n'));
    QVERIFY2(!seventh.err.contains(QStringLiteral("holds")), qPrintable(seventh.err));
    QCOMPARE(QImage(out).size(), QSize(320, 240));
}

void TestTervox3Tool::plotEachEmbeddedRecording_data()
{
    QTest::addColumn<QString>("recording");
    QTest::addColumn<bool>("hasTemperature");
    QTest::newRow("B04-7") << QStringLiteral("B04-7") << true;
    QTest::newRow("C04-7") << QStringLiteral("C04-7") << true;
    QTest::newRow("D04-7") << QStringLiteral("D04-7") << true;
    QTest::newRow("C12-7") << QStringLiteral("C12-7") << true;
    QTest::newRow("C08-1, no sensor") << QStringLiteral("C08-1") << false;
}

void TestTervox3Tool::plotEachEmbeddedRecording()
{
    QFETCH(QString, recording);
    QFETCH(bool, hasTemperature);
    const QString png = m_dir.filePath(recording + QLatin1String(".png"));
    // A picture of the requested size must be written to the named file, and its name printed.
    const Run run = runTool({"plot", recording, "-o", png, "--size", "640x400"});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.out, png + QLatin1Char('\n'));
    const QImage image(png);
    QCOMPARE(image.size(), QSize(640, 400));
    // The series' colours: voltage blue, current red, temperature orange.
    QVERIFY(pixelsNear(image, qRgb(0x1f, 0x77, 0xb4)) > 50);
    QVERIFY(pixelsNear(image, qRgb(0xd6, 0x27, 0x28)) > 50);
    QCOMPARE(pixelsNear(image, qRgb(0xff, 0x7f, 0x0e)) > 50, hasTemperature);

    const QString svg = m_dir.filePath(recording + QLatin1String(".svg"));
    // --output is the long form of -o; --cells adds the per-cell lines to the SVG.
    const Run svgRun
        = runTool({"plot", recording, "--output", svg, "--size", "800x500", "--cells"});
    QCOMPARE(svgRun.exitCode, 0);
    const SvgContent content = readSvg(svg);
    QVERIFY(content.wellFormed);
    // The view box equals the requested size.
    QCOMPARE(content.viewBox, QStringLiteral("0 0 800 500"));
    // Every line at least of the voltage and the current, and more.
    QVERIFY2(content.linePoints > 200, qPrintable(QString::number(content.linePoints)));
}

// A file of three processes: three pictures, or the one chosen.
void TestTervox3Tool::plotOnePicturePerProcess()
{
    QByteArray recording;
    for (const char *name : {"B04-7", "D04-7", "C12-7"}) {
        QFile part(QStringLiteral(":/files/%1.acp").arg(QLatin1String(name)));
        QVERIFY(part.open(QIODevice::ReadOnly));
        recording += part.readAll();
    }
    // The SVG title below is checked against this file's base name, not the output's.
    const QString path = m_dir.filePath(QStringLiteral("2026-05-01_14-30-05_B04-7.acp"));
    QVERIFY(writeFile(path, recording));
    const QString out = m_dir.filePath(QStringLiteral("three.png"));
    // Without --size the pictures are 1200 by 800. With three processes the output name itself is
    // not written, only three-1 to three-3.
    const Run run = runTool({"plot", path, "-o", out});
    QCOMPARE(run.exitCode, 0);
    const QStringList written = run.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(written.size(), 3);
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(written.at(i), m_dir.filePath(QStringLiteral("three-%1.png").arg(i + 1)));
        QCOMPARE(QImage(written.at(i)).size(), QSize(1200, 800));
    }
    QVERIFY(!QFileInfo::exists(out));

    const QString second = m_dir.filePath(QStringLiteral("second.svg"));
    // --process 2 writes only the discharge, the second joined recording, to the given SVG name.
    const Run chosen = runTool({"plot", path, "-o", second, "--process", "2"});
    QCOMPARE(chosen.exitCode, 0);
    QCOMPARE(chosen.out, second + QLatin1Char('\n'));
    QFile svg(second);
    QVERIFY(svg.open(QIODevice::ReadOnly));
    // The title line names the process: the date only for the first one.
    QVERIFY(svg.readAll().contains("<title>2026-05-01_14-30-05_B04-7 #2 · Discharge 4×LiFe"));
}

void TestTervox3Tool::plotErrors_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("message");
    const QString out = QStringLiteral("out.png");
    QTest::newRow("missing file") << QStringList {"plot", "missing.acp", "-o", out} << 1
                                  << QStringLiteral("cannot open missing.acp");
    // Usage problems exit with 2; problems with files or the chosen process exit with 1.
    QTest::newRow("no output") << QStringList {"plot", "B04-7"} << 2
                               << QStringLiteral("no picture to write");
    QTest::newRow("unknown format") << QStringList {"plot", "B04-7", "-o", "out.bmp"} << 2
                                    << QStringLiteral("unknown picture format 'out.bmp'");
    QTest::newRow("no process") << QStringList {"plot", "garbage.acp", "-o", out} << 1
                                << QStringLiteral("garbage.acp holds no process");
    QTest::newRow("size without height") << QStringList {"plot", "B04-7", "-o", out, "--size",
        "800"} << 2 << QStringLiteral("the size must be");
    // A size of 100 by 100 is refused like a malformed one.
    QTest::newRow("size too small") << QStringList {"plot", "B04-7", "-o", out, "--size", "100x100"}
                                    << 2 << QStringLiteral("the size must be");
    QTest::newRow("process zero") << QStringList {"plot", "B04-7", "-o", out, "--process", "0"} << 2
                                  << QStringLiteral("--process takes a process number");
    // B04-7 holds one process, so --process 2 fails with exit 1, while 0 is rejected as a usage
    // error.
    QTest::newRow("process beyond the last") << QStringList {"plot", "B04-7", "-o", out,
        "--process", "2"} << 1 << QStringLiteral("B04-7 holds 1 process; --process 2");
    QTest::newRow("folder that does not exist") << QStringList {"plot", "B04-7", "-o",
        "no/such/folder/out.png"} << 1 << QStringLiteral("cannot write no/such/folder/out.png");
}

void TestTervox3Tool::plotErrors()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, message);
    // garbage.acp holds a single line that is not a status line, for the "no process" row.
    QVERIFY(writeFile(m_dir.filePath(QStringLiteral("garbage.acp")), "not a status line\r\n"));
    // Relative names, from the test's folder.
    QDir::setCurrent(m_dir.path());
    const Run run = runTool(arguments);
    QCOMPARE(run.exitCode, exitCode);
    QVERIFY2(run.err.contains(message), qPrintable(run.err));
    // No row may leave out.png behind.
    QVERIFY(!QFileInfo::exists(m_dir.filePath(QStringLiteral("out.png"))));
}

QTEST_GUILESS_MAIN(TestTervox3Tool)
#include "tst_tervox3tool.moc"
