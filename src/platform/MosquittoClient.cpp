/*
 * Turns libmosquitto's callbacks into calls of the port's handlers by way of a queue. Connect
 * makes the handle and registers the callbacks; OnReadable, OnWritable and OnHousekeeping then run
 * the library, whose callbacks append to events_. AfterLoop gives up a handle whose connection has
 * ended, hands out the queue and tells the socket watcher last. A null handle_ stands for no
 * connection and no attempt, and attempt_ tells a running dispatch that a handler has changed the
 * connection.
 */
#include "platform/MosquittoClient.h"

#include <mosquitto.h>
#include <poll.h>

#include <cerrno>
#include <chrono>

namespace maischtakt {

namespace {

// Connection acknowledgement codes of MQTT 3.1.1.
constexpr int kBadUserNameOrPassword = 4;
constexpr int kNotAuthorised = 5;

std::string RefusalReason(int code) {
    switch (code) {
    case 1: return "Der Broker spricht diese MQTT-Version nicht.";
    case 2: return "Der Broker weist die Kennung des Programms ab.";
    case 3: return "Der Broker ist nicht bereit.";
    case kBadUserNameOrPassword:
    case kNotAuthorised: // mosquitto's answer to a wrong password
        return "Benutzername oder Passwort falsch.";
    default: return "Der Broker lehnt die Verbindung ab.";
    }
}

std::string SystemReason(int error) {
    switch (error) {
    case ECONNREFUSED: return "Verbindung abgelehnt.";
    case ETIMEDOUT: return "Zeitüberschreitung.";
    case EHOSTUNREACH:
    case ENETUNREACH: return "Netz oder Rechner nicht erreichbar.";
    case ECONNRESET:
    case EPIPE: return "Verbindung vom Broker getrennt.";
    default: return "Netzwerkfehler " + std::to_string(error) + ".";
    }
}

// The error number counts only for MOSQ_ERR_ERRNO; with the other codes it may be left over from
// something else.
std::string LibraryReason(int code, int error) {
    switch (code) {
    case MOSQ_ERR_ERRNO: return SystemReason(error);
    case MOSQ_ERR_EAI: return "Adresse unbekannt.";
    case MOSQ_ERR_CONN_LOST: return "Verbindung vom Broker getrennt.";
    case MOSQ_ERR_KEEPALIVE: return "Der Broker antwortet nicht mehr.";
    case MOSQ_ERR_PROTOCOL:
    case MOSQ_ERR_MALFORMED_PACKET: return "Der Broker hat etwas Ungültiges gesendet.";
    case MOSQ_ERR_NOMEM: return "Kein Speicher frei.";
    default: return "Fehler " + std::to_string(code) + " der MQTT-Bibliothek.";
    }
}

Failed LibraryFailure(int code) { return Failed{LibraryReason(code, errno)}; }

} // namespace

void MosquittoClient::Destroy::operator()(mosquitto* handle) const { mosquitto_destroy(handle); }

MosquittoClient::MosquittoClient(std::size_t maxPayloadBytes) : maxPayloadBytes_(maxPayloadBytes) {
    // Safe to call for every client: it only readies the library's network code.
    mosquitto_lib_init();
}

// Sends no disconnect packet, so a proper close needs Disconnect beforehand.
MosquittoClient::~MosquittoClient() { handle_.reset(); }

void MosquittoClient::SetHandlers(Handlers handlers) { handlers_ = std::move(handlers); }

Result<void> MosquittoClient::Connect(const MqttConnectOptions& options) {
    // A new handle for every attempt: nothing of an earlier connection
    // (queued packets, half-read input) carries over.
    Drop();
    // The mark belongs to one attempt; left set, it would silence the loss of the new connection.
    refused_ = false;
    // The client asks for a clean session, so subscriptions must be made anew after each connect.
    // The last argument comes back to the callbacks as self, which ties the handle to this
    // object's address.
    handle_.reset(mosquitto_new(options.clientId.c_str(), true, this));
    if (!handle_) {
        TellSocketWatcher();
        return Failed{"Die MQTT-Bibliothek lässt sich nicht anlegen."};
    }
    mosquitto_connect_callback_set(handle_.get(), &MosquittoClient::OnConnectCallback);
    mosquitto_disconnect_callback_set(handle_.get(), &MosquittoClient::OnDisconnectCallback);
    mosquitto_message_callback_set(handle_.get(), &MosquittoClient::OnMessageCallback);
    int code = MOSQ_ERR_SUCCESS;
    if (!options.user.empty()) {
        code = mosquitto_username_pw_set(handle_.get(), options.user.c_str(), options.password.c_str());
    }
    // The will travels in the connect packet, so it has to be set before connecting starts. It is
    // registered with QoS 1 and retained.
    if (code == MOSQ_ERR_SUCCESS && !options.willTopic.empty()) {
        code = mosquitto_will_set(handle_.get(), options.willTopic.c_str(),
                                  static_cast<int>(options.willPayload.size()), options.willPayload.data(), 1, true);
    }
    if (code == MOSQ_ERR_SUCCESS) {
        code = mosquitto_connect_async(handle_.get(), options.host.c_str(), options.port, options.keepAliveSeconds);
    }
    if (code != MOSQ_ERR_SUCCESS) {
        // Worded before the handle is destroyed, because the clean-up may change errno.
        Failed failure = LibraryFailure(code);
        handle_.reset();
        TellSocketWatcher();
        return failure;
    }
    TellSocketWatcher();
    return {};
}

void MosquittoClient::Disconnect() {
    if (!handle_) {
        return;
    }
    // Fails when there is no connection to close, and then there is nothing to wait for.
    if (mosquitto_disconnect(handle_.get()) == MOSQ_ERR_SUCCESS) {
        // The close comes at the end of the program too, when no event loop
        // writes any more: what is queued (the offline state, the
        // disconnect) goes out here, waiting on a slow broker no longer
        // than this.
        constexpr int kFlushMs = 1000;
        WaitUntilWritten(kFlushMs);
    }
    // Also discards what the callbacks queued while flushing, such as the end of this very
    // connection, so the caller's own close is not reported back to it.
    Drop();
    TellSocketWatcher();
}

void MosquittoClient::Abort() {
    Drop();
    TellSocketWatcher();
}

// Raising attempt_ stops a DispatchEvents that is further up the call stack, when a handler is
// what led here. Clearing the queue alone would not, as that loop works on its own list.
void MosquittoClient::Drop() {
    handle_.reset();
    events_.clear();
    ++attempt_;
}

Result<void> MosquittoClient::Publish(const std::string& topic, std::string_view payload, bool retain) {
    if (!handle_) {
        return Failed{"Nicht mit dem Broker verbunden."};
    }
    const int code = mosquitto_publish(handle_.get(), nullptr, topic.c_str(), static_cast<int>(payload.size()),
                                       payload.data(), 0, retain);
    // The packet may still be waiting to be written, so the event loop has to look at WantsWrite
    // again.
    TellSocketWatcher();
    if (code != MOSQ_ERR_SUCCESS) {
        return LibraryFailure(code);
    }
    return {};
}

Result<void> MosquittoClient::Subscribe(const std::string& topic) {
    if (!handle_) {
        return Failed{"Nicht mit dem Broker verbunden."};
    }
    const int code = mosquitto_subscribe(handle_.get(), nullptr, topic.c_str(), 0);
    TellSocketWatcher();
    if (code != MOSQ_ERR_SUCCESS) {
        return LibraryFailure(code);
    }
    return {};
}

int MosquittoClient::Socket() const { return handle_ ? mosquitto_socket(handle_.get()) : -1; }

bool MosquittoClient::WantsWrite() const { return handle_ && mosquitto_want_write(handle_.get()); }

void MosquittoClient::OnReadable() {
    if (handle_) {
        AfterLoop(mosquitto_loop_read(handle_.get(), 1));
    }
}

void MosquittoClient::OnWritable() {
    if (handle_) {
        AfterLoop(mosquitto_loop_write(handle_.get(), 1));
    }
}

void MosquittoClient::OnHousekeeping() {
    if (handle_) {
        AfterLoop(mosquitto_loop_misc(handle_.get()));
    }
}

void MosquittoClient::OnConnectCallback(mosquitto*, void* self, int code) {
    auto& client = *static_cast<MosquittoClient*>(self);
    if (code == 0) {
        client.events_.push_back({Event::Kind::Connected, {}, {}, {}, 0});
        return;
    }
    const bool login = code == kBadUserNameOrPassword || code == kNotAuthorised;
    // Set before the library reports the disconnect that follows, so that OnDisconnectCallback and
    // AfterLoop both stay quiet about it.
    client.refused_ = true;
    client.events_.push_back({Event::Kind::Dropped,
                              {login ? MqttDrop::Kind::LoginRefused : MqttDrop::Kind::Refused, RefusalReason(code)},
                              {},
                              {},
                              0});
}

void MosquittoClient::OnDisconnectCallback(mosquitto*, void* self, int code) {
    auto& client = *static_cast<MosquittoClient*>(self);
    if (client.refused_) {
        return;
    }
    client.events_.push_back({Event::Kind::Dropped, {MqttDrop::Kind::Lost, LibraryReason(code, errno)}, {}, {}, 0});
}

void MosquittoClient::OnMessageCallback(mosquitto*, void* self, const mosquitto_message* message) {
    auto& client = *static_cast<MosquittoClient*>(self);
    const auto bytes = static_cast<std::size_t>(message->payloadlen);
    // A payload of exactly the limit is still kept; one byte more and just topic and size go on.
    // Both are copied into the event, since the library frees the message after the callback.
    if (bytes > client.maxPayloadBytes_) {
        client.events_.push_back({Event::Kind::Oversized, {}, message->topic, {}, bytes});
        return;
    }
    client.events_.push_back({Event::Kind::Message,
                              {},
                              message->topic,
                              std::string(static_cast<const char*>(message->payload), bytes),
                              bytes});
}

void MosquittoClient::AfterLoop(int code) {
    // A call can report success and still leave the socket closed, so both are checked.
    const bool ended = code != MOSQ_ERR_SUCCESS || Socket() < 0;
    if (ended && handle_) {
        // The library has closed the socket and told its disconnect
        // callback; the handle is of no more use.
        if (events_.empty() || events_.back().kind != Event::Kind::Dropped) {
            // Covers an end that the callback did not report, so that the dropped handler still
            // runs. A refusal may have been handed out in an earlier round: the queue is then
            // empty, and refused_ alone prevents a second report.
            if (!refused_) {
                events_.push_back(
                    {Event::Kind::Dropped, {MqttDrop::Kind::Lost, LibraryReason(code, errno)}, {}, {}, 0});
            }
        }
        // Gone before the handlers run: a Publish from the dropped handler fails as not connected,
        // and a Connect from it starts afresh. attempt_ stays as it is, so the queued events are
        // still delivered.
        handle_.reset();
    }
    DispatchEvents();
    TellSocketWatcher();
}

void MosquittoClient::DispatchEvents() {
    std::vector<Event> events;
    // A handler may call Connect or Abort, which clear events_; the local list keeps the event
    // being handled alive, along with the payload view given to the message handler.
    events.swap(events_);
    const std::uint64_t attempt = attempt_;
    for (const Event& event : events) {
        // A handler that connected anew or dropped the connection ends what
        // the old one still had to report.
        if (attempt_ != attempt) {
            // With a message and a drop queued, a message handler that calls Abort raises attempt_
            // from 7 to 8, and the drop is never reported.
            return;
        }
        Dispatch(event);
    }
}

// Handlers that were not set are skipped, and their event is lost.
void MosquittoClient::Dispatch(const Event& event) {
    switch (event.kind) {
    case Event::Kind::Connected:
        if (handlers_.connected) {
            handlers_.connected();
        }
        break;
    case Event::Kind::Dropped:
        if (handlers_.dropped) {
            handlers_.dropped(event.drop);
        }
        break;
    case Event::Kind::Message:
        if (handlers_.message) {
            handlers_.message(event.topic, event.payload);
        }
        break;
    case Event::Kind::Oversized:
        if (handlers_.oversized) {
            handlers_.oversized(event.topic, event.payloadBytes);
        }
        break;
    }
}

void MosquittoClient::TellSocketWatcher() {
    if (socketWatcher_) {
        socketWatcher_();
    }
}

void MosquittoClient::WaitUntilWritten(int timeoutMs) {
    // One deadline for all rounds: if the first poll takes 400 of 1000 ms, the next may wait 600
    // at most. The steady clock keeps changes of the system time out of it.
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (handle_ && mosquitto_want_write(handle_.get())) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now()).count();
        if (left <= 0) {
            return;
        }
        pollfd socket{mosquitto_socket(handle_.get()), POLLOUT, 0};
        // A missing socket, a time-out and a failed poll all end the wait; Disconnect then drops
        // the connection with whatever is still unsent.
        if (socket.fd < 0 || poll(&socket, 1, static_cast<int>(left)) <= 0) {
            return;
        }
        if (mosquitto_loop_write(handle_.get(), 1) != MOSQ_ERR_SUCCESS) {
            return;
        }
    }
}

} // namespace maischtakt
