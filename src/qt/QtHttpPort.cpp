#include "qt/QtHttpPort.h"

#include <QAuthenticator>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>

#include <utility>

namespace maischtakt {

namespace {

std::string FailureText(QNetworkReply::NetworkError error) {
    switch (error) {
    case QNetworkReply::ConnectionRefusedError: return "Verbindung abgelehnt";
    case QNetworkReply::HostNotFoundError: return "Adresse nicht gefunden";
    case QNetworkReply::TimeoutError:
    case QNetworkReply::OperationCanceledError: return "keine Antwort in der Wartezeit";
    case QNetworkReply::RemoteHostClosedError: return "Verbindung vom Gerät geschlossen";
    default: return "keine Verbindung";
    }
}

// Errors of the connection itself, below Qt's ranges for HTTP statuses: a
// reply cut off by one of them is no reply, whatever status it began with.
bool ConnectionFailed(QNetworkReply::NetworkError error) {
    return error != QNetworkReply::NoError && error < QNetworkReply::ProxyConnectionRefusedError;
}

} // namespace

QtHttpPort::QtHttpPort() = default;

QtHttpPort::~QtHttpPort() {
    // Open replies end here without their handlers: their owners may be gone.
    for (const auto& open : pending_) {
        disconnect(open.second.manager, nullptr, this, nullptr);
        open.first->abort();
    }
}

void QtHttpPort::Send(const HttpRequest& request, ReplyHandler handler) {
    QNetworkRequest networkRequest(QUrl(QString::fromStdString(request.url)));
    networkRequest.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    networkRequest.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    if (request.authentication == HttpRequest::Authentication::Basic) {
        const QByteArray pair = QByteArray::fromStdString(request.user + ":" + request.password);
        networkRequest.setRawHeader("Authorization", "Basic " + pair.toBase64());
    }
    // A manager of its own for each request: credentials that a shared one
    // cached from an earlier request would hide a changed or wrong password,
    // and would turn a refused Basic request into a Digest one.
    auto* manager = new QNetworkAccessManager(this);
    connect(manager, &QNetworkAccessManager::finished, this, &QtHttpPort::Finished);
    connect(manager, &QNetworkAccessManager::authenticationRequired, this, &QtHttpPort::Authenticate);
    QNetworkReply* reply = nullptr;
    if (request.method == HttpRequest::Method::Post) {
        networkRequest.setHeader(QNetworkRequest::ContentTypeHeader,
                                 QStringLiteral("application/x-www-form-urlencoded"));
        reply = manager->post(networkRequest, QByteArray::fromStdString(request.body));
    } else {
        reply = manager->get(networkRequest);
    }
    // The whole request ends by its time-out, also when a slow reply keeps
    // trickling in and never idles long enough for a transfer time-out.
    QTimer::singleShot(request.timeoutMs, reply, [reply] { reply->abort(); });
    pending_[reply] = Pending{manager, std::move(handler), request.authentication, QString::fromStdString(request.user),
                              QString::fromStdString(request.password)};
}

void QtHttpPort::Authenticate(QNetworkReply* reply, QAuthenticator* authenticator) {
    const auto found = pending_.find(reply);
    // Credentials are given once and only for Digest; otherwise the 401
    // comes back as the reply.
    if (found == pending_.end() || found->second.answered ||
        found->second.authentication != HttpRequest::Authentication::Digest) {
        return;
    }
    found->second.answered = true;
    authenticator->setUser(found->second.user);
    authenticator->setPassword(found->second.password);
}

void QtHttpPort::Finished(QNetworkReply* reply) {
    const auto found = pending_.find(reply);
    if (found == pending_.end()) {
        return;
    }
    // The reply is the manager's child and goes with it.
    found->second.manager->deleteLater();
    const ReplyHandler handler = std::move(found->second.handler);
    pending_.erase(found);
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status == 0 || ConnectionFailed(reply->error())) {
        handler(Failed{FailureText(reply->error())});
    } else {
        handler(HttpReply{status, reply->readAll().toStdString()});
    }
}

} // namespace maischtakt
