#include "qt/ControlParametersPage.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "qt/SettingsRows.h"

namespace maischtakt {

namespace {

constexpr const char* kPulseHint = "Pulsweite im Temperaturbereich";
constexpr const char* kPauseHint = "Pausenweite im Temperaturbereich";
constexpr const char* kStepHint = "Temperaturbereich für Pulsstufe";
constexpr const char* kHysteresisHint =
    "Das Heizungsrelais wird beim erreichen der Zieltemperatur\nausgeschaltet. Eingeschaltet wird erst "
    "wieder nach \nUnterschreitung der Ziel-Temperatur um den hier definierten \nHysterese-Wert.";

constexpr SettingsRow kHeatingModes[] = {
    {"Gepulste Heizung verwenden", "CheckBox34", "",
     "Das Heizungsrelais wird gem. den Eingaben unter Einstellungen, \nvor Erreichen der Zieltemperatur, "
     "gepulst."},
    {"Gradientbegrenzte Heizung verwenden", "CheckBox36", "",
     "Das Heizungsrelais wird gem. den Eingaben unter Einstellungen, \nbei Überschreitung des Gradienten vor "
     "Erreichen der Ziel-\ntemperatur, ausgeschaltet."},
};

// The pulse steps: upper temperature, on time, off time. The last step
// reaches to 100 °C, a fixed value.
struct PulseStep {
    const char* temperature;
    const char* on;
    const char* off;
};
constexpr PulseStep kPulseSteps[] = {{"Edit83", "ComboBox14", "ComboBox15"},
                                     {"Edit84", "ComboBox17", "ComboBox18"},
                                     {"Edit85", "ComboBox19", "ComboBox20"},
                                     {"Edit86", "ComboBox21", "ComboBox22"},
                                     {"", "ComboBox24", "ComboBox23"}};

constexpr SettingsRow kGradientAndHysteresis[] = {
    {"Zulässiger Gradient:", "ComboBox25", "K / min.",
     "Wird der Gradient überschritten, wird die Heizung\nbereits vor erreichen der Zieltemperatur audgeschaltet."},
    {"Puls- / Gradientbereich:", "ComboBox13", "K",
     "In dem hier definierten Bereich, vor erreichen der\nZieltemperatur wirkt die Gradientbegrenzung und/oder "
     "\ndas Takten"},
    {"Temperatur Hysterese verwenden", "CheckBox37"},
    {"Heizungshysterese:", "ComboBox26", "K", kHysteresisHint},
    {"Kühlungshysterese:", "ComboBox29", "K", kHysteresisHint},
};

constexpr SettingsRow kPid[] = {
    {"Kp - P Kontroller:", "Edit18"},
    {"Ki - I Kontroller:", "Edit20", "sek."},
    {"Kd - D Kontroller:", "Edit31", "sek."},
    {"Regelbereich:", "ComboBox10", "K"},
    {"Period - Periodendauer:", "Edit32", "sek."},
};

constexpr SettingsRow kStirrer[] = {
    {"Rührwerk gepulst an Heizung koppeln, sonst Rührwerk aus", "CheckBox42"},
    {"Rührwerk dauer AN an Heizung koppeln, sonst Rührwerk pulsen", "CheckBox45"},
    {"Einschaltverzögert:", "ComboBox45"},
    {"Ausschaltverzögert:", "ComboBox3"},
    {"Rührwerk durchgehend AN in Aufheizphasen in Rasten pulsen", "CheckBox43"},
};

constexpr SettingsRow kBoiling[] = {
    {"Zum Erreichen und Halten der Kochtemperatur dauerheizen", "CheckBox7"},
    {"Kochtemperatur:", "ComboBox38", "°C", "Temperatur bei der Wasser als kochend \nerkannt werden soll."},
    {"Temperaturkorrekturwert:", "Edit93"},
    {"Temperaturkorrekturfaktor:", "Edit94"},
    {"Hendi 2h Unterbrecher", "CheckBox6", "",
     "Die Heizung wird nach 100 Minuten \nDauerbetrieb für 5 Sekunden ausgeschaltet."},
};

constexpr SettingsRow kAlarm[] = {
    {"Alarmpulsdauer:", "TrackBar2"},
    {"Alarmpausedauer:", "TrackBar3"},
};

// The read-only temperature of the last pulse step.
QLineEdit* FixedTemperature(QWidget* parent) {
    auto* edit = new QLineEdit(QStringLiteral("100"), parent);
    edit->setObjectName(QStringLiteral("Edit87"));
    edit->setReadOnly(true);
    edit->setFixedWidth(60);
    return edit;
}

} // namespace

ControlParametersPage::ControlParametersPage(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("TabSheetSteuerungsparameter"));
    auto* columns = new QHBoxLayout(this);
    // The PID group lies over the manual one, in its place and size, and
    // covers it while the PID regulator is chosen.
    auto* heating = new QGridLayout;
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
    auto* reset = new QPushButton(QStringLiteral("Einstellungen zurücksetzen"), this);
    reset->setObjectName(QStringLiteral("Button9"));
    reset->setMinimumHeight(30);
    auto* resetRow = new QHBoxLayout;
    resetRow->addStretch(1);
    resetRow->addWidget(reset);
    right->addLayout(resetRow);
    columns->addLayout(right, 1);
}

QGroupBox* ControlParametersPage::BuildManualHeating() {
    auto* group = new QGroupBox(QStringLiteral("Heizparameter"), this);
    group->setObjectName(QStringLiteral("GroupBoxHeizparameter"));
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
    int step = 1;
    for (const PulseStep& pulse : kPulseSteps) {
        table->addWidget(new QLabel(QStringLiteral("Puls bis"), group), step, 0);
        QWidget* temperature =
            *pulse.temperature != '\0' ? SettingWidget(pulse.temperature, "", 0, group) : FixedTemperature(group);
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
    table->setColumnStretch(6, 1);
    grid->addLayout(table, row++, 0, 1, 4);
    row = AddSettingsRows(*grid, kGradientAndHysteresis, row, group);
    grid->setColumnStretch(3, 1);
    grid->setRowStretch(row, 1);
    return group;
}

QGroupBox* ControlParametersPage::BuildPidHeating() {
    QGroupBox* group = SettingsGroup("Heizparameter", kPid, this);
    group->setObjectName(QStringLiteral("GroupBox14"));
    // Opaque, so the manual group under it does not show through.
    group->setAutoFillBackground(true);
    return group;
}

} // namespace maischtakt
