/*
 * Writes a mash plan as text lines, section by section, from the selected Sud's row and from
 * queries by its ID. The mash-in assigns the whole vector, so it has to run first, and the boil
 * time has to be read before the hop additions that count against it. Sections that read columns
 * themselves turn a KbhReadError into a notice, while an SqliteError is not caught here and leaves
 * Build early.
 */
#include "kbh/KbhPreview.h"

#include "kbh/KbhHopReader.h"
#include "kbh/KbhMessages.h"
#include "kbh/KbhNumber.h"
#include "kbh/KbhQuery.h"
#include "kbh/KbhReadError.h"
#include "kbh/KbhRestName.h"
#include "kbh/KbhSchema.h"
#include "platform/Dialogs.h"
#include "text/NumberText.h"

namespace maischtakt {

namespace {

std::string MashInLine(const std::string& celsius) { return "Einmaischen - " + celsius + "°C - 0 min."; }

} // namespace

void KbhPreview::Build(std::vector<std::string>& lines) {
    MashIn(lines);
    Rests(lines);
    lines.insert(lines.end(), {"", "", std::string(58, '='), ""});
    BoilTime(lines);
    FirstWortHops(lines);
    HopAdditions(lines);
    lines.emplace_back();
    PostIsomerisation(lines);
}

void KbhPreview::MashIn(std::vector<std::string>& lines) {
    try {
        if (schema_.MashInIsRest()) {
            KbhQuery mashIn(db_, schema_.MashInSql(), sudId_);
            // Without a mash-in row the line says 20°C; a row whose temperature is NULL reads as 0
            // and says 0°C.
            lines = {mashIn.Next() ? MashInLine(GeneralNumber(mashIn.Number(schema_.MashInTemperatureColumn())))
                                   : MashInLine("20")};
        } else {
            lines = {MashInLine(GeneralNumber(sud_.Number("EinmaischenTemp")))};
        }
    } catch (const KbhReadError&) {
        dialogs_.ShowNotice(kKbhNoMashIn);
    }
}

void KbhPreview::Rests(std::vector<std::string>& lines) {
    KbhQuery rests(db_, schema_.RestsSql(), sudId_);
    try {
        while (rests.Next()) {
            // The whole line is put together before push_back, so a value that cannot be read adds
            // no half line, and the rests before it stay.
            lines.push_back(KbhRestName(rests.Text(schema_.RestNameColumn())) + " - " +
                            rests.Text(schema_.RestTemperatureColumn()) + "°C - " +
                            rests.Text(schema_.RestDurationColumn()) + " min.");
        }
    } catch (const KbhReadError&) {
        dialogs_.ShowNotice(kKbhNoEntry);
    }
}

void KbhPreview::BoilTime(std::vector<std::string>& lines) {
    try {
        const double minutes = sud_.Number(schema_.BoilTimeColumn());
        lines.push_back("Gesamtkochdauer - " + GeneralNumber(minutes) + " min.");
        // The line above keeps a fraction such as 75.4; the member holds whole minutes, which
        // HopAdditions subtracts from.
        boilMinutes_ = RoundToInteger(minutes);
    } catch (const KbhReadError&) {
        dialogs_.ShowNotice(kKbhNoEntry);
    }
}

void KbhPreview::FirstWortHops(std::vector<std::string>& lines) {
    const KbhHopList firstWort = KbhHopReader::FirstWort(db_, sudId_);
    if (!firstWort.hops.empty()) {
        lines.insert(lines.end(), {"", "Vorderwürzhopfen :"});
    }
    // Called for an empty list too, because a list that failed before its first hop still has to
    // show its notice.
    HopLines(
        firstWort, [](const KbhHop&) { return std::string(); }, lines);
}

void KbhPreview::HopAdditions(std::vector<std::string>& lines) {
    lines.insert(lines.end(), {"", "Hopfengabe nach :"});
    const KbhHopList boil = KbhHopReader::Boil(db_, sudId_);
    // Counts from the start of the boil: with 60 minutes in total, a hop with minutes 15 goes in
    // after 45.
    HopLines(
        boil, [this](const KbhHop& hop) { return std::to_string(boilMinutes_ - hop.minutes) + " min. - "; }, lines);
}

// A hop whose amount cannot be read ends its section like every other value
// that cannot be read.
void KbhPreview::HopLines(const KbhHopList& list, const std::function<std::string(const KbhHop&)>& time,
                          std::vector<std::string>& lines) {
    for (const KbhHop& hop : list.hops) {
        if (!hop.amount) {
            dialogs_.ShowNotice(kKbhNoEntry);
            return;
        }
        lines.push_back(time(hop) + *hop.amount + " g - " + hop.name);
    }
    // Checked after the loop, so the hops read before the failure are still listed.
    if (list.failed) {
        dialogs_.ShowNotice(kKbhNoEntry);
    }
}

void KbhPreview::PostIsomerisation(std::vector<std::string>& lines) {
    try {
        const double minutes = sud_.Number("Nachisomerisierungszeit");
        // A NULL also reads as 0, so it leaves the line out just as a stored 0 does.
        if (minutes != 0.0) {
            lines.push_back("Nachisomerisierungszeit - " + GeneralNumber(minutes) + " min.");
        }
    } catch (const KbhReadError&) {
        dialogs_.ShowNotice(kKbhNoEntry);
    }
}

} // namespace maischtakt
