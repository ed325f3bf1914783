/*
 * Runs a private mosquitto broker for tests on two loopback ports, one plain and one TLS. Password
 * logins are set up for a recorder user and a watcher user, and an ACL limits each to its own
 * topics. start prepares once per object: it picks free ports, makes two certificate authorities
 * and a server certificate with openssl, and writes the password, ACL and config files into a
 * temporary folder. It then launches the broker and waits for its log to report it running.
 * Failures leave a message in m_error; stop and the destructor end the process.
 */
#include "mosquittobroker.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QStandardPaths>
#include <QTextStream>

#include <netinet/in.h>
#include <pwd.h>
#include <sys/socket.h>
#include <unistd.h>

const QString MosquittoBroker::recorderUser = QStringLiteral("recorder");
const QString MosquittoBroker::recorderPassword = QStringLiteral("recorder-secret");
const QString MosquittoBroker::watcherUser = QStringLiteral("watcher");
const QString MosquittoBroker::watcherPassword = QStringLiteral("watcher-secret");

MosquittoBroker::MosquittoBroker() = default;

MosquittoBroker::~MosquittoBroker()
{
    stop();
}

// Checks all three programs that start runs, so a caller can tell beforehand whether start can
// succeed.
bool MosquittoBroker::available()
{
    return !mosquittoProgram().isEmpty()
        && !QStandardPaths::findExecutable(QStringLiteral("mosquitto_passwd")).isEmpty()
        && !QStandardPaths::findExecutable(QStringLiteral("openssl")).isEmpty();
}

QString MosquittoBroker::mosquittoProgram()
{
    // Debian installs the broker into sbin, which a user's PATH may lack.
    const QString inPath = QStandardPaths::findExecutable(QStringLiteral("mosquitto"));
    // Looks in the two sbin folders only when PATH has no mosquitto.
    return inPath.isEmpty() ? QStandardPaths::findExecutable(
               QStringLiteral("mosquitto"), {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin")})
                            : inPath;
}

bool MosquittoBroker::start()
{
    // Preparation happens once: a later start after stop relaunches with the same ports,
    // certificates and files.
    if (!m_prepared && !prepare())
        return false;
    return launch();
}

void MosquittoBroker::kill()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    m_process.kill();
    // Waits up to five seconds so the process is reaped before the caller goes on.
    m_process.waitForFinished(5000);
}

void MosquittoBroker::stop()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    m_process.terminate();
    // Gives the broker five seconds to exit after terminate before killing it.
    if (!m_process.waitForFinished(5000))
        kill();
}

QString MosquittoBroker::url() const
{
    return QStringLiteral("mqtt://127.0.0.1:%1").arg(m_port);
}

QString MosquittoBroker::tlsUrl() const
{
    return QStringLiteral("mqtts://127.0.0.1:%1").arg(m_tlsPort);
}

QString MosquittoBroker::caFile() const
{
    return path(QStringLiteral("ca.crt"));
}

QString MosquittoBroker::otherCaFile() const
{
    return path(QStringLiteral("other-ca.crt"));
}

bool MosquittoBroker::prepare()
{
    if (!m_folder.isValid()) {
        m_error = QStringLiteral("no temporary folder");
        return false;
    }
    // The ports are chosen before writeConfig, because the listener lines embed them.
    m_port = freePort();
    m_tlsPort = freePort();
    // Stops at the first failing step with m_error naming the failed command; m_prepared stays
    // false, so the next start prepares again.
    if (!makeCertificates() || !makePasswordFile())
        return false;
    writeAcl();
    writeConfig();
    m_prepared = true;
    return true;
}

bool MosquittoBroker::makeCertificates()
{
    const QString days = QStringLiteral("2");
    // Makes a self-signed EC P-256 authority with an unencrypted key, its files named after name
    // with .key and .crt.
    const auto authority = [&](const QString &name, const QString &commonName) {
        return run(QStringLiteral("openssl"),
            {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"),
                QStringLiteral("ec"), QStringLiteral("-pkeyopt"),
                QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes"),
                QStringLiteral("-keyout"), path(name + QStringLiteral(".key")),
                QStringLiteral("-out"), path(name + QStringLiteral(".crt")),
                QStringLiteral("-days"), days, QStringLiteral("-subj"),
                QStringLiteral("/CN=") + commonName});
    };
    QFile extensions(path(QStringLiteral("server.ext")));
    extensions.open(QIODevice::WriteOnly);
    extensions.write("subjectAltName=IP:127.0.0.1,DNS:localhost\n");
    extensions.close();
    // The server request is signed with ca.key, so the CA must exist first; other-ca signs nothing
    // here, so a client that trusts only it cannot verify the server.
    return authority(QStringLiteral("ca"), QStringLiteral("Test bench CA"))
        && authority(QStringLiteral("other-ca"), QStringLiteral("Somebody else's CA"))
        && run(QStringLiteral("openssl"),
            {QStringLiteral("req"), QStringLiteral("-newkey"), QStringLiteral("ec"),
                QStringLiteral("-pkeyopt"), QStringLiteral("ec_paramgen_curve:prime256v1"),
                QStringLiteral("-nodes"), QStringLiteral("-keyout"),
                path(QStringLiteral("server.key")), QStringLiteral("-out"),
                path(QStringLiteral("server.csr")), QStringLiteral("-subj"),
                QStringLiteral("/CN=127.0.0.1")})
        && run(QStringLiteral("openssl"),
            {QStringLiteral("x509"), QStringLiteral("-req"), QStringLiteral("-in"),
                path(QStringLiteral("server.csr")), QStringLiteral("-CA"), caFile(),
                QStringLiteral("-CAkey"), path(QStringLiteral("ca.key")),
                QStringLiteral("-CAcreateserial"), QStringLiteral("-out"),
                path(QStringLiteral("server.crt")), QStringLiteral("-days"), days,
                QStringLiteral("-extfile"), extensions.fileName()});
}

bool MosquittoBroker::makePasswordFile()
{
    const QString file = path(QStringLiteral("passwords"));
    // -c creates the file anew and is passed only for the first user; passing it again would drop
    // the recorder's entry.
    return run(QStringLiteral("mosquitto_passwd"),
               {QStringLiteral("-c"), QStringLiteral("-b"), file, recorderUser, recorderPassword})
        && run(QStringLiteral("mosquitto_passwd"),
            {QStringLiteral("-b"), file, watcherUser, watcherPassword});
}

void MosquittoBroker::writeAcl()
{
    QFile file(path(QStringLiteral("acl")));
    file.open(QIODevice::WriteOnly);
    // The recorder may write its topics under any charger name (the + level) and only read
    // commands; the watcher reads everything and writes only commands and the homeassistant
    // status.
    QTextStream(&file) << "user " << recorderUser << "\n"
                       << "topic write tervox3/+/status\n"
                       << "topic write tervox3/+/state\n"
                       << "topic write tervox3/+/event\n"
                       << "topic write tervox3/+/line\n"
                       << "topic write tervox3/+/process\n"
                       << "topic write tervox3/+/link\n"
                       << "topic read tervox3/+/command\n"
                       << "topic write homeassistant/#\n"
                       << "topic read homeassistant/status\n"
                       << "\n"
                       << "user " << watcherUser << "\n"
                       << "topic read tervox3/#\n"
                       << "topic read homeassistant/#\n"
                       << "topic write tervox3/+/command\n"
                       << "topic write homeassistant/status\n";
}

void MosquittoBroker::writeConfig()
{
    // Started as root, mosquitto would drop to the user "mosquitto", who cannot read
    // the files here: it stays the user who runs the test.
    const passwd *user = getpwuid(geteuid());
    QFile file(path(QStringLiteral("mosquitto.conf")));
    file.open(QIODevice::WriteOnly);
    // per_listener_settings false lets one password and ACL file cover both listeners; the cafile,
    // certfile and keyfile after the second listener make that one the TLS listener.
    QTextStream(&file)
        << "user " << (user ? user->pw_name : "root") << "\n"
        << "per_listener_settings false\n"
        << "allow_anonymous false\n"
        << "persistence false\n"
        << "password_file " << path(QStringLiteral("passwords")) << "\n"
        << "acl_file " << path(QStringLiteral("acl")) << "\n"
        << "log_dest stderr\n"
        << "log_type error\nlog_type warning\nlog_type notice\nlog_type information\n"
        << "listener " << m_port << " 127.0.0.1\n"
        << "listener " << m_tlsPort << " 127.0.0.1\n"
        << "cafile " << caFile() << "\n"
        << "certfile " << path(QStringLiteral("server.crt")) << "\n"
        << "keyfile " << path(QStringLiteral("server.key")) << "\n";
}

bool MosquittoBroker::run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    // A timeout after thirty seconds, a crash or a non-zero exit all count as failure.
    if (process.waitForFinished(30000) && process.exitStatus() == QProcess::NormalExit
        && process.exitCode() == 0)
        return true;
    // The message holds the whole command line and the merged output of the tool.
    m_error = program + QLatin1Char(' ') + arguments.join(QLatin1Char(' ')) + QStringLiteral(": ")
        + QString::fromLocal8Bit(process.readAll());
    return false;
}

bool MosquittoBroker::launch()
{
    // Merged channels bring the broker's stderr log into the buffer read below.
    m_process.setProcessChannelMode(QProcess::MergedChannels);
    m_process.start(
        mosquittoProgram(), {QStringLiteral("-c"), path(QStringLiteral("mosquitto.conf"))});
    QByteArray log;
    // It says so once both listeners are open.
    const QDeadlineTimer deadline(20000);
    // Polls in 100 ms steps for up to 20 seconds, and stops early if the broker exits, for example
    // on a bad config or a port already taken.
    while (!log.contains(" running") && !deadline.hasExpired()
        && m_process.state() != QProcess::NotRunning) {
        m_process.waitForReadyRead(100);
        log += m_process.readAll();
    }
    if (log.contains(" running"))
        return true;
    m_error = QStringLiteral("mosquitto did not start: ") + QString::fromLocal8Bit(log);
    // A broker that has not reported running within the deadline is killed before the failure is
    // returned.
    kill();
    return false;
}

QString MosquittoBroker::path(const QString &name) const
{
    return m_folder.filePath(name);
}

quint16 MosquittoBroker::freePort()
{
    // A port the system hands out for the asking is free right after.
    const int probe = socket(AF_INET, SOCK_STREAM, 0);
    // The zeroed address has port 0, so bind picks any free loopback port and getsockname reads it
    // back.
    sockaddr_in address {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    quint16 port = 0;
    if (bind(probe, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0
        && getsockname(probe, reinterpret_cast<sockaddr *>(&address), &length) == 0)
        port = ntohs(address.sin_port);
    close(probe);
    // Returns 0 when bind or getsockname failed.
    return port;
}
