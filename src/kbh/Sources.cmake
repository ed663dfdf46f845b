# The page's state file needs no database.
list(APPEND DOMAIN_SOURCES
  src/kbh/KbhImportState.cpp
)
# The reading of KBH databases (SQLite): a library of its own for the tools,
# tests and benchmarks, and in the library maischtakt-kbh.so that the program
# loads when the page first needs a database.
list(APPEND KBH_READER_SOURCES
  src/kbh/SqliteCommittedCopy.cpp
  src/kbh/SqliteDb.cpp
  src/kbh/SqliteStatement.cpp
  src/kbh/KbhQuery.cpp
  src/kbh/KbhNumber.cpp
  src/kbh/KbhVersion.cpp
  src/kbh/KbhSchema.cpp
  src/kbh/KbhSudList.cpp
  src/kbh/KbhHopReader.cpp
  src/kbh/KbhPreview.cpp
  src/kbh/KbhBrowser.cpp
  src/kbh/KbhImport.cpp
  src/kbh/SqliteKbhDatabase.cpp
)
# The library's entry point, and what the reading uses of the layers below,
# built into the library as well.
list(APPEND KBH_LIBRARY_SOURCES
  src/kbh/KbhDatabaseEntry.cpp
  src/core/BoilRows.cpp
  src/core/ImportedRowCells.cpp
  src/core/MashRows.cpp
  src/core/RestTable.cpp
  src/text/AmountText.cpp
  src/text/Cp1252.cpp
  src/text/NumberText.cpp
  src/text/SingleLine.cpp
  src/text/Utf8.cpp
)
