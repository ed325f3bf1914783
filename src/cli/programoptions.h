#ifndef PROGRAMOPTIONS_H
#define PROGRAMOPTIONS_H

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QString>

// What the command lines of the monitor and of tervox3d share: a parser with --help
// and --version, the outcome of a parse, the texts it answers with, where they go and
// the exit status. Each program adds its own options and takes them in its parse().
class ProgramOptions
{
    Q_DECLARE_TR_FUNCTIONS(ProgramOptions)

public:
    enum Outcome { Run, ShowHelp, ShowVersion, Fail };

    // Exit status of a command line that cannot be understood, as getopt tools use it.
    static constexpr int usageErrorStatus = 2;

    virtual ~ProgramOptions() = default;

    // Help and version for the standard output, an error with a hint for the
    // standard error; empty for Run.
    QString outcomeText() const;
    bool outcomeIsError() const { return outcome == Fail; }
    int exitStatus() const { return outcome == Fail ? usageErrorStatus : 0; }
    // Prints outcomeText() where it belongs and returns exitStatus().
    int report() const;

protected:
    ProgramOptions();
    ProgramOptions(const ProgramOptions &) = delete;
    ProgramOptions &operator=(const ProgramOptions &) = delete;

    // The first steps of every parse: false when the parse ends there, with the outcome
    // set (an error the parser found, --help, --version). Else the outcome is Fail
    // until the program's own options are taken and it sets Run.
    bool beginParse(const QStringList &arguments);

    // The program's name and version as its answers give them.
    virtual QString nameInAnswers() const = 0;
    virtual QString versionInAnswers() const = 0;

    QCommandLineParser parser;
    Outcome outcome = Run;
    QString error; // why the outcome is Fail

private:
    QCommandLineOption helpOption;
    QCommandLineOption versionOption;
};

#endif // PROGRAMOPTIONS_H
