#include <QTemporaryDir>
#include <QtTest>

#include <string>
#include <vector>

#include "core/ImportOptions.h"
#include "core/RestTable.h"
#include "kbh/KbhBrowser.h"
#include "kbh/KbhMessages.h"
#include "kbh/SqliteKbhDatabase.h"
#include "platform/ScriptedDialogs.h"
#include "qt/BeerXmlLibrary.h"
#include "qt/Conversions.h"
#include "qt/KbhLibrary.h"
#include "recipes/BeerXmlReader.h"
#include "recipes/RecipeSummary.h"
#include "settings/FileReader.h"

namespace maischtakt {

namespace {

const std::filesystem::path kKbhSample =
    std::filesystem::path(MAISCHTAKT_SHARED_DIR) / "kbh/kbh2_db2008_kb_daten.sqlite";
const std::filesystem::path kBeerXmlSample =
    std::filesystem::path(MAISCHTAKT_SHARED_DIR) / "recipes/beerxml-two-recipes.xml";
// The folders the program looks in: one without the libraries, then the
// build's installation, which holds them beside the program.
const std::vector<std::filesystem::path> kFolders = {std::filesystem::path(MAISCHTAKT_INSTALL_DIR) / "log",
                                                     MAISCHTAKT_INSTALL_DIR};

// What the page shows of the sample's last Sud and the whole recipe it
// imports, through one reading.
std::string KbhReading(KbhDatabase& database, ScriptedDialogs& dialogs) {
    KbhBrowser browser(dialogs);
    browser.SetDatabasePath(kKbhSample);
    browser.SelectLastSud();
    const Result<bool> shown = database.ShowKbhSud(browser);
    std::string text = shown ? "" : shown.Error();
    text += browser.Counter() + " " + browser.IdText() + " " + browser.Name() + "\n";
    for (const std::string& line : browser.Preview()) {
        text += line + "\n";
    }
    RestTable table;
    table.ClearRestTable();
    const ImportOptions options{true, false, "5", "60"};
    text += database.ImportMash(browser, table, options).Error();
    text += database.ImportBoil(browser, table, options, "99").Error();
    for (int row = 1; row < table.RowCount(); ++row) {
        for (int column = 0; column < table.ColumnCount(); ++column) {
            text += table.Cell(row, column) + ";";
        }
        text += "\n";
    }
    return text;
}

std::string Summaries(const Result<std::vector<ImportedRecipe>>& recipes) {
    if (!recipes) {
        return recipes.Error();
    }
    std::string text;
    for (const ImportedRecipe& recipe : *recipes) {
        text += test::Summary(recipe);
    }
    return text;
}

} // namespace

class ReaderLibrariesTest : public QObject {
    Q_OBJECT

private slots:
    // The program's KBH reading, loaded from its library, shows and imports
    // a sample database exactly as the code the tools link.
    void theKbhLibraryReadsADatabaseAsTheLinkedCodeDoes() {
        ScriptedDialogs dialogs;
        KbhLibrary library(dialogs, kFolders);
        QVERIFY(library.Load().Ok());
        SqliteKbhDatabase linked(dialogs);
        const std::string expected = KbhReading(linked, dialogs);
        QVERIFY(expected.find("Einmaischen") != std::string::npos);
        QCOMPARE(KbhReading(library, dialogs), expected);
    }

    void withoutTheKbhLibraryEveryReadingSaysItIsMissing() {
        ScriptedDialogs dialogs;
        const QTemporaryDir empty;
        KbhLibrary library(dialogs, {ToPath(empty.path())});
        QCOMPARE(library.Load().Error(), std::string(kKbhLibraryMissing));
        KbhBrowser browser(dialogs);
        browser.SetDatabasePath(kKbhSample);
        RestTable table;
        QCOMPARE(library.ShowKbhSud(browser).Error(), std::string(kKbhLibraryMissing));
        QCOMPARE(library.ImportMash(browser, table, {}).Error(), std::string(kKbhLibraryMissing));
        QCOMPARE(library.ImportBoil(browser, table, {}, "99").Error(), std::string(kKbhLibraryMissing));
        QCOMPARE(browser.Name(), std::string());
        QVERIFY(dialogs.notices.empty());
    }

    // The BeerXML reader, loaded from its library at the first read, reads
    // the sample as the linked reader does.
    void theBeerXmlLibraryReadsAFileAsTheLinkedReaderDoes() {
        const Result<std::string> bytes = FileReader::ReadAll(kBeerXmlSample, 1 << 20);
        QVERIFY(bytes.Ok());
        const BeerXmlLibrary library(kFolders);
        QVERIFY(library.Recognises(kBeerXmlSample, *bytes));
        const std::string expected = Summaries(BeerXmlReader().Read(*bytes));
        QVERIFY(expected.find("name ") != std::string::npos);
        QCOMPARE(Summaries(library.Read(*bytes)), expected);
    }

    // Without its library a BeerXML file is still taken for one, and
    // refused with the reason.
    void withoutTheBeerXmlLibraryABeerXmlFileIsRefusedWithTheReason() {
        const QTemporaryDir empty;
        const BeerXmlLibrary library({ToPath(empty.path())});
        QVERIFY(library.Recognises("rezept.XML", ""));
        QVERIFY(!library.Recognises("rezept.json", "{"));
        QCOMPARE(library.Read("<?xml version=\"1.0\"?><RECIPES/>").Error(),
                 std::string("Rezept kann nicht gelesen werden: der BeerXML-Import fehlt, die Bibliothek "
                             "maischtakt-beerxml.so ist nicht installiert"));
    }
};

} // namespace maischtakt

QTEST_GUILESS_MAIN(maischtakt::ReaderLibrariesTest)
#include "ReaderLibrariesTest.moc"
