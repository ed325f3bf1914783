/*
 * Runs the recorder as a background program without a window. After the application identity and
 * translations are set, the command line decides whether to run at all. Logging then goes to the
 * journal and any lingering warning is printed. The recorder runs until a termination signal stops
 * it, and its finished signal ends the event loop.
 */
#include "benchrecorder.h"
#include "daemonoptions.h"
#include "journallog.h"
#include "terminationsignals.h"
#include "translations.h"
#include "userservicelinger.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QtDebug>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    // The monitor's identity: the same settings (guards) and recordings folder.
    QCoreApplication::setApplicationName(QStringLiteral("tervox3-monitor"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TERVOX3_VERSION));
    QCoreApplication::setOrganizationDomain(QStringLiteral("kavrin.example"));
    QCoreApplication::setOrganizationName(QStringLiteral("Kavrin"));
    Translations::install(app);

    DaemonOptions options;
    // Any outcome other than Run ends here with the exit code that report gives.
    if (options.parse(QCoreApplication::arguments()) != DaemonOptions::Run)
        return options.report();

    JournalLog::install();
    const QString lingering = UserServiceLinger::warning();
    if (!lingering.isEmpty())
        qWarning().noquote() << lingering;
    BenchRecorder recorder(options.startOptions());
    TerminationSignals termination;
    // A signal only asks the recorder to stop; the program quits once the recorder reports
    // finished.
    QObject::connect(&termination, &TerminationSignals::received, &recorder, [&](int signalNumber) {
        qInfo("Signal %d: closing the recordings", signalNumber);
        recorder.stop();
    });
    QObject::connect(&recorder, &BenchRecorder::finished, &app, &QCoreApplication::quit);
    recorder.start();
    return app.exec();
}
