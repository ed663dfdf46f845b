#include <csignal>

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QtTest>

#include "VirtualTimeWindow.h"
#include "qt/TerminationSignals.h"

namespace maischtakt {

namespace {

// Far beyond anything here: a guard against a program that does not end.
constexpr int kGuardMs = 20'000;

// The window's program with the heater forced on ("An") and sent so.
struct HeatingProgram {
    HeatingProgram() {
        program.form->ClickButton(ControlId::HeaterModeButton);
        program.form->ClickButton(ControlId::HeaterModeButton);
        program.scheduler.RunFor(program.clock, 1000);
        if (LastOutputs() != 0x01) {
            qFatal("the heater is not on");
        }
    }
    // The output bits of the last status datagram.
    int LastOutputs() const { return static_cast<unsigned char>(program.udp.sent.back().bytes.at(1)); }

    VirtualTimeWindow program;
};

} // namespace

class TerminationSignalsTest : public QObject {
    Q_OBJECT

private slots:
    void aSignalEndsOnTheEventLoopNotInItsHandler_data() {
        QTest::addColumn<int>("number");
        QTest::newRow("SIGTERM") << SIGTERM;
        QTest::newRow("SIGINT") << SIGINT;
        QTest::newRow("SIGHUP") << SIGHUP;
    }
    void aSignalEndsOnTheEventLoopNotInItsHandler() {
        QFETCH(int, number);
        // As a terminal starts the program; a test run started in the
        // background of a script would have SIGINT ignored.
        struct sigaction standard {};
        standard.sa_handler = SIG_DFL;
        struct sigaction inherited {};
        sigaction(number, &standard, &inherited);
        int ends = 0;
        {
            const TerminationSignals termination(
                *qApp, [&ends] { ++ends; }, [] {});
            QCOMPARE(std::raise(number), 0);
            QCOMPARE(ends, 0);
            QTRY_COMPARE_WITH_TIMEOUT(ends, 1, kGuardMs);
        }
        struct sigaction after {};
        sigaction(number, &inherited, &after);
        QVERIFY2(after.sa_handler == SIG_DFL, "the former handling is back");
    }

    // `nohup maischtakt`: the terminal's hang-up is no end of the brew.
    void aSignalIgnoredAtTheStartStaysIgnored() {
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        struct sigaction before {};
        sigaction(SIGHUP, &ignore, &before);
        struct sigaction during {};
        {
            const TerminationSignals termination(
                *qApp, [] {}, [] {});
            sigaction(SIGHUP, nullptr, &during);
        }
        sigaction(SIGHUP, &before, nullptr);
        QVERIFY(during.sa_handler == SIG_IGN);
    }

    // A shutdown while the brewer has a question open: the question goes
    // with the program, after every output went off.
    void aSignalEndsTheProgramWithAQuestionOpen() {
        HeatingProgram heating;
        const TerminationSignals termination(
            *qApp, [&heating] { heating.program.window->EndWithoutQuestion(); }, [] {});
        QMessageBox open(QMessageBox::Warning, QString(), QStringLiteral("Brauvorgang wirklich beenden?"),
                         QMessageBox::Yes | QMessageBox::No);
        QTimer::singleShot(0, [] { std::raise(SIGTERM); });
        QTimer::singleShot(kGuardMs, &open, [&open] { open.done(-1); });
        QVERIFY2(open.exec() != -1, "the question stayed open");
        QCOMPARE(heating.LastOutputs(), 0);
        QVERIFY(heating.program.dialogs.questions.empty());
    }

    // The session manager saves the session, then closes every window; the
    // brewer cannot answer then.
    void theSessionsEndClosesWithoutTheQuestion() {
        HeatingProgram heating;
        heating.program.window->SessionEnding();
        QVERIFY(heating.program.window->close());
        QCOMPARE(heating.LastOutputs(), 0);
        QVERIFY(heating.program.dialogs.questions.empty());
    }

    // The event loop ended by others: the program still shuts down, without
    // asking.
    void anEndedEventLoopShutsTheProgramDownWithoutItsQuestion() {
        HeatingProgram heating;
        const TerminationSignals termination(
            *qApp, [&heating] { heating.program.window->EndWithoutQuestion(); }, [] {});
        QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
        QCoreApplication::exec();
        QCOMPARE(heating.LastOutputs(), 0);
        QVERIFY(heating.program.dialogs.questions.empty());
    }
};

} // namespace maischtakt

QTEST_MAIN(maischtakt::TerminationSignalsTest)
#include "TerminationSignalsTest.moc"
