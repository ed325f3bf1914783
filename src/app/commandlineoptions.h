#ifndef COMMANDLINEOPTIONS_H
#define COMMANDLINEOPTIONS_H

#include "startoptions.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>

// The monitor's command line: parsing, the texts it answers with and its exit
// status. Kept apart from main() so that each option is tested as a plain call.
class CommandLineOptions
{
    Q_DECLARE_TR_FUNCTIONS(CommandLineOptions)

public:
    enum Outcome { Run, ShowHelp, ShowVersion, Fail };

    // Exit status of a command line that cannot be understood, as getopt tools use it.
    static constexpr int usageErrorStatus = 2;

    CommandLineOptions();

    // arguments as QCoreApplication::arguments() gives them, program name first.
    Outcome parse(const QStringList &arguments);

    const StartOptions &startOptions() const { return options; }

    // What a non-running outcome prints, and where: help and version on the
    // standard output, an error with a hint on the standard error.
    QString outcomeText() const;
    bool outcomeIsError() const { return outcome == Fail; }
    int exitStatus() const { return outcome == Fail ? usageErrorStatus : 0; }

    // Prints outcomeText() where it belongs and returns exitStatus(). Needs an
    // application object for the program's name and version.
    int report() const;

    // Help, version and errors need no window system: answers them from the raw
    // arguments with a console application object, before any display is opened.
    // Returns false, without output, for a command line to run with, and for one
    // that may carry QApplication's own options (parsed again once it took them).
    static bool answerWithoutDisplay(int &argc, char **argv, int *exitStatus);

    static bool mayHoldToolkitOptions(const QStringList &arguments);

private:
    bool takeDemoRecording();
    bool takeRecordingFiles();

    QCommandLineParser parser;
    QCommandLineOption portOption;
    QCommandLineOption connectOption;
    QCommandLineOption demoOption;
    QCommandLineOption recordingsOption;
    QCommandLineOption helpOption;
    QCommandLineOption versionOption;
    Outcome outcome = Run;
    QString error;
    StartOptions options;
};

#endif // COMMANDLINEOPTIONS_H
