/*
 * Drives a libmosquitto client from the Qt event loop. connectToBroker() leads to
 * attemptConnection(), which applies credentials, TLS and will and begins the connection on a
 * short-lived thread; connectionBegun() then watches the library's socket with read and write
 * notifiers and a one-second timer that call loopRead, loopWrite and loopMisc, each result checked
 * by serviceSocket(). The library's callbacks reach the object through the user pointer given at
 * creation: an accepted CONNACK renews subscriptions and flushes the queue, a failed end schedules
 * a retry with a doubling delay. publish() sends at once when connected and queues otherwise; ids
 * of QoS 1 messages are tracked so that a goodbye waits for them.
 */
#include "mqttclient.h"

#include "mosquittoapi.h"
#include "mosquittolibrary.h"

#include <QSocketNotifier>
#include <QThread>
#include <QtDebug>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <sys/socket.h>

namespace {

// The system's authorities, for a TLS broker given without a CA file of its own.
const char systemCaFolder[] = "/etc/ssl/certs";

} // namespace

// Owns the library's client, created with the MqttClient as user data so the static callbacks can
// cast it back; copying is deleted so destroy runs exactly once.
struct MqttClient::Handle
{
    Handle(const MosquittoApi *api, MqttClient *client)
        : api(api)
        // A random client id: two recorders on one broker never push each other out.
        , mosq(api->create(nullptr, true, client))
    {
    }
    ~Handle() { api->destroy(mosq); }
    Handle(const Handle &) = delete;
    Handle &operator=(const Handle &) = delete;

    const MosquittoApi *api;
    mosquitto *mosq;
};

MqttClient::MqttClient(QObject *parent)
    : QObject(parent)
    , m_api(MosquittoLibrary::api())
{
    // Without the library the object stays inert: m_handle and m_mosq stay null, and
    // connectToBroker() reports the reason.
    if (!m_api)
        return;
    m_handle = std::make_shared<Handle>(m_api, this);
    m_mosq = m_handle->mosq;
    m_api->connectCallbackSet(m_mosq, &MqttClient::onConnect);
    m_api->disconnectCallbackSet(m_mosq, &MqttClient::onDisconnect);
    m_api->messageCallbackSet(m_mosq, &MqttClient::onMessage);
    m_api->publishCallbackSet(m_mosq, &MqttClient::onPublish);
    m_api->logCallbackSet(m_mosq, &MqttClient::onLog);
    // loopMisc sends keep-alive pings and retries while the socket is quiet; the timer runs only
    // while a socket is watched.
    m_keepAliveTimer.setInterval(1000);
    connect(&m_keepAliveTimer, &QTimer::timeout, this,
        [this] { serviceSocket(m_api->loopMisc(m_mosq)); });
    m_reconnectTimer.setSingleShot(true);
    connect(&m_reconnectTimer, &QTimer::timeout, this, &MqttClient::attemptConnection);
}

MqttClient::~MqttClient()
{
    forgetSocket();
}

void MqttClient::setBroker(const MqttBroker &broker)
{
    m_broker = broker;
}

void MqttClient::setWill(const QString &topic, const QByteArray &payload, bool retain)
{
    m_will = Message {topic, payload, 1, retain};
    m_hasWill = true;
}

void MqttClient::connectToBroker()
{
    // Without the library no attempt could ever succeed: said once, not retried.
    if (!m_api) {
        QString missing;
        MosquittoLibrary::api(&missing);
        emit connectionFailed(missing);
        return;
    }
    m_wanted = true;
    // Each call restarts the backoff at one second; while a socket is open or a thread is
    // connecting, no second attempt starts.
    m_reconnectDelay = FirstReconnectDelaySeconds;
    if (m_socket < 0 && !m_connecting)
        attemptConnection();
}

void MqttClient::disconnectFromBroker()
{
    m_wanted = false;
    m_reconnectTimer.stop();
    if (m_socket < 0)
        return;
    // With QoS 1 messages still unacknowledged the goodbye waits: takeAcknowledgement() sends it
    // when the set empties, and handleDisconnect() clears the wait if the connection drops first.
    m_goodbyeWaits = !m_unacknowledged.isEmpty();
    if (!m_goodbyeWaits)
        sayGoodbye();
}

void MqttClient::sayGoodbye()
{
    m_goodbyeWaits = false;
    // The goodbye may go out, and the socket close, within this call.
    serviceSocket(m_api->disconnect(m_mosq));
}

void MqttClient::publish(const QString &topic, const QByteArray &payload, int qos, bool retain)
{
    const Message message {topic, payload, qos, retain};
    // send() returns false only when there is no connection, so such a message is queued rather
    // than lost; other failures are logged there and dropped.
    if (!m_connected || !send(message))
        enqueue(message);
}

void MqttClient::subscribe(const QString &topic, int qos)
{
    m_subscriptions.append({topic, qos});
    // Kept in m_subscriptions either way, so handleConnack() renews it; the write notifier is
    // enabled only while the library has something to write.
    if (m_connected)
        m_api->subscribe(m_mosq, nullptr, topic.toUtf8().constData(), qos);
    updateWriteInterest();
}

void MqttClient::attemptConnection()
{
    // A reconnect timer may fire after disconnectFromBroker(), or while a thread still holds the
    // handle.
    if (!m_wanted || m_connecting)
        return;
    // failureText() returns m_refusal ahead of everything, so an old refusal would otherwise be
    // reported for a new failure.
    m_refusal.clear();
    m_lastLibraryError.clear();
    QString failure;
    if (!applySettings(&failure)) {
        emit connectionFailed(failure);
        scheduleReconnect();
        return;
    }
    m_connecting = true;
    // The thread holds the client's library handle: should the client go first, the
    // handle goes when the thread ends, and the result goes nowhere.
    const std::shared_ptr<Handle> handle = m_handle;
    const QByteArray host = m_broker.host.toUtf8();
    const int port = m_broker.port;
    // Shared between the thread, which writes it, and the finished handler, which reads it; errno
    // is read on the thread because each thread has its own.
    auto outcome = std::make_shared<QPair<int, int>>();
    QThread *connecting = QThread::create([handle, host, port, outcome] {
        outcome->first
            = handle->api->connectAsync(handle->mosq, host.constData(), port, KeepAliveSeconds);
        outcome->second = errno;
    });
    // With this as context, the handler never runs if the client is destroyed before the thread
    // ends.
    connect(connecting, &QThread::finished, this,
        [this, outcome] { connectionBegun(outcome->first, outcome->second); });
    connect(connecting, &QThread::finished, connecting, &QObject::deleteLater);
    connecting->start();
}

void MqttClient::connectionBegun(int result, int systemError)
{
    m_connecting = false;
    if (result != MOSQ_ERR_SUCCESS) {
        emit connectionFailed(failureText(result, systemError));
        scheduleReconnect();
        return;
    }
    // Kept for reportRefusedSocket(), which uses it when the socket's own error has already been
    // taken.
    m_beginError = systemError;
    // disconnectFromBroker() may have run while the thread worked; then the socket is not watched.
    if (m_wanted)
        watchSocket();
}

// libmosquitto takes a TLS connection that the broker's host refused for one whose
// handshake is still under way, and waits for it until the keep-alive ends; the
// system knows at the socket's first event whether it stands.
bool MqttClient::reportRefusedSocket()
{
    if (m_peerChecked)
        return false;
    m_peerChecked = true;
    sockaddr_storage peer {};
    socklen_t length = sizeof peer;
    // A peer name means the socket is connected; any errno but ENOTCONN is left to the library.
    if (getpeername(m_socket, reinterpret_cast<sockaddr *>(&peer), &length) == 0
        || errno != ENOTCONN)
        return false;
    int error = 0;
    socklen_t size = sizeof error;
    getsockopt(m_socket, SOL_SOCKET, SO_ERROR, &error, &size);
    // The handshake's first write may have taken the socket's error already.
    if (error == 0)
        error = m_beginError ? m_beginError : ECONNREFUSED;
    forgetSocket();
    m_endReported = true;
    emit connectionFailed(QString::fromLocal8Bit(std::strerror(error)));
    scheduleReconnect();
    return true;
}

bool MqttClient::applySettings(QString *failure)
{
    const QByteArray user = m_broker.user.toUtf8();
    const QByteArray password = m_broker.password.toUtf8();
    // An empty user or password is passed as null, meaning none.
    int result = m_api->usernamePwSet(m_mosq, user.isEmpty() ? nullptr : user.constData(),
        password.isEmpty() ? nullptr : password.constData());
    if (result == MOSQ_ERR_SUCCESS && m_broker.tls) {
        const QByteArray caFile = m_broker.caFile.toLocal8Bit();
        // A CA file given replaces the system folder: exactly one of the two arguments is set.
        result = m_api->tlsSet(m_mosq, caFile.isEmpty() ? nullptr : caFile.constData(),
            caFile.isEmpty() ? systemCaFolder : nullptr, nullptr, nullptr, nullptr);
    }
    if (result == MOSQ_ERR_SUCCESS && m_hasWill) {
        const QByteArray topic = m_will.topic.toUtf8();
        result = m_api->willSet(m_mosq, topic.constData(), m_will.payload.size(),
            m_will.payload.constData(), m_will.qos, m_will.retain);
    }
    if (result != MOSQ_ERR_SUCCESS)
        *failure = failureText(result);
    return result == MOSQ_ERR_SUCCESS;
}

void MqttClient::scheduleReconnect()
{
    if (!m_wanted)
        return;
    // Successive failures wait 1, 2, 4, 8, 16, 30, 30 seconds; handleConnack() and
    // connectToBroker() reset the delay to 1.
    m_reconnectTimer.start(m_reconnectDelay * 1000);
    m_reconnectDelay = std::min(m_reconnectDelay * 2, int(MaxReconnectDelaySeconds));
}

void MqttClient::onConnect(mosquitto *, void *client, int result)
{
    static_cast<MqttClient *>(client)->handleConnack(result);
}

void MqttClient::onDisconnect(mosquitto *, void *client, int result)
{
    static_cast<MqttClient *>(client)->handleDisconnect(result);
}

void MqttClient::onMessage(mosquitto *, void *client, const mosquitto_message *message)
{
    // Copied with payloadlen, so payloads holding zero bytes arrive whole.
    emit static_cast<MqttClient *>(client)->messageReceived(QString::fromUtf8(message->topic),
        QByteArray(static_cast<const char *>(message->payload), message->payloadlen));
}

void MqttClient::onPublish(mosquitto *, void *client, int messageId)
{
    static_cast<MqttClient *>(client)->takeAcknowledgement(messageId);
}

void MqttClient::takeAcknowledgement(int messageId)
{
    m_unacknowledged.remove(messageId);
    // The last acknowledgement releases a goodbye that disconnectFromBroker() deferred.
    if (m_goodbyeWaits && m_unacknowledged.isEmpty())
        sayGoodbye();
}

void MqttClient::onLog(mosquitto *, void *client, int level, const char *text)
{
    // The library's own words on a failing handshake name the certificate problem.
    if (level & MOSQ_LOG_ERR)
        static_cast<MqttClient *>(client)->m_lastLibraryError = QString::fromUtf8(text);
}

void MqttClient::handleConnack(int result)
{
    // A refused CONNACK only records the broker's reason, for failureText() to report when the
    // attempt ends.
    if (result != 0) {
        m_refusal = QString::fromUtf8(m_api->connackString(result));
        return;
    }
    m_connected = true;
    m_reconnectDelay = FirstReconnectDelaySeconds;
    // The client was created with a clean session, so the broker keeps no subscriptions between
    // connections.
    for (const auto &subscription : qAsConst(m_subscriptions))
        m_api->subscribe(
            m_mosq, nullptr, subscription.first.toUtf8().constData(), subscription.second);
    // What the owner publishes on connected() replaces the queued retained messages
    // of the same topics, so the queue goes out after it.
    emit connected();
    sendQueue();
}

void MqttClient::handleDisconnect(int result)
{
    m_endReported = true;
    // Ids of the ended connection can never be acknowledged now.
    m_unacknowledged.clear();
    m_goodbyeWaits = false;
    const bool wasConnected = m_connected;
    m_connected = false;
    // A connection that was up gives disconnected(); one never up with a non-zero result gives
    // connectionFailed(); result 0, a goodbye, schedules nothing.
    if (wasConnected)
        emit disconnected();
    else if (result != 0)
        emit connectionFailed(failureText(result));
    if (result != 0)
        scheduleReconnect();
}

void MqttClient::serviceSocket(int result)
{
    // Usual case: same socket and success, so only write interest may change.
    if (m_api->socket(m_mosq) == m_socket && result == MOSQ_ERR_SUCCESS) {
        updateWriteInterest();
        return;
    }
    // The library reports a lost connection through handleDisconnect(). Should it
    // ever drop the socket or fail without doing so, the loss counts all the same: a
    // client that stopped watching without reconnecting would fall silent for good.
    const bool reported = m_endReported;
    forgetSocket();
    if (!reported)
        handleDisconnect(result == MOSQ_ERR_SUCCESS ? MOSQ_ERR_CONN_LOST : result);
}

void MqttClient::watchSocket()
{
    forgetSocket();
    // The library may hold no socket (-1); then nothing is watched and no timer runs.
    m_socket = m_api->socket(m_mosq);
    m_endReported = false;
    if (m_socket < 0)
        return;
    m_readNotifier = new QSocketNotifier(m_socket, QSocketNotifier::Read, this);
    m_writeNotifier = new QSocketNotifier(m_socket, QSocketNotifier::Write, this);
    m_peerChecked = false;
    connect(m_readNotifier, &QSocketNotifier::activated, this, [this] {
        if (!reportRefusedSocket())
            serviceSocket(m_api->loopRead(m_mosq, 1));
    });
    connect(m_writeNotifier, &QSocketNotifier::activated, this, [this] {
        if (!reportRefusedSocket())
            serviceSocket(m_api->loopWrite(m_mosq, 1));
    });
    m_keepAliveTimer.start();
    updateWriteInterest();
}

void MqttClient::forgetSocket()
{
    m_keepAliveTimer.stop();
    for (QSocketNotifier *notifier : {m_readNotifier, m_writeNotifier}) {
        if (!notifier)
            continue;
        // Its activated() may be what called us: delete it once that has returned.
        notifier->setEnabled(false);
        notifier->deleteLater();
    }
    m_readNotifier = nullptr;
    m_writeNotifier = nullptr;
    m_socket = -1;
}

void MqttClient::updateWriteInterest()
{
    if (m_writeNotifier)
        m_writeNotifier->setEnabled(m_api->wantWrite(m_mosq));
}

void MqttClient::enqueue(const Message &message)
{
    if (message.retain) {
        // A retained message replaces any queued one of its topic; retained messages are bounded
        // only by the number of topics. The 1001st event evicts the oldest one.
        dropQueuedRetained(message.topic);
    } else if (++m_queuedEvents > MaxQueuedEvents) {
        const auto oldest = std::find_if(
            m_queue.begin(), m_queue.end(), [](const Message &queued) { return !queued.retain; });
        // m_queuedEvents counts the non-retained messages in the queue, so past the limit find_if
        // always finds one.
        m_queue.erase(oldest);
        --m_queuedEvents;
    }
    m_queue.append(message);
}

void MqttClient::dropQueuedRetained(const QString &topic)
{
    m_queue.erase(
        std::remove_if(m_queue.begin(), m_queue.end(),
            [&topic](const Message &queued) { return queued.retain && queued.topic == topic; }),
        m_queue.end());
}

void MqttClient::sendQueue()
{
    // Taken whole first, because publish() queues again if the connection ends midway; the count
    // starts over to match.
    const QList<Message> waiting = std::exchange(m_queue, {});
    m_queuedEvents = 0;
    for (const Message &message : waiting)
        publish(message.topic, message.payload, message.qos, message.retain);
}

bool MqttClient::send(const Message &message)
{
    int messageId = 0;
    const int result = m_api->publish(m_mosq, &messageId, message.topic.toUtf8().constData(),
        message.payload.size(), message.payload.constData(), message.qos, message.retain);
    if (result == MOSQ_ERR_NO_CONN || result == MOSQ_ERR_CONN_LOST)
        return false;
    if (result != MOSQ_ERR_SUCCESS)
        qWarning().noquote() << "MQTT: not published to" << message.topic << "-"
                             << failureText(result);
    else if (message.retain)
        dropQueuedRetained(message.topic);
    // Only QoS 1 and 2 get an acknowledgement through onPublish().
    if (result == MOSQ_ERR_SUCCESS && message.qos > 0)
        m_unacknowledged.insert(messageId);
    updateWriteInterest();
    return true;
}

QString MqttClient::failureText(int result, int systemError) const
{
    if (!m_refusal.isEmpty())
        return m_refusal;
    if (result == MOSQ_ERR_EAI)
        return QStringLiteral("no address found for the name %1").arg(m_broker.host);
    // For MOSQ_ERR_ERRNO the error taken on the connecting thread wins when set, otherwise this
    // thread's errno.
    QString text = result == MOSQ_ERR_ERRNO
        ? QString::fromLocal8Bit(std::strerror(systemError ? systemError : errno))
        : QString::fromUtf8(m_api->strerror(result));
    // The library's last error log line, if any, is added in brackets after the general text.
    if (!m_lastLibraryError.isEmpty())
        text += QStringLiteral(" (") + m_lastLibraryError + QLatin1Char(')');
    return text;
}
