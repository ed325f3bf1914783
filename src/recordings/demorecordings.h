#ifndef DEMORECORDINGS_H
#define DEMORECORDINGS_H

#include <QString>
#include <QStringList>

// The five recordings embedded for demo mode, chosen by the text of the test_data
// setting: a display name such as "Charge 4xLiFe" or a short name such as "C04-7",
// as the command-line tool takes them. Any other text names a recording file of the
// user's own.
class DemoRecordings
{
public:
    // In the order the settings dialog lists them.
    static QStringList names();

    // The resource of a display or short name (exact, case-sensitive), else the text itself.
    static QString fileFor(const QString &testData);
};

#endif // DEMORECORDINGS_H
