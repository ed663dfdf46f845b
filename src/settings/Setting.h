#pragma once

#include <cstddef>
#include <cstdint>

namespace maischtakt {

// Every setting in the line order of the settings file, named after the
// control that shows it (line 1 has no control). This list is the one table
// of settings: the enum below and the definitions in SettingDefs are both
// made from it, so code names a setting by its enumerator and a misspelt name
// does not compile. The second part of each entry is read in SettingDefs.cpp:
// line, key as written in the file, entries or range, initial value.
#define MAISCHTAKT_SETTINGS(X)                                                                                    \
    X(InstallationFolder, Constant(1, "Installationsverzeichnis;", "Standard"))                                   \
    /* Heating, stirrer, measurement, controller device */                                                        \
    X(ComboBox13, NumberList(2, "Taktungstemperatur;", kTenths0To999, "2.0"))                                     \
    X(ComboBox14, NumberList(3, "Einschaltpuls Stufe 1;", kWhole0To100, "5"))                                     \
    X(ComboBox15, NumberList(4, "Ausschaltpuls Stufe 1;", kWhole0To100, "5"))                                     \
    X(ComboBox17, NumberList(5, "Einschaltpuls Stufe 2;", kWhole0To100, "5"))                                     \
    X(ComboBox18, NumberList(6, "Ausschaltpuls Stufe 2;", kWhole0To100, "5"))                                     \
    X(ComboBox19, NumberList(7, "Einschaltpuls Stufe 3;", kWhole0To100, "5"))                                     \
    X(ComboBox20, NumberList(8, "Ausschaltpuls Stufe 3;", kWhole0To100, "5"))                                     \
    X(ComboBox21, NumberList(9, "Einschaltpuls Stufe 4;", kWhole0To100, "5"))                                     \
    X(ComboBox22, NumberList(10, "Ausschaltpuls Stufe 4;", kWhole0To100, "5"))                                    \
    X(ComboBox24, NumberList(11, "Einschaltpuls bis 100°C;", kWhole0To100, "5"))                                  \
    X(ComboBox23, NumberList(12, "Ausschaltpuls bis 100°C;", kWhole0To100, "5"))                                  \
    X(ComboBox25, NumberList(13, "Überschwingungsdämpfung;", kTenths1To30, "1.0"))                                \
    X(ComboBox26, NumberList(14, "Schalthysterese Heizung;", kTenths0To30, "2.0"))                                \
    X(CheckBox45, Flag(15, "Rührwerk mit Heizung koppeln sonst puls;", false))                                    \
    X(ComboBox29, NumberList(16, "Schalthysterese Kühlung;", kTenths0To30, "2.0"))                                \
    X(Edit83, Text(17, "Pulstemperatur Stufe 1;", "60"))                                                          \
    X(Edit84, Text(18, "Pulstemperatur Stufe 2;", "70"))                                                          \
    X(Edit85, Text(19, "Pulstemperatur Stufe 3;", "80"))                                                          \
    X(Edit86, Text(20, "Pulstemperatur Stufe 4;", "90"))                                                          \
    X(CheckBox43, Flag(21, "Rührwerk in Heizungphasen AN;", false))                                               \
    X(CheckBox32, Flag(22, "Log-Datei schreiben;", true))                                                         \
    X(CheckBox42, Flag(23, "Rührwerk mit Heizung koppeln sonst aus;", false))                                     \
    X(ComboBox1, NamedList(24, "Temperaturmessungs-Device;", kTemperatureSources, "Kesselknoten / Sondenknoten")) \
    X(ComboBox45, NamedList(25, "Rührwerk-Zeitabstand1;", kStirrerDelays, "0 Sekunden"))                          \
    X(ComboBox3, NamedList(26, "Rührwerk-Zeitabstand2;", kStirrerDelays, "0 Sekunden"))                           \
    X(ComboBox38, NumberList(27, "Kochtemperatur;", kFalling110To90, "99"))                                       \
    X(Edit93, Text(28, "Temperaturkorrekturwert;", "0.0"))                                                        \
    X(Edit94, Text(29, "Temperaturkorrekturfaktor;", "1.0"))                                                      \
    X(Edit96, Text(30, "Arduino-IP-Port-Nummer;", "192.168.178.255"))                                             \
    X(ComboBox36, PortList(31, "Arduino-UDP-Port-OUT;", "5000"))                                                  \
    X(ComboBox37, PortList(32, "Arduino-UDP-Port-IN;", "5001"))                                                   \
    /* Edimax smart plugs */                                                                                      \
    X(CheckBox46, Flag(33, "IP-Heizung;", false))                                                                 \
    X(CheckBox47, Flag(34, "IP-Ruehrwerk;", false))                                                               \
    X(CheckBox48, Flag(35, "IP-Pumpe;", false))                                                                   \
    X(CheckBox49, Flag(36, "IP-Alarm;", false))                                                                   \
    X(Edit97, Text(37, "IP-Heizung;", "192.168.178.56"))                                                          \
    X(Edit98, Text(38, "IP-Ruehrwerk;", "192.168.178.56"))                                                        \
    X(Edit99, Text(39, "IP-Pumpe;", "192.168.178.56"))                                                            \
    X(Edit100, Text(40, "IP-Alarm;", "192.168.178.56"))                                                           \
    X(Edit101, Text(41, "User-Name-Heizung;", "admin"))                                                           \
    X(Edit102, Text(42, "User-Name-Ruehrwerk;", "admin"))                                                         \
    X(Edit103, Text(43, "User-Name-Pumpe;", "admin"))                                                             \
    X(Edit104, Text(44, "User-Name-Alarm;", "admin"))                                                             \
    X(Edit105, Password(45, "Password-Heizung;", "9073"))                                                         \
    X(Edit106, Password(46, "Password-Ruehrwerk;", "9073"))                                                       \
    X(Edit107, Password(47, "Password-Pumpe;", "9073"))                                                           \
    X(Edit108, Password(48, "Password-Alarm;", "9073"))                                                           \
    /* Program, heating modes, supervision, alarm */                                                              \
    X(ComboBox54, NamedList(49, "Fensterfarbe;", kWindowColours, "grau"))                                         \
    X(CheckBox5, Flag(50, "Versionsprüfung;", false))                                                             \
    X(CheckBox7, Flag(51, "Dauerheizen zum Kochen;", false))                                                      \
    X(CheckBox33, Flag(52, "Sensorueberwachung;", true))                                                          \
    X(CheckBox34, Flag(53, "Gepulste Heizung;", true))                                                            \
    X(CheckBox36, Flag(54, "Gradientbegrenzte Heizung;", true))                                                   \
    X(CheckBox37, Flag(55, "Hysterese verwenden;", true))                                                         \
    X(CheckBox41, Flag(56, "Heizung ueberwachen;", true))                                                         \
    X(ComboBox55, NumberList(57, "Überschwingungstemperatur;", kTenths0To40, "3.0"))                              \
    X(ComboBox56, NumberList(58, "Unterschwingungstemperatur;", kTenths0To40, "3.0"))                             \
    X(CheckBox6, Flag(59, "HendiBreak;", true))                                                                   \
    X(Edit7, EscapedText(60, "Kessel-Name;", "Kessel 1"))                                                         \
    X(TrackBar2, Slider(61, "AlarmPulsDauer;", {10, 110, 0}, "10"))                                               \
    X(TrackBar3, Slider(62, "AlarmPauseDauer;", {0, 100, 0}, "5"))                                                \
    /* Rest-table column widths (in pixels + 1) and extra functions */                                            \
    X(Edit8, EscapedText(63, "Rührwerk-Tabellenbreite;", "58"))                                                   \
    X(Edit9, EscapedText(64, "Rührwerk-An-Tabellenbreite;", "50"))                                                \
    X(Edit10, EscapedText(65, "Rührwerk-Aus-Tabellenbreite;", "50"))                                              \
    X(Edit11, EscapedText(66, "Brauerruf-Tabellenbreite;", "58"))                                                 \
    X(Edit12, EscapedText(67, "Brauerruf-Text-Tabellenbreite;", "300"))                                           \
    X(Edit13, EscapedText(68, "ZusatzfunktionStart-Tabellenbreite;", "50"))                                       \
    X(Edit14, EscapedText(69, "ZusatzfunktionEnde-Tabellenbreite;", "50"))                                        \
    X(CheckBox3, Flag(70, "Zusatzfunktionen nutzen;", false))                                                     \
    X(Edit21, EscapedText(71, "Zusatzfunktion1;", "Zusatzfunktion 1"))                                            \
    X(Edit22, EscapedText(72, "Zusatzfunktion2;", "Zusatzfunktion 2"))                                            \
    X(Edit23, EscapedText(73, "Zusatzfunktion3;", "Zusatzfunktion 3"))                                            \
    X(Edit24, EscapedText(74, "Zusatzfunktion4;", "Zusatzfunktion 4"))                                            \
    X(Edit25, EscapedText(75, "Zusatzfunktion5;", "Zusatzfunktion 5"))                                            \
    X(Edit26, EscapedText(76, "Zusatzfunktion6;", "Zusatzfunktion 6"))                                            \
    X(Edit27, EscapedText(77, "Zusatzfunktion7;", "Zusatzfunktion 7"))                                            \
    X(Edit28, EscapedText(78, "Zusatzfunktion8;", "Zusatzfunktion 8"))                                            \
    X(Edit29, EscapedText(79, "Zusatzfunktion9;", "Zusatzfunktion 9"))                                            \
    X(Edit30, EscapedText(80, "Zusatzfunktion10;", "Zusatzfunktion 10"))                                          \
    X(Edit16, EscapedText(81, "Raststartzeit;", "50"))                                                            \
    X(Edit17, EscapedText(82, "Rastendzeit;", "50"))                                                              \
    X(Edit19, EscapedText(83, "Brauruf-Text-gestartet;", "240"))                                                  \
    /* Tasmota devices and controller */                                                                          \
    X(CheckBox8, Flag(84, "Tasmota-Heizung;", false))                                                             \
    X(CheckBox9, Flag(85, "Tasmota-Ruehrwerk;", false))                                                           \
    X(CheckBox10, Flag(86, "Tasmota-Pumpe;", false))                                                              \
    X(CheckBox11, Flag(87, "Tasmota-Alarm;", false))                                                              \
    X(Edit110, Text(88, "Tasmota-Heizung;", "192.168.178.56"))                                                    \
    X(Edit111, Text(89, "Tasmota-Ruehrwerk;", "192.168.178.56"))                                                  \
    X(Edit112, Text(90, "Tasmota-Pumpe;", "192.168.178.56"))                                                      \
    X(Edit113, Text(91, "Tasmota-Alarm;", "192.168.178.56"))                                                      \
    X(ComboBox6, NamedList(92, "Tasmota-Heizung;", kRelays, "Relais 1"))                                          \
    X(ComboBox7, NamedList(93, "Tasmota-Ruehrwerk;", kRelays, "Relais 1"))                                        \
    X(ComboBox8, NamedList(94, "Tasmota-Pumpe;", kRelays, "Relais 1"))                                            \
    X(ComboBox9, NamedList(95, "Tasmota-Alarm;", kRelays, "Relais 1"))                                            \
    X(ComboBox2, NamedList(96, "Regler;", kControllers, "Manuell Parametrierung"))                                \
    X(ComboBox10, NumberList(97, "PID-Dead Band;", kTenths0To999, "2.0"))                                         \
    X(Edit18, Text(98, "PID-Kp;", "1.0000"))                                                                      \
    X(Edit20, Text(99, "PID-Ki;", "1.0000"))                                                                      \
    X(Edit31, Text(100, "PID-Kd;", "1.0000"))                                                                     \
    X(Edit32, Text(101, "Period duration;", "20"))

enum class Setting : std::uint8_t {
#define MAISCHTAKT_SETTING_ENUM(id, row) id,
    MAISCHTAKT_SETTINGS(MAISCHTAKT_SETTING_ENUM)
#undef MAISCHTAKT_SETTING_ENUM
};

inline constexpr std::size_t kSettingCount = 0
#define MAISCHTAKT_SETTING_COUNT(id, row) +1
    MAISCHTAKT_SETTINGS(MAISCHTAKT_SETTING_COUNT)
#undef MAISCHTAKT_SETTING_COUNT
    ;

// Position of a setting in the table, 0 for line 1.
constexpr std::size_t IndexOf(Setting setting) { return static_cast<std::size_t>(setting); }

} // namespace maischtakt
