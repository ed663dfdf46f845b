// Holds a connection to the broker on 127.0.0.1:PORT with the availability
// topic TOPIC until it is killed; prints "CONNECTED" once the broker took it.
#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>

#include "BrokerClient.h"

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    if (argc != 3) {
        std::fputs("usage: mqtt_will_holder PORT TOPIC\n", stderr);
        return 2;
    }
    BrokerClient client;
    client.connection.SetOnConnected([] {
        std::puts("CONNECTED");
        std::fflush(stdout);
    });
    client.Open(static_cast<quint16>(std::atoi(argv[1])), argv[2]);
    return QCoreApplication::exec();
}
