/*
 * Drives a preference store through healthy, foreign, damaged, read-only and unusable paths, and
 * checks what it returns, logs and leaves on disk. Each fixture test has its own temporary folder,
 * where raw file helpers plant or inspect data without going through the store. A store must be
 * closed before its path is opened again, because an open one holds the save; the reopened store
 * then shows what really reached the disk. The last test needs no file and swaps the process-wide
 * store in memory.
 */
#include "platform/prefs/pref_store.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "platform/core/log.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// A file that cannot be opened gives an empty string, not an error.
std::string readBytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeBytes(const fs::path& p, const std::string& bytes) {
    // Replaces earlier content. The temporary stream closes at the end of the statement, so the
    // bytes are in the file when the caller goes on.
    std::ofstream(p, std::ios::binary) << bytes;
}

// Runs SQL on a database file directly, as another program (or an older build) would.
void rawExec(const fs::path& p, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(p.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
    // Copied before the free below; SQLite leaves the pointer null when the statement succeeds.
    const std::string message = error ? error : "";
    sqlite3_free(error);
    sqlite3_close(db);
    // Checked last because a failed ASSERT returns at once and would skip the cleanup above.
    ASSERT_EQ(rc, SQLITE_OK) << message;
}

// Asks through a connection of its own. Write-ahead mode is recorded in the database file, so a
// new connection reports what the store chose; a failure at any step gives an empty string.
std::string journalMode(const fs::path& p) {
    sqlite3* db = nullptr;
    sqlite3_stmt* s = nullptr;
    std::string mode;
    if (sqlite3_open(p.c_str(), &db) == SQLITE_OK &&
        sqlite3_prepare_v2(db, "PRAGMA journal_mode", -1, &s, nullptr) == SQLITE_OK &&
        sqlite3_step(s) == SQLITE_ROW)
        mode = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
    // Finalized before the close, which would otherwise refuse while a statement is open. If an
    // earlier step failed, s is still null and this does nothing.
    sqlite3_finalize(s);
    sqlite3_close(db);
    return mode;
}

struct PrefStoreFixture : ::testing::Test {
    fs::path dir;
    fs::path file;

    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "qb-prefs-XXXXXX").string();
        // mkdtemp writes the unique name over the X's in place, so pattern holds the real folder
        // afterwards.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
        file = dir / "prefs.db";
        Log::setEcho(false);
        // Messages of an earlier test would otherwise satisfy or break the log checks of this one.
        Log::clearRecent();
    }
    void TearDown() override {
        Log::setEcho(true);
        std::error_code ec;
        // A test that made the folder read-only may stop before restoring it, and its entries
        // could not be removed then. Errors go to ec, so cleanup does not throw.
        fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(dir, ec);
    }

    // Everything moved aside next to the store.
    std::vector<fs::path> asideEntries() const {
        // The order of the result is whatever the directory gives, so callers with several entries
        // sort them.
        std::vector<fs::path> found;
        for (auto& e : fs::directory_iterator(dir)) {
            const std::string name = e.path().filename().string();
            // rfind with position 0 is a prefix test. Journal companions are left out, so a
            // database moved aside together with its -wal file counts as one entry.
            if (name.rfind("prefs.db.unreadable-", 0) == 0 &&
                name.find("-wal") == std::string::npos && name.find("-shm") == std::string::npos)
                found.push_back(e.path());
        }
        return found;
    }

    // The second open is the real check: a store that had fallen back to memory would also return
    // 42 at first, but would lose it when closed.
    void expectWorkingStoreAt(const fs::path& p) {
        {
            auto store = openPrefStore(p.string());
            store->set("gold", 42);
        }
        auto reopened = openPrefStore(p.string());
        EXPECT_EQ(reopened->get("gold"), 42);
    }
};

// The two values for "a" show that a later set replaces the earlier one, and the 32-bit limits
// that neither end is cut or widened.
TEST_F(PrefStoreFixture, ReopenKeepsEveryValueAndAbsentKeysFallBack) {
    {
        auto store = openPrefStore(file.string());
        store->set("a", 1);
        store->set("a", 2);
        store->set("low", INT32_MIN);
        store->set("high", INT32_MAX);
    }
    auto store = openPrefStore(file.string());
    EXPECT_EQ(store->get("a"), 2);
    EXPECT_EQ(store->get("low"), INT32_MIN);
    EXPECT_EQ(store->get("high"), INT32_MAX);
    // An absent key is told apart from a stored number by nullopt; getInt turns that into the
    // caller's fallback.
    EXPECT_EQ(store->get("never"), std::nullopt);
    EXPECT_EQ(store->getInt("never", 7), 7);
    EXPECT_FALSE(Log::contains("prefs:")) << "a healthy store says nothing";
    EXPECT_EQ(journalMode(file), "wal");
}

TEST_F(PrefStoreFixture, ClearEmptiesTheFile) {
    {
        auto store = openPrefStore(file.string());
        store->set("a", 1);
        // Placed between two writes: after reopening, "a" must be gone, so the clear reached the
        // file, and "b" must be there, so the store stayed usable.
        store->clear();
        store->set("b", 2);
    }
    auto store = openPrefStore(file.string());
    EXPECT_EQ(store->get("a"), std::nullopt);
    EXPECT_EQ(store->get("b"), 2);
}

TEST_F(PrefStoreFixture, KeysAreStoredVerbatim) {
    // Quotes, SQL text, non-ASCII characters and pattern wildcards would each go wrong if keys
    // were pasted into a statement or matched by pattern. The last key is given its length, 3 + 1
    // + 6 = 10, because a plain literal would end at the NUL.
    const std::vector<std::string> keys = {
        "it's", "say \"hi\"", "x'); DROP TABLE prefs; --",   "a;b;c", "真氣 爆發",
        "",     "%_*?",       std::string("nul\0inside", 10)};
    {
        auto store = openPrefStore(file.string());
        // Each key gets a value of its own, from 10 for the first to 17 for the eighth, so two
        // keys stored as one would show up as a wrong number.
        for (std::size_t i = 0; i < keys.size(); ++i) store->set(keys[i], static_cast<int>(i) + 10);
    }
    auto store = openPrefStore(file.string());
    for (std::size_t i = 0; i < keys.size(); ++i)
        EXPECT_EQ(store->get(keys[i]), static_cast<int>(i) + 10) << "key #" << i;
    EXPECT_EQ(store->get("nul"), std::nullopt) << "a key is not cut at a NUL";
    EXPECT_EQ(store->get("it"), std::nullopt);
}

TEST_F(PrefStoreFixture, StoredValuesOutsideThe32BitRangeReadAsAbsent) {
    // The temporary store closes at the end of this statement, leaving a table for the raw insert
    // and no open store in its way.
    openPrefStore(file.string())->set("fine", 5);
    // "big" and "small" lie one step outside the 32-bit range, while "edge" is 2147483647, the
    // last value that still fits. The others are the wrong type or far too large.
    rawExec(file,
            "INSERT INTO prefs VALUES('big', 2147483648), ('small', -2147483649),"
            "('huge', 9223372036854775807), ('text', 'abc'), ('real', 1.5),"
            "('edge', 2147483647), ('blob', x'00ff')");
    auto store = openPrefStore(file.string());
    for (const char* key : {"big", "small", "huge", "text", "real", "blob"})
        EXPECT_EQ(store->get(key), std::nullopt) << key;
    EXPECT_EQ(store->get("edge"), INT32_MAX);
    EXPECT_EQ(store->get("fine"), 5);
    EXPECT_TRUE(Log::contains("\"big\" (2147483648) is not a 32-bit integer"));

    // Forgets the first report, so that the next check sees just what a second read adds.
    Log::clearRecent();
    store->get("big");
    EXPECT_FALSE(Log::contains("big")) << "a bad value is reported once, not on every read";
    // A bad value does not lock its key: a normal set replaces it.
    store->set("big", 3);
    EXPECT_EQ(store->get("big"), 3);
}

TEST_F(PrefStoreFixture, MissingFoldersAreCreated) {
    // Neither "a" nor "b" exists yet, so two levels have to be made, and without a log line.
    expectWorkingStoreAt(dir / "a" / "b" / "prefs.db");
    EXPECT_FALSE(Log::contains("prefs:"));
}

struct UnreadableCase {
    const char* name;
    // Plants the bad file at the given path, which does not exist when it is called.
    std::function<void(const fs::path&)> make;
    const char* logged;  // part of the reason the log gives
};

TEST_F(PrefStoreFixture, UnreadableFilesAreKeptAsideAndAFreshStoreTakesOver) {
    const std::vector<UnreadableCase> cases = {
        {"garbage", [](const fs::path& p) { writeBytes(p, std::string(5000, 'G') + "\x01\x02"); },
         "not a database"},
        {"another program's database",
         [](const fs::path& p) { rawExec(p, "CREATE TABLE scores(name TEXT, points REAL)"); },
         "other data (table scores)"},
        {"prefs table of another shape",
         [](const fs::path& p) { rawExec(p, "CREATE TABLE prefs(key TEXT, value TEXT)"); },
         "other columns"},
        {"truncated store",
         [](const fs::path& p) {
             // 3000 rows, key1 to key3000, spread the table over many pages, so that a cut in the
             // middle loses data and not just spare room.
             rawExec(p,
                     "CREATE TABLE prefs(key TEXT PRIMARY KEY, value INTEGER NOT NULL);"
                     "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                     "WHERE i < 3000) INSERT INTO prefs SELECT 'key' || i, i FROM n");
             // The first half keeps the header, so the file still looks like a database; the
             // damage shows when its pages are read.
             fs::resize_file(p, fs::file_size(p) / 2);
         },
         "prefs.db cannot be read"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Starting from an empty folder keeps the count of files set aside at one for each case.
        fs::remove_all(dir);
        fs::create_directory(dir);
        Log::clearRecent();
        c.make(file);
        // Taken before the store sees the file, for the byte by byte comparison at the end.
        const std::string original = readBytes(file);

        expectWorkingStoreAt(file);

        EXPECT_TRUE(Log::contains(c.logged));
        EXPECT_TRUE(Log::contains("a fresh store takes its place"));
        const auto aside = asideEntries();
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(readBytes(aside[0]), original) << "the bad file is kept as it was";
    }
}

TEST_F(PrefStoreFixture, AFolderInThePlaceOfTheFileIsMovedAsideWithItsContents) {
    // A directory takes the very name of the database file; it has to be moved whole, since the
    // note inside may be somebody's data.
    fs::create_directory(file);
    writeBytes(file / "note.txt", "keep me");
    expectWorkingStoreAt(file);
    const auto aside = asideEntries();
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(readBytes(aside[0] / "note.txt"), "keep me");
    EXPECT_TRUE(Log::contains("it is a folder"));
}

TEST_F(PrefStoreFixture, MovingAsideNeverOverwritesAnEarlierBadFile) {
    writeBytes(file, "first garbage, long enough to be no database at all........................");
    openPrefStore(file.string());
    // The first open put a fresh store here; it is removed so that the second garbage becomes a
    // new bad file at the same path.
    fs::remove(file);
    writeBytes(file, "second garbage, also long enough to be no database at all..................");
    openPrefStore(file.string());

    auto aside = asideEntries();
    ASSERT_EQ(aside.size(), 2u);
    std::vector<std::string> contents = {readBytes(aside[0]), readBytes(aside[1])};
    // Directory order is not fixed, so the contents are sorted: "first" comes before "second".
    std::sort(contents.begin(), contents.end());
    EXPECT_EQ(contents[0].substr(0, 5), "first");
    EXPECT_EQ(contents[1].substr(0, 6), "second");
}

TEST_F(PrefStoreFixture, AStaleJournalGoesAsideWithItsFile) {
    writeBytes(file, std::string(4096, 'x'));
    // Left beside the fresh store, this journal would be taken for its own. It must follow its
    // database under the matching name with -wal added.
    writeBytes(dir / "prefs.db-wal", "stale journal");
    expectWorkingStoreAt(file);
    const auto aside = asideEntries();
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(readBytes(aside[0].string() + "-wal"), "stale journal");
}

TEST_F(PrefStoreFixture, AFolderThatCannotBeUsedKeepsValuesInMemoryForTheRun) {
    // A regular file where a folder should be fails even for root, who ignores permissions.
    const fs::path blocker = dir / "blocker";
    writeBytes(blocker, "a plain file");
    // The parent of this path is a regular file, so no folder can be made there and the store has
    // nowhere to write.
    auto store = openPrefStore((blocker / "prefs.db").string());
    store->set("a", 4);
    EXPECT_EQ(store->get("a"), 4);
    EXPECT_EQ(store->get("b"), std::nullopt);
    EXPECT_TRUE(Log::contains("settings live in memory for this run"));
    EXPECT_EQ(readBytes(blocker), "a plain file");
}

// Root ignores permissions, so these run as another user in CI (tools/check_read_only_store).
TEST_F(PrefStoreFixture, AReadOnlyFolderKeepsValuesInMemoryAndItsFileUntouched) {
    if (geteuid() == 0) GTEST_SKIP() << "root ignores folder permissions";
    openPrefStore(file.string())->set("a", 1);
    const std::string before = readBytes(file);
    // Without write permission on the folder no journal can be created beside the database, though
    // the database itself can still be read.
    fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);

    auto store = openPrefStore(file.string());
    EXPECT_EQ(store->get("a"), 1) << "the stored values show";
    store->set("a", 9);
    store->set("b", 2);
    EXPECT_EQ(store->get("a"), 9);
    // The run's values lie over the stored ones: "a" shows 9 instead of the 1 on disk, and "b"
    // exists in memory alone.
    EXPECT_EQ(store->all(), (std::map<std::string, std::int32_t>{{"a", 9}, {"b", 2}}));
    // Two writes were made above, so a message for each of them would give 2 here.
    EXPECT_EQ(std::count_if(Log::recent().begin(), Log::recent().end(),
                            [](const std::string& l) { return l.find("is read-only") != l.npos; }),
              1)
        << "one line for the run, not one a write";
    fs::permissions(dir, fs::perms::owner_all);
    EXPECT_EQ(readBytes(file), before);
    EXPECT_TRUE(asideEntries().empty());
}

TEST_F(PrefStoreFixture, AReadOnlyFileShowsItsValuesAndClearsOnlyForThisRun) {
    if (geteuid() == 0) GTEST_SKIP() << "root ignores file permissions";
    openPrefStore(file.string())->set("a", 1);
    const std::string before = readBytes(file);
    // Here the folder stays writable and just the file is closed to writing, unlike the test
    // above.
    fs::permissions(file, fs::perms::owner_read);

    auto store = openPrefStore(file.string());
    EXPECT_EQ(store->get("a"), 1);
    // The file still holds "a", so the clear has to hide stored values as well as drop those in
    // memory; otherwise "a" would come back in all().
    store->clear();
    EXPECT_EQ(store->get("a"), std::nullopt);
    store->set("c", 3);
    EXPECT_EQ(store->all(), (std::map<std::string, std::int32_t>{{"c", 3}}));
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(readBytes(file), before);
    store.reset();  // one store at a time holds the save
    EXPECT_EQ(openPrefStore(file.string())->get("a"), 1) << "the file was never changed";
}

TEST_F(PrefStoreFixture, APipeAtTheSavePathIsNeverOpened) {
    // Opening a pipe for reading waits for a writer, and there is none, so a store that tried
    // would hang this test instead of failing it.
    ASSERT_EQ(mkfifo(file.c_str(), 0600), 0);
    auto store = openPrefStore(file.string());  // would block on a read of the header
    store->set("a", 4);
    EXPECT_EQ(store->get("a"), 4);
    EXPECT_TRUE(Log::contains("it is not a regular file"));
    EXPECT_TRUE(fs::is_fifo(file)) << "left where it is";
    EXPECT_TRUE(asideEntries().empty());
}

// The child reports each number after set() has returned, and the parent kills it in mid-run and
// compares the file with the last report.
TEST_F(PrefStoreFixture, AKilledWriterLosesNoAcknowledgedValue) {
    int acks[2];
    ASSERT_EQ(pipe(acks), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // With the parent's read end as the sole one left, the child's writes fail once the parent
        // is gone, which ends its endless loop.
        close(acks[0]);
        auto store = openPrefStore(file.string());
        for (std::int32_t i = 1;; ++i) {
            store->set("counter", i);
            if (write(acks[1], &i, sizeof i) != sizeof i) _exit(1);
        }
    }
    // The parent's copy of the write end must go, or the draining loop below would not see the end
    // of the pipe after the child's death.
    close(acks[1]);
    std::int32_t last = 0;
    // Waits until 100 writes are acknowledged, so the kill lands in steady writing and not during
    // the opening.
    while (last < 100)
        ASSERT_EQ(read(acks[0], &last, sizeof last), static_cast<ssize_t>(sizeof last));
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    // Acknowledgements sent before the kill may still sit in the pipe; they count too, so last
    // moves up to the final one.
    for (std::int32_t more; read(acks[0], &more, sizeof more) == sizeof more;) last = more;
    close(acks[0]);

    auto store = openPrefStore(file.string());
    const auto value = store->get("counter");
    ASSERT_TRUE(value.has_value());
    EXPECT_GE(*value, last) << "an acknowledged write was lost";
    // The kill can fall between a commit and its acknowledgement: with last at 150 the file may
    // hold 151, but not 152, as that write would follow the report of 151.
    EXPECT_LE(*value, last + 1);
    EXPECT_FALSE(Log::contains("cannot be read"));
}

TEST(Prefs, TheProcessStoreIsInMemoryUntilOneIsInstalled) {
    Prefs::useMemory();
    Prefs::store().set("a", 1);
    EXPECT_EQ(Prefs::store().get("a"), 1);
    // Installs a new, empty store, so the value set above is gone.
    Prefs::useMemory();
    EXPECT_EQ(Prefs::store().get("a"), std::nullopt);

    auto memory = std::make_unique<MemoryPrefStore>();
    // A borrowed pointer for looking inside after ownership moves to Prefs; it is used just until
    // the next store is installed.
    MemoryPrefStore* installed = memory.get();
    Prefs::use(std::move(memory));
    Prefs::store().set("b", 2);
    Prefs::store().set("b", 3);
    // Counts calls to set, not distinct keys: "b" was written twice.
    EXPECT_EQ(installed->writeCount(), 2);
    EXPECT_EQ(installed->getInt("b", 0), 3);
    installed->clear();
    EXPECT_EQ(installed->get("b"), std::nullopt);

    // Installing null must still leave a store that takes and returns values.
    Prefs::use(nullptr);
    Prefs::store().set("c", 1);
    EXPECT_EQ(Prefs::store().get("c"), 1);
    // Drops "c", so later tests in this process start with an empty store.
    Prefs::useMemory();
}

}  // namespace
