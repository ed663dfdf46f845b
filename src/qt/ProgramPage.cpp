/*
 * Turns constant row tables into the program settings page: SettingsGroup makes one titled group
 * of each table, and the constructor sets the groups out in two columns, with the extra functions
 * at the top of the right one. The page keeps no members of its own and connects no signals here.
 */
#include "qt/ProgramPage.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "qt/ExtraFunctionGroup.h"
#include "qt/SettingsRows.h"

namespace maischtakt {

namespace {

constexpr int kNameWidth = 120;

// Rows are filled by position, so the first row passes two empty strings and nullopt only to reach
// the sixth place, the width. Shorter rows leave the remaining fields at their defaults.
constexpr SettingsRow kProgram[] = {
    {"Fenstername:", Setting::KettleName, "", "", std::nullopt, kNameWidth},
    {"Fensterfarbe:", Setting::WindowColour},
    {"Versionsprüfung beim Programmstart", Setting::CheckVersionAtStart},
    {"Brau-Log-Datei schreiben", Setting::WriteBrewLog, "",
     "Während des Brauprozesses wird ein Log-Datei geschrieben."},
    {"Sensor überwachen", Setting::SuperviseSensor},
    {"Heizung überwachen", Setting::SuperviseHeater},
    {"Heizalarm bei Überschwinger von:", Setting::OvershootLimit, "K"},
    {"Heizalarm bei Unterschwinger von:", Setting::UndershootLimit, "K"},
};

// The last two rows carry a control id in the fifth place, which is why the empty strings before
// it must stay.
constexpr SettingsRow kStoppedWidths[] = {
    {"Rührwerk:", Setting::StirrerColumnWidth},
    {"Rührwerk-Ein:", Setting::StirrerOnColumnWidth},
    {"Rührwerk-Aus:", Setting::StirrerOffColumnWidth},
    {"Brauerruf:", Setting::BrewerCallColumnWidth},
    {"Brauerruf-Text:", Setting::BrewerCallTextColumnWidth},
    {"Zusatzfunktion beim Start:", Setting::StartFunctionColumnWidth, "", "", ControlId::StartFunctionWidthLabel},
    {"Zusatzfunktion am Ende:", Setting::EndFunctionColumnWidth, "", "", ControlId::EndFunctionWidthLabel},
};

constexpr SettingsRow kRunningWidths[] = {
    {"Brauerruf-Text gestartet:", Setting::RunningBrewerCallTextColumnWidth},
    {"Raststartzeit:", Setting::StartTimeColumnWidth},
    {"Rastendzeit:", Setting::EndTimeColumnWidth},
};

} // namespace

ProgramPage::ProgramPage(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("ProgramSettingsTab"));
    // Given the page as parent, this layout becomes the page's own. The two column layouts start
    // without a parent and belong to it once addLayout takes them.
    auto* columns = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    left->addWidget(SettingsGroup("Programmparameter", kProgram, this));
    left->addWidget(SettingsGroup("Rast-Tabellen-Einstellung inaktiv", kStoppedWidths, this));
    left->addStretch(1);
    columns->addLayout(left);
    auto* right = new QVBoxLayout;
    right->addWidget(new ExtraFunctionGroup(this));
    right->addWidget(SettingsGroup("Rast-Tabellen-Einstellung aktiv", kRunningWidths, this));
    right->addStretch(1);
    columns->addLayout(right);
    // Takes up the spare width, so both columns stay together at the left.
    columns->addStretch(1);
}

} // namespace maischtakt
