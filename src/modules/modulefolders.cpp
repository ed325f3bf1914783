/*
 * Gives the search folders in order: the program folder, then the build-set module path below it.
 */
#include "modulefolders.h"

QStringList ModuleFolders::of(const QString &programDir)
{
    return {programDir, programDir + QStringLiteral("/" TERVOX3_MODULES_FROM_BIN)};
}
