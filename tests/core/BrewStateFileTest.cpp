/*
 * Checks the text form in which an interrupted brew is saved and restored. Format turns a
 * SavedBrew into lines of key and value closed by a checksum line, and Parse gives the brew back
 * or nothing at all; Write and Read do the same with a file. The tests start from one sample brew,
 * compare it after a round trip, then damage its text. The damage comes first with the old
 * checksum and then with a recomputed one, so that the checks on values are reached too.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/BrewStateFile.h"
#include "support/TempDir.h"

namespace maischtakt {
namespace {

SavedBrew Sample() {
    SavedBrew brew;
    brew.written = DateTime::FromCivil(2026, 3, 14, 10, 27, 5);
    // The semicolon and the non-ASCII letters are there on purpose: a value may contain the
    // separator, so a line can be split only at its first one.
    brew.RecipeName = "Weißbier; hell";
    brew.BrewLogFileName = "/home/brauer/Maischtakt/log/log_Weißbier_14032026090000.log";
    brew.paused = true;
    brew.CurrentRest = 2;
    brew.RestTimerRunning = true;
    brew.holdingDoneMs = 754'321;
    brew.PauseTotal = -99'999'999;
    brew.BrewerCallPending = false;
    // The index counts from 1 in the saved text: entries 3 and 10 give 0010000001, ten digits with
    // no place for index 0.
    brew.ExtraFunctionActive[3] = true;
    brew.ExtraFunctionActive[10] = true;
    // Each rest has 16 cells. The second leaves its call text and its end time empty, which must
    // come back as empty cells and not shift the others.
    brew.rests = {{"1", "Einmaischen", "45", "5", "Heizrast", "Ja", "0", "9999", "Ja", "Malz rein; rühren", "3", "0",
                   "0", "100", "14.03.2026 09:20:00", "14.03.2026 09:25:01"},
                  {"2", "Kühlrast", "63", "40", "Heizrast", "Ja", "0", "9999", "Nein", "", "0", "13", "28", "31",
                   "14.03.2026 09:40:00", ""}};
    return brew;
}

TEST(BrewStateFile, ReadsBackWhatItWrote) {
    const TempDir dir;
    const auto file = dir.Path() / "log_x.log.state";
    ASSERT_TRUE(BrewStateFile::Write(file, Sample()).Ok());
    const auto back = BrewStateFile::Read(file);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, Sample());
}

TEST(BrewStateFile, IsKeyValueLinesAHumanCanRead) {
    const std::string text = BrewStateFile::Format(Sample());
    // Searching backwards from position 0 can match only at the very start, so this tests the
    // beginning of the text.
    EXPECT_EQ(text.rfind("Maischtakt-Brauzustand;1\r\nGeschrieben;14.03.2026 10:27:05\r\n"
                         "Rezept;Weißbier; hell\r\n",
                         0),
              0u);
    EXPECT_NE(text.find("\r\nProzess;Pausiert\r\nRast;2\r\nRastzeit läuft;Ja\r\nRastzeit erledigt ms;754321\r\n"),
              std::string::npos);
    EXPECT_NE(text.find("\r\nZusatzfunktionen;0010000001\r\nRasten;2\r\n"), std::string::npos);
    EXPECT_NE(text.find("\r\nRast 1 Brauerruf-Text;Malz rein; rühren\r\n"), std::string::npos);
    EXPECT_NE(text.find("\r\nRast 2 Restzeit;28\r\n"), std::string::npos);
}

// Changes the first match only. A text that is not found fails the test, since the unchanged
// original would otherwise pass for a damaged one.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
    const auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

TEST(BrewStateFile, RejectsAnythingDamaged) {
    const std::string good = BrewStateFile::Format(Sample());
    // The checksum is not recomputed for the edited texts. The last case changes the final
    // checksum character, the third from the end because of "\r\n", and picks a replacement that
    // is sure to differ.
    const std::vector<std::pair<const char*, std::string>> damaged = {
        {"empty", ""},
        {"another version", Replace(good, "Brauzustand;1", "Brauzustand;2")},
        {"cut short", good.substr(0, good.size() / 2)},
        {"last line end missing", good.substr(0, good.size() - 2)},
        {"a line too many", good + "Rast;3\r\n"},
        {"a changed cell", Replace(good, "Einmaischen", "Einmaischem")},
        {"bare LF", Replace(good, "Rezept;Weißbier; hell\r\n", "Rezept;Weißbier; hell\n")},
        {"a flipped checksum digit",
         good.substr(0, good.size() - 3) + (good[good.size() - 3] == '0' ? "1" : "0") + "\r\n"},
    };
    for (const auto& [what, bytes] : damaged) {
        EXPECT_FALSE(BrewStateFile::Parse(bytes)) << what;
    }
}

// Values out of range with a checksum that fits them: the checksum alone
// does not make a file right.
TEST(BrewStateFile, RejectsValuesOutOfRangeEvenWithAFittingChecksum) {
    std::string good = BrewStateFile::Format(Sample());
    // Keeps everything before the checksum line, including the line end in front of it, since that
    // is the text the checksum covers.
    good = good.substr(0, good.rfind("Prüfsumme;"));
    // The unchanged body must pass when put together this way; only then does a refusal below come
    // from the changed value.
    ASSERT_TRUE(BrewStateFile::Parse(good + "Prüfsumme;" + BrewStateFile::ChecksumOf(good) + "\r\n"));
    // The limit itself is still allowed, while the list below goes one past it on the negative
    // side.
    const std::string longest = Replace(good, "Rastzeit erledigt ms;754321",
                                        "Rastzeit erledigt ms;" + std::to_string(BrewStateFile::kMaxTimeMs));
    EXPECT_TRUE(BrewStateFile::Parse(longest + "Prüfsumme;" + BrewStateFile::ChecksumOf(longest) + "\r\n"));
    // Besides ranges, the spelling is strict: "ja" is not "Ja", and a plus sign, a leading zero or
    // nine digits in place of ten are refused. The 19-digit times still fit a signed 64-bit
    // number, so reading them succeeds and only a range check can stop them.
    for (const auto& [from, to] : std::vector<std::pair<std::string, std::string>>{
             {"Rast;2\r\n", "Rast;4\r\n"},
             {"Rast;2\r\n", "Rast;0\r\n"},
             {"Prozess;Pausiert", "Prozess;Gestoppt"},
             {"Rastzeit läuft;Ja", "Rastzeit läuft;ja"},
             {"Zusatzfunktionen;0010000001", "Zusatzfunktionen;001000000"},
             {"Geschrieben;14.03.2026", "Geschrieben;31.02.2026"},
             {"Rastzeit erledigt ms;754321", "Rastzeit erledigt ms;+754321"},
             // Times that would overflow the tick arithmetic of a resumed brew
             {"Rastzeit erledigt ms;754321", "Rastzeit erledigt ms;9223372036854775807"},
             {"Rastzeit erledigt ms;754321", "Rastzeit erledigt ms;-9223372036854775808"},
             {"Pausensumme ms;-99999999", "Pausensumme ms;9223372036854775807"},
             {"Pausensumme ms;-99999999", "Pausensumme ms;" + std::to_string(-BrewStateFile::kMaxTimeMs - 1)},
             {"Rasten;2", "Rasten;0"},
             {"Rasten;2", "Rasten;02"},
         }) {
        const std::string body = Replace(good, from, to);
        EXPECT_FALSE(BrewStateFile::Parse(body + "Prüfsumme;" + BrewStateFile::ChecksumOf(body) + "\r\n")) << to;
    }
}

TEST(BrewStateFile, AMissingFileReadsAsNone) {
    const TempDir dir;
    // No file is an ordinary outcome, reported by an empty result just like a damaged text.
    EXPECT_FALSE(BrewStateFile::Read(dir.Path() / "none.state"));
}

} // namespace
} // namespace maischtakt
