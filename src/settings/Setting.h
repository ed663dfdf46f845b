/*
 * Holds the list of settings once and expands it with different macros, so that the enumerators
 * and their number cannot drift apart. An expansion passes in a macro X that takes two arguments,
 * the name and the row, and uses what it needs of them. The two expansions here use the name at
 * most and drop the row, so kTenths0To999, NumberList and the like need no declaration in this
 * header. IndexOf turns an enumerator back into its place in the list, which ties the order of the
 * entries to the line numbers written in the rows.
 */
#pragma once

#include <cstddef>
#include <cstdint>

namespace maischtakt {

// Every setting in the line order of the settings file, named after what
// its line holds; the control that shows it (line 1 has none) carries the
// same name. Four width keys name another column than the one they hold
// (lines 64, 65, 81, 82): their names follow the column. This list is the one table
// of settings: the enum below and the definitions in SettingDefs are both
// made from it, so code names a setting by its enumerator and a misspelt name
// does not compile. The second part of each entry is read in SettingDefs.cpp:
// line, key as written in the file, entries or range, initial value.
#define MAISCHTAKT_SETTINGS(X)                                                                         \
    X(InstallationFolder, Constant(1, "Installationsverzeichnis;", "Standard"))                        \
    /* Heating, stirrer, measurement, controller device */                                             \
    X(PulseZone, NumberList(2, "Taktungstemperatur;", kTenths0To999, "2.0"))                           \
    X(PulseOnStage1, NumberList(3, "Einschaltpuls Stufe 1;", kWhole0To100, "5"))                       \
    X(PulseOffStage1, NumberList(4, "Ausschaltpuls Stufe 1;", kWhole0To100, "5"))                      \
    X(PulseOnStage2, NumberList(5, "Einschaltpuls Stufe 2;", kWhole0To100, "5"))                       \
    X(PulseOffStage2, NumberList(6, "Ausschaltpuls Stufe 2;", kWhole0To100, "5"))                      \
    X(PulseOnStage3, NumberList(7, "Einschaltpuls Stufe 3;", kWhole0To100, "5"))                       \
    X(PulseOffStage3, NumberList(8, "Ausschaltpuls Stufe 3;", kWhole0To100, "5"))                      \
    X(PulseOnStage4, NumberList(9, "Einschaltpuls Stufe 4;", kWhole0To100, "5"))                       \
    X(PulseOffStage4, NumberList(10, "Ausschaltpuls Stufe 4;", kWhole0To100, "5"))                     \
    X(PulseOnStage5, NumberList(11, "Einschaltpuls bis 100°C;", kWhole0To100, "5"))                    \
    X(PulseOffStage5, NumberList(12, "Ausschaltpuls bis 100°C;", kWhole0To100, "5"))                   \
    X(MaxGradient, NumberList(13, "Überschwingungsdämpfung;", kTenths1To30, "1.0"))                    \
    X(HeaterHysteresis, NumberList(14, "Schalthysterese Heizung;", kTenths0To30, "2.0"))               \
    X(StirrerOnWithHeater, Flag(15, "Rührwerk mit Heizung koppeln sonst puls;", false))                \
    X(CoolingHysteresis, NumberList(16, "Schalthysterese Kühlung;", kTenths0To30, "2.0"))              \
    X(PulseTemperatureStage1, Text(17, "Pulstemperatur Stufe 1;", "60"))                               \
    X(PulseTemperatureStage2, Text(18, "Pulstemperatur Stufe 2;", "70"))                               \
    X(PulseTemperatureStage3, Text(19, "Pulstemperatur Stufe 3;", "80"))                               \
    X(PulseTemperatureStage4, Text(20, "Pulstemperatur Stufe 4;", "90"))                               \
    X(StirrerOnWhileHeatingUp, Flag(21, "Rührwerk in Heizungphasen AN;", false))                       \
    X(WriteBrewLog, Flag(22, "Log-Datei schreiben;", true))                                            \
    X(StirrerPulsedWithHeater, Flag(23, "Rührwerk mit Heizung koppeln sonst aus;", false))             \
    X(TemperatureSource,                                                                               \
      NamedList(24, "Temperaturmessungs-Device;", kTemperatureSources, "Kesselknoten / Sondenknoten")) \
    X(StirrerOnDelay, NamedList(25, "Rührwerk-Zeitabstand1;", kStirrerDelays, "0 Sekunden"))           \
    X(StirrerOffDelay, NamedList(26, "Rührwerk-Zeitabstand2;", kStirrerDelays, "0 Sekunden"))          \
    X(BoilTemperature, NumberList(27, "Kochtemperatur;", kFalling110To90, "99"))                       \
    X(TemperatureOffset, Text(28, "Temperaturkorrekturwert;", "0.0"))                                  \
    X(TemperatureFactor, Text(29, "Temperaturkorrekturfaktor;", "1.0"))                                \
    X(DeviceAddress, Text(30, "Arduino-IP-Port-Nummer;", "192.168.178.255"))                           \
    X(DeviceSendPort, PortList(31, "Arduino-UDP-Port-OUT;", "5000"))                                   \
    X(DeviceReceivePort, PortList(32, "Arduino-UDP-Port-IN;", "5001"))                                 \
    /* Edimax smart plugs */                                                                           \
    X(UseEdimaxHeater, Flag(33, "IP-Heizung;", false))                                                 \
    X(UseEdimaxStirrer, Flag(34, "IP-Ruehrwerk;", false))                                              \
    X(UseEdimaxPump, Flag(35, "IP-Pumpe;", false))                                                     \
    X(UseEdimaxAlarm, Flag(36, "IP-Alarm;", false))                                                    \
    X(EdimaxHeaterAddress, Text(37, "IP-Heizung;", "192.168.178.56"))                                  \
    X(EdimaxStirrerAddress, Text(38, "IP-Ruehrwerk;", "192.168.178.56"))                               \
    X(EdimaxPumpAddress, Text(39, "IP-Pumpe;", "192.168.178.56"))                                      \
    X(EdimaxAlarmAddress, Text(40, "IP-Alarm;", "192.168.178.56"))                                     \
    X(EdimaxHeaterUser, Text(41, "User-Name-Heizung;", "admin"))                                       \
    X(EdimaxStirrerUser, Text(42, "User-Name-Ruehrwerk;", "admin"))                                    \
    X(EdimaxPumpUser, Text(43, "User-Name-Pumpe;", "admin"))                                           \
    X(EdimaxAlarmUser, Text(44, "User-Name-Alarm;", "admin"))                                          \
    X(EdimaxHeaterPassword, Password(45, "Password-Heizung;", "9073"))                                 \
    X(EdimaxStirrerPassword, Password(46, "Password-Ruehrwerk;", "9073"))                              \
    X(EdimaxPumpPassword, Password(47, "Password-Pumpe;", "9073"))                                     \
    X(EdimaxAlarmPassword, Password(48, "Password-Alarm;", "9073"))                                    \
    /* Program, heating modes, supervision, alarm */                                                   \
    X(WindowColour, NamedList(49, "Fensterfarbe;", kWindowColours, "grau"))                            \
    X(CheckVersionAtStart, Flag(50, "Versionsprüfung;", false))                                        \
    X(BoilContinuously, Flag(51, "Dauerheizen zum Kochen;", false))                                    \
    X(SuperviseSensor, Flag(52, "Sensorueberwachung;", true))                                          \
    X(PulsedHeating, Flag(53, "Gepulste Heizung;", true))                                              \
    X(GradientLimitedHeating, Flag(54, "Gradientbegrenzte Heizung;", true))                            \
    X(UseHysteresis, Flag(55, "Hysterese verwenden;", true))                                           \
    X(SuperviseHeater, Flag(56, "Heizung ueberwachen;", true))                                         \
    X(OvershootLimit, NumberList(57, "Überschwingungstemperatur;", kTenths0To40, "3.0"))               \
    X(UndershootLimit, NumberList(58, "Unterschwingungstemperatur;", kTenths0To40, "3.0"))             \
    X(HendiBreak, Flag(59, "HendiBreak;", true))                                                       \
    X(KettleName, EscapedText(60, "Kessel-Name;", "Kessel 1"))                                         \
    X(AlarmPulseDuration, Slider(61, "AlarmPulsDauer;", {10, 110, 0}, "10"))                           \
    X(AlarmPauseDuration, Slider(62, "AlarmPauseDauer;", {0, 100, 0}, "5"))                            \
    /* Rest-table column widths (in pixels + 1) and extra functions */                                 \
    X(StirrerColumnWidth, EscapedText(63, "Rührwerk-Tabellenbreite;", "58"))                           \
    X(StirrerOffColumnWidth, EscapedText(64, "Rührwerk-An-Tabellenbreite;", "50"))                     \
    X(StirrerOnColumnWidth, EscapedText(65, "Rührwerk-Aus-Tabellenbreite;", "50"))                     \
    X(BrewerCallColumnWidth, EscapedText(66, "Brauerruf-Tabellenbreite;", "58"))                       \
    X(BrewerCallTextColumnWidth, EscapedText(67, "Brauerruf-Text-Tabellenbreite;", "300"))             \
    X(StartFunctionColumnWidth, EscapedText(68, "ZusatzfunktionStart-Tabellenbreite;", "50"))          \
    X(EndFunctionColumnWidth, EscapedText(69, "ZusatzfunktionEnde-Tabellenbreite;", "50"))             \
    X(UseExtraFunctions, Flag(70, "Zusatzfunktionen nutzen;", false))                                  \
    X(ExtraFunction1Name, EscapedText(71, "Zusatzfunktion1;", "Zusatzfunktion 1"))                     \
    X(ExtraFunction2Name, EscapedText(72, "Zusatzfunktion2;", "Zusatzfunktion 2"))                     \
    X(ExtraFunction3Name, EscapedText(73, "Zusatzfunktion3;", "Zusatzfunktion 3"))                     \
    X(ExtraFunction4Name, EscapedText(74, "Zusatzfunktion4;", "Zusatzfunktion 4"))                     \
    X(ExtraFunction5Name, EscapedText(75, "Zusatzfunktion5;", "Zusatzfunktion 5"))                     \
    X(ExtraFunction6Name, EscapedText(76, "Zusatzfunktion6;", "Zusatzfunktion 6"))                     \
    X(ExtraFunction7Name, EscapedText(77, "Zusatzfunktion7;", "Zusatzfunktion 7"))                     \
    X(ExtraFunction8Name, EscapedText(78, "Zusatzfunktion8;", "Zusatzfunktion 8"))                     \
    X(ExtraFunction9Name, EscapedText(79, "Zusatzfunktion9;", "Zusatzfunktion 9"))                     \
    X(ExtraFunction10Name, EscapedText(80, "Zusatzfunktion10;", "Zusatzfunktion 10"))                  \
    X(EndTimeColumnWidth, EscapedText(81, "Raststartzeit;", "50"))                                     \
    X(StartTimeColumnWidth, EscapedText(82, "Rastendzeit;", "50"))                                     \
    X(RunningBrewerCallTextColumnWidth, EscapedText(83, "Brauruf-Text-gestartet;", "240"))             \
    /* Tasmota devices and controller */                                                               \
    X(UseTasmotaHeater, Flag(84, "Tasmota-Heizung;", false))                                           \
    X(UseTasmotaStirrer, Flag(85, "Tasmota-Ruehrwerk;", false))                                        \
    X(UseTasmotaPump, Flag(86, "Tasmota-Pumpe;", false))                                               \
    X(UseTasmotaAlarm, Flag(87, "Tasmota-Alarm;", false))                                              \
    X(TasmotaHeaterAddress, Text(88, "Tasmota-Heizung;", "192.168.178.56"))                            \
    X(TasmotaStirrerAddress, Text(89, "Tasmota-Ruehrwerk;", "192.168.178.56"))                         \
    X(TasmotaPumpAddress, Text(90, "Tasmota-Pumpe;", "192.168.178.56"))                                \
    X(TasmotaAlarmAddress, Text(91, "Tasmota-Alarm;", "192.168.178.56"))                               \
    X(TasmotaHeaterRelay, NamedList(92, "Tasmota-Heizung;", kRelays, "Relais 1"))                      \
    X(TasmotaStirrerRelay, NamedList(93, "Tasmota-Ruehrwerk;", kRelays, "Relais 1"))                   \
    X(TasmotaPumpRelay, NamedList(94, "Tasmota-Pumpe;", kRelays, "Relais 1"))                          \
    X(TasmotaAlarmRelay, NamedList(95, "Tasmota-Alarm;", kRelays, "Relais 1"))                         \
    X(Regulator, NamedList(96, "Regler;", kControllers, "Manuell Parametrierung"))                     \
    X(PidDeadBand, NumberList(97, "PID-Dead Band;", kTenths0To999, "2.0"))                             \
    X(PidKp, Text(98, "PID-Kp;", "1.0000"))                                                            \
    X(PidKi, Text(99, "PID-Ki;", "1.0000"))                                                            \
    X(PidKd, Text(100, "PID-Kd;", "1.0000"))                                                           \
    X(PidPeriod, Text(101, "Period duration;", "20"))

enum class Setting : std::uint8_t {
// Keeps the name and adds a comma; the one after the last name is allowed in an enum. A row counts
// as a single argument although it has commas, because they stand inside the parentheses of
// NumberList(...), Slider(...) and so on. That holds for the braces in {10, 110, 0} too, but
// braces alone would not protect commas, so a row has to keep its outer parentheses.
#define MAISCHTAKT_SETTING_ENUM(id, row) id,
    // Becomes "InstallationFolder, PulseZone, ..." up to PidPeriod. The helper macro is undefined
    // right after, as macros know no namespace and would otherwise reach into every file that
    // includes this header.
    MAISCHTAKT_SETTINGS(MAISCHTAKT_SETTING_ENUM)
#undef MAISCHTAKT_SETTING_ENUM
};

// Each entry expands to "+1", so the whole reads 0 +1 +1 ... and comes to 101, with no number to
// keep up by hand when the list changes. The semicolon stands alone at the end because the
// preprocessor lines in between need lines of their own. IndexOf gives 0 to kSettingCount - 1 for
// the listed settings, so an array of this size has a place for each of them. As a constant
// expression it can serve as an array bound, and inline makes it one object across all files that
// include the header.
inline constexpr std::size_t kSettingCount = 0
#define MAISCHTAKT_SETTING_COUNT(id, row) +1
    MAISCHTAKT_SETTINGS(MAISCHTAKT_SETTING_COUNT)
#undef MAISCHTAKT_SETTING_COUNT
    ;

// Position of a setting in the table, 0 for line 1.
constexpr std::size_t IndexOf(Setting setting) { return static_cast<std::size_t>(setting); }

} // namespace maischtakt
