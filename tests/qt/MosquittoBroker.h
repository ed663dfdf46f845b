#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <string>

// A real mosquitto broker on a free port of 127.0.0.1 with a configuration
// of its own, for as long as this object lives; stopped by its process id.
// With a user, it takes only that user's login.
class MosquittoBroker {
public:
    explicit MosquittoBroker(const QString& user = {}, const QString& password = {});
    ~MosquittoBroker();
    MosquittoBroker(const MosquittoBroker&) = delete;
    MosquittoBroker& operator=(const MosquittoBroker&) = delete;

    // Whether it accepts connections.
    bool Running() const { return running_; }
    quint16 Port() const { return port_; }
    // Killed with SIGKILL: retained messages kept only in its memory are gone.
    void Kill();
    // A new broker process on the same port.
    bool Start();

private:
    bool WaitUntilListening();

    QTemporaryDir dir_;
    QProcess process_;
    quint16 port_ = 0;
    bool running_ = false;
};
