// One writer per save, and writes the disk refused: they stay pending until the disk has room.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/log.h"
#include "platform/prefs/pref_store.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// What the file holds, read by another connection (as the next start of the game would).
std::map<std::string, int> fileContents(const fs::path& p) {
    std::map<std::string, int> values;
    sqlite3* db = nullptr;
    sqlite3_stmt* s = nullptr;
    // Read-only, so looking does not create a missing file. If the open or the query fails the map
    // stays empty, which a test sees as a mismatch with the values it wants.
    if (sqlite3_open_v2(p.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
        sqlite3_prepare_v2(db, "SELECT key, value FROM prefs", -1, &s, nullptr) == SQLITE_OK)
        while (sqlite3_step(s) == SQLITE_ROW)
            values[reinterpret_cast<const char*>(sqlite3_column_text(s, 0))] =
                sqlite3_column_int(s, 1);
    sqlite3_finalize(s);
    sqlite3_close(db);
    return values;
}

// While it lives, no file of this process may grow past its first byte: every write to the
// database and its journal fails as on a full disk.
class FullDisk {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &saved_);
        // By default this signal ends the process when a write passes the limit. Ignored, the
        // write just fails, so it must be in place before the limit drops.
        oldHandler_ = signal(SIGXFSZ, SIG_IGN);
        rlimit full = saved_;
        // Lowers the soft limit alone; the hard one is kept, so the destructor may raise it again
        // without special rights.
        full.rlim_cur = 1;
        setrlimit(RLIMIT_FSIZE, &full);
    }
    ~FullDisk() {
        // Undone in reverse: the limit is lifted first, so no write can meet it with the default
        // signal action back in force.
        setrlimit(RLIMIT_FSIZE, &saved_);
        signal(SIGXFSZ, oldHandler_);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    rlimit saved_{};
    void (*oldHandler_)(int) = nullptr;
};

// Gives each test an empty folder and a cleared log. The save itself is opened by the tests, since
// who holds it and for how long is what they examine.
struct SaveWriterFixture : ::testing::Test {
    fs::path dir, file;

    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "qb-save-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
        file = dir / "prefs.sqlite3";
        Log::setEcho(false);
        Log::clearRecent();
    }
    void TearDown() override {
        Log::setEcho(true);
        std::error_code ec;
        fs::remove_all(dir, ec);
    }

    // A child process that opens the save, says so on a pipe and waits to be killed.
    pid_t holdInAnotherProcess() {
        int ready[2];
        EXPECT_EQ(pipe(ready), 0);
        const pid_t child = fork();
        if (child == 0) {
            close(ready[0]);
            SaveOpen save = openSave(file.string());
            const char held = save.outcome == SaveOpen::Outcome::File ? 'y' : 'n';
            // Written before the report on the pipe, so the value is in the file by the time the
            // parent looks.
            if (save.store) save.store->set("holder", 1);
            if (write(ready[1], &held, 1) != 1) _exit(1);
            // The child must not return into the test runner, or it would go on running tests as a
            // second copy.
            for (;;) pause();
        }
        // Without this, a child that died early would leave the parent waiting in read; with it,
        // read returns 0 and the check fails.
        close(ready[1]);
        char held = 0;
        EXPECT_EQ(read(ready[0], &held, 1), 1);
        close(ready[0]);
        EXPECT_EQ(held, 'y') << "the first instance opens the save";
        return child;
    }
};

// The keys the game writes once, never again: a refusal of any of them would be for good.
const std::vector<std::string> kWrittenOnce = {"first_info", "role_help_open2", "skill_advance_lv5",
                                               "best_level"};

TEST_F(SaveWriterFixture, ASecondProcessIsRefusedUntilTheFirstIsGoneEvenByACrash) {
    const pid_t first = holdInAnotherProcess();

    SaveOpen second = openSave(file.string());
    EXPECT_EQ(second.outcome, SaveOpen::Outcome::HeldElsewhere);
    EXPECT_EQ(second.store, nullptr) << "no store that could write over the first one's values";
    EXPECT_NE(second.reason.find("another instance"), std::string::npos) << second.reason;
    // The refused open changed nothing: the holder's value is still there, alone.
    EXPECT_EQ(fileContents(file), (std::map<std::string, int>{{"holder", 1}}));

    // SIGKILL lets no destructor run, so the hold has to end with the process itself. waitpid
    // makes sure it has ended before the save is opened again.
    kill(first, SIGKILL);
    waitpid(first, nullptr, 0);
    SaveOpen after = openSave(file.string());
    ASSERT_EQ(after.outcome, SaveOpen::Outcome::File) << "a crash leaves no lock behind";
    EXPECT_EQ(after.store->get("holder"), 1);
}

TEST_F(SaveWriterFixture, OneProcessHoldsTheSaveForAsLongAsItsStoreLives) {
    {
        auto store = openPrefStore(file.string());
        // The hold counts within one process too, so a second open beside a live store is refused
        // just as another process would be.
        EXPECT_EQ(openSave(file.string()).outcome, SaveOpen::Outcome::HeldElsewhere);
    }
    EXPECT_EQ(openSave(file.string()).outcome, SaveOpen::Outcome::File);
}

TEST_F(SaveWriterFixture, WritesRefusedOnAFullDiskLandWithTheNextWriteThatSucceeds) {
    auto store = openPrefStore(file.string());
    store->set("total_nei", 10);
    {
        FullDisk full;
        // These keys are each set once, so a later set of the same key cannot make up for the
        // refusal.
        for (const std::string& key : kWrittenOnce) store->set(key, 1);
        store->set("total_nei", 20);
    }
    ASSERT_TRUE(Log::contains("could not save")) << "the disk did refuse the writes";
    // Read after the limit is lifted but before another set: the file still has the old 10, so
    // lifting it does not by itself bring the pending values in.
    EXPECT_EQ(fileContents(file), (std::map<std::string, int>{{"total_nei", 10}}));
    EXPECT_EQ(store->get("first_info"), 1) << "the game reads what it wrote meanwhile";
    EXPECT_EQ(store->get("total_nei"), 20);

    // One successful write carries the rest along: the four keys, total_nei at 20 in place of 10,
    // and this one make six entries.
    store->set("total_book_num", 3);

    std::map<std::string, int> wanted{{"total_nei", 20}, {"total_book_num", 3}};
    for (const std::string& key : kWrittenOnce) wanted[key] = 1;
    EXPECT_EQ(fileContents(file), wanted);
}

TEST_F(SaveWriterFixture, WritesStillPendingAtExitLandThen) {
    {
        auto store = openPrefStore(file.string());
        store->set("total_nei", 10);
        // Declared after the store and therefore destroyed before it: the limit is gone when the
        // store's destructor makes its last attempt. The other order would lose the pending
        // values.
        FullDisk full;
        for (const std::string& key : kWrittenOnce) store->set(key, 1);
        store->set("total_nei", 20);
        // Four refused keys and total_nei give 5: all() includes values that have not reached the
        // file.
        EXPECT_EQ(store->all().size(), kWrittenOnce.size() + 1);
    }  // the disk has room again when the game exits
    std::map<std::string, int> wanted{{"total_nei", 20}};
    for (const std::string& key : kWrittenOnce) wanted[key] = 1;
    EXPECT_EQ(fileContents(file), wanted);
}

TEST_F(SaveWriterFixture, AWriteAnotherProgramsLockRefusedLandsOnceTheLockIsGone) {
    auto store = openPrefStore(file.string());
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    // IMMEDIATE takes the write lock at once, without waiting for a first change, so the set below
    // meets it.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    store->set("total_nei", 5);  // refused: another program writes the file
    EXPECT_TRUE(Log::contains("stays pending"));
    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    // Another key on purpose: total_nei is not set again, so its 5 can come just from the pending
    // write.
    store->set("first_game", 1);
    EXPECT_EQ(fileContents(file),
              (std::map<std::string, int>{{"total_nei", 5}, {"first_game", 1}}));
}

}  // namespace
