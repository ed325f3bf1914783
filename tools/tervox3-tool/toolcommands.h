#ifndef TOOLCOMMANDS_H
#define TOOLCOMMANDS_H

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <QTextStream>

#include <functional>

class ChargerSimulator;
class QCommandLineParser;
class QFile;
class QIODevice;
class QSerialPort;

// The commands of tervox3-tool: play (the charger simulator), csv, summary, check and plot.
// Output goes to the two devices given, so that the commands can run inside a test.
class ToolCommands
{
    Q_DECLARE_TR_FUNCTIONS(ToolCommands)

public:
    enum ExitCode { Success = 0, Failure = 1, UsageError = 2 };

    static constexpr int DefaultInterval = 5000; // ms between two lines of the simulator
    // summary, check and plot stop with an error beyond this: some 13 million status
    // lines, most of a year of one line every 2 s.
    static constexpr qint64 MaxRecordingSize = qint64(2048) * 1024 * 1024;
    // Pictures plot writes without --process; it names how to draw the others.
    static constexpr int MaxPictures = 5;

    // Both devices must be open for writing; the commands do not own them.
    ToolCommands(QIODevice *out, QIODevice *err);

    // The whole command line, the program name first. Returns the exit code.
    int run(const QStringList &arguments);

private:
    int play(const QStringList &arguments);
    int csv(const QStringList &arguments);
    int summary(const QStringList &arguments);
    int check(const QStringList &arguments);
    int plot(const QStringList &arguments);

    // Parses a command's arguments; on --help or an error it has printed what is due
    // and returns false with the exit code in *exitCode.
    bool parseCommand(QCommandLineParser &parser, const QStringList &arguments, int minPositional,
        int maxPositional, int *exitCode);
    // The common start of the commands that read one recording: adds the file argument
    // (options come before), parses and opens the recording. Returns false with the exit
    // code in *exitCode when the command ends here: help shown, usage error, no recording.
    bool openFileArgument(QCommandLineParser &parser, const QStringList &arguments, QFile &file,
        QString *name, int *exitCode);
    bool openRecording(QFile &file, const QString &name);
    static bool isReadableKind(const QString &path);
    static void reopenAsStream(QFile &file);
    bool openPort(QSerialPort &port, const QString &device);
    // delayOfNext: the wait in ms before the line the simulator sends next.
    // dropAfter: the number of lines after which the charger falls silent.
    static constexpr int NeverDrop = -1;
    int simulate(QSerialPort &port, ChargerSimulator &simulator,
        const std::function<qint64()> &delayOfNext, int dropAfter = NeverDrop);
    QString helpText(const QCommandLineParser &parser, const QString &usageName) const;
    int usageError(const QString &message);
    int failure(const QString &message);

    QString m_program;
    QIODevice *m_outDevice;
    QTextStream m_out;
    QTextStream m_err;
};

#endif // TOOLCOMMANDS_H
