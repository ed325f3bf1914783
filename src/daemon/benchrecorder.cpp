/*
 * Runs every charger from the start options without a window. The constructor builds one
 * always-recording ChargerCore per charger, adds a ChargerPublisher when MQTT is on, and turns the
 * core and client signals into journal lines. start() starts the publishers, tries each port at
 * once, and then retries the ports not in use every RetryOpenIntervalMs. stop() closes each link
 * and publisher a single time. finished() is emitted as soon as no publisher's client is
 * connected, and a single shot also emits it after GoodbyeTimeoutMs.
 */
#include "benchrecorder.h"

#include "chargercore.h"
#include "chargerpublisher.h"
#include "mqttclient.h"
#include "portfailure.h"
#include "seriallinesource.h"

#include <QLoggingCategory>
#include <QMetaEnum>
#include <QTimer>

namespace {

// Messages below info level in this category are off unless the logging rules turn them on.
Q_LOGGING_CATEGORY(lcBench, "tervox3d", QtInfoMsg)

const char *outcomeName(ChargerCore::Outcome outcome)
{
    // Gives the enumerator's key text; for a value with no key QMetaEnum::valueToKey returns a
    // null pointer.
    return QMetaEnum::fromType<ChargerCore::Outcome>().valueToKey(outcome);
}

// What the journal says of a port that did not open: a device that is not there yet
// (a Bluetooth charger not bound) is waited for, anything else is named as it is.
QString openFailureText(const QString &device, const PortFailure &failure)
{
    switch (failure.kind()) {
    case PortFailure::NoSuchDevice: return QStringLiteral("waits for %1 to appear").arg(device);
    case PortFailure::NotSerialDevice:
        return QStringLiteral("cannot use %1: it is no serial device").arg(device);
    default: return QStringLiteral("cannot open %1: %2").arg(device, failure.systemReason);
    }
}

} // namespace

// Chargers are added in command-line order, so an index into m_chargers matches the options'
// order.
BenchRecorder::BenchRecorder(const DaemonStartOptions &options, QObject *parent)
    : QObject(parent)
    , m_options(options)
    , m_retryTimer(new QTimer(this))
{
    for (const DaemonStartOptions::Charger &charger : options.chargers)
        addCharger(charger);
    // The timer only starts in start(), so no retry runs before it.
    m_retryTimer->setInterval(RetryOpenIntervalMs);
    connect(m_retryTimer, &QTimer::timeout, this, &BenchRecorder::openMissingPorts);
}

BenchRecorder::~BenchRecorder() = default;

QList<ChargerCore *> BenchRecorder::chargers() const
{
    QList<ChargerCore *> cores;
    for (const Charger &charger : m_chargers)
        cores << charger.core;
    return cores;
}

void BenchRecorder::addCharger(const DaemonStartOptions::Charger &wanted)
{
    Charger charger;
    charger.name = wanted.name;
    charger.device = wanted.device;
    // Parented to the recorder, so each core is deleted with it.
    charger.core = new ChargerCore(m_options.recordingsFolder, this);
    charger.core->setRecordingPolicy(ChargerCore::RecordAlways);
    charger.core->setChargerName(wanted.name);
    // The list holds a copy of the struct. Later changes, such as the publisher pointer or the
    // failure flag, must go through m_chargers, not the local.
    m_chargers << charger;
    // A port that does not open is told once, not at every try.
    const int index = m_chargers.size() - 1;
    connect(&charger.core->link(), &SerialLineSource::openFailed, this,
        [this, index](const PortFailure &failure) {
            Charger &failed = m_chargers[index];
            // The flag is cleared in openMissingPorts when a port opens, so a port that opens, is
            // lost and then fails again is reported again.
            if (!failed.openFailureLogged)
                qCWarning(lcBench).noquote()
                    << failed.name << openFailureText(failed.device, failure);
            failed.openFailureLogged = true;
        });
    // The publisher pointer is stored in the list entry, where start(), stop() and
    // finishWhenAllGone read it.
    if (m_options.mqtt)
        addPublisher(m_chargers.last());
    logEvents(m_chargers.last());
}

void BenchRecorder::addPublisher(Charger &charger)
{
    charger.publisher = new ChargerPublisher(
        charger.core, m_options.broker, charger.name, m_options.remoteStop, this);
    MqttClient *client = &charger.publisher->client();
    // Copied by value so the lambdas do not refer to the list entry or to options that may change.
    const QString name = charger.name;
    const QString url = m_options.broker.url();
    connect(client, &MqttClient::connected, this,
        [name, url] { qCInfo(lcBench).noquote() << name << "connected to" << url; });
    connect(client, &MqttClient::connectionFailed, this, [name, url](const QString &reason) {
        qCWarning(lcBench).noquote() << name << "cannot reach" << url << "-" << reason;
    });
    // Every broker disconnect checks again whether stop() can finish; before stop() the check
    // returns at once.
    connect(client, &MqttClient::disconnected, this, &BenchRecorder::finishWhenAllGone);
}

void BenchRecorder::logEvents(const Charger &charger)
{
    // The name and core pointer are captured by value for the same reason as in addPublisher.
    const QString name = charger.name;
    ChargerCore *core = charger.core;
    connect(core, &ChargerCore::statusChanged, this,
        [name](const QString &text) { qCInfo(lcBench).noquote() << name << text; });
    connect(core, &ChargerCore::processStarted, this, [name, core](const Tervox3Data &line) {
        qCInfo(lcBench).noquote() << name << "process started:" << Tervox3Data::modeName(line.mode)
                                  << line.cellCount << "x"
                                  << Tervox3Data::cellTypeName(line.cellType) << "recorded into"
                                  << core->recordingsFolder();
    });
    connect(core, &ChargerCore::processEnded, this,
        [name](ChargerCore::Outcome outcome, const ProcessSummary &summary) {
            qCInfo(lcBench).noquote() << name << "process ended:" << outcomeName(outcome)
                                      << ProcessSummary::formatDuration(summary.durationSeconds())
                                      << summary.chargeMah() << "mAh";
        });
    connect(core, &ChargerCore::guardCrossed, this, [name](const QString &text, bool stopSent) {
        qCWarning(lcBench).noquote() << name << "guard:" << QString(text).replace('\n', "; ")
                                     << (stopSent ? "- stop sent" : "");
    });
    connect(core, &ChargerCore::linkLost, this,
        [name] { qCWarning(lcBench).noquote() << name << "no data for 15 s during a process"; });
}

void BenchRecorder::start()
{
    // Publishers start before any port is opened.
    for (Charger &charger : m_chargers) {
        if (charger.publisher)
            charger.publisher->start();
    }
    // One immediate try; the timer then repeats it for ports still closed.
    openMissingPorts();
    m_retryTimer->start();
}

void BenchRecorder::openMissingPorts()
{
    for (Charger &charger : m_chargers) {
        // Cores whose link is in use are left alone. Every other core is tried again on each tick,
        // including ones whose open failed.
        if (charger.core->linkInUse())
            continue;
        if (charger.core->connectTo(charger.device))
            charger.openFailureLogged = false;
    }
}

// Idempotent: a second call, for example from a second termination signal, does nothing.
void BenchRecorder::stop()
{
    if (m_stopping)
        return;
    m_stopping = true;
    // Stopped first, so no retry reopens a port that is being closed.
    m_retryTimer->stop();
    for (Charger &charger : m_chargers) {
        // Closes the recording with every line it has.
        charger.core->disconnectLink();
        if (charger.publisher)
            charger.publisher->stop();
    }
    // Deadline for the broker goodbyes.
    QTimer::singleShot(GoodbyeTimeoutMs, this, &BenchRecorder::finished);
    // Without MQTT there is no publisher, so this emits finished() at once, before stop() returns.
    finishWhenAllGone();
}

void BenchRecorder::finishWhenAllGone()
{
    if (!m_stopping)
        return;
    // Only a publisher whose client is still connected holds up the end.
    for (const Charger &charger : m_chargers) {
        if (charger.publisher && charger.publisher->client().isConnected())
            return;
    }
    emit finished();
}
