/*
 * Reads and writes a running game's state through dotted text names; the setter answers with an
 * empty string on success and with some other text when it refuses.
 */
#include "platform/core/fields.h"
#include "story1_fixture.h"

namespace qb::test {
namespace {

using engine::Fields;

struct GameFields : Story1Fixture {};

TEST_F(GameFields, InstanceFieldsReadNullWithoutALiveController) {
    // The name is known before any controller exists; only its value is missing, so reading gives
    // "null" and writing is refused.
    ASSERT_TRUE(Fields::has("Game.in_game_state"));
    EXPECT_EQ(Fields::get("Game.in_game_state"), "null");
    EXPECT_NE(Fields::set("Game.game_level", "3"), "");
    EXPECT_EQ(Fields::get("Game.relive_count"), "0");
}

TEST_F(GameFields, LiveFieldsPrintAndSetAsTheGameHoldsThem) {
    load();
    EXPECT_EQ(Fields::get("Game.in_game_state"), "false");
    EXPECT_EQ(Fields::get("Game.press_power_max_num"), "60");
    EXPECT_EQ(Fields::get("Game.TALK_INFO[1]"), "難道你們武當派就看著嗎！");
    EXPECT_EQ(Fields::set("Game.game_level", "7"), "");
    EXPECT_EQ(game->visit.game_level, 7);
    EXPECT_EQ(Fields::set("Game.role_wudi_time", "2.5"), "");
    EXPECT_EQ(game->visit.role_wudi_time, 2.5f);
    EXPECT_EQ(Fields::set("Game.in_dead_state", "true"), "");
    EXPECT_TRUE(session.run.in_dead_state);
    // A refused text leaves the 7 written earlier in place.
    EXPECT_NE(Fields::set("Game.game_level", "seven"), "");
    EXPECT_EQ(game->visit.game_level, 7);
}

}  // namespace
}  // namespace qb::test
