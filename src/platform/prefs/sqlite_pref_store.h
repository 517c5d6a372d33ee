#pragma once
#include <memory>
#include <string>

#include "platform/prefs/pref_store.h"

namespace engine {

// How opening an SQLite preference file went.
struct SqliteOpen {
    enum class Outcome {
        Opened,
        BadFile,      // not a database, damaged, or another program's data: set it aside
        Unavailable,  // the file or its folder refuses access: leave it alone
    };
    Outcome outcome = Outcome::Unavailable;
    std::unique_ptr<PrefStore> store;  // set when Opened
    std::string reason;                // otherwise why not, for the log
};

// Opens the preference database at `path`, creating it when missing. Its contents are checked
// before anything is written, so a file that turns out to be bad is still byte for byte as found.
SqliteOpen openSqlitePrefStore(const std::string& path);

}  // namespace engine
