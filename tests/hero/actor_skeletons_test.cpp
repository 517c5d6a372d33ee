/*
 * Ties the skeleton assets on disk to the animation names the actors' code asks for, so that a
 * missing or renamed one fails here by name. It loads the whole directory afresh, looks up each
 * figure with its animations, then checks on a few of them whether they play once or loop.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/anim/skeleton.h"

namespace {

// Every figure and effect the actor templates draw, with the animations their code plays.
struct SkeletonCase {
    const char* name;
    std::vector<std::string> animations;
};

TEST(ActorSkeletons, EachLoadsWithTheAnimationsItsPlayersAskFor) {
    // Shared by all six enemy figures, so a name added here is required of each of them.
    const std::vector<std::string> fighter{"gj", "dj", "xz", "aid", "shf"};
    const SkeletonCase cases[] = {
        {"hero", {"zhl", "jq", "gj", "dz"}},
        {"nei", {"act_nei0", "act_nei1"}},
        {"add_hp", {"add_hp"}},
        {"wudi", {"wudi"}},
        {"gong", {"gong"}},
        {"gong_e", {"gong_e"}},
        {"enemy0", fighter},
        {"enemy1", fighter},
        {"enemy2", fighter},
        {"boss0", fighter},
        {"boss1", fighter},
        {"boss2", fighter},
        {"hit_efx", {"hit_efx"}},
        {"dead_efx", {"dead_efx"}},
        {"fire", {"fire"}},
        {"bullet0", {"bullet0"}},
        {"fire_orb", {"fire_orb"}},
        {"bomb_efx", {"bomb_efx"}},
    };
    // The library is shared by the whole process; clearing it keeps skeletons loaded by an earlier
    // test from hiding a missing file.
    engine::SkeletonLibrary::clear();
    engine::SkeletonLibrary::loadDirectory(QB_ASSETS_DIR "/skeletons");
    for (const SkeletonCase& c : cases) {
        const engine::SkeletonData* data = engine::SkeletonLibrary::get(c.name);
        // Asserted, because the loop below reads through the pointer.
        ASSERT_NE(data, nullptr) << c.name;
        for (const std::string& animation : c.animations)
            EXPECT_EQ(data->animations.count(animation), 1u) << c.name << " lacks " << animation;
    }
    // The one-shot effects end (their "complete" removes them); the loops run until hidden.
    EXPECT_EQ(engine::SkeletonLibrary::get("hit_efx")->animations.at("hit_efx").repeat, 1);
    EXPECT_EQ(engine::SkeletonLibrary::get("bomb_efx")->animations.at("bomb_efx").repeat, 1);
    // A repeat of 0 means looping without end, where 1 means a single play.
    EXPECT_EQ(engine::SkeletonLibrary::get("nei")->animations.at("act_nei1").repeat, 0);
    EXPECT_EQ(engine::SkeletonLibrary::get("enemy0")->animations.at("xz").repeat, 0);
}

}  // namespace
