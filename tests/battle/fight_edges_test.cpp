// The fight as it runs frame by frame in the battle scene (hero, enemies, actor layer and loop
// together): the edges where their rules meet.
#include <optional>
#include <vector>

#include "enemies/enemy.h"
#include "platform/device/screen.h"
#include "platform/input/joystick.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "story1_fixture.h"

namespace qb::test {
namespace {

using engine::Button;
using engine::Node;

// A run begun from the camp's start button, past its opening taunt.
struct FightEdges : Story1Fixture {
    engine::Joystick* stick = nullptr;

    void SetUp() override {
        Story1Fixture::SetUp();
        session.profile.first_info = session.profile.first_game = 1;
        load();
        frames(1);
        game->btnStart();
        frames(30);  // the camp slides away, then the run begins with its taunt
        game->parts().levels.btnTalkClose();
        stick = &game->joysk();
        ASSERT_NE(stick, nullptr);
    }
    void clearField() {
        for (auto& child : game->sp_layer().children())
            if (child->tag == "enemy") child->destroy();
        frames(1);
    }
    int waves() const {
        int n = 0;
        for (auto& child : game->sp_layer().children())
            n += child->tag == "gong" && !child->destroyed();
        return n;
    }
    // Frames until `done` holds; false after `limit` frames.
    template <class Pred>
    bool framesUntil(Pred done, int limit) {
        for (int i = 0; i < limit; ++i) {
            frames(1);
            if (done()) return true;
        }
        return false;
    }
    void clearTheLevel() {
        game->visit.game_get_exp = game->visit.game_need_exp;
        const int next = game->visit.game_level + 1;
        ASSERT_TRUE(framesUntil([&] { return game->visit.game_level == next; }, 100));
    }
};

TEST_F(FightEdges, HoldingTheStickAcrossALevelChangeStartsANewCharge) {
    clearField();
    stick->setDirect(true, 0, 0);
    frames(50);
    clearTheLevel();  // 51 more held steps: the old charge would be far past full
    EXPECT_LE(session.run.press_power_num, 1);
    stick->setDirect(false, 0, 0);
    frames(1);
    EXPECT_EQ(waves(), 0) << "no attack from the charge of the level before";
    EXPECT_EQ(session.run.press_power_num, 0);

    stick->setDirect(true, 0, 0);
    frames(60);
    stick->setDirect(false, 0, 0);
    frames(1);
    EXPECT_EQ(waves(), 1) << "a full charge within the new level still attacks";
}

// Every button that answers taps: active, visible and clickable.
std::vector<Button*> answeringButtons(Node& n) {
    std::vector<Button*> out;
    if (!n.activeInHierarchy()) return out;
    if (auto* b = n.get<Button>(); b && b->clickable && b->onClick) out.push_back(b);
    for (auto& child : n.children())
        for (Button* b : answeringButtons(*child)) out.push_back(b);
    return out;
}

// Where a finger lands on a button: the screen pixel of its centre, if that is on the screen.
std::optional<engine::Vec2> fingerOn(const Button& button) {
    const engine::Canvas* canvas = engine::Canvas::of(button.node());
    if (!canvas) return std::nullopt;
    const engine::Vec2 pixel =
        canvas->canvasToScreen(engine::Canvas::placementOf(button.node()).position);
    const bool onScreen = pixel.x >= 0 && pixel.y >= 0 && pixel.x <= engine::Screen::width &&
                          pixel.y <= engine::Screen::height;
    return onScreen ? std::optional(pixel) : std::nullopt;
}

Button* buttonUnderTheFingerOn(const Button& button) {
    const std::optional<engine::Vec2> pixel = fingerOn(button);
    return pixel ? engine::UiInput::buttonAt(*engine::SceneManager::current(), *pixel) : nullptr;
}

TEST_F(FightEdges, DuringATauntOnlyItsCloseButtonAnswers) {
    game->parts().levels.dealTalk();
    ASSERT_EQ(engine::Time::timeScale, 0);
    Button* close = find("ui_talk").findDeep("btnTalkClose")->get<Button>();
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(buttonUnderTheFingerOn(*close), close);

    Node& root = engine::SceneManager::current()->root();
    const std::vector<Button*> buttons = answeringButtons(root);
    int covered = 0;
    for (Button* b : buttons) {
        if (b == close || b->node().name() == "veil" || !fingerOn(*b)) continue;
        Button* hit = buttonUnderTheFingerOn(*b);
        EXPECT_NE(hit, b) << b->node().path() << " answers through the taunt";
        if (hit && engine::UiInput::tap(*hit)) ++covered;
    }
    EXPECT_GT(covered, 0) << "the HUD has buttons under the taunt's veil";
    EXPECT_TRUE(shown("ui_talk")) << "taps on the veil change nothing";
    EXPECT_EQ(root.findDeep("ui_set"), nullptr) << "the settings did not open";
    EXPECT_EQ(engine::Time::timeScale, 0);

    engine::UiInput::tap(*close);
    EXPECT_FALSE(shown("ui_talk"));
    EXPECT_EQ(engine::Time::timeScale, 1);
    Button* settings = find("btnSet").get<Button>();
    EXPECT_EQ(buttonUnderTheFingerOn(*settings), settings) << "the HUD answers again";
}

TEST_F(FightEdges, ALevelOpensWithTenFightersAndTheQueueRefillsToTen) {
    clearField();
    game->visit.game_level = 2;  // the next level asks for 20: ten at once and ten queued
    clearTheLevel();
    // The opening batch alone: the queue waits, though the step before saw an empty field.
    EXPECT_EQ(enemiesOnField(), 10);
    frames(1);
    EXPECT_EQ(session.run.game_enemy_num, 10);
    EXPECT_EQ(game->visit.game_enemy_max_num, 10);
    game->addGong();  // a wave and its floating numbers are actors too, but not enemies
    frames(10);
    EXPECT_EQ(session.run.game_enemy_num, enemiesOnField());
    EXPECT_EQ(game->visit.game_enemy_max_num, 10) << "the queue waits while ten live";

    int killed = 0;
    for (auto& child : game->sp_layer().children())
        if (auto* e = child->get<Enemy>(); e && killed < 3) {
            e->enemy_hp = 0;
            ++killed;
        }
    frames(30);
    EXPECT_EQ(session.run.game_enemy_num, enemiesOnField());
    EXPECT_EQ(enemiesOnField(), 10) << "the queue refills the field to ten";
    EXPECT_EQ(game->visit.game_enemy_max_num, 7);
}

}  // namespace
}  // namespace qb::test
