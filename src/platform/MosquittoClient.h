#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/MqttPort.h"

struct mosquitto;
struct mosquitto_message;

namespace maischtakt {

// The MQTT client on libmosquitto, without a thread of its own: the window's
// event loop watches Socket() (for writing too while WantsWrite()) and calls
// OnReadable, OnWritable and, once a second, OnHousekeeping (the keep-alive
// pings). After every call that may have opened, closed or filled the
// socket it calls the socket watcher, so that the event loop can follow.
// The library's callbacks only note what happened; the handlers run after
// the library call has returned, so a handler may connect or drop anew.
class MosquittoClient : public MqttPort {
public:
    // Payloads of received messages beyond maxPayloadBytes are reported
    // without their content.
    explicit MosquittoClient(std::size_t maxPayloadBytes);
    ~MosquittoClient() override;
    MosquittoClient(const MosquittoClient&) = delete;
    MosquittoClient& operator=(const MosquittoClient&) = delete;

    void SetHandlers(Handlers handlers) override;
    Result<void> Connect(const MqttConnectOptions& options) override;
    void Disconnect() override;
    void Abort() override;
    Result<void> Publish(const std::string& topic, std::string_view payload, bool retain) override;
    Result<void> Subscribe(const std::string& topic) override;

    // -1 while there is no socket.
    int Socket() const;
    bool WantsWrite() const;
    void OnReadable();
    void OnWritable();
    void OnHousekeeping();
    void SetSocketWatcher(std::function<void()> watcher) { socketWatcher_ = std::move(watcher); }

private:
    struct Event {
        enum class Kind { Connected, Dropped, Message, Oversized };
        Kind kind;
        MqttDrop drop;
        std::string topic;
        std::string payload;
        std::size_t payloadBytes = 0;
    };
    struct Destroy {
        void operator()(mosquitto* handle) const;
    };

    static void OnConnectCallback(mosquitto* handle, void* self, int code);
    static void OnDisconnectCallback(mosquitto* handle, void* self, int code);
    static void OnMessageCallback(mosquitto* handle, void* self, const mosquitto_message* message);
    // Handles the outcome of a loop call of the library, then runs the
    // handlers of what happened and tells the socket watcher.
    void AfterLoop(int code);
    void DispatchEvents();
    void Dispatch(const Event& event);
    // Ends the connection or the attempt without a word to the broker.
    void Drop();
    void TellSocketWatcher();
    void WaitUntilWritten(int timeoutMs);

    std::size_t maxPayloadBytes_;
    std::unique_ptr<mosquitto, Destroy> handle_;
    Handlers handlers_;
    std::function<void()> socketWatcher_;
    std::vector<Event> events_;
    // A refusal of the login ends in the library's disconnect too; it is
    // reported once, as the refusal.
    bool refused_ = false;
    // Counts the connections begun and ended, so that the handlers of an
    // old one stop once a handler has begun or ended one.
    std::uint64_t attempt_ = 0;
};

} // namespace maischtakt
