#ifndef MQTTCLIENT_H
#define MQTTCLIENT_H

#include "mqttbroker.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QTimer>

#include <memory>

class QSocketNotifier;
struct MosquittoApi;
struct mosquitto;
struct mosquitto_message;

// One connection to an MQTT broker through libmosquitto, driven by the Qt event loop
// of the thread that owns it (socket notifiers and timers, no thread of
// libmosquitto's own). The broker being down never blocks the caller: what is
// published meanwhile waits in a bounded queue, and the client reconnects with a
// growing delay until disconnectFromBroker(). libmosquitto looks the broker's name up
// while it connects, which may take as long as the resolver likes: each connection
// is begun on a thread of its own, while the owner's thread does not touch the
// library, so that the TLS certificate is still checked against the name as given.
// Should libmosquitto not be there, it says so once through connectionFailed() and
// publishes nothing.
class MqttClient : public QObject
{
    Q_OBJECT

public:
    // Non-retained messages kept while the broker is away; the oldest go first.
    static constexpr int MaxQueuedEvents = 1000;
    static constexpr int FirstReconnectDelaySeconds = 1;
    static constexpr int MaxReconnectDelaySeconds = 30;
    static constexpr int KeepAliveSeconds = 30;

    explicit MqttClient(QObject *parent = nullptr);
    ~MqttClient() override;

    // Both take effect at the next connection attempt.
    void setBroker(const MqttBroker &broker);
    // What the broker publishes for this client when its connection breaks without
    // a goodbye (a crash, a power cut, a lost network).
    void setWill(const QString &topic, const QByteArray &payload, bool retain);

    // Connects, and reconnects whenever the connection is lost or refused.
    void connectToBroker();
    // Sends what is handed to libmosquitto, says goodbye (so no last will) once the
    // broker has acknowledged every message of QoS 1 or more that went out (a
    // goodbye that overtook their acknowledgements would close the socket on them,
    // and the broker would see a broken connection), and stops reconnecting;
    // disconnected() follows once the goodbye is out. Messages still queued stay
    // queued.
    void disconnectFromBroker();
    bool isConnected() const { return m_connected; }

    // While connected the message goes out at once; otherwise it waits for the next
    // connection. Of retained messages only the latest per topic waits.
    void publish(const QString &topic, const QByteArray &payload, int qos = 0, bool retain = false);
    // Kept and renewed on every connection.
    void subscribe(const QString &topic, int qos = 1);

    int queuedCount() const { return m_queue.size(); }
    // The delay before the next attempt after a failed one, in seconds.
    int reconnectDelaySeconds() const { return m_reconnectDelay; }

signals:
    void connected();
    // A connection that was up has ended (lost, or closed by disconnectFromBroker()).
    void disconnected();
    // An attempt did not lead to a connection: refused by the broker, a certificate
    // not trusted, nobody listening. The reason is for a log line.
    void connectionFailed(const QString &reason);
    void messageReceived(const QString &topic, const QByteArray &payload);

private:
    struct Message
    {
        QString topic;
        QByteArray payload;
        int qos;
        bool retain;
    };

    static void onConnect(mosquitto *, void *client, int result);
    static void onDisconnect(mosquitto *, void *client, int result);
    static void onMessage(mosquitto *, void *client, const mosquitto_message *message);
    static void onPublish(mosquitto *, void *client, int messageId);
    static void onLog(mosquitto *, void *client, int level, const char *text);

    // The library's client, shared with a thread that is connecting it: whichever
    // lets it go last destroys it.
    struct Handle;

    void attemptConnection();
    void connectionBegun(int result, int systemError);
    bool reportRefusedSocket();
    bool applySettings(QString *failure);
    void scheduleReconnect();
    void handleConnack(int result);
    void handleDisconnect(int result);
    void serviceSocket(int result);
    void takeAcknowledgement(int messageId);
    void sayGoodbye();
    void watchSocket();
    void forgetSocket();
    void updateWriteInterest();
    void enqueue(const Message &message);
    void dropQueuedRetained(const QString &topic);
    void sendQueue();
    bool send(const Message &message);
    QString failureText(int result, int systemError = 0) const;

    const MosquittoApi *m_api = nullptr;
    std::shared_ptr<Handle> m_handle;
    mosquitto *m_mosq = nullptr;
    MqttBroker m_broker;
    Message m_will {};
    bool m_hasWill = false;
    bool m_wanted = false;
    // A thread is connecting the library's client: nothing else may touch it.
    bool m_connecting = false;
    bool m_connected = false;
    int m_socket = -1;
    // handleDisconnect() has run for the socket being watched.
    bool m_endReported = false;
    // The socket's first event has shown that it is connected.
    bool m_peerChecked = false;
    // errno after the library began the connection: a refusal that it let pass.
    int m_beginError = 0;
    QSocketNotifier *m_readNotifier = nullptr;
    QSocketNotifier *m_writeNotifier = nullptr;
    QTimer m_keepAliveTimer;
    QTimer m_reconnectTimer;
    int m_reconnectDelay = FirstReconnectDelaySeconds;
    QList<Message> m_queue;
    int m_queuedEvents = 0;
    QList<QPair<QString, int>> m_subscriptions;
    // Message ids of QoS 1 or more sent on this connection and not acknowledged yet.
    QSet<int> m_unacknowledged;
    bool m_goodbyeWaits = false;
    QString m_refusal;
    QString m_lastLibraryError;
};

#endif // MQTTCLIENT_H
