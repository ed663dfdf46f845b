#include <QtTest>

#include "qt/KeychainStore.h"

namespace maischtakt {

// Run against a Secret Service of its own (see with-secret-service), and
// once with no session bus at all.
class KeychainStoreTest : public QObject {
    Q_OBJECT

private slots:
    void storesAndReadsSecrets() {
        KeychainStore store(QStringLiteral("Maischtakt-Test"));
        store.CheckReachable();
        QVERIFY(!store.KeptInMemory());
        QVERIFY(store.WriteSecret("Password-Heizung", "Hopfen&Malz 9073"));
        QCOMPARE(store.ReadSecret("Password-Heizung"), std::optional<std::string>("Hopfen&Malz 9073"));
        QVERIFY(store.WriteSecret("Password-Heizung", "neu"));
        QCOMPARE(store.ReadSecret("Password-Heizung"), std::optional<std::string>("neu"));
        QCOMPARE(store.ReadSecret("Password-Alarm"), std::optional<std::string>());
    }

    void keptInMemoryWithoutBus() {
        KeychainStore store(QStringLiteral("Maischtakt-Test"));
        store.CheckReachable();
        QVERIFY(store.KeptInMemory());
        // Kept for this run, so a password typed in still works until the end.
        QVERIFY(store.WriteSecret("Password-Heizung", "geheim"));
        QCOMPARE(store.ReadSecret("Password-Heizung"), std::optional<std::string>("geheim"));
    }
};

} // namespace maischtakt

QTEST_GUILESS_MAIN(maischtakt::KeychainStoreTest)
#include "KeychainStoreTest.moc"
