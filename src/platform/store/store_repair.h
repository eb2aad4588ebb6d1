// A damaged store.sqlite is moved aside and rebuilt, never left to make
// every later run save nothing: the damaged file is kept beside the new
// one (store.sqlite.damaged-DATE) and every row that can still be read is
// carried over. Only code in platform/store/ sees it.
#pragma once

#include <sqlite3.h>

#include <filesystem>
#include <string>

namespace tl {

// Why the open database is not a sound store of ours (fails SQLite's
// integrity check, is not a database, or a table lacks its columns);
// empty when it is sound or new.
std::string StoreDamage(sqlite3* db);

struct StoreRebuild {
    bool ok = false;
    std::filesystem::path keptAs;  // the damaged file, moved aside
    int rowsCarried = 0;
    std::string error;  // why the rebuild failed
};

// Moves file (and its write-ahead log) aside, makes a fresh store with
// schemaSql and copies over the rows the old one still gives. The caller
// has closed its connection to file.
StoreRebuild RebuildStore(const std::filesystem::path& file, const char* schemaSql);

}  // namespace tl
