#include "mosquittolibrary.h"

#include "modulefolders.h"
#include "mosquittoapi.h"

#include <QDir>
#include <QLibrary>

// Defined in a program that links the module's code; null in the monitor.
extern "C" const MosquittoApi *tervox3MosquittoApi() __attribute__((weak));

namespace {

// libmosquitto wants one init and one cleanup per process, around every client.
struct InitialisedLibrary
{
    const MosquittoApi *api = nullptr;
    QString error;

    InitialisedLibrary()
    {
        QString reason;
        api = tervox3MosquittoApi
            ? tervox3MosquittoApi()
            : MosquittoLibrary::load(
                ModuleFolders::of(QCoreApplication::applicationDirPath()), &reason);
        if (api)
            api->libInit();
        else
            error = MosquittoLibrary::tr("The MQTT library cannot be loaded: %1").arg(reason);
    }
    ~InitialisedLibrary()
    {
        if (api)
            api->libCleanup();
    }
};

} // namespace

QString MosquittoLibrary::fileName()
{
    return QStringLiteral("tervox3mosquitto");
}

const MosquittoApi *MosquittoLibrary::api(QString *error)
{
    static const InitialisedLibrary library;
    if (error)
        *error = library.error;
    return library.api;
}

const MosquittoApi *MosquittoLibrary::load(const QStringList &folders, QString *error)
{
    // The library stays loaded for the rest of the process: the client's calls go there.
    QLibrary library;
    for (const QString &folder : folders) {
        library.setFileName(QDir(folder).filePath(fileName()));
        const auto entry
            = reinterpret_cast<MosquittoApiEntry>(library.resolve(TERVOX3_MOSQUITTO_API_ENTRY));
        if (entry)
            return entry();
    }
    *error = library.errorString();
    return nullptr;
}
