#include "qt/QtHttpPort.h"

#include <QAuthenticator>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

#include <utility>

namespace maischtakt {

namespace {

std::string FailureText(QNetworkReply::NetworkError error) {
    switch (error) {
    case QNetworkReply::ConnectionRefusedError:
        return "Verbindung abgelehnt";
    case QNetworkReply::HostNotFoundError:
        return "Adresse nicht gefunden";
    case QNetworkReply::TimeoutError:
    case QNetworkReply::OperationCanceledError:
        return "keine Antwort in der Wartezeit";
    case QNetworkReply::RemoteHostClosedError:
        return "Verbindung vom Gerät geschlossen";
    default:
        return "keine Verbindung";
    }
}

} // namespace

QtHttpPort::QtHttpPort() {
    connect(&manager_, &QNetworkAccessManager::finished, this, &QtHttpPort::Finished);
    connect(&manager_, &QNetworkAccessManager::authenticationRequired, this, &QtHttpPort::Authenticate);
}

QtHttpPort::~QtHttpPort() {
    // Open replies end here without their handlers: their owners may be gone.
    disconnect(&manager_, nullptr, this, nullptr);
    for (const auto& open : pending_) {
        open.first->abort();
    }
}

void QtHttpPort::Send(const HttpRequest& request, ReplyHandler handler) {
    QNetworkRequest networkRequest(QUrl(QString::fromStdString(request.url)));
    networkRequest.setTransferTimeout(request.timeoutMs);
    networkRequest.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    networkRequest.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    if (request.authentication == HttpRequest::Authentication::Basic) {
        const QByteArray pair = QByteArray::fromStdString(request.user + ":" + request.password);
        networkRequest.setRawHeader("Authorization", "Basic " + pair.toBase64());
    }
    QNetworkReply* reply = nullptr;
    if (request.method == HttpRequest::Method::Post) {
        networkRequest.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/x-www-form-urlencoded"));
        reply = manager_.post(networkRequest, QByteArray::fromStdString(request.body));
    } else {
        reply = manager_.get(networkRequest);
    }
    pending_[reply] = Pending{std::move(handler), request.authentication, QString::fromStdString(request.user),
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
    reply->deleteLater();
    const auto found = pending_.find(reply);
    if (found == pending_.end()) {
        return;
    }
    const ReplyHandler handler = std::move(found->second.handler);
    pending_.erase(found);
    HttpReply result;
    result.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (result.status == 0) {
        result.failure = FailureText(reply->error());
    } else {
        result.body = reply->readAll().toStdString();
    }
    handler(result);
}

} // namespace maischtakt
