/*
 * Opens sample KBH databases one per test run and checks that the browser shows the single Sud in
 * each and that its mash and boil imports give the expected rests. Two builders hold the expected
 * values, one for each family of samples, because the files within a family differ in little more
 * than a name. Samples() lists the files, and the parameterised test takes one entry at a time.
 * Preview lines and imported rests are written out separately, so neither expectation is derived
 * from the other.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "KbhFixture.h"

namespace maischtakt::test {

namespace {

// What the sqlite3 shell reads out of each sample database: its one Sud, the
// preview and both imports of it.
struct SampleDatabase {
    // Relative to the kbh folder of the shared test data. The part before the first dot also
    // becomes the name of the test, so it has to be unique in the list.
    const char* file;
    const char* sudName;
    std::vector<std::string> preview;
    // The rows below read as name, degrees, minutes, kind of rest and a text for the brewer. All
    // five are texts and are compared as such, so "0" and an empty text are different
    // expectations.
    std::vector<ImportedRest> mash;
    std::vector<ImportedRest> boil;
};

// Separates the mash half of the preview from the boil half. Previews are compared line by line,
// so its length counts too.
const std::string kRule(58, '=');

// Joins both halves as the browser shows them: mash lines, two empty lines, the rule, one empty
// line, boil lines. The mash lines come by value because they are extended in place and returned.
std::vector<std::string> PreviewOf(std::vector<std::string> mash, std::vector<std::string> boil) {
    mash.insert(mash.end(), {"", "", kRule, ""});
    mash.insert(mash.end(), boil.begin(), boil.end());
    return mash;
}

// KBH 1.x to 2.1: mash-in from the Sud, rests 57/63/72/78, 90 minutes of boil
// with Perle as first-wort hop and Tettnanger at the end, 10 minutes after it.
SampleDatabase OldSample(const char* file, const char* sudName, const char* mashOut, const char* sugar) {
    // A std::string is needed for the concatenation below, as two character pointers cannot be
    // added.
    const std::string sugarName = sugar;
    // The first-wort hop is imported as a Zeitrast of 0 minutes, so the full 90 minutes fall to
    // the one Hopfengabe after it. The minutes of post-isomerisation become a last rest at 78 °C.
    return {file,
            sudName,
            PreviewOf({"Einmaischen - 57°C - 0 min.", "Eiweißrast - 57°C - 10 min.", "Maltoserast - 63°C - 35 min.",
                       sugarName + " - 72°C - 20 min.", std::string(mashOut) + " - 78°C - 0 min."},
                      {"Gesamtkochdauer - 90 min.", "", "Vorderwürzhopfen :", "31.7 g - Perle", "",
                       "Hopfengabe nach :", "90 min. - 20.2 g - Tettnanger", "", "Nachisomerisierungszeit - 10 min."}),
            {{"Einmaischen", "57", "0", "Heizrast", "Malz einfüllen"},
             {"Eiweißrast", "57", "10", "Heizrast", ""},
             {"Maltoserast", "63", "35", "Heizrast", ""},
             {sugarName, "72", "20", "Heizrast", ""},
             {mashOut, "78", "0", "Heizrast", "Maischeprozess beendet - Abmaischen"}},
            {{"Vorderwürze", "99", "0", "Zeitrast", "31.7 g Perle"},
             {"Hopfengabe", "99", "90", "Heizrast", "20.2 g Tettnanger"},
             {"Isomerisierung", "78", "10", "Zeitrast", "Nachisomerisierungszeit abgeschlossen"}}};
}

// KBH 2.3 to 2.6: a mash-in row at 67 °C, 70 minutes of boil with four hops,
// the last at the end, 5 minutes of post-isomerisation.
SampleDatabase PaleAle(const char* file) {
    // The preview counts hop times from the start of the boil, while the import gives each hop the
    // minutes since the one before: 10, 40 - 10 = 30, 60 - 40 = 20 and 70 - 60 = 10, together the
    // 70 minutes of boil. The first hop is a Heizrast, the later ones are Zeitrasten.
    return {file,
            "Beispielsud Sierra Nevada Pale Ale",
            PreviewOf({"Einmaischen - 67°C - 0 min.", "Maltoserast - 63°C - 60 min.",
                       "Verzuckerungsrast - 72°C - 15 min.", "Abmaischen - 78°C - 1 min."},
                      {"Gesamtkochdauer - 70 min.", "", "Hopfengabe nach :", "10 min. - 8.8 g - Magnum",
                       "40 min. - 8.8 g - Perle", "60 min. - 17.5 g - Cascade", "70 min. - 35.1 g - Cascade", "",
                       "Nachisomerisierungszeit - 5 min."}),
            {{"Einmaischen", "67", "0", "Heizrast", "Malz einfüllen"},
             {"Maltoserast", "63", "60", "Heizrast", ""},
             {"Verzuckerungsrast", "72", "15", "Heizrast", ""},
             {"Abmaischen", "78", "1", "Heizrast", "Maischeprozess beendet - Abmaischen"}},
            {{"Hopfengabe", "99", "10", "Heizrast", "8.8 g Magnum"},
             {"Hopfengabe", "99", "30", "Zeitrast", "8.8 g Perle"},
             {"Hopfengabe", "99", "20", "Zeitrast", "17.5 g Cascade"},
             {"Hopfengabe", "99", "10", "Zeitrast", "35.1 g Cascade"},
             {"Isomerisierung", "78", "5", "Zeitrast", "Nachisomerisierungszeit abgeschlossen"}}};
}

// The sugar rest is called Verzuckerung up to db2000 and Verzuckerungsrast from db2001 on, which
// is why OldSample takes its name as a parameter.
std::vector<SampleDatabase> Samples() {
    std::vector<SampleDatabase> samples = {
        OldSample("kbh1_db17_vorlage.sqlite", "Nr. 1 Beispielsud", "Abmaischen", "Verzuckerung"),
        OldSample("kbh1_db23_vorlage.sqlite", "Beispielsud", "Abmaischen", "Verzuckerung"),
        OldSample("kbh2_db2000_kb_daten.sqlite", "Beispielsud", "Abmaischen", "Verzuckerung"),
        OldSample("kbh2_db2001_kb_daten.sqlite", "Beispielsud", "Abmaischen", "Verzuckerungsrast"),
        OldSample("kbh2_db2003_kb_daten.sqlite", "Beispielsud", "Abmaischen", "Verzuckerungsrast"),
        // The 2.2 betas already had the mash-in row and Kochdauer of 2005.
        OldSample("kbh2_db2004_kb_daten.sqlite", "Beispielsud", "Abmaischen", "Verzuckerungsrast"),
        OldSample("kbh2_db2005_kb_daten.sqlite", "Beispielsud", "Abmaischen", "Verzuckerungsrast"),
        PaleAle("kbh2_db2006_kb_daten.sqlite"),
        PaleAle("kbh2_db2007_kb_daten.sqlite"),
        PaleAle("kbh2_db2008_kb_daten.sqlite"),
        // KBH 2.6 keeps the mash steps in Maischplan.
        PaleAle("kbh2_db2009_kb_daten.sqlite"),
    };
    return samples;
}

class KbhRealDatabaseTest : public KbhFixture, public ::testing::WithParamInterface<SampleDatabase> {};

TEST_P(KbhRealDatabaseTest, showsAndImportsItsExampleBrew) {
    const SampleDatabase& sample = GetParam();
    Open(std::filesystem::path(MAISCHTAKT_SHARED_DIR) / "kbh" / sample.file);
    EXPECT_EQ(browser.Counter(), "1 / 1");
    EXPECT_EQ(browser.IdText(), "1");
    EXPECT_EQ(browser.Name(), sample.sudName);
    EXPECT_EQ(browser.Preview(), sample.preview);
    EXPECT_EQ(Mash(), sample.mash);
    EXPECT_EQ(Boil(), sample.boil);
    // The streamed front() is evaluated only when the expectation fails, that is when there is at
    // least one notice, so it never reads an empty list.
    EXPECT_TRUE(dialogs.notices.empty()) << dialogs.notices.front();
}

// GoogleTest accepts only letters, digits and underscores in these names, so the extension is cut
// off: "kbh2_db2009_kb_daten.sqlite" runs as "kbh2_db2009_kb_daten".
INSTANTIATE_TEST_SUITE_P(EveryVersion, KbhRealDatabaseTest, ::testing::ValuesIn(Samples()), [](const auto& sample) {
    std::string name = sample.param.file;
    return name.substr(0, name.find('.'));
});

} // namespace

} // namespace maischtakt::test
