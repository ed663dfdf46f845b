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
        QVERIFY(store.WriteSecret("Password-Heizung", "Hopfen&Malz 9073").Ok());
        QCOMPARE(store.ReadSecret("Password-Heizung").Value(), std::string("Hopfen&Malz 9073"));
        QVERIFY(store.WriteSecret("Password-Heizung", "neu").Ok());
        QCOMPARE(store.ReadSecret("Password-Heizung").Value(), std::string("neu"));
        QVERIFY(!store.ReadSecret("Password-Alarm").Ok());
    }

    void keptInTheFileWithoutBus() {
        const QTemporaryDir temp;
        const std::filesystem::path file = std::filesystem::path(temp.path().toStdString()) / "Passwoerter.txt";
        {
            PasswordFile fallback(file);
            KeychainStore store(QStringLiteral("Maischtakt-Test"), fallback);
            store.CheckReachable();
            QVERIFY(store.UsesFallback());
            QVERIFY(store.WriteSecret("Password-Heizung", "geheim").Ok());
            QCOMPARE(store.ReadSecret("Password-Heizung").Value(), std::string("geheim"));
        }
        // The next start finds it again, so the plugs go on switching.
        PasswordFile fallback(file);
        KeychainStore restarted(QStringLiteral("Maischtakt-Test"), fallback);
        restarted.CheckReachable();
        QCOMPARE(restarted.ReadSecret("Password-Heizung").Value(), std::string("geheim"));
    }

    // The store is reached when a secret is first needed, and the fallback
    // reported then, once.
    void fallbackReportedOnFirstUse() {
        InMemoryCredentialStore fallback;
        KeychainStore store(QStringLiteral("Maischtakt-Test"), fallback);
        int reports = 0;
        store.SetFallbackReport([&reports] { ++reports; });
        QCOMPARE(reports, 0);
        QVERIFY(store.WriteSecret("Password-Heizung", "geheim").Ok());
        QCOMPARE(reports, 1);
        QCOMPARE(store.ReadSecret("Password-Heizung").Value(), std::string("geheim"));
        store.CheckReachable();
        QCOMPARE(reports, 1);
    }
};

} // namespace maischtakt

QTEST_GUILESS_MAIN(maischtakt::KeychainStoreTest)
#include "KeychainStoreTest.moc"
