#ifndef DEMORECORDINGS_H
#define DEMORECORDINGS_H

#include <QString>
#include <QStringList>

// The five recordings embedded for demo mode, chosen by the text of the test_data
// setting. Any other text names a recording file of the user's own.
class DemoRecordings
{
public:
    // In the order the settings dialog lists them.
    static QStringList names();

    // The resource of a recording name (exact, case-sensitive), else the text itself.
    static QString fileFor(const QString &testData);
};

#endif // DEMORECORDINGS_H
