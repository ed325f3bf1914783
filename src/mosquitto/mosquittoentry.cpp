// The mosquitto module's entry point: the library's functions, as the client calls them.
#include "mosquittoapi.h"

#include <QtGlobal>

// extern "C" keeps the symbol unmangled, so the loader finds it by the name
// TERVOX3_MOSQUITTO_API_ENTRY, and Q_DECL_EXPORT makes it visible outside the module.
extern "C" Q_DECL_EXPORT const MosquittoApi *tervox3MosquittoApi()
{
    // Built once on first call and kept until exit, so the returned pointer stays valid. The
    // initializer is positional, so its order must follow MosquittoApi's fields.
    static const MosquittoApi api {
        &::mosquitto_lib_init,
        &::mosquitto_lib_cleanup,
        &::mosquitto_new,
        &::mosquitto_destroy,
        &::mosquitto_connect_callback_set,
        &::mosquitto_disconnect_callback_set,
        &::mosquitto_message_callback_set,
        &::mosquitto_publish_callback_set,
        &::mosquitto_log_callback_set,
        &::mosquitto_username_pw_set,
        &::mosquitto_tls_set,
        &::mosquitto_will_set,
        &::mosquitto_connect_async,
        &::mosquitto_disconnect,
        &::mosquitto_subscribe,
        &::mosquitto_publish,
        &::mosquitto_socket,
        &::mosquitto_want_write,
        &::mosquitto_loop_read,
        &::mosquitto_loop_write,
        &::mosquitto_loop_misc,
        &::mosquitto_strerror,
        &::mosquitto_connack_string,
    };
    return &api;
}
