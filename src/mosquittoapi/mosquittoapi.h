#ifndef MOSQUITTOAPI_H
#define MOSQUITTOAPI_H

#include <mosquitto.h>

// The functions of libmosquitto that the MQTT client calls, handed over by the
// mosquitto module: only that module links the library, so a monitor that publishes
// nothing never loads libmosquitto and the TLS libraries below it. The types come
// from the library's own header, so a mismatch fails to compile.
struct MosquittoApi
{
    decltype(&::mosquitto_lib_init) libInit;
    decltype(&::mosquitto_lib_cleanup) libCleanup;
    decltype(&::mosquitto_new) create;
    decltype(&::mosquitto_destroy) destroy;
    decltype(&::mosquitto_connect_callback_set) connectCallbackSet;
    decltype(&::mosquitto_disconnect_callback_set) disconnectCallbackSet;
    decltype(&::mosquitto_message_callback_set) messageCallbackSet;
    decltype(&::mosquitto_publish_callback_set) publishCallbackSet;
    decltype(&::mosquitto_log_callback_set) logCallbackSet;
    decltype(&::mosquitto_username_pw_set) usernamePwSet;
    decltype(&::mosquitto_tls_set) tlsSet;
    decltype(&::mosquitto_will_set) willSet;
    decltype(&::mosquitto_connect_async) connectAsync;
    decltype(&::mosquitto_disconnect) disconnect;
    decltype(&::mosquitto_subscribe) subscribe;
    decltype(&::mosquitto_publish) publish;
    decltype(&::mosquitto_socket) socket;
    decltype(&::mosquitto_want_write) wantWrite;
    decltype(&::mosquitto_loop_read) loopRead;
    decltype(&::mosquitto_loop_write) loopWrite;
    decltype(&::mosquitto_loop_misc) loopMisc;
    decltype(&::mosquitto_strerror) strerror;
    decltype(&::mosquitto_connack_string) connackString;
};

// The module's one entry point.
#define TERVOX3_MOSQUITTO_API_ENTRY "tervox3MosquittoApi"
using MosquittoApiEntry = const MosquittoApi *(*)();

#endif // MOSQUITTOAPI_H
