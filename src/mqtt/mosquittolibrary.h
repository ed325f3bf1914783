#ifndef MOSQUITTOLIBRARY_H
#define MOSQUITTOLIBRARY_H

#include <QCoreApplication>
#include <QString>
#include <QStringList>

struct MosquittoApi;

// libmosquitto, reached through the mosquitto module at the first MQTT client, so
// that a monitor which publishes nothing never loads it nor the TLS libraries it
// links. A program that links the module's code (the recorder daemon, the tests) is
// served by that code and loads nothing.
class MosquittoLibrary
{
    Q_DECLARE_TR_FUNCTIONS(MosquittoLibrary)

public:
    // The library's functions, loaded and initialised once per process at the first
    // call; null when the module cannot be loaded, a sentence telling why then in error.
    static const MosquittoApi *api(QString *error = nullptr);

    // The module from the first of folders that has it, not initialised; null with the
    // reason in error when none has it.
    static const MosquittoApi *load(const QStringList &folders, QString *error);

    static QString fileName();
};

#endif // MOSQUITTOLIBRARY_H
