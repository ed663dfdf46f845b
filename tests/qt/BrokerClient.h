#pragma once

#include <string>

#include "platform/MosquittoClient.h"
#include "platform/Scheduler.h"
#include "platform/SystemClock.h"
#include "qt/QtHostLookup.h"
#include "qt/QtMosquittoDriver.h"
#include "qt/QtTimerDriver.h"
#include "remote/BrokerConnection.h"
#include "window/MessageLines.h"

// The program's connection to a broker as the program runs it: libmosquitto
// on the window's event loop, the scheduler in real time.
struct BrokerClient {
    static constexpr std::size_t kMaxPayload = 4096;

    BrokerClient() : timerDriver(scheduler, [] {}), driver(mosquitto) {}

    // Connects to host:port with the availability topic statusTopic.
    void Open(quint16 port, const std::string& statusTopic, const std::string& user = {},
              const std::string& password = {}, const std::string& host = "127.0.0.1") {
        maischtakt::MqttConnectOptions options;
        options.host = host;
        options.port = port;
        options.clientId = "maischtakt-test";
        options.user = user;
        options.password = password;
        options.willTopic = statusTopic;
        options.willPayload = maischtakt::BrokerConnection::kOffline;
        connection.Open(options);
    }

    maischtakt::SystemClock clock;
    maischtakt::Scheduler scheduler{clock};
    maischtakt::QtTimerDriver timerDriver;
    maischtakt::MosquittoClient mosquitto{kMaxPayload};
    maischtakt::QtMosquittoDriver driver;
    maischtakt::QtHostLookup lookup;
    maischtakt::MessageLines log;
    maischtakt::BrokerConnection connection{mosquitto, lookup, scheduler, log};
};
