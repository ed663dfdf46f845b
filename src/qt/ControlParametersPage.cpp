/*
 * Builds the settings page from constant tables, in which a row ties a caption to a Setting, with
 * a unit and a tooltip where given. The constructor hands tables to SettingsGroup for the plain
 * groups; the manual heating group is laid out by hand, because a pulse step needs several fields
 * on one line. The code here connects no signals and reads no values itself. The buttons and the
 * PID group get their ControlId names as object names, by which other code can find them.
 */
#include "qt/ControlParametersPage.h"

#include <optional>

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "qt/Conversions.h"
#include "qt/SettingsRows.h"

namespace maischtakt {

namespace {

constexpr const char* kPulseHint = "Pulsweite im Temperaturbereich";
constexpr const char* kPauseHint = "Pausenweite im Temperaturbereich";
constexpr const char* kStepHint = "Temperaturbereich für Pulsstufe";
// Shared by the heating and the cooling hysteresis row. The line feeds are part of the text
// because Qt does not wrap a plain-text tooltip by itself.
constexpr const char* kHysteresisHint =
    "Das Heizungsrelais wird beim erreichen der Zieltemperatur\nausgeschaltet. Eingeschaltet wird erst "
    "wieder nach \nUnterschreitung der Ziel-Temperatur um den hier definierten \nHysterese-Wert.";

constexpr SettingsRow kHeatingModes[] = {
    {"Gepulste Heizung verwenden", Setting::PulsedHeating, "",
     "Das Heizungsrelais wird gem. den Eingaben unter Einstellungen, \nvor Erreichen der Zieltemperatur, "
     "gepulst."},
    {"Gradientbegrenzte Heizung verwenden", Setting::GradientLimitedHeating, "",
     "Das Heizungsrelais wird gem. den Eingaben unter Einstellungen, \nbei Überschreitung des Gradienten vor "
     "Erreichen der Ziel-\ntemperatur, ausgeschaltet."},
};

// The pulse steps: upper temperature, on time, off time. The last step
// reaches to 100 °C, a fixed value.
struct PulseStep {
    // Empty for the step whose upper limit is fixed; BuildManualHeating then shows
    // FixedTemperature instead of a setting's field.
    std::optional<Setting> temperature;
    Setting on;
    Setting off;
};
// The order here is the order of the lines in the pulse table: entry 0 lands in its row 1, below
// the headings, and entry 4, without a temperature setting, in row 5.
constexpr PulseStep kPulseSteps[] = {{Setting::PulseTemperatureStage1, Setting::PulseOnStage1, Setting::PulseOffStage1},
                                     {Setting::PulseTemperatureStage2, Setting::PulseOnStage2, Setting::PulseOffStage2},
                                     {Setting::PulseTemperatureStage3, Setting::PulseOnStage3, Setting::PulseOffStage3},
                                     {Setting::PulseTemperatureStage4, Setting::PulseOnStage4, Setting::PulseOffStage4},
                                     {std::nullopt, Setting::PulseOnStage5, Setting::PulseOffStage5}};

constexpr SettingsRow kGradientAndHysteresis[] = {
    {"Zulässiger Gradient:", Setting::MaxGradient, "K / min.",
     "Wird der Gradient überschritten, wird die Heizung\nbereits vor erreichen der Zieltemperatur audgeschaltet."},
    {"Puls- / Gradientbereich:", Setting::PulseZone, "K",
     "In dem hier definierten Bereich, vor erreichen der\nZieltemperatur wirkt die Gradientbegrenzung und/oder "
     "\ndas Takten"},
    {"Temperatur Hysterese verwenden", Setting::UseHysteresis},
    {"Heizungshysterese:", Setting::HeaterHysteresis, "K", kHysteresisHint},
    {"Kühlungshysterese:", Setting::CoolingHysteresis, "K", kHysteresisHint},
};

constexpr SettingsRow kPid[] = {
    {"Kp - P Kontroller:", Setting::PidKp},
    {"Ki - I Kontroller:", Setting::PidKi, "sek."},
    {"Kd - D Kontroller:", Setting::PidKd, "sek."},
    {"Regelbereich:", Setting::PidDeadBand, "K"},
    {"Period - Periodendauer:", Setting::PidPeriod, "sek."},
};

constexpr SettingsRow kStirrer[] = {
    {"Rührwerk gepulst an Heizung koppeln, sonst Rührwerk aus", Setting::StirrerPulsedWithHeater},
    {"Rührwerk dauer AN an Heizung koppeln, sonst Rührwerk pulsen", Setting::StirrerOnWithHeater},
    {"Einschaltverzögert:", Setting::StirrerOnDelay},
    {"Ausschaltverzögert:", Setting::StirrerOffDelay},
    {"Rührwerk durchgehend AN in Aufheizphasen in Rasten pulsen", Setting::StirrerOnWhileHeatingUp},
};

constexpr SettingsRow kBoiling[] = {
    {"Zum Erreichen und Halten der Kochtemperatur dauerheizen", Setting::BoilContinuously},
    {"Kochtemperatur:", Setting::BoilTemperature, "°C", "Temperatur bei der Wasser als kochend \nerkannt werden soll."},
    {"Temperaturkorrekturwert:", Setting::TemperatureOffset},
    {"Temperaturkorrekturfaktor:", Setting::TemperatureFactor},
    {"Hendi 2h Unterbrecher", Setting::HendiBreak, "",
     "Die Heizung wird nach 100 Minuten \nDauerbetrieb für 5 Sekunden ausgeschaltet."},
};

constexpr SettingsRow kAlarm[] = {
    {"Alarmpulsdauer:", Setting::AlarmPulseDuration},
    {"Alarmpausedauer:", Setting::AlarmPauseDuration},
};

// The read-only temperature of the last pulse step.
QLineEdit* FixedTemperature(QWidget* parent) {
    // No Setting stands behind this field, so the text is for display only. The width of 60 set
    // below is replaced by the pulse table's narrower 42.
    auto* edit = new QLineEdit(QStringLiteral("100"), parent);
    edit->setObjectName(QStringLiteral("LastPulseTemperatureField"));
    edit->setReadOnly(true);
    edit->setFixedWidth(60);
    return edit;
}

} // namespace

ControlParametersPage::ControlParametersPage(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("ControlSettingsTab"));
    auto* columns = new QHBoxLayout(this);
    // The PID group lies over the manual one, in its place and size, and
    // covers it while the PID regulator is chosen.
    auto* heating = new QGridLayout;
    // Both groups go into cell 0, 0, and Qt stacks a child widget above the siblings made before
    // it. The PID group therefore has to be built second; swapped, the manual group would lie on
    // top.
    heating->addWidget(BuildManualHeating(), 0, 0);
    heating->addWidget(BuildPidHeating(), 0, 0);
    auto* left = new QVBoxLayout;
    left->addLayout(heating);
    left->addWidget(SettingsGroup("Alarmparameter", kAlarm, this));
    left->addStretch(1);
    columns->addLayout(left);
    auto* right = new QVBoxLayout;
    right->addWidget(SettingsGroup("Rührwerkparameter", kStirrer, this));
    right->addWidget(SettingsGroup("Kochparameter", kBoiling, this));
    right->addStretch(1);
    auto* forget = new QPushButton(QStringLiteral("Kesseldaten vergessen"), this);
    forget->setObjectName(ObjectName(ControlId::ForgetKettleButton));
    forget->setMinimumHeight(30);
    auto* reset = new QPushButton(QStringLiteral("Einstellungen zurücksetzen"), this);
    reset->setObjectName(ObjectName(ControlId::ResetSettingsButton));
    reset->setMinimumHeight(30);
    auto* resetRow = new QHBoxLayout;
    resetRow->addStretch(1);
    resetRow->addWidget(forget);
    resetRow->addWidget(reset);
    right->addLayout(resetRow);
    // The right column alone has a stretch factor, so it takes the extra width when the page
    // grows.
    columns->addLayout(right, 1);
}

// Fills one grid from top to bottom: the heating modes, the pulse table as a nested grid, then the
// gradient and hysteresis rows. The variable row carries the next free grid row from one part to
// the next.
QGroupBox* ControlParametersPage::BuildManualHeating() {
    auto* group = new QGroupBox(QStringLiteral("Heizparameter"), this);
    group->setObjectName(QStringLiteral("ManualHeatingGroup"));
    auto* grid = new QGridLayout(group);
    grid->setVerticalSpacing(4);
    int row = AddSettingsRows(*grid, kHeatingModes, 0, group);
    // The pulse table: "Puls bis" temperature "°C:" on time, off time "sek.".
    auto* table = new QGridLayout;
    // Narrow fields with some room between them: six columns share the
    // group's width.
    table->setHorizontalSpacing(4);
    constexpr int kTemperatureWidth = 42;
    constexpr int kTimeWidth = 60;
    table->addWidget(new QLabel(QStringLiteral("Ein"), group), 0, 3);
    table->addWidget(new QLabel(QStringLiteral("Aus"), group), 0, 4);
    // Row 0 holds the two headings, which stand in columns 3 and 4 over the on and off times.
    int step = 1;
    for (const PulseStep& pulse : kPulseSteps) {
        table->addWidget(new QLabel(QStringLiteral("Puls bis"), group), step, 0);
        // The caption stays empty because the labels are cells of their own. The width is set
        // below for both kinds of field, the setting's and the fixed one.
        QWidget* temperature =
            pulse.temperature ? SettingWidget(*pulse.temperature, "", 0, group) : FixedTemperature(group);
        temperature->setToolTip(QString::fromUtf8(kStepHint));
        temperature->setFixedWidth(kTemperatureWidth);
        table->addWidget(temperature, step, 1);
        table->addWidget(new QLabel(QStringLiteral("°C:"), group), step, 2);
        QWidget* on = SettingWidget(pulse.on, "", 0, group);
        on->setToolTip(QString::fromUtf8(kPulseHint));
        on->setFixedWidth(kTimeWidth);
        table->addWidget(on, step, 3);
        QWidget* off = SettingWidget(pulse.off, "", 0, group);
        off->setToolTip(QString::fromUtf8(kPauseHint));
        off->setFixedWidth(kTimeWidth);
        table->addWidget(off, step, 4);
        table->addWidget(new QLabel(QStringLiteral("sek."), group), step, 5);
        ++step;
    }
    // Column 6 holds nothing and soaks up the spare width, which keeps columns 0 to 5 close
    // together.
    table->setColumnStretch(6, 1);
    // Spans four columns of the outer grid, so the table's own columns need not line up with the
    // settings rows around it.
    grid->addLayout(table, row++, 0, 1, 4);
    row = AddSettingsRows(*grid, kGradientAndHysteresis, row, group);
    grid->setColumnStretch(3, 1);
    // After the last settings row, row names an empty one; it takes the spare height when the cell
    // shared with the PID group is taller than this group needs.
    grid->setRowStretch(row, 1);
    return group;
}

QGroupBox* ControlParametersPage::BuildPidHeating() {
    QGroupBox* group = SettingsGroup("Heizparameter", kPid, this);
    // Both heating groups have the title "Heizparameter", so the object name is what tells them
    // apart.
    group->setObjectName(ObjectName(ControlId::PidGroup));
    // Opaque, so the manual group under it does not show through.
    group->setAutoFillBackground(true);
    return group;
}

} // namespace maischtakt
