#ifndef DEMORECORDINGGENERATOR_H
#define DEMORECORDINGGENERATOR_H

#include <QByteArray>
#include <QString>
#include <QStringList>

// Writes the five demo recordings of the embedded resources. Each is a fixed plan
// (header sequence, a few lines kept exactly, the course of every quantity) filled
// with small noise from a pseudo-random generator of fixed seed, so the same
// program always produces the same bytes and the committed files can be checked.
class DemoRecordingGenerator
{
public:
    // "B04-7" for ":/files/B04-7.acp", in the order of the demo recording names.
    static QStringList names();

    // The status lines of one recording without their line ends; empty for an unknown name.
    static QStringList lines(const QString &name);

    // The file: every line followed by CR LF, nothing else.
    static QByteArray fileContent(const QString &name);
};

#endif // DEMORECORDINGGENERATOR_H
