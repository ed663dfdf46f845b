#include "qt/ProgramPage.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "qt/ExtraFunctionGroup.h"
#include "qt/SettingsRows.h"

namespace maischtakt {

namespace {

constexpr int kNameWidth = 120;

constexpr SettingsRow kProgram[] = {
    {"Fenstername:", "Edit7", "", "", "", kNameWidth},
    {"Fensterfarbe:", "ComboBox54"},
    {"Versionsprüfung beim Programmstart", "CheckBox5"},
    {"Brau-Log-Datei schreiben", "CheckBox32", "", "Während des Brauprozesses wird ein Log-Datei geschrieben."},
    {"Sensor überwachen", "CheckBox33"},
    {"Heizung überwachen", "CheckBox41"},
    {"Heizalarm bei Überschwinger von:", "ComboBox55", "K"},
    {"Heizalarm bei Unterschwinger von:", "ComboBox56", "K"},
};

constexpr SettingsRow kStoppedWidths[] = {
    {"Rührwerk:", "Edit8"},
    {"Rührwerk-Ein:", "Edit10"},
    {"Rührwerk-Aus:", "Edit9"},
    {"Brauerruf:", "Edit11"},
    {"Brauerruf-Text:", "Edit12"},
    {"Zusatzfunktion beim Start:", "Edit13", "", "", "Label14"},
    {"Zusatzfunktion am Ende:", "Edit14", "", "", "Label15"},
};

constexpr SettingsRow kRunningWidths[] = {
    {"Brauerruf-Text gestartet:", "Edit19"},
    {"Raststartzeit:", "Edit17"},
    {"Rastendzeit:", "Edit16"},
};

} // namespace

ProgramPage::ProgramPage(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("TabSheetProgrammparameter"));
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
