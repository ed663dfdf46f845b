// What the window offers from the kettle profile: the timed start's mash-in
// way, the button that forgets the profile, and the estimated course on the
// log page's temperature chart.

#include <filesystem>
#include <memory>

#include <QChart>
#include <QChartView>
#include <QDateEdit>
#include <QDir>
#include <QLabel>
#include <QLineSeries>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <QTimeEdit>

#include "GermanDesktopTest.h"
#include "Rig.h"
#include "platform/Dialogs.h"
#include "qt/Conversions.h"
#include "support/KnownKettle.h"
#include "ui/ForgetKettleProfile.h"
#include "ui/MainForm.h"
#include "ui/MashInReadyStart.h"
#include "WindowTestGroups.h"

using namespace maischtakt;

namespace {

// The window over an installation whose earlier brews left a kettle profile.
Rig::Prepare KnownKettle() {
    // The lambda runs later, with the rig's installation folder. A failed write marks the test as
    // failed but does not stop it.
    return [](const std::filesystem::path& install) { QVERIFY(test::WriteKnownKettleProfile(install)); };
}

// The kettle reads celsius, from the simulation slider.
void SimulateWater(Rig& rig, int celsius) {
    // The button is clicked only while the slider is hidden, so a second call in the same test
    // just moves the slider.
    if (!rig.Shown("SimulationSlider")) {
        rig.Click("SimulationButton");
    }
    // The slider counts tenths of a degree: 12 degrees become 120.
    rig.Find<QScrollBar>("SimulationSlider")->setValue(celsius * 10);
    // Lets one second pass on the rig's clock, so that the new reading is taken up before the
    // caller goes on.
    rig.Run(1000);
}

// Finds a child of the dialog by type and object name. QVERIFY cannot be used in a function that
// returns a value, so a missing widget ends the whole run through qFatal, and callers may use the
// pointer unchecked.
template <typename Widget>
Widget* In(QWidget* dialog, const char* name) {
    auto* widget = dialog->findChild<Widget*>(QString::fromLatin1(name));
    if (widget == nullptr) {
        qFatal("no %s in the dialog", name);
    }
    return widget;
}

void ScreenshotOf(QWidget* widget, const char* file) {
    QDir().mkpath(QStringLiteral(MAISCHTAKT_SCREENSHOT_DIR));
    widget->grab().save(QStringLiteral(MAISCHTAKT_SCREENSHOT_DIR "/") + QString::fromLatin1(file));
}

} // namespace

class KettleProfileWindowTest : public GermanDesktopTest {
    Q_OBJECT

private slots:
    void withoutAProfileTheMashInWayIsDisabledWithItsReason();
    void theMashInWayArmsTheSwitchOnAndFollowsTheReading();
    void theDateAndTimeWayStaysAsItWas();
    void forgettingAsksAndNeinKeepsTheProfile();
    void theLogChartDrawsTheEstimateDashedWhileABrewRuns();
};

void KettleProfileWindowTest::withoutAProfileTheMashInWayIsDisabledWithItsReason() {
    Rig rig;
    SimulateWater(rig, 15);
    // Both start as true, the opposite of what is expected, so the test also fails if the dialog
    // never opens and the lambda never runs.
    bool checked = true;
    bool enabled = true;
    QString tip;
    // Has to be set up before the button is clicked, because the click does not return while the
    // modal dialog is open. What the dialog shows is copied into locals and compared after it has
    // closed.
    WhenModal([&](QWidget* dialog) {
        auto* way = In<QRadioButton>(dialog, "TimedStartReadyWay");
        enabled = way->isEnabled();
        checked = way->isChecked();
        tip = way->toolTip();
        QVERIFY(In<QRadioButton>(dialog, "TimedStartAtTimeWay")->isChecked());
        QVERIFY(In<QDateEdit>(dialog, "TimedStartDate")->isEnabled());
        ScreenshotOf(dialog, "timed-start-no-profile.png");
        // Closes the dialog, which lets the click on TimedStartButton below return.
        QTest::mouseClick(In<QPushButton>(dialog, "TimedStartCancelButton"), Qt::LeftButton);
    });
    rig.Click("TimedStartButton");
    QVERIFY(!enabled);
    QVERIFY(!checked);
    QCOMPARE(tip, QString::fromUtf8(MashInReadyStart::kNoProfile));
}

void KettleProfileWindowTest::theMashInWayArmsTheSwitchOnAndFollowsTheReading() {
    Rig rig(KnownKettle());
    SimulateWater(rig, 12);
    // The whole division below drops the seconds before 180 minutes are added: at 10:20:45 the
    // mash-in falls on 13:20:00.
    const DateTime now = rig.clock.Now();
    // The mash-in three hours from now, on the minute.
    const DateTime readyAt = DateTime::FromMilliseconds((now.Milliseconds() / 60'000 + 180) * 60'000);
    auto& estimate = rig.form->Session().Estimate();
    // The expected switch-on comes from the session's own estimate for 12 degrees, not from a
    // fixed number, so the test holds for whatever heating rate the known profile gives.
    const DateTime cold = estimate.SwitchOnTime(readyAt, 12).value();
    QString planned;
    QString plannedBefore;
    bool okBefore = true;
    QStringList cut;
    WhenModal([&](QWidget* dialog) {
        auto* way = In<QRadioButton>(dialog, "TimedStartReadyWay");
        QVERIFY(way->isEnabled());
        // Read before the way is changed: the preselected way by date and time shows no planned
        // start.
        plannedBefore = In<QLabel>(dialog, "TimedStartPlannedStart")->text();
        QTest::mouseClick(way, Qt::LeftButton);
        // The date belongs to the other way, so choosing the mash-in way must disable it.
        QVERIFY(!In<QDateEdit>(dialog, "TimedStartDate")->isEnabled());
        In<QTimeEdit>(dialog, "TimedStartReadyTime")->setTime(ToQDateTime(readyAt).time());
        // Read right after the time is set, so the label has to follow the input without a further
        // click.
        planned = In<QLabel>(dialog, "TimedStartPlannedStart")->text();
        okBefore = In<QPushButton>(dialog, "TimedStartOkButton")->isEnabled();
        ScreenshotOf(dialog, "timed-start-mash-in.png");
        cut = CutOff(dialog);
        QTest::mouseClick(In<QPushButton>(dialog, "TimedStartOkButton"), Qt::LeftButton);
    });
    rig.Click("TimedStartButton");
    QVERIFY(plannedBefore.isEmpty());
    QCOMPARE(planned, QStringLiteral("Start um ") + ToQString(HourMinuteText(cold)));
    QVERIFY(okBefore);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
    // The form keeps the calculated switch-on here, not the mash-in time that was entered.
    QCOMPARE(rig.form->Timed().DateField(), cold);

    rig.Run(1000);
    auto* countdown = rig.Find<QLabel>("TimedStartCountdown");
    QVERIFY(rig.Shown("TimedStartCountdown"));
    // Worked out from the clock at this moment, since the run above has already used up part of
    // the wait.
    QCOMPARE(countdown->text(), ToQString(CountdownText(cold.Milliseconds() - rig.clock.Now().Milliseconds())));
    QCOMPARE(countdown->toolTip(), QStringLiteral("Einmaischtemperatur um %1: Start um %2")
                                       .arg(ToQString(HourMinuteText(readyAt)), ToQString(HourMinuteText(cold))));
    rig.Screenshot("process-mash-in-armed.png");

    // The water warms while the start waits: it switches on later.
    SimulateWater(rig, 30);
    const DateTime warm = estimate.SwitchOnTime(readyAt, 30).value();
    // Warmer water needs less heating, so for the same mash-in time the switch-on moves later.
    QVERIFY(warm > cold);
    // The armed start follows the new reading by itself; the dialog is not opened again.
    QCOMPARE(countdown->text(), ToQString(CountdownText(warm.Milliseconds() - rig.clock.Now().Milliseconds())));
    // Stops two seconds short of the switch-on. The difference must be positive, because the cast
    // would turn a negative one into a huge run time.
    rig.Run(static_cast<std::uint64_t>(warm.Milliseconds() - rig.clock.Now().Milliseconds()) - 2000);
    // While the start is armed, neither a second timed start nor a pause is on offer.
    QVERIFY(!rig.Enabled("TimedStartButton"));
    QVERIFY(!rig.Enabled("PauseButton"));
    // It starts once the switch-on it counts down to has come, before the mash-in.
    while (!rig.Enabled("PauseButton") && rig.clock.Now() < readyAt) {
        // Goes on second by second until the brew runs. The bound at the mash-in time ends the
        // loop if it never starts, and the check after it then fails.
        rig.Run(1000);
    }
    QVERIFY(rig.Enabled("PauseButton"));
    QVERIFY(!rig.Shown("TimedStartCountdown"));
}

// The first way, on a kettle the program knows: the date and time chosen.
void KettleProfileWindowTest::theDateAndTimeWayStaysAsItWas() {
    Rig rig(KnownKettle());
    SimulateWater(rig, 12);
    WhenModal([](QWidget* dialog) {
        // A known profile must not change which way is preselected.
        QVERIFY(In<QRadioButton>(dialog, "TimedStartAtTimeWay")->isChecked());
        // Moves the offered time on by 600 s. After the one second run below 599 s are left, shown
        // as "9:59".
        In<QTimeEdit>(dialog, "TimedStartTime")->setTime(In<QTimeEdit>(dialog, "TimedStartTime")->time().addSecs(600));
        QTest::mouseClick(In<QPushButton>(dialog, "TimedStartOkButton"), Qt::LeftButton);
    });
    rig.Click("TimedStartButton");
    rig.Run(1000);
    QCOMPARE(rig.Find<QLabel>("TimedStartCountdown")->text(), QStringLiteral("9:59"));
    // The tooltip with both times belongs to the mash-in way and must not appear here.
    QVERIFY(rig.Find<QLabel>("TimedStartCountdown")->toolTip().isEmpty());
}

void KettleProfileWindowTest::forgettingAsksAndNeinKeepsTheProfile() {
    Rig rig(KnownKettle());
    rig.Find<QTabWidget>("PageTabs")->setCurrentIndex(2);
    rig.Find<QTabWidget>("SettingsTabs")->setCurrentIndex(2);
    rig.Settle();
    auto* button = rig.Find<QPushButton>("ForgetKettleButton");
    QCOMPARE(button->text(), QStringLiteral("Kesseldaten vergessen"));
    QVERIFY(button->isEnabled());
    rig.Screenshot("settings-control-forget-kettle.png");
    const std::filesystem::path profile = std::filesystem::path(rig.dir.path().toStdString()) / "Setup" / "Kessel.txt";
    // Makes sure the file is there to begin with, so that its absence at the end proves the
    // deletion.
    QVERIFY(std::filesystem::exists(profile));

    rig.dialogs.answers = {DialogAnswer::No};
    rig.Click("ForgetKettleButton");
    QCOMPARE(rig.dialogs.questions.size(), std::size_t{1});
    // No is the default button, so confirming by habit keeps the profile.
    QCOMPARE(rig.dialogs.questions[0].defaultButton, DialogAnswer::No);
    QCOMPARE(ToQString(rig.dialogs.questions[0].text), QString::fromUtf8(ForgetKettleProfile::kQuestion));
    QVERIFY(std::filesystem::exists(profile));
    QVERIFY(button->isEnabled());

    rig.dialogs.answers = {DialogAnswer::Yes};
    rig.Click("ForgetKettleButton");
    // Yes deletes the file and disables the button at once, with the reason as its tooltip and no
    // restart needed.
    QVERIFY(!std::filesystem::exists(profile));
    QVERIFY(!button->isEnabled());
    QCOMPARE(button->toolTip(), QString::fromUtf8(ForgetKettleProfile::kNothingToForget));
    rig.Screenshot("settings-control-no-kettle.png");
}

void KettleProfileWindowTest::theLogChartDrawsTheEstimateDashedWhileABrewRuns() {
    Rig rig(KnownKettle());
    SimulateWater(rig, 40);
    rig.Click("StartButton");
    // Two minutes of brewing, so that the measured line has points for the estimate to follow.
    rig.Run(120'000);
    auto* tabs = rig.Find<QTabWidget>("PageTabs");
    tabs->setCurrentIndex(1);
    rig.Settle();
    auto* view = rig.Find<QChartView>("TemperatureChart");
    QLineSeries* estimate = nullptr;
    // Looks for the estimate by object name, so its place among the series does not matter; the
    // measured line is taken as the first one.
    for (QAbstractSeries* series : view->chart()->series()) {
        if (series->objectName() == QStringLiteral("EstimateSeries")) {
            estimate = qobject_cast<QLineSeries*>(series);
        }
    }
    QVERIFY(estimate != nullptr);
    // A line needs at least two points before anything is drawn.
    QVERIFY(estimate->count() >= 2);
    QCOMPARE(estimate->pen().style(), Qt::DashLine);
    QVERIFY(rig.Shown("EstimateLegend"));
    QCOMPARE(rig.Find<QLabel>("EstimateLegend")->text().contains(QStringLiteral("Schätzung")), true);
    // It begins after the measured line.
    auto* measured = qobject_cast<QLineSeries*>(view->chart()->series().at(0));
    QVERIFY(measured->count() > 0);
    // The estimate may start at the last measured time but not before it, or the two lines would
    // overlap.
    QVERIFY(estimate->at(0).x() >= measured->at(measured->count() - 1).x());
    rig.Screenshot("log-estimate.png");

    // Answers the question that stopping the brew may ask.
    rig.dialogs.answers = {DialogAnswer::Yes};
    tabs->setCurrentIndex(0);
    rig.Click("StopButton");
    tabs->setCurrentIndex(1);
    rig.Settle();
    // The pointer found earlier is used again: after the stop the series must be emptied, not
    // deleted.
    QCOMPARE(estimate->count(), 0);
    QVERIFY(!rig.Shown("EstimateLegend"));
}

// Hands the test out as a plain QObject, which is all QTest needs to run it, so the class can stay
// private to this source.
std::unique_ptr<QObject> MakeKettleProfileWindowTest() { return std::make_unique<KettleProfileWindowTest>(); }

#include "KettleProfileWindowTest.moc"
