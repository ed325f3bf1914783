#ifndef STATUSLINECHECK_H
#define STATUSLINECHECK_H

#include <QCoreApplication>
#include <QString>

// Tells why a status line is rejected: the reason at the first step where
// Tervox3Data::parse stops, so that a recording can be diagnosed line by line.
class StatusLineCheck
{
    Q_DECLARE_TR_FUNCTIONS(StatusLineCheck)

public:
    // Empty exactly when Tervox3Data::parse accepts the line.
    static QString firstProblem(const QString &line);
};

#endif // STATUSLINECHECK_H
