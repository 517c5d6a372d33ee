// The battle scene's builder hands the controller its nodes; one left out stops the program at
// once, naming it, instead of switching a feature off in play.
#include <gtest/gtest.h>

#include <functional>

#include "battle/game.h"
#include "content/content.h"
#include "hero/stub_wires.h"
#include "platform/core/clock_holds.h"
#include "platform/core/node.h"

namespace qb::test {
namespace {

struct MissingWire {
    const char* message;
    std::function<void(SceneWires&)> leaveOut;
};

TEST(GameWiringDeathTest, AWireLeftOutStopsTheBuildAndNamesIt) {
    const MissingWire cases[] = {
        {"wire as_clear was left out", [](SceneWires& w) { w.as_clear = nullptr; }},
        {"wire sp_role was left out", [](SceneWires& w) { w.sp_role = nullptr; }},
        {"wire hp_layer/hp3 was left out",
         [](SceneWires& w) { w.hp_layer->detach(*w.hp_layer->child("hp3")); }},
        {"wire main_play \\(its component\\) was left out",
         [](SceneWires& w) { w.main_play = w.other_layer; }},
    };
    for (const MissingWire& c : cases) {
        Session session;
        engine::Node holder("holder");
        SceneWires wires = testing::stubWires(session, holder);
        c.leaveOut(wires);
        engine::ClockHolds clock;
        Game game(session, clock);
        EXPECT_DEATH(game.wire(wires), c.message);
    }
}

TEST(GameWiring, EveryWireGivenWiresTheParts) {
    resetProcessState();
    Session session;
    engine::Node holder("holder");
    const SceneWires wires = testing::stubWires(session, holder);
    engine::ClockHolds clock;
    Game game(session, clock);
    game.wire(wires);
    EXPECT_EQ(&game.sp_role(), wires.sp_role);
    game.refrushHp(true);  // a part at work on its stand-in nodes
    EXPECT_TRUE(holder.child("hp_layer")->child("btn_add")->activeSelf());
}

}  // namespace
}  // namespace qb::test
