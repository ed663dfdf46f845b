#include <QtTest>

#include <filesystem>

#include "qt/KeychainStore.h"
#include "settings/InMemoryCredentialStore.h"
#include "settings/PasswordFile.h"

namespace maischtakt {

// Run against a Secret Service of its own (see with-secret-service), and
// once with no session bus at all.
class KeychainStoreTest : public QObject {
    Q_OBJECT

private slots:
    void storesAndReadsSecrets() {
        InMemoryCredentialStore fallback;
        KeychainStore store(QStringLiteral("Maischtakt-Test"), fallback);
        store.CheckReachable();
        QVERIFY(!store.UsesFallback());
        QVERIFY(store.WriteSecret("Password-Heizung", "Hopfen&Malz 9073"));
        QCOMPARE(store.ReadSecret("Password-Heizung"), std::optional<std::string>("Hopfen&Malz 9073"));
        QVERIFY(store.WriteSecret("Password-Heizung", "neu"));
        QCOMPARE(store.ReadSecret("Password-Heizung"), std::optional<std::string>("neu"));
        QCOMPARE(store.ReadSecret("Password-Alarm"), std::optional<std::string>());
    }

    void keptInTheFileWithoutBus() {
        const QTemporaryDir temp;
        const std::filesystem::path file = std::filesystem::path(temp.path().toStdString()) / "Passwoerter.txt";
        {
            PasswordFile fallback(file);
            KeychainStore store(QStringLiteral("Maischtakt-Test"), fallback);
            store.CheckReachable();
            QVERIFY(store.UsesFallback());
            QVERIFY(store.WriteSecret("Password-Heizung", "geheim"));
            QCOMPARE(store.ReadSecret("Password-Heizung"), std::optional<std::string>("geheim"));
        }
        // The next start finds it again, so the plugs go on switching.
        PasswordFile fallback(file);
        KeychainStore restarted(QStringLiteral("Maischtakt-Test"), fallback);
        restarted.CheckReachable();
        QCOMPARE(restarted.ReadSecret("Password-Heizung"), std::optional<std::string>("geheim"));
    }
};

} // namespace maischtakt

QTEST_GUILESS_MAIN(maischtakt::KeychainStoreTest)
#include "KeychainStoreTest.moc"
