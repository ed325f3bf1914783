#ifndef STATUSLINECHECK_H
#define STATUSLINECHECK_H

#include <QCoreApplication>
#include <QLatin1String>
#include <QString>

// Tells why a status line is rejected: the reason at the first step where
// Tervox3Data::parse stops, so that a recording can be diagnosed line by line.
class StatusLineCheck
{
    Q_DECLARE_TR_FUNCTIONS(StatusLineCheck)

public:
    // Empty exactly when Tervox3Data::parse accepts the line.
    static QString firstProblem(const QString &line);
    // The same for a line read as bytes (each byte its Latin-1 character); a line that
    // parses costs no more than its parse.
    static QString firstProblem(QLatin1String line);
};

#endif // STATUSLINECHECK_H
