/*
 * Runs the tool's commands. run() parses the global options and hands the rest to play, csv,
 * summary, check or plot, with "program command" as the first element of that list. Each command
 * builds its own QCommandLineParser and uses parseCommand() or openFileArgument() for help,
 * argument counts and opening the recording. Problems go through usageError() or failure(), which
 * write to the error stream and return the exit code. play drives a ChargerSimulator over a
 * QSerialPort inside simulate()'s event loop, while summary and plot stream the recording through
 * RecordingProcesses::visit and handle one process at a time.
 */
#include "toolcommands.h"

#include "chargersimulator.h"
#include "chartpicture.h"
#include "guardsettings.h"
#include "processguard.h"
#include "processrecorder.h"
#include "processsummary.h"
#include "recordingcsv.h"
#include "recordingprocesses.h"
#include "recordingreader.h"
#include "replayclock.h"
#include "seriesthinner.h"
#include "statuslinecheck.h"
#include "tervox3data.h"

#include <QCommandLineParser>
#include <QDateTime>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSerialPort>
#include <QSettings>
#include <QStringView>
#include <QTimer>
#include <QVector>

#include <cstdio>
#include <limits>
#include <sys/stat.h>

namespace {

constexpr int HelpWidth = 79; // columns: a terminal of 80 never wraps a line itself

// Reflows the lines of each paragraph of a help text to the terminal's width; an
// indented line (a table row) and an empty one stay as they are.
QString wrapped(const QString &text)
{
    QStringList lines;
    QString line;
    // flush ends the paragraph being filled. It runs before each kept line and once at the end, so
    // no word is lost.
    const auto flush = [&] {
        if (!line.isEmpty())
            lines << line;
        line.clear();
    };
    for (const QString &given : text.split(QLatin1Char('\n'))) {
        // An empty or space-led line ends the paragraph and is kept verbatim, which preserves the
        // columns of the command table.
        if (given.isEmpty() || given.startsWith(QLatin1Char(' '))) {
            flush();
            lines << given;
            continue;
        }
        for (const QString &word : given.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            // A word joins the line only if the line, one space and the word fit in 79 columns. A
            // 75-character line plus a 4-letter word would make 80, so the word starts a new line.
            // A single word longer than 79 still gets a line of its own, because an empty line is
            // never flushed first.
            if (!line.isEmpty() && line.size() + 1 + word.size() > HelpWidth)
                flush();
            line += (line.isEmpty() ? QString() : QStringLiteral(" ")) + word;
        }
    }
    flush();
    return lines.join(QLatin1Char('\n'));
}

constexpr int SerialBaudRate = 19200;
constexpr int DrainTimeout = 2000; // ms to wait for the last bytes to leave the port

QString defaultRecording()
{
    return QStringLiteral("B04-7");
}

QString endText(char marker)
{
    // Maps the process's end marker to the text shown in its heading. Any other character reads as
    // "no end marker".
    switch (marker) {
    case 'E': return ToolCommands::tr("completed");
    case 'M': return ToolCommands::tr("aborted by the user");
    case 'S': return ToolCommands::tr("error");
    default: return ToolCommands::tr("no end marker");
    }
}

using Process = RecordingProcesses::Process;

QString processHeading(int number, const Process &process)
{
    const ProcessSummary &summary = process.summary;
    return ToolCommands::tr("Process %1: %2 %3x%4, lines %5-%6, %7")
        .arg(number)
        .arg(Tervox3Data::modeName(summary.mode()))
        .arg(summary.cellCount())
        .arg(Tervox3Data::cellTypeName(summary.cellType()))
        .arg(process.firstLine)
        .arg(process.lastLine)
        .arg(endText(summary.endMarker()));
}

// The charger's own pace: a line after the wait its time stamp gives, divided by the
// speed; a line that does not parse has no time stamp and follows at once.
qint64 pacedDelay(ReplayClock &clock, const QString &line)
{
    Tervox3Data data;
    return data.parse(line) ? clock.delayBefore(data.time) : 0;
}

// The picture of process `number` (1-based) of `count`: OUT.png for the only one,
// OUT-1.png, OUT-2.png ... when there are several.
QString pictureName(const QString &output, int number, int count)
{
    // Example: charts/run.svg for process 3 gives charts/run-3.svg. completeBaseName keeps inner
    // dots, so a.b.png gives a.b-3.png.
    if (count == 1)
        return output;
    const QFileInfo info(output);
    return info.dir().filePath(
        QStringLiteral("%1-%2.%3").arg(info.completeBaseName()).arg(number).arg(info.suffix()));
}

// When the process ran, from the recorder's file name; else the recording's name.
QString processWhen(const QString &fileName, int number, int count)
{
    const QDateTime start = ProcessRecorder::startFromFileName(fileName);
    // A file name holds one start time, and only the first process can use it. Later processes
    // fall back to the name and number, such as "log #2".
    if (start.isValid() && number == 1)
        return start.toString(QStringLiteral("yyyy-MM-dd HH:mm"));
    const QString name = QFileInfo(fileName).completeBaseName();
    return count == 1 ? name : ToolCommands::tr("%1 #%2").arg(name).arg(number);
}

// The monitor's own guard limits, so the summary names the crossings the monitor
// alarmed for.
ProcessGuard::Limits monitorGuardLimits()
{
    // Reads the monitor application's own settings store rather than this tool's, so the limits
    // match the ones the monitor alarmed with.
    const QSettings monitorSettings(QStringLiteral("Kavrin"), QStringLiteral("tervox3-monitor"));
    return GuardSettings::load(monitorSettings);
}

} // namespace

// m_outDevice keeps the raw standard output, which csv writes bytes to directly. m_out and m_err
// are text streams on the two devices.
ToolCommands::ToolCommands(QIODevice *out, QIODevice *err)
    : m_program(QStringLiteral("tervox3-tool"))
    , m_outDevice(out)
    , m_out(out)
    , m_err(err)
{
    // Qt 6 writes UTF-8 by default; Qt 5 would write the locale's encoding.
#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
    m_out.setCodec("UTF-8");
    m_err.setCodec("UTF-8");
#endif
}

int ToolCommands::run(const QStringList &arguments)
{
    // Messages name the program as it was called, without its path.
    if (!arguments.isEmpty())
        m_program = QFileInfo(arguments.first()).fileName();
    QCommandLineParser parser;
    // Options after the command stay positional, so the command's own parser sees them. For
    // example, "csv FILE -o OUT" keeps -o for csv.
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsPositionalArguments);
    parser.setApplicationDescription(
        tr("Charger simulator and recording tool of the Tervox 3 monitor.\n"
           "\n"
           "Commands:\n"
           "  play DEVICE [FILE]  send a recording over a serial device as the charger does\n"
           "  csv FILE            write a recording as CSV for spreadsheets\n"
           "  summary FILE        duration, charge, energy, temperature, cells per process\n"
           "  check FILE          list the lines that do not parse, with the reason\n"
           "  plot FILE -o OUT    draw each process's chart as a PNG or SVG picture\n"
           "\n"
           "FILE is a recording file (status lines, as the monitor records them) or the\n"
           "name of an embedded recording: B04-7, C04-7, D04-7, C12-7 or C08-1.\n"
           "'%1 COMMAND --help' shows the options of a command.")
            .arg(m_program));
    const QCommandLineOption help(
        {QStringLiteral("h"), QStringLiteral("help")}, tr("Shows this help."));
    parser.addOption(help);
    const QCommandLineOption version(
        {QStringLiteral("v"), QStringLiteral("version")}, tr("Shows the version."));
    parser.addOption(version);
    parser.addPositionalArgument(
        QStringLiteral("command"), tr("play, csv, summary, check or plot."));
    parser.addPositionalArgument(QStringLiteral("arguments"), tr("The command's arguments."),
        QStringLiteral("[arguments...]"));
    // QCommandLineParser takes the first element as the program name, so an empty list is given
    // one before parsing.
    if (!parser.parse(arguments.isEmpty() ? QStringList(m_program) : arguments))
        return usageError(parser.errorText());
    // Only options placed before the command reach these checks. "play --help" passes --help on to
    // play's parser.
    if (parser.isSet(help)) {
        m_out << helpText(parser, m_program);
        m_out.flush();
        return Success;
    }
    if (parser.isSet(version)) {
        m_out << m_program << ' ' << QCoreApplication::applicationVersion() << '\n';
        m_out.flush();
        return Success;
    }
    const QStringList positional = parser.positionalArguments();
    if (positional.isEmpty())
        return usageError(tr("no command given"));
    const QString command = positional.first();
    // The program name in the command's list is replaced by "program command", which helpText()
    // later puts into the command's usage line.
    const QStringList commandArguments
        = QStringList(m_program + QLatin1Char(' ') + command) + positional.mid(1);
    if (command == QLatin1String("play"))
        return play(commandArguments);
    if (command == QLatin1String("csv"))
        return csv(commandArguments);
    if (command == QLatin1String("summary"))
        return summary(commandArguments);
    if (command == QLatin1String("check"))
        return check(commandArguments);
    if (command == QLatin1String("plot"))
        return plot(commandArguments);
    return usageError(tr("unknown command '%1'").arg(command));
}

int ToolCommands::play(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        tr("Plays the charger: sends the lines of a recording over a serial device (19200 baud,\n"
           "8N1, no flow control), each with CR LF, one every interval, and prints what the\n"
           "device receives. When the monitor sends the stop command \"#STOP\", the next line\n"
           "carries the end marker 'M' (aborted by the user) and the simulator ends, as the\n"
           "charger ends the process. It also ends after the last line. With --speed the\n"
           "lines follow the time stamps they carry, so a recorded charge plays at its true\n"
           "pace (--speed 1) or faster. With --drop-after N it falls silent after N lines but\n"
           "keeps the device open, as a charger out of radio range, until it is ended."));
    parser.addPositionalArgument(QStringLiteral("device"),
        tr("Serial device, e.g. /dev/ttyUSB0 or one end of a socat pty pair."));
    parser.addPositionalArgument(QStringLiteral("file"),
        tr("Recording file or embedded recording name (default %1).").arg(defaultRecording()),
        QStringLiteral("[file]"));
    const QCommandLineOption intervalOption(QStringLiteral("interval"),
        tr("Milliseconds between two lines (default %1).").arg(DefaultInterval),
        QStringLiteral("ms"), QString::number(DefaultInterval));
    parser.addOption(intervalOption);
    const QCommandLineOption speedOption(QStringLiteral("speed"),
        tr("Pace the lines by their own time stamps divided by x (1: as the charger sent "
           "them, 60: an hour in a minute) instead of a fixed interval."),
        QStringLiteral("x"));
    parser.addOption(speedOption);
    const QCommandLineOption dropOption(QStringLiteral("drop-after"),
        tr("Send only the first n lines, then keep the device open and silent."),
        QStringLiteral("n"));
    parser.addOption(dropOption);
    int exitCode = Success;
    // play takes one or two positionals: the device and an optional recording.
    if (!parseCommand(parser, arguments, 1, 2, &exitCode))
        return exitCode;
    bool ok = false;
    // --interval has a default value, so this parse succeeds even when the option is not given.
    const int interval = parser.value(intervalOption).toInt(&ok);
    if (!ok || interval < 1)
        return usageError(tr("the interval must be a whole number of milliseconds, at least 1"));
    // Testing isSet rather than the value tells an explicit --interval apart from its default.
    if (parser.isSet(intervalOption) && parser.isSet(speedOption))
        return usageError(tr("--interval and --speed cannot be used together"));
    // Without --speed the value is 0. It then only builds a clock that delayOfNext never asks. The
    // !(speed > 0) form also refuses a NaN, for which every comparison is false.
    const double speed = parser.value(speedOption).toDouble(&ok);
    if (parser.isSet(speedOption) && (!ok || !(speed > 0)))
        return usageError(tr("the speed must be a number above 0, such as 1, 10 or 60"));
    // A value of 0 makes the simulator silent from its first line. Without the option, NeverDrop
    // is used.
    const int dropAfter
        = parser.isSet(dropOption) ? parser.value(dropOption).toInt(&ok) : NeverDrop;
    if (parser.isSet(dropOption) && (!ok || dropAfter < 0))
        return usageError(tr("--drop-after needs a whole number of lines, 0 or more"));
    const QStringList positional = parser.positionalArguments();
    const QString device = positional.first();
    const QString name = positional.value(1, defaultRecording());

    QFile file;
    if (!openRecording(file, name))
        return Failure;
    ChargerSimulator simulator(&file);
    // The constructor has already read ahead, so a read error or an empty recording is reported
    // before the port is opened.
    if (simulator.hasError())
        return failure(tr("cannot read %1: %2").arg(name, simulator.errorString()));
    if (simulator.atEnd())
        return failure(tr("%1 holds no line to send").arg(name));
    QSerialPort port;
    if (!openPort(port, device))
        return Failure;
    ReplayClock clock(speed);
    const bool paced = parser.isSet(speedOption);
    // With a fixed interval, the first line goes out at once and each later line after the
    // interval. Paced mode asks the clock for the wait before the pending line.
    const auto delayOfNext = [&]() -> qint64 {
        if (paced)
            return pacedDelay(clock, simulator.pendingLine());
        return simulator.linesSent() == 0 ? 0 : interval;
    };
    const int result = simulate(port, simulator, delayOfNext, dropAfter);
    // A read error after a normal end means the recording was cut short, and the run still fails.
    if (result == Success && simulator.hasError())
        return failure(tr("cannot read %1: %2").arg(name, simulator.errorString()));
    return result;
}

bool ToolCommands::openPort(QSerialPort &port, const QString &device)
{
    // A path such as a socat link is taken as it is; a bare name such as "ttyUSB0"
    // or "COM3" is the port's system name.
    port.setPortName(QFileInfo::exists(device) ? QFileInfo(device).absoluteFilePath() : device);
    if (!port.open(QIODevice::ReadWrite)) {
        failure(tr("cannot open %1: %2").arg(device, port.errorString()));
        return false;
    }
    // Evaluation stops at the first setting the port refuses, and its error string gives the
    // reason.
    if (!port.setBaudRate(SerialBaudRate) || !port.setDataBits(QSerialPort::Data8)
        || !port.setParity(QSerialPort::NoParity) || !port.setStopBits(QSerialPort::OneStop)
        || !port.setFlowControl(QSerialPort::NoFlowControl)) {
        failure(tr("cannot set up %1: %2").arg(device, port.errorString()));
        return false;
    }
    return true;
}

// Sends each line after its delay, until the recording or the process (after "#STOP")
// ends, or the device fails. After dropAfter lines it sends nothing more and waits,
// still printing what it receives, until the device fails or the program is ended.
int ToolCommands::simulate(QSerialPort &port, ChargerSimulator &simulator,
    const std::function<qint64()> &delayOfNext, int dropAfter)
{
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer);
    const auto waitForNext = [&] {
        // QTimer takes an int, so the delay is clamped to 0 through INT_MAX ms. A huge time step
        // waits at most about 24.8 days instead of overflowing.
        timer.start(int(qBound(qint64(0), delayOfNext(), qint64(std::numeric_limits<int>::max()))));
    };
    const auto sendNext = [&] {
        // Reaching dropAfter only prints the notice and starts no timer. The loop then runs on
        // port events alone: received lines are still shown, and only a port error or ending the
        // program stops it.
        if (simulator.linesSent() == dropAfter) {
            m_out << tr("-- silent after %n line(s), the device stays open (Ctrl+C ends)",
                         nullptr, dropAfter)
                  << '\n';
            m_out.flush();
            return;
        }
        // After the aborted line, or when no further line could be read, atEnd() is true and the
        // loop ends with Success.
        const QByteArray bytes = simulator.nextLine();
        port.write(bytes);
        m_out << ">> " << QString::fromLatin1(bytes).trimmed() << '\n';
        m_out.flush();
        if (simulator.atEnd())
            loop.exit(Success);
        else
            waitForNext();
    };
    QObject::connect(&timer, &QTimer::timeout, &loop, sendNext);
    QObject::connect(&port, &QSerialPort::readyRead, &loop, [&] {
        // Comparing with the earlier state tells a fresh stop request apart from one already
        // handled, so the aborted line goes out only once.
        const bool stopWasRequested = simulator.stopRequested();
        for (const QString &line : simulator.receive(port.readAll()))
            m_out << "<< " << line << '\n';
        m_out.flush();
        // The charger answers the stop command at once with its aborted line.
        if (simulator.stopRequested() && !stopWasRequested && !simulator.atEnd()) {
            // Stopping the timer cancels the wait for the next regular line before the marked line
            // is sent now.
            timer.stop();
            sendNext();
        }
    });
    QObject::connect(
        &port, &QSerialPort::errorOccurred, &loop, [&](QSerialPort::SerialPortError error) {
            // Only these errors end the run. Any other error the port reports leaves it going.
            if (error == QSerialPort::ResourceError || error == QSerialPort::ReadError
                || error == QSerialPort::WriteError) {
                failure(port.portName() + QLatin1String(": ") + port.errorString());
                loop.exit(Failure);
            }
        });
    waitForNext();
    const int result = loop.exec();
    if (result != Success)
        return result;
    // The last line may still sit in the port's buffer when the loop ends. Waiting up to
    // DrainTimeout per round, for as long as bytes get written, keeps the program from exiting
    // before the line leaves.
    while (port.bytesToWrite() > 0 && port.waitForBytesWritten(DrainTimeout)) { }
    // Bytes still left after a failed or timed-out wait mean the last line was not sent.
    if (port.bytesToWrite() > 0)
        return failure(
            tr("cannot send the last line to %1: %2").arg(port.portName(), port.errorString()));
    return Success;
}

int ToolCommands::csv(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        tr("Writes a recording as CSV (RFC 4180; '.' as the decimal point): one row per status\n"
           "line that parses with elapsed time, mode, cell type and count, the status flags\n"
           "flag1, flag3 (the end marker) and flag4, voltage, current, temperature, energy,\n"
           "resistance and, for lines with per-cell data, each cell's voltage and balancing\n"
           "level. Empty fields: temperature and resistance not measured, cells without data.\n"
           "FILE may be a pipe, such as /dev/stdin, of up to %1 MiB.")
            .arg(RecordingCsv::MaxPipedInput / (1024 * 1024)));
    const QCommandLineOption outputOption({QStringLiteral("o"), QStringLiteral("output")},
        tr("Write to this file instead of the standard output."), QStringLiteral("out"));
    parser.addOption(outputOption);
    QFile file;
    QString name;
    int exitCode = Success;
    if (!openFileArgument(parser, arguments, file, &name, &exitCode))
        return exitCode;

    RecordingCsv::Result result;
    if (parser.isSet(outputOption)) {
        // A failed export leaves no half-written file behind.
        QSaveFile output(parser.value(outputOption));
        if (!output.open(QIODevice::WriteOnly))
            return failure(tr("cannot create %1: %2").arg(output.fileName(), output.errorString()));
        result = RecordingCsv::write(&file, &output);
        // commit() is reached only after a successful write. Without it, QSaveFile discards its
        // temporary file when it goes out of scope.
        if (result.ok && !output.commit())
            return failure(tr("cannot write %1: %2").arg(output.fileName(), output.errorString()));
    } else {
        // Flushing the text stream first puts anything it still holds ahead of the raw bytes
        // RecordingCsv writes to the same device.
        m_out.flush();
        result = RecordingCsv::write(&file, m_outDevice);
    }
    if (!result.ok)
        return failure(name + QLatin1String(": ") + result.error);
    // Fewer rows than lines means some lines were left out. The notice goes to the error stream,
    // so the standard output holds only CSV. For example, 500 lines with 497 rows reports 3 of
    // 500.
    if (result.rows < result.lines) {
        m_err << tr("%1: %2 of %n line(s) do not parse and are left out", nullptr,
                     int(result.lines))
                     .arg(name)
                     .arg(result.lines - result.rows)
              << '\n';
        m_err.flush();
    }
    return Success;
}

int ToolCommands::summary(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        tr("Shows for each process of a recording its duration, charge, energy, highest\n"
           "temperature and final cell voltages. A recording is split into processes where\n"
           "the monitor starts a new one: after an end marker, or when the cell count, cell\n"
           "type or mode changes or the time goes back. It lists the guards a process went\n"
           "above, with the limits set in the monitor (Menu → Guards), and when. Reading\n"
           "stops with an error after %1 MiB. Exits with 1 when the file holds no status\n"
           "line that parses.")
            .arg(MaxRecordingSize / (1024 * 1024)));
    QFile file;
    QString name;
    int exitCode = Success;
    if (!openFileArgument(parser, arguments, file, &name, &exitCode))
        return exitCode;

    RecordingReader reader(&file);
    // Past this many bytes the reader stops and reports an error, which is checked after the
    // visit.
    reader.setByteLimit(MaxRecordingSize);
    // Each process is told as soon as its last line is read: a recording of any length
    // costs the memory of one process's summary.
    ProcessGuard guard(monitorGuardLimits());
    // The guard's process is started before the first record and again after each process is told,
    // so each process is checked from its own start.
    guard.startProcess();
    QVector<ProcessGuard::Crossing> crossings;
    int processes = 0;
    RecordingProcesses::visit(
        reader,
        [&](const Tervox3Data &record, int) {
            // Appending even an empty list would allocate while none was found yet.
            const QVector<ProcessGuard::Crossing> found = guard.check(record);
            if (!found.isEmpty())
                crossings += found;
            return true;
        },
        [&](int number, const Process &process, bool) {
            Process told = process;
            for (const ProcessGuard::Crossing &crossing : qAsConst(crossings))
                told.summary.addGuardCrossing(ProcessGuard::describe(crossing), crossing.time);
            crossings.clear();
            guard.startProcess();
            // Numbering starts at 1, so the number of the last process told is also the count.
            processes = number;
            // A blank line separates the processes' blocks.
            if (number > 1)
                m_out << '\n';
            m_out << processHeading(number, told) << '\n' << told.summary.text() << '\n';
            m_out.flush();
            return true;
        });
    m_out.flush();
    // Summaries already printed stay on the standard output, but a read error still makes the exit
    // a failure.
    if (reader.hasError())
        return failure(tr("cannot read %1: %2").arg(name, reader.errorString()));
    // A file that is no recording is an error to a script, not an empty summary.
    if (processes == 0)
        return failure(tr("%1: no status line that parses").arg(name));
    return Success;
}

int ToolCommands::check(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        tr("Lists every line of a recording that the monitor would reject, with its line\n"
           "number and the first reason. Exits with 1 when there is any. Reading stops with\n"
           "an error after %1 MiB.")
            .arg(MaxRecordingSize / (1024 * 1024)));
    QFile file;
    QString name;
    int exitCode = Success;
    if (!openFileArgument(parser, arguments, file, &name, &exitCode))
        return exitCode;

    RecordingReader reader(&file);
    reader.setByteLimit(MaxRecordingSize);
    qint64 failing = 0;
    while (reader.readLine()) {
        // A line cut at MaxLineLength is reported as too long rather than checked, because its
        // text is incomplete.
        const QString problem = reader.isTruncated()
            ? tr("line longer than %1 bytes").arg(RecordingReader::MaxLineLength)
            : StatusLineCheck::firstProblem(reader.line());
        if (problem.isEmpty())
            continue;
        ++failing;
        // Each problem is printed as name:number: reason, one per line.
        m_out << name << ':' << reader.lineNumber() << ": " << problem << '\n';
    }
    // The total follows the list and counts every line the reader numbered.
    m_out << tr("%1: %n line(s), %2 do not parse", nullptr, int(reader.lineNumber()))
                 .arg(name)
                 .arg(failing)
          << '\n';
    m_out.flush();
    if (reader.hasError())
        return failure(tr("cannot read %1: %2").arg(name, reader.errorString()));
    // Any failing line makes the exit Failure.
    return failing > 0 ? Failure : Success;
}

int ToolCommands::plot(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        tr("Draws the chart of a recorded process: pack voltage, current and temperature\n"
           "over the time from the start, with a title line (date, mode, pack, duration,\n"
           "charge, energy) and a legend, as PNG or SVG by the suffix of OUT. A recording\n"
           "of several processes gives one picture each, OUT-1.png, OUT-2.png ..., of its\n"
           "first %1 processes, unless --process chooses one. A long process is thinned to\n"
           "the lowest and highest values of each stretch, so its shape stays. Needs no\n"
           "display.")
            .arg(MaxPictures));
    const QCommandLineOption outputOption({QStringLiteral("o"), QStringLiteral("output")},
        tr("The picture to write: a .png or .svg file."), QStringLiteral("out"));
    const QCommandLineOption sizeOption(QStringLiteral("size"),
        tr("Width x height in pixels (default 1200x800), each %1 to %2.")
            .arg(ChartPicture::MinSide)
            .arg(ChartPicture::MaxSide),
        QStringLiteral("WxH"), QStringLiteral("1200x800"));
    const QCommandLineOption cellsOption(
        QStringLiteral("cells"), tr("Also draw the voltage of every cell."));
    const QCommandLineOption processOption(QStringLiteral("process"),
        tr("Draw only process n (1 is the first, as 'summary' numbers them)."),
        QStringLiteral("n"));
    parser.addOptions({outputOption, sizeOption, cellsOption, processOption});
    QFile file;
    QString name;
    int exitCode = Success;
    if (!openFileArgument(parser, arguments, file, &name, &exitCode))
        return exitCode;

    const QString output = parser.value(outputOption);
    if (output.isEmpty())
        return usageError(tr("no picture to write: give -o OUT.png or -o OUT.svg"));
    ChartPicture::Format format = ChartPicture::Png;
    if (!ChartPicture::formatOf(output, &format))
        return usageError(tr("unknown picture format '%1': use .png or .svg").arg(output));
    ChartPicture::Options options;
    if (!ChartPicture::parseSize(parser.value(sizeOption), &options.size))
        return usageError(tr("the size must be WIDTHxHEIGHT in pixels, each %1 to %2, such as "
                             "1200x800")
                              .arg(ChartPicture::MinSide)
                              .arg(ChartPicture::MaxSide));
    options.cells = parser.isSet(cellsOption);
    bool ok = true;
    // ok starts as true, so an unset --process (chosen 0) passes. Only a given value must parse
    // and be at least 1.
    const int chosen = parser.isSet(processOption) ? parser.value(processOption).toInt(&ok) : 0;
    if (!ok || (parser.isSet(processOption) && chosen < 1))
        return usageError(tr("--process takes a process number, 1 for the first"));

    // Only the processes to draw are kept, each thinned to what its chart shows, and
    // each picture is written as soon as its process has been read.
    RecordingReader reader(&file);
    reader.setByteLimit(MaxRecordingSize);
    // With --process, only that number is drawn. Without it, the first MaxPictures processes are
    // drawn.
    const auto drawn
        = [chosen](int number) { return chosen > 0 ? number == chosen : number <= MaxPictures; };
    SeriesThinner thinner;
    int processes = 0;
    QString error;
    RecordingProcesses::visit(
        reader,
        [&](const Tervox3Data &record, int number) {
            // Records of processes that are not drawn are never kept, so memory holds at most one
            // thinned process.
            if (drawn(number))
                thinner.add(record);
            return true;
        },
        [&](int number, const Process &process, bool last) {
            processes = number;
            if (!drawn(number))
                return true;
            // Whether there are more processes is known by the end of the first.
            const bool single = number == 1 && last;
            // The count of 1 or 2 only selects the plain or the numbered form. The true total is
            // not known while reading.
            const QString when = processWhen(file.fileName(), number, single ? 1 : 2);
            // A chosen process or the only process writes OUT itself. Otherwise each picture gets
            // OUT-n, such as OUT-2.png.
            const QString picture = chosen > 0 || single ? output : pictureName(output, number, 2);
            const bool saved = ChartPicture::save({{when, thinner.records()}},
                ChartPicture::titleLine(ChartPicture::headingOf(when, process.summary)), options,
                picture, &error);
            // The thinner is emptied so the next drawn process starts with none of these records.
            thinner.clear();
            if (saved) {
                m_out << picture << '\n';
                m_out.flush();
            }
            // A failed save returns false and stops the visit. error then holds the reason, which
            // is checked first after the visit.
            return saved;
        });
    if (!error.isEmpty())
        return failure(error);
    if (reader.hasError())
        return failure(tr("cannot read %1: %2").arg(name, reader.errorString()));
    if (processes == 0)
        return failure(tr("%1 holds no process: no status line parses").arg(name));
    // A number past the last process was never drawn. For example, --process 5 with 3 processes
    // fails here.
    if (chosen > processes)
        return failure(
            tr("%1 holds %n process(es); --process %2 is not one of them", nullptr, processes)
                .arg(name)
                .arg(chosen));
    // When there are more processes than MaxPictures and no --process, only the first ones were
    // written. A notice on the error stream says so, and the exit stays Success.
    if (chosen == 0 && processes > MaxPictures) {
        m_err << tr("%1 holds %n processes; pictures of the first %2 are written, "
                    "--process N draws any other.",
                     nullptr, processes)
                     .arg(name)
                     .arg(MaxPictures)
              << '\n';
        m_err.flush();
    }
    return Success;
}

bool ToolCommands::parseCommand(QCommandLineParser &parser, const QStringList &arguments,
    int minPositional, int maxPositional, int *exitCode)
{
    // Each command gets its own -h/--help, added here before parsing so every command parser has
    // it.
    const QCommandLineOption help(
        {QStringLiteral("h"), QStringLiteral("help")}, tr("Shows this help."));
    parser.addOption(help);
    if (!parser.parse(arguments)) {
        *exitCode = usageError(parser.errorText());
        return false;
    }
    // Help ends the command with Success. Returning false tells the caller to stop and return
    // *exitCode.
    if (parser.isSet(help)) {
        m_out << helpText(parser, arguments.first());
        m_out.flush();
        *exitCode = Success;
        return false;
    }
    const int count = parser.positionalArguments().size();
    // Example: play allows 1 to 2 positionals, so "play" alone is missing an argument and three
    // positionals are too many.
    if (count < minPositional || count > maxPositional) {
        *exitCode
            = usageError(count < minPositional ? tr("missing argument") : tr("too many arguments"));
        return false;
    }
    return true;
}

bool ToolCommands::openFileArgument(QCommandLineParser &parser, const QStringList &arguments,
    QFile &file, QString *name, int *exitCode)
{
    // The single FILE positional is added before parsing, so help lists it and the count check
    // requires exactly one.
    parser.addPositionalArgument(
        QStringLiteral("file"), tr("Recording file or embedded recording name."));
    if (!parseCommand(parser, arguments, 1, 1, exitCode))
        return false;
    *name = parser.positionalArguments().first();
    // openRecording has already written the reason, so only the exit code is set here.
    if (openRecording(file, *name))
        return true;
    *exitCode = Failure;
    return false;
}

bool ToolCommands::openRecording(QFile &file, const QString &name)
{
    // resolve() gives the path to open for a name. A path that starts with ':' passes the kind
    // check without stat().
    file.setFileName(RecordingReader::resolve(name));
    if (!isReadableKind(file.fileName())) {
        failure(tr("cannot read %1: not a regular file or a pipe").arg(name));
        return false;
    }
    if (file.open(QIODevice::ReadOnly)) {
        // A pipe or another sequential file is reopened as a C stream, so its lines arrive as they
        // are written.
        if (file.isSequential())
            reopenAsStream(file);
        return true;
    }
    failure(tr("cannot open %1: %2").arg(name, file.errorString()));
    return false;
}

// A recording is a regular file, a pipe, or the standard input taken as it comes. A
// device such as /dev/zero or a serial port is refused before it is opened: opening
// one may change its state, and reading one may never end. A folder and a path that
// is not there are left to the open, which gives the system's reason.
bool ToolCommands::isReadableKind(const QString &path)
{
    // /dev/stdin passes whatever it points to. A terminal behind it is a character device and
    // would be refused below.
    if (path.startsWith(QLatin1Char(':')) || path == QLatin1String("/dev/stdin"))
        return true;
    struct stat info;
    // A path that stat() cannot describe is passed on, so the open reports the reason.
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return true;
    // Character and block devices are the kinds that fail this test.
    return S_ISREG(info.st_mode) || S_ISFIFO(info.st_mode) || S_ISSOCK(info.st_mode)
        || S_ISDIR(info.st_mode);
}

// A file opened by its name waits on a pipe until a read is filled or the pipe
// ends; opened as a C stream it hands over whatever has arrived, so the lines of a
// pipe are read as they come.
void ToolCommands::reopenAsStream(QFile &file)
{
    FILE *stream = std::fopen(QFile::encodeName(file.fileName()).constData(), "rb");
    // If the C stream cannot be opened, the file stays open by name and is read that way.
    if (!stream)
        return;
    file.close();
    // With AutoCloseHandle the QFile owns the stream and closes it when the file is closed.
    file.open(stream, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle);
}

// QCommandLineParser names the running program in its usage line; a command's help
// names the command instead.
QString ToolCommands::helpText(const QCommandLineParser &parser, const QString &usageName) const
{
    QString text = parser.helpText();
    // Only the description is reflowed. The option and argument lists keep QCommandLineParser's
    // own layout.
    text.replace(parser.applicationDescription(), wrapped(parser.applicationDescription()));
    const QStringList applicationArguments = QCoreApplication::arguments();
    if (!applicationArguments.isEmpty()) {
        // The search covers only the first line, the usage line, so the program path elsewhere in
        // the text is left alone. For example, "Usage: /usr/bin/tervox3-tool [options]" becomes
        // "Usage: tervox3-tool csv [options]".
        const int lineEnd = text.indexOf(QLatin1Char('\n'));
        const int at = QStringView(text).left(lineEnd).indexOf(applicationArguments.first());
        if (at >= 0)
            text.replace(at, applicationArguments.first().size(), usageName);
    }
    return text;
}

int ToolCommands::usageError(const QString &message)
{
    // Points the user to --help and returns UsageError for the caller to use as the exit code.
    m_err << m_program << ": " << message << '\n'
          << tr("Run '%1 --help' for the commands and their use.").arg(m_program) << '\n';
    m_err.flush();
    return UsageError;
}

int ToolCommands::failure(const QString &message)
{
    // The program's name leads each message, as in "tervox3-tool: cannot open x: reason".
    m_err << m_program << ": " << message << '\n';
    m_err.flush();
    return Failure;
}
