#ifndef COMMANDLINEOPTIONS_H
#define COMMANDLINEOPTIONS_H

#include "programoptions.h"
#include "startoptions.h"

#include <QCoreApplication>
#include <QStringList>

// The monitor's command line: parsing, the texts it answers with and its exit
// status. Kept apart from main() so that each option is tested as a plain call.
class CommandLineOptions : public ProgramOptions
{
    Q_DECLARE_TR_FUNCTIONS(CommandLineOptions)

public:
    CommandLineOptions();

    // arguments as QCoreApplication::arguments() gives them, program name first.
    Outcome parse(const QStringList &arguments);

    const StartOptions &startOptions() const { return options; }

    // Help, version and errors need no window system: answers them from the raw
    // arguments with a console application object, before any display is opened.
    // Returns false, without output, for a command line to run with, and for one
    // that may carry QApplication's own options (parsed again once it took them).
    static bool answerWithoutDisplay(int &argc, char **argv, int *exitStatus);

    static bool mayHoldToolkitOptions(const QStringList &arguments);

private:
    bool takeDemoRecording();
    bool takeRecordingFiles();
    // The application's: its answers need an application object.
    QString nameInAnswers() const override;
    QString versionInAnswers() const override;

    QCommandLineOption portOption;
    QCommandLineOption connectOption;
    QCommandLineOption demoOption;
    QCommandLineOption recordingsOption;
    StartOptions options;
};

#endif // COMMANDLINEOPTIONS_H
