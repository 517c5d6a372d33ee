// Dragged into every edge and corner, on every kind of screen, the hero stays where the player
// sees it: inside the view, on the floor, and below the HUD strip with its charge gauge.
#include "battle/arena.h"
#include "platform/core/camera.h"
#include "platform/input/joystick.h"
#include "platform/ui/canvas.h"
#include "story1_fixture.h"

namespace qb::test {
namespace {

struct Screen {
    const char* name;
    int w, h, devide_index;
};

constexpr Screen kScreens[] = {
    {"standard 16:9", 1080, 1920, 0}, {"wide 4:3", 1536, 2048, 1},         {"tall", 1080, 2340, 2},
    {"19.5:9 phone", 1170, 2532, 2},  {"landscape window", 1920, 1080, 1},
};

constexpr engine::Vec2 kDirections[] = {{-1, 0}, {1, 0}, {0, 1},   {0, -1},
                                        {-1, 1}, {1, 1}, {-1, -1}, {1, -1}};

// The HUD's level bar: its bottom edge, in canvas units from the canvas's bottom-left corner.
constexpr float kLevelBarY = 470, kLevelBarHalfHeight = 22.5f;
constexpr float kHeroHalfWidth = 0.3f, kHeroHeight = 1.2f;

struct ArenaEdges : Story1Fixture {
    void startRun(const Screen& s) {
        setScreen(s.w, s.h, s.devide_index);
        session.profile.first_game = 1;
        load();
        frames(1);
        game->actOver_main();
        game->parts().levels.btnTalkClose();
        // Shielded: the enemies' blows would knock it about; this is about where dragging ends.
        game->visit.role_wudi_state = true;
        game->visit.role_wudi_time = 1000;
    }
    engine::Vec2 onCanvas(engine::Vec3 world) const {
        const auto* canvas = &component<engine::Canvas>("main_canvas");
        return ChargeGauge::WorldToUGUIPosition(canvas->size(), component<engine::Camera>("Camera"),
                                                world);
    }
};

TEST_F(ArenaEdges, TheHeroStaysInSightOnTheFloorAndBelowTheHud) {
    for (const Screen& s : kScreens)
        for (const engine::Vec2 d : kDirections) {
            startRun(s);
            game->joysk().setDirect(true, d.x, d.y);
            frames(300);  // six seconds: far enough to cross the arena from any start
            const engine::Vec3 at = game->sp_role().worldPosition();
            SCOPED_TRACE(std::string(s.name) + " towards " + std::to_string(d.x) + ", " +
                         std::to_string(d.y));
            EXPECT_GE(at.y, arena::kHeroMinY - 1e-4f);
            const engine::Vec2 size = component<engine::Canvas>("main_canvas").size();
            const engine::Vec2 left = onCanvas(at - engine::Vec3{kHeroHalfWidth, 0, 0});
            const engine::Vec2 right = onCanvas(at + engine::Vec3{kHeroHalfWidth, 0, 0});
            const engine::Vec2 head = onCanvas(at + engine::Vec3{0, kHeroHeight, 0});
            EXPECT_GE(left.x, 0);
            EXPECT_LE(right.x, size.x);
            EXPECT_GE(onCanvas(at).y, 0);
            EXPECT_LT(head.y, size.y / 2 + kLevelBarY - kLevelBarHalfHeight);
            engine::SceneManager::unload();
        }
}

TEST_F(ArenaEdges, AKnockBackPastAnEdgeEndsAtIt) {
    startRun(kScreens[0]);
    game->sp_role().setWorldPosition({arena::kHeroMaxX + 1.5f, 0, -1});
    frames(1);
    EXPECT_FLOAT_EQ(game->sp_role().worldPosition().x, arena::kHeroMaxX);
}

}  // namespace
}  // namespace qb::test
