#ifndef MOSQUITTOBROKER_H
#define MOSQUITTOBROKER_H

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

// A real mosquitto broker for a test, on 127.0.0.1: a plain listener and a TLS
// listener on free ports, logins from a password file made by mosquitto_passwd, an
// ACL that gives each user only the topics a recorder or a watcher needs, and a
// certificate authority and server certificate made by openssl in a folder of its
// own. It can be killed and started again on the same ports mid-test.
class MosquittoBroker
{
public:
    // The recorder's login: publishes the chargers' topics, reads their commands.
    static const QString recorderUser;
    static const QString recorderPassword;
    // The subscriber's login: reads everything, sends commands.
    static const QString watcherUser;
    static const QString watcherPassword;

    MosquittoBroker();
    ~MosquittoBroker();

    // mosquitto, mosquitto_passwd and openssl are installed.
    static bool available();

    // Makes the files on the first call, starts the broker and waits until it
    // listens. False with errorText() when anything failed.
    bool start();
    // SIGKILL: no goodbye to any client, as a crashed or unplugged broker.
    void kill();
    void stop();

    quint16 port() const { return m_port; }
    quint16 tlsPort() const { return m_tlsPort; }
    QString url() const;
    QString tlsUrl() const;
    // The authority that signed the broker's certificate, and one that did not.
    QString caFile() const;
    QString otherCaFile() const;
    QString folder() const { return m_folder.path(); }
    QString errorText() const { return m_error; }

private:
    bool prepare();
    bool makeCertificates();
    bool makePasswordFile();
    void writeAcl();
    void writeConfig();
    bool run(const QString &program, const QStringList &arguments);
    bool launch();
    QString path(const QString &name) const;
    static QString mosquittoProgram();
    static quint16 freePort();

    QTemporaryDir m_folder;
    QProcess m_process;
    quint16 m_port = 0;
    quint16 m_tlsPort = 0;
    bool m_prepared = false;
    QString m_error;
};

#endif // MOSQUITTOBROKER_H
