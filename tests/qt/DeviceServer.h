#pragma once

#include <QJsonObject>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#include <vector>

// A Tasmota device or an Edimax plug played by tests/support/device_server.py
// on a free port of 127.0.0.1, for as long as this object lives; it is
// stopped by its process id.
class DeviceServer {
public:
    // kind is "tasmota" or "edimax"; options as the script takes them.
    explicit DeviceServer(const QString& kind, const QStringList& options = {});
    ~DeviceServer();
    DeviceServer(const DeviceServer&) = delete;
    DeviceServer& operator=(const DeviceServer&) = delete;

    // 0 when the server did not start.
    quint16 Port() const { return port_; }
    // "127.0.0.1:PORT", as the address settings take it.
    std::string Address() const;
    // Every request so far, oldest first.
    std::vector<QJsonObject> Requests() const;

private:
    QTemporaryDir dir_;
    QProcess process_;
    quint16 port_ = 0;
};
