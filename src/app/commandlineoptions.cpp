/*
 * Turns the monitor's command line into StartOptions, and answers help, version and errors before
 * any window system is opened. parse() resets the options and hands the first pass to beginParse
 * of the base class. It then checks the recording files, the port, the flags and the demo
 * recording, in that order. At the first failure it sets error and returns the outcome member as
 * it stands. answerWithoutDisplay() parses the raw argv once as a probe. Only when the program
 * would print and exit does it build a console application, install the identity and translations,
 * and parse a second time so that the texts come out translated.
 */
#include "commandlineoptions.h"

#include "appstartup.h"
#include "demorecordings.h"
#include "recordingimport.h"
#include "recordingreader.h"
#include "translations.h"

#include <QFile>
#include <QFileInfo>

// The option texts pass through tr() here, so an instance built before translations are installed
// keeps untranslated texts for its whole life.
CommandLineOptions::CommandLineOptions()
    : portOption(QStringLiteral("port"),
        tr("Use DEVICE as the charger's serial port for this run, without storing it."),
        QStringLiteral("DEVICE"))
    , connectOption(QStringLiteral("connect"), tr("Connect to the charger right after start."))
    , demoOption(QStringLiteral("demo"),
          tr("Run this run in demo mode with RECORDING: an embedded recording by its name "
             "(\"Charge 4xLiFe\") or short name (B04-7, C04-7, D04-7, C12-7, C08-1), or a "
             "recording file. Nothing is stored."),
          QStringLiteral("RECORDING"))
    , recordingsOption(QStringLiteral("recordings"),
          tr("Open the Recordings window, the list and charts of past processes, at start."))
{
    parser.setApplicationDescription(tr("Shows the status lines of a Tervox 3 battery charger "
                                        "and announces the end of each process."));
    parser.addOptions({portOption, connectOption, demoOption, recordingsOption});
    parser.addPositionalArgument(QStringLiteral("recordings"),
        tr("Recording files (*.acp) to show in the Recordings window."),
        QStringLiteral("[RECORDING...]"));
}

CommandLineOptions::Outcome CommandLineOptions::parse(const QStringList &arguments)
{
    // Reset so that a second parse on the same object starts from defaults and not from the last
    // run's values.
    options = StartOptions();
    // Positional recording files are checked before any option is read, so a bad file is reported
    // even when --port is also wrong.
    if (!beginParse(arguments) || !takeRecordingFiles())
        return outcome;
    options.port = parser.value(portOption);
    // "--port=" gives an empty value. isSet tells that case apart from a command line with no
    // --port at all.
    if (parser.isSet(portOption) && options.port.isEmpty()) {
        error = tr("The option '--port' needs a device path.");
        return outcome;
    }
    options.connect = parser.isSet(connectOption);
    // Naming any recording file also opens the Recordings window, as if --recordings had been
    // given.
    options.recordings = parser.isSet(recordingsOption) || !options.recordingFiles.isEmpty();
    if (parser.isSet(demoOption) && !takeDemoRecording())
        return outcome;
    return outcome = Run;
}

bool CommandLineOptions::takeRecordingFiles()
{
    // Each path must be a regular file and pass RecordingImport's check. The first failing path
    // stops the loop, and the paths before it stay in recordingFiles.
    for (const QString &path : parser.positionalArguments()) {
        const QFileInfo file(path);
        if (!file.isFile() || !RecordingImport::isRecording(path)) {
            error = tr("'%1' is no recording file (*.acp) to open.").arg(path);
            return false;
        }
        // Stored absolute, so the path does not depend on the working directory.
        options.recordingFiles << file.absoluteFilePath();
    }
    return true;
}

bool CommandLineOptions::takeDemoRecording()
{
    const QString name = parser.value(demoOption);
    const QString file = RecordingReader::resolve(DemoRecordings::fileFor(name));
    // An empty --demo value is refused even if resolving it gives an existing file. Only the
    // existence of the resolved file is tested, not its contents.
    if (name.isEmpty() || !QFile::exists(file)) {
        error = tr("No recording '%1': give a recording file, one of the names %2 or one of "
                   "the short names B04-7, C04-7, D04-7, C12-7, C08-1.")
                    .arg(name, DemoRecordings::names().join(QStringLiteral(", ")));
        return false;
    }
    options.demoRecording = file;
    return true;
}

QString CommandLineOptions::nameInAnswers() const
{
    // Read when asked, from the application object, which must exist by then.
    return QCoreApplication::applicationName();
}

QString CommandLineOptions::versionInAnswers() const
{
    return QCoreApplication::applicationVersion();
}

bool CommandLineOptions::mayHoldToolkitOptions(const QStringList &arguments)
{
    // QApplication's options are words after a single dash: "-platform", "-style".
    for (const QString &argument : arguments.mid(1)) {
        // A word counts when it is longer than two characters, starts with '-' and has a letter
        // second. "-platform" counts. "--port" does not, its second character being '-'. "-5" does
        // not either.
        if (argument.size() > 2 && argument.startsWith(QLatin1Char('-'))
            && argument.at(1).isLetter())
            return true;
    }
    return false;
}

bool CommandLineOptions::answerWithoutDisplay(int &argc, char **argv, int *exitStatus)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    CommandLineOptions probe;
    const Outcome outcome = probe.parse(arguments);
    // An error may come from an option of QApplication's own, which only it removes.
    if (outcome == Run || (outcome == Fail && mayHoldToolkitOptions(arguments)))
        return false;
    // Reached only for help, version or an error that no toolkit option can explain. A console
    // application object needs no display.
    QCoreApplication app(argc, argv);
    AppStartup::applyIdentity();
    // The probe's texts were made before any translation was there.
    Translations::install(app);
    // A fresh instance, so its option descriptions are built with the translations installed.
    CommandLineOptions answer;
    answer.parse(arguments);
    *exitStatus = answer.report();
    return true;
}
