/*
 * Turns the daemon's command line into DaemonStartOptions. The constructor declares the options.
 * parse() resets the result, lets the ProgramOptions base parse the common part, refuses
 * positional arguments, and then takes the chargers, the recordings folder and the MQTT settings
 * in that order. It stops at the first failure, with its text in error. The outcome becomes Run
 * only when all three steps succeed; otherwise it stays as beginParse left it.
 */
#include "daemonoptions.h"

#include "mqttpasswordfile.h"
#include "processrecorder.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

const QString DaemonOptions::programName = QStringLiteral("tervox3d");

namespace {

bool isNameCharacter(QChar character)
{
    // toLatin1() gives 0 for a character outside Latin-1, which fails every test below. Upper-case
    // letters and '.' fail too.
    const char latin = character.toLatin1();
    return (latin >= 'a' && latin <= 'z') || (latin >= '0' && latin <= '9') || latin == '_'
        || latin == '-';
}

} // namespace

DaemonOptions::DaemonOptions()
    : chargerOption(QStringLiteral("charger"),
        tr("Record the charger on DEVICE under NAME (lower-case letters, digits, '_' and '-'). "
           "Repeat for every charger."),
        QStringLiteral("NAME=DEVICE"))
    , portOption(QStringLiteral("port"),
          tr("Record the charger on DEVICE, named after the device's file name."),
          QStringLiteral("DEVICE"))
    , recordingsOption(QStringLiteral("recordings"),
          tr("Keep the recordings in DIR (default: the monitor's recordings folder)."),
          QStringLiteral("DIR"))
    , mqttOption(QStringLiteral("mqtt"),
          tr("Publish to the MQTT broker at URL: mqtt://HOST:PORT, or mqtts://HOST:PORT over "
             "TLS."),
          QStringLiteral("URL"))
    , mqttUserOption(
          QStringLiteral("mqtt-user"), tr("Log in to the broker as USER."), QStringLiteral("USER"))
    , mqttPasswordFileOption(QStringLiteral("mqtt-password-file"),
          tr("Read the broker password from FILE, which only its owner may read."),
          QStringLiteral("FILE"))
    , mqttCaOption(QStringLiteral("mqtt-ca"),
          tr("Trust the mqtts:// broker only with a certificate signed by the authority in "
             "FILE."),
          QStringLiteral("FILE"))
    , remoteStopOption(QStringLiteral("allow-remote-stop"),
          tr("Stop a charger's process when \"stop\" arrives on tervox3/NAME/command."))
{
    parser.setApplicationDescription(
        tr("Records every process of one or more Tervox 3 chargers, enforces the guards and "
           "publishes the chargers' state over MQTT, without a window."));
    // The order here is the order the options appear in the help text.
    parser.addOptions({chargerOption, portOption, recordingsOption, mqttOption, mqttUserOption,
        mqttPasswordFileOption, mqttCaOption, remoteStopOption});
}

DaemonOptions::Outcome DaemonOptions::parse(const QStringList &arguments)
{
    // Reset, so a second parse starts from empty options.
    options = DaemonStartOptions();
    if (!beginParse(arguments))
        return outcome;
    // Only the first unexpected argument is named.
    if (!parser.positionalArguments().isEmpty()) {
        error = tr("Unexpected argument '%1'.").arg(parser.positionalArguments().constFirst());
        return outcome;
    }
    // Short-circuits: a charger error is reported before any folder or MQTT error.
    if (takeChargers() && takeRecordingsFolder() && takeMqtt())
        outcome = Run;
    return outcome;
}

bool DaemonOptions::takeChargers()
{
    // --charger values are taken before --port values, so a name or device repeated across both
    // options is caught by addCharger.
    for (const QString &value : parser.values(chargerOption)) {
        // Splits at the first '=': "a=b=c" gives name "a" and device "b=c".
        const int equals = value.indexOf(QLatin1Char('='));
        if (equals < 0) {
            error = tr("'--charger %1' needs NAME=DEVICE.").arg(value);
            return false;
        }
        // "=/dev/ttyUSB0" gives an empty name, which isChargerName refuses.
        if (!addCharger(value.left(equals), value.mid(equals + 1)))
            return false;
    }
    for (const QString &device : parser.values(portOption)) {
        // Two ports with the same file name in different folders, such as "/dev/a/ttyUSB0" and
        // "/dev/b/ttyUSB0", both become "ttyusb0" and are refused as duplicates.
        if (!addCharger(chargerNameFor(device), device))
            return false;
    }
    if (options.chargers.isEmpty()) {
        error = tr("No charger to record: give '--charger NAME=DEVICE' or '--port DEVICE'.");
        return false;
    }
    return true;
}

bool DaemonOptions::addCharger(const QString &name, const QString &device)
{
    // The device is checked before the name, so "--charger Bad=" reports the missing device.
    if (device.isEmpty()) {
        error = tr("The charger '%1' needs a device path.").arg(name);
        return false;
    }
    if (!isChargerName(name)) {
        error = tr("'%1' cannot name a charger: use lower-case letters a-z, digits, '_' and '-'.")
                    .arg(name);
        return false;
    }
    // Against each earlier charger, the name is compared before the device; both comparisons are
    // exact string equality.
    for (const DaemonStartOptions::Charger &charger : qAsConst(options.chargers)) {
        if (charger.name == name) {
            error = tr("Two chargers are named '%1': name each with '--charger NAME=DEVICE'.")
                        .arg(name);
            return false;
        }
        if (charger.device == device) {
            error = tr("The device '%1' is given twice.").arg(device);
            return false;
        }
    }
    options.chargers.append({name, device});
    return true;
}

bool DaemonOptions::takeRecordingsFolder()
{
    // ProcessRecorder::defaultFolder() depends on the application identity, which must be set
    // before parse().
    options.recordingsFolder = parser.isSet(recordingsOption) ? parser.value(recordingsOption)
                                                              : ProcessRecorder::defaultFolder();
    // Catches "--recordings=" given with an empty value.
    if (options.recordingsFolder.isEmpty()) {
        error = tr("The option '--recordings' needs a folder.");
        return false;
    }
    return true;
}

bool DaemonOptions::takeMqtt()
{
    // Without --mqtt, each option that only makes sense with a broker is refused instead of being
    // ignored.
    options.mqtt = parser.isSet(mqttOption);
    if (!options.mqtt)
        return refuseMqttOptionsWithoutBroker();
    // fromUrl also sets broker.tls, which takeCaFile checks afterwards.
    if (!MqttBroker::fromUrl(parser.value(mqttOption), &options.broker, &error))
        return false;
    options.broker.user = parser.value(mqttUserOption);
    options.remoteStop = parser.isSet(remoteStopOption);
    // The password is taken before the CA file, so its error is reported first.
    return takePassword() && takeCaFile();
}

bool DaemonOptions::refuseMqttOptionsWithoutBroker()
{
    // The first set option in this order is the one reported; names().constFirst() is its long
    // name, for example "mqtt-user".
    for (const QCommandLineOption *option :
        {&mqttUserOption, &mqttPasswordFileOption, &mqttCaOption, &remoteStopOption}) {
        if (parser.isSet(*option)) {
            error = tr("The option '--%1' needs '--mqtt URL'.").arg(option->names().constFirst());
            return false;
        }
    }
    return true;
}

bool DaemonOptions::takePassword()
{
    if (!parser.isSet(mqttPasswordFileOption))
        return true;
    const QString path = parser.value(mqttPasswordFileOption);
    // Checked before the file is read, so a missing user is reported even when the file is
    // unreadable.
    if (options.broker.user.isEmpty()) {
        error = tr("A password needs a user: give '--mqtt-user USER'.");
        return false;
    }
    // MqttPasswordFile::read fills password and error itself.
    return MqttPasswordFile::read(path, &options.broker.password, &error);
}

bool DaemonOptions::takeCaFile()
{
    if (!parser.isSet(mqttCaOption))
        return true;
    const QString path = parser.value(mqttCaOption);
    if (!options.broker.tls) {
        error = tr("The option '--mqtt-ca' needs an mqtts:// broker.");
        return false;
    }
    // Opened only to prove it can be read at parse time; only the path is kept.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = tr("Cannot read the CA file '%1': %2.").arg(path, file.errorString());
        return false;
    }
    options.broker.caFile = path;
    return true;
}

QString DaemonOptions::chargerNameFor(const QString &device)
{
    // Lower-cased before replacing, so capitals survive as letters: "ttyACM.1" becomes "ttyacm_1".
    QString name = QFileInfo(device).fileName().toLower();
    for (QChar &character : name) {
        if (!isNameCharacter(character))
            character = QLatin1Char('_');
    }
    return name;
}

bool DaemonOptions::isChargerName(const QString &name)
{
    // An empty name is refused, even though all_of holds for an empty range.
    return !name.isEmpty() && std::all_of(name.cbegin(), name.cend(), isNameCharacter);
}

QString DaemonOptions::nameInAnswers() const
{
    // The base class uses this name and version in its answers, such as help and version text.
    return programName;
}

QString DaemonOptions::versionInAnswers() const
{
    return QStringLiteral(TERVOX3_VERSION);
}
