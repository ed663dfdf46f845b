#include "qt/KeychainStore.h"

#include <QEventLoop>

#include <qt6keychain/keychain.h>

namespace maischtakt {

namespace {

QString KeyText(std::string_view key) { return QString::fromUtf8(key.data(), static_cast<qsizetype>(key.size())); }

void RunToEnd(QKeychain::Job& job) {
    QEventLoop loop;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, &QEventLoop::quit);
    job.start();
    loop.exec();
}

} // namespace

KeychainStore::KeychainStore(QString service, CredentialStore& fallback)
    : service_(std::move(service)), fallback_(fallback) {}

void KeychainStore::CheckReachable() {
    if (checked_) {
        return;
    }
    checked_ = true;
    QKeychain::ReadPasswordJob job(service_);
    job.setAutoDelete(false);
    job.setKey(QStringLiteral("Erreichbarkeit"));
    RunToEnd(job);
    useFallback_ = job.error() != QKeychain::NoError && job.error() != QKeychain::EntryNotFound;
    if (useFallback_ && fallbackReport_) {
        fallbackReport_();
    }
}

void KeychainStore::SetFallbackReport(std::function<void()> report) { fallbackReport_ = std::move(report); }

Result<std::string> KeychainStore::ReadSecret(std::string_view key) {
    CheckReachable();
    if (useFallback_) {
        return fallback_.ReadSecret(key);
    }
    QKeychain::ReadPasswordJob job(service_);
    job.setAutoDelete(false);
    job.setKey(KeyText(key));
    RunToEnd(job);
    // A password kept while no store answered still counts once one does.
    if (job.error() == QKeychain::EntryNotFound) {
        return fallback_.ReadSecret(key);
    }
    if (job.error() != QKeychain::NoError) {
        useFallback_ = true;
        return fallback_.ReadSecret(key);
    }
    return job.textData().toStdString();
}

Result<void> KeychainStore::WriteSecret(std::string_view key, const std::string& secret) {
    CheckReachable();
    if (useFallback_) {
        return fallback_.WriteSecret(key, secret);
    }
    QKeychain::WritePasswordJob job(service_);
    job.setAutoDelete(false);
    job.setKey(KeyText(key));
    job.setTextData(QString::fromStdString(secret));
    RunToEnd(job);
    if (job.error() != QKeychain::NoError) {
        useFallback_ = true;
        return fallback_.WriteSecret(key, secret);
    }
    return {};
}

} // namespace maischtakt
