list(APPEND DOMAIN_SOURCES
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
  src/kbh/KbhImportState.cpp
)
