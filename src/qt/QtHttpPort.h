#pragma once

#include <QNetworkAccessManager>
#include <QObject>
#include <QString>

#include <map>

#include "platform/HttpPort.h"

class QNetworkReply;
class QAuthenticator;

namespace maischtakt {

// The program's HTTP client over QNetworkAccessManager, one for each request
// so that nothing is cached between requests. Basic credentials go
// with the request itself; Digest credentials answer the server's challenge
// once, so a wrong password ends in the server's 401 instead of a loop.
// Cookies are neither sent nor kept.
class QtHttpPort : public QObject, public HttpPort {
    Q_OBJECT
public:
    QtHttpPort();
    ~QtHttpPort() override;

    void Send(const HttpRequest& request, ReplyHandler handler) override;
    std::size_t InFlight() const override { return pending_.size(); }

private:
    // What travels with each open reply: its handler and, for Digest, the
    // credentials and whether they were given already.
    struct Pending {
        QNetworkAccessManager* manager = nullptr;
        ReplyHandler handler;
        HttpRequest::Authentication authentication = HttpRequest::Authentication::None;
        QString user;
        QString password;
        bool answered = false;
    };

    void Finished(QNetworkReply* reply);
    void Authenticate(QNetworkReply* reply, QAuthenticator* authenticator);

    std::map<QNetworkReply*, Pending> pending_;
};

} // namespace maischtakt
