#include "qt/ProgramPage.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "qt/ExtraFunctionGroup.h"
#include "qt/SettingsRows.h"

namespace maischtakt {

namespace {

constexpr int kNameWidth = 120;

constexpr SettingsRow kProgram[] = {
    {"Fenstername:", "KettleName", "", "", "", kNameWidth},
    {"Fensterfarbe:", "WindowColour"},
    {"Versionsprüfung beim Programmstart", "CheckVersionAtStart"},
    {"Brau-Log-Datei schreiben", "WriteBrewLog", "", "Während des Brauprozesses wird ein Log-Datei geschrieben."},
    {"Sensor überwachen", "SuperviseSensor"},
    {"Heizung überwachen", "SuperviseHeater"},
    {"Heizalarm bei Überschwinger von:", "OvershootLimit", "K"},
    {"Heizalarm bei Unterschwinger von:", "UndershootLimit", "K"},
};

constexpr SettingsRow kStoppedWidths[] = {
    {"Rührwerk:", "StirrerColumnWidth"},
    {"Rührwerk-Ein:", "StirrerOnColumnWidth"},
    {"Rührwerk-Aus:", "StirrerOffColumnWidth"},
    {"Brauerruf:", "BrewerCallColumnWidth"},
    {"Brauerruf-Text:", "BrewerCallTextColumnWidth"},
    {"Zusatzfunktion beim Start:", "StartFunctionColumnWidth", "", "", "StartFunctionWidthLabel"},
    {"Zusatzfunktion am Ende:", "EndFunctionColumnWidth", "", "", "EndFunctionWidthLabel"},
};

constexpr SettingsRow kRunningWidths[] = {
    {"Brauerruf-Text gestartet:", "RunningBrewerCallTextColumnWidth"},
    {"Raststartzeit:", "StartTimeColumnWidth"},
    {"Rastendzeit:", "EndTimeColumnWidth"},
};

} // namespace

ProgramPage::ProgramPage(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("ProgramSettingsTab"));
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
    columns->addStretch(1);
}

} // namespace maischtakt
