/*
 * Handles the steps that every program's command line shares. The constructor adds --help and
 * --version to the parser. beginParse resets the outcome and stops on a parse error or either
 * option. outcomeText and report then turn the outcome into text and an exit status.
 */
#include "programoptions.h"

#include <cstdio>

ProgramOptions::ProgramOptions()
    : helpOption(parser.addHelpOption())
    , versionOption(parser.addVersionOption())
{
}

bool ProgramOptions::beginParse(const QStringList &arguments)
{
    error.clear();
    // Fail until the subclass sets Run, so a parse that stops early still exits with
    // usageErrorStatus.
    outcome = Fail;
    if (!parser.parse(arguments)) {
        error = parser.errorText();
        return false;
    }
    if (parser.isSet(helpOption)) {
        outcome = ShowHelp;
        return false;
    }
    if (parser.isSet(versionOption)) {
        outcome = ShowVersion;
        return false;
    }
    return true;
}

QString ProgramOptions::outcomeText() const
{
    switch (outcome) {
    case ShowHelp: return parser.helpText();
    case ShowVersion:
        return nameInAnswers() + QLatin1Char(' ') + versionInAnswers() + QLatin1Char('\n');
    case Fail:
        return nameInAnswers() + QStringLiteral(": ") + error + QLatin1Char('\n')
            + tr("Try '%1 --help' for more information.\n").arg(nameInAnswers());
    case Run: break;
    }
    return QString();
}

int ProgramOptions::report() const
{
    // qPrintable gives the text in the local 8-bit encoding.
    std::fputs(qPrintable(outcomeText()), outcomeIsError() ? stderr : stdout);
    return exitStatus();
}
