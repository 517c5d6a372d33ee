/*
 * Checks how a profile moves between memory and the key-value store: load() fills it from the
 * store, and the element writers put single array entries back. The fixture swaps in a store that
 * notes each key before handing the call to the in-memory one, so the tests can check the order of
 * reads and the absence of writes as well as the values. The swap comes after the base set-up,
 * which resets the process, and before a test loads anything.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/log.h"
#include "session/profile_store.h"
#include "shell/main.h"
#include "shell/shell_fixture.h"

namespace qb::test {
namespace {

// Remembers which keys were read and written, in order.
class RecordingStore : public engine::MemoryPrefStore {
public:
    // Mutable because get() is const and still has to note the key.
    mutable std::vector<std::string> reads;
    std::vector<std::pair<std::string, int>> writes;

    // The key is noted before the lookup, so a key that was never stored counts as read too.
    std::optional<std::int32_t> get(const std::string& key) const override {
        reads.push_back(key);
        return MemoryPrefStore::get(key);
    }
    // A test's own set() calls are noted as well, so a test that seeds the store has to clear the
    // list before it counts writes.
    void set(const std::string& key, std::int32_t value) override {
        writes.emplace_back(key, value);
        MemoryPrefStore::set(key, value);
    }
};

struct ProfileTest : ShellFixture {
    RecordingStore* store = nullptr;
    void SetUp() override {
        ShellFixture::SetUp();
        auto owned = std::make_unique<RecordingStore>();
        // The raw pointer is taken before the move, since Prefs owns the store from then on. It is
        // good only as long as Prefs keeps this store.
        store = owned.get();
        engine::Prefs::use(std::move(owned));
    }
};

// The store is empty here, so each value checked is the default that load() uses for a missing
// key.
TEST_F(ProfileTest, FreshInstallHasTwoHeartsAndBothSwitchesOnAndNothingElse) {
    profile::load(session.profile);
    EXPECT_EQ(session.profile.role_hp, 2);
    EXPECT_EQ(session.profile.role_max_hp, 2);
    EXPECT_EQ(session.profile.is_sound, 1);
    EXPECT_EQ(session.profile.is_zhendong, 1);
    EXPECT_EQ(session.profile.total_nei, 0);
    EXPECT_EQ(session.profile.total_book_num, 0);
    EXPECT_EQ(session.profile.first_info, 0);
    EXPECT_EQ(session.profile.first_game, 0);
    EXPECT_EQ(session.profile.help_open_video_count, 0);
    EXPECT_EQ(session.profile.help_open_video_count2, 0);
    for (int v : session.profile.role_skill_lv) EXPECT_EQ(v, 0);
    for (int v : session.profile.skill_advance_lv) EXPECT_EQ(v, 0);
    for (int v : session.profile.role_help_open) EXPECT_EQ(v, 0);
    EXPECT_TRUE(store->writes.empty()) << "loading writes nothing";
}

// Array elements have a key each, the name followed by the index: three for role_skill_lv, nine
// for skill_advance_lv and four for role_help_open, which makes 26 keys with the single ones. The
// whole list is compared, so a key that is missed, read twice or moved fails the test, and a newly
// loaded key has to be added here at its place.
TEST_F(ProfileTest, LoadReadsEveryKeyOnceInTableOrder) {
    profile::load(session.profile);
    const std::vector<std::string> expected = {"total_book_num",
                                               "first_info",
                                               "first_game",
                                               "total_nei",
                                               "is_sound",
                                               "is_zhendong",
                                               "role_hp",
                                               "role_max_hp",
                                               "role_skill_lv0",
                                               "role_skill_lv1",
                                               "role_skill_lv2",
                                               "skill_advance_lv0",
                                               "skill_advance_lv1",
                                               "skill_advance_lv2",
                                               "skill_advance_lv3",
                                               "skill_advance_lv4",
                                               "skill_advance_lv5",
                                               "skill_advance_lv6",
                                               "skill_advance_lv7",
                                               "skill_advance_lv8",
                                               "role_help_open0",
                                               "role_help_open1",
                                               "role_help_open2",
                                               "role_help_open3",
                                               "help_open_video_count",
                                               "help_open_video_count2"};
    EXPECT_EQ(store->reads, expected);
}

// These values pass through load() without a range check, even a switch at -1 or a count at
// INT_MIN. role_hp was never stored, so the 5 in memory gives way to the default 2.
TEST_F(ProfileTest, LoadTakesExtremeValuesAsStoredAndReplacesUnwrittenOnes) {
    store->set("total_nei", INT_MAX);
    store->set("total_book_num", INT_MIN);
    store->set("role_max_hp", 1000000);
    store->set("is_sound", -1);
    store->set("skill_advance_lv8", 7);
    store->set("role_help_open3", INT_MIN);
    session.profile.role_hp = 5;  // changed in memory only: the load brings back the stored default
    profile::load(session.profile);
    EXPECT_EQ(session.profile.total_nei, INT_MAX);
    EXPECT_EQ(session.profile.total_book_num, INT_MIN);
    EXPECT_EQ(session.profile.role_max_hp, 1000000);
    EXPECT_EQ(session.profile.is_sound, -1);
    EXPECT_EQ(session.profile.skill_advance_lv[8], 7);
    EXPECT_EQ(session.profile.role_help_open[3], INT_MIN);
    EXPECT_EQ(session.profile.role_hp, 2);
}

// The maximum of hearts is the value load() does correct: 0, -1 and INT_MIN are each played as 2.
// The correction stays in memory, with a log line to tell of it.
TEST_F(ProfileTest, AStoredHeartCountBelowOneIsPlayedAsTwoAndLeftInTheStore) {
    for (int stored : {0, -1, INT_MIN}) {
        store->set("role_max_hp", stored);
        engine::Log::clearRecent();
        profile::load(session.profile);
        EXPECT_EQ(session.profile.role_max_hp, 2) << stored;
        EXPECT_TRUE(engine::Log::contains("leaves no heart")) << stored;
        // get() returns an optional, so this also fails if the key has been removed.
        EXPECT_EQ(store->get("role_max_hp"), stored) << "the save is not rewritten on a guess";
    }
}

// Each writer stores one element under its name and index. An index outside the array writes
// nothing, so callers may pass one without checking it first.
TEST_F(ProfileTest, ElementWritersStoreExactlyTheirOwnKey) {
    // Three different levels, so a writer that took the wrong element would show: index 0 has to
    // store 4.
    session.profile.role_skill_lv = {4, 5, 2};
    session.profile.skill_advance_lv.fill(0);
    session.profile.skill_advance_lv[8] = 1;
    session.profile.role_help_open = {0, 1, 0, 0};
    struct Case {
        // The three writers share this signature, which lets one table drive them all.
        void (*write)(const Profile&, int);
        int index;
        std::vector<std::pair<std::string, int>> writes;
    };
    const Case cases[] = {
        {profile::storeRoleSkillLv, 2, {{"role_skill_lv2", 2}}},
        {profile::storeRoleSkillLv, 0, {{"role_skill_lv0", 4}}},
        {profile::storeSkillAdvanceLv, 8, {{"skill_advance_lv8", 1}}},
        {profile::storeRoleHelpOpen, 1, {{"role_help_open1", 1}}},
        {profile::storeRoleSkillLv, 3, {}},
        {profile::storeRoleSkillLv, -1, {}},
        {profile::storeSkillAdvanceLv, 9, {}},
        {profile::storeRoleHelpOpen, INT_MIN, {}},
    };
    // Indices 3 and 9 are the first past the end of their arrays, and -1 and INT_MIN lie below the
    // start. Their expected lists are empty.
    for (const Case& c : cases) {
        // Drops what the previous case wrote, so the list holds this call's writes alone.
        store->writes.clear();
        c.write(session.profile, c.index);
        EXPECT_EQ(store->writes, c.writes) << "index " << c.index;
    }
}

}  // namespace
}  // namespace qb::test
