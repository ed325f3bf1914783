#ifndef MODULEFOLDERS_H
#define MODULEFOLDERS_H

#include <QString>
#include <QStringList>

// Where the programs' modules (sound, extras, mosquitto) are looked for: the program's own
// folder (the build tree), then the package's private library folder of an install,
// found relative to the program so that any install prefix works.
class ModuleFolders
{
public:
    static QStringList of(const QString &programDir);
};

#endif // MODULEFOLDERS_H
