#include "app/bot_policy.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

#include "battle/game.h"
#include "platform/core/node.h"
#include "platform/core/scene.h"
#include "platform/ui/image.h"
#include "session/session.h"
#include "skills/chou_layer.h"
#include "skills/training.h"

namespace qb::app {

namespace {

using engine::Node;
using engine::Vec2;

// Skills in the order the bot prefers them: what clears a crowd first, the attack bonus last.
constexpr std::array<int, 9> kSkillPreference{1, 0, 2, 7, 3, 5, 6, 4, 8};
// Training rows in the order the bot fills them when two cost the same.
constexpr std::array<std::size_t, 3> kTrainingOrder{1, 0, 2};
// The wave's reach at scale 1 (the hero's wave template), and the arena the bot keeps to.
constexpr float kWaveReach = 0.65f;
constexpr float kArenaHalfWidth = 2.6f, kArenaTop = 3.6f, kArenaBottom = -4.0f;
// Closer than this the bot steps away: a fighter's strike lands from about there.
constexpr float kTooClose = 1.1f;
constexpr int kManualsPerDraw = 3;
// A full charge held this long is let go even if the wave would catch no one.
constexpr int kLongestHold = 150;

Node* shownNode(const std::string& name) {
    engine::Scene* scene = engine::SceneManager::current();
    Node* n = scene ? scene->root().findDeep(name) : nullptr;
    return n && n->activeInHierarchy() ? n : nullptr;
}

std::vector<Vec2> enemies(const Game& game) {
    std::vector<Vec2> out;
    for (auto& child : game.sp_layer().children())
        if (child->tag == "enemy" && child->activeSelf() && !child->destroyed())
            out.push_back({child->position.x, child->position.y});
    return out;
}

int offeredSkill(int card) {
    Node* n = shownNode("btn_sel" + std::to_string(card));
    const auto* image = n ? n->get<engine::Image>() : nullptr;
    if (!image || !image->sprite.starts_with("g_skill")) return -1;
    return image->sprite.back() - '0';
}

int preferenceOf(int id) {
    const auto* at = std::find(kSkillPreference.begin(), kSkillPreference.end(), id);
    return static_cast<int>(at - kSkillPreference.begin());
}

std::string hold(Vec2 dir) {
    const float length = std::hypot(dir.x, dir.y);
    if (length > 1) dir = {dir.x / length, dir.y / length};
    return "joystick hold " + std::to_string(dir.x) + " " + std::to_string(dir.y);
}

// Back towards the middle when the hero nears an edge of the arena.
Vec2 keepInside(Vec2 at, Vec2 dir) {
    if (at.x > kArenaHalfWidth) dir.x = -1;
    if (at.x < -kArenaHalfWidth) dir.x = 1;
    if (at.y > kArenaTop) dir.y = -1;
    if (at.y < kArenaBottom) dir.y = 1;
    return dir;
}

}  // namespace

std::vector<std::string> BotPolicy::decide() {
    std::vector<std::string> out;
    engine::Scene* scene = engine::SceneManager::current();
    Game* game = Game::share();
    if (scene && scene->name() == "Main" && shownNode("btnStart")) {
        out.push_back("tap btnStart");
    } else if (game && !answerPanels(out)) {
        countProgress();
        if (game->visit.in_game_state)
            fight(out);
        else
            campTurn(out);
    }
    out.push_back("step 1");
    return out;
}

// The panels that stop the game until a button is pressed.
bool BotPolicy::answerPanels(std::vector<std::string>& out) {
    if (held_ && (shownNode("ui_get_skill") || shownNode("ui_talk") || shownNode("relive_layer"))) {
        out.push_back("joystick release");
        held_ = false;
    }
    const std::pair<const char*, const char*> closers[] = {
        {"ts_layer", "btnTS_close"},     {"ui_info", "btnInfo0"},
        {"ui_teach", "btnTeach_close"},  {"ui_talk", "btnTalkClose"},
        {"ui_no_nei", "btnNoNei_close"},
    };
    for (auto [panel, button] : closers)
        if (shownNode(panel) && shownNode(button)) {
            out.push_back(std::string("tap ") + button);
            return true;
        }
    if (shownNode("chou_layer")) {
        drawMastery(out);
        return true;
    }
    if (shownNode("relive_layer")) {
        out.push_back(watchVideos_ ? "tap videoRelive" : "tap btnRelive_close");
        return true;
    }
    if (shownNode("ui_get_skill")) {
        const int first = offeredSkill(0), second = offeredSkill(1);
        tally_.offered.push_back(first);
        tally_.offered.push_back(second);
        // The cards take no tap for a moment after they open; a player reads them meanwhile.
        out.push_back("wait 0.5");
        if (watchVideos_ && shownNode("btn_get_all")) {
            out.push_back("tap btn_get_all");
        } else {
            const int card = preferenceOf(second) < preferenceOf(first) ? 1 : 0;
            tally_.skills.push_back(card == 0 ? first : second);
            out.push_back("tap btn_sel" + std::to_string(card));
        }
        return true;
    }
    return false;
}

// On the draw panel: a draw for every three manuals while a skill is left to master.
void BotPolicy::drawMastery(std::vector<std::string>& out) {
    const auto* layer = shownNode("chou_layer")->get<ChouLayer>();
    if (layer && layer->chou_state != 0) return;  // the highlight hops; nothing answers
    if (shownNode("bntClose_get")) {
        out.push_back("tap bntClose_get");
    } else if (canDraw() && shownNode("btn_chou")) {
        out.push_back("tap btn_chou");
        tally_.draws += 1;
    } else {
        out.push_back("tap btn_close_chou");
    }
}

bool BotPolicy::canDraw() const {
    const Profile& p = session_.profile;
    bool open = false;
    for (int i = 0; i < Profile::SKILL_NUM; ++i) open = open || masteryToDraw(p, i);
    return open && p.total_book_num >= kManualsPerDraw;
}

// In the camp: a mastery draw when the manuals pay for one, the cheapest training that can be
// paid for, one a frame, then the next run.
bool BotPolicy::campTurn(std::vector<std::string>& out) {
    if (runStarted_) {
        runOver_ = shownNode("main_layer") != nullptr;
        return true;
    }
    if (canDraw() && shownNode("btnMain1")) {
        out.push_back("tap btnMain1");
        return true;
    }
    const Profile& p = session_.profile;
    std::size_t best = kTrainingOrder.size();
    std::int64_t bestCost = 0;
    for (std::size_t row : kTrainingOrder) {
        const int level = training::effectiveLevel(row, p.role_skill_lv[row]);
        const std::int64_t cost = training::costOf(level);
        if (level >= training::kCaps[row] - 1 || cost > p.total_nei) continue;
        if (best == kTrainingOrder.size() || cost < bestCost) best = row, bestCost = cost;
    }
    const std::string row = "btn_s" + std::to_string(best);
    if (best < kTrainingOrder.size() && shownNode(row))
        out.push_back("tap " + row);
    else if (shownNode("btnStart") && !Game::share()->visit.leaving_camp)
        out.push_back("tap btnStart");
    return true;
}

void BotPolicy::fight(std::vector<std::string>& out) {
    runStarted_ = true;
    tally_.steps += 1;
    const Game& game = *Game::share();
    const Vec2 at{game.sp_role().position.x, game.sp_role().position.y};
    const std::vector<Vec2> foes = enemies(game);
    Vec2 nearest{};
    float nearestDistance = 1e9f;
    Vec2 away{};
    for (Vec2 e : foes) {
        const Vec2 d{at.x - e.x, at.y - e.y};
        const float distance = std::hypot(d.x, d.y);
        if (distance < nearestDistance) nearestDistance = distance, nearest = e;
        if (distance < 2.5f && distance > 1e-3f)
            away = {away.x + d.x / (distance * distance), away.y + d.y / (distance * distance)};
    }
    const RunState& run = session_.run;
    const bool full = run.press_power_max_num > 0 && run.press_power_num >= run.press_power_max_num;
    const float reach = kWaveReach * training::waveScale(session_.profile.role_skill_lv[0]);
    std::size_t covered = 0;
    for (Vec2 e : foes) covered += std::hypot(at.x - e.x, at.y - e.y) < reach * 0.9f;
    fullFor_ = full ? fullFor_ + 1 : 0;
    const bool worthIt = covered >= std::max<std::size_t>(1, std::min<std::size_t>(3, foes.size()));
    if (held_ && full && (worthIt || (covered > 0 && fullFor_ > 40) || fullFor_ > kLongestHold)) {
        out.push_back("joystick release");
        held_ = false;
        return;
    }
    // Away from whoever is too close; with a full charge, towards the nearest to catch it.
    Vec2 dir = away;
    if (nearestDistance > kTooClose && full && !foes.empty())
        dir = {nearest.x - at.x, nearest.y - at.y};
    out.push_back(hold(keepInside(at, dir)));
    held_ = true;
}

void BotPolicy::countProgress() {
    const Game& game = *Game::share();
    if (!game.visit.in_game_state) return;
    const int exp = game.visit.game_get_exp, level = game.visit.game_level;
    if (level != lastLevel_) lastExp_ = 0;
    if (exp > lastExp_) tally_.kills += exp - lastExp_;
    lastExp_ = exp;
    lastLevel_ = level;
    tally_.levels = std::max(tally_.levels, level);
    if (tally_.bossStep < 0 && game.visit.gk_type == 1) tally_.bossStep = tally_.steps;
    tally_.nei = std::max(tally_.nei, game.visit.game_get_nei);
    tally_.books = std::max(tally_.books, game.visit.game_get_book);
}

}  // namespace qb::app
