/*
 * Carries a run from one level to the next. payout counts each kill into game_get_exp; step
 * compares that with game_need_exp, holds a short pause and calls advance, which raises the level
 * and lets initGameLevel set the new goal and place the first fighters. spawnQueued then sends in
 * the rest, at most one per call. The counters live in the shared visit and run states, and
 * initGameLevel has to set a goal before step runs, because with both counts at 0 the level passes
 * as cleared.
 */
#include "battle/level_flow.h"

#include <algorithm>
#include <cstdint>

#include "battle/actors.h"
#include "battle/saturating.h"
#include "battle/spawn_rule.h"
#include "platform/audio/sound_source.h"
#include "platform/core/node.h"
#include "platform/core/random.h"
#include "platform/core/resources.h"
#include "platform/core/time.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/label_text.h"

namespace qb {

namespace {

constexpr float kClearPauseSeconds = 1.0f;
constexpr int kMaxLiveEnemies = 10;
constexpr int kFirstBatchMax = 10;
constexpr int kLastOfferedChoice = 14;
constexpr int kKillPay = 2, kBossPay = 100;
constexpr int kBurstChance = 30, kMasteredBurstChance = 100;  // percent

const char* const kOpeningTaunt = "小子，你當真要維護魔教死戰到底了嗎？給我上！";

std::string levelText(std::int64_t shown) {
    return "Lv." + std::to_string(shown);
}

// Five more kills per level: 5 at level 0, 10 at level 1, and the cap of 30 from level 5 on. The
// product is 64-bit because the level itself may reach the top of the int range.
int killGoal(int game_level) {
    return static_cast<int>(
        std::min<std::int64_t>(5 * static_cast<std::int64_t>(game_level) + 5, 30));
}

int burstChance(const Profile& profile) {
    const bool mastered = profile.skill_advance_lv[static_cast<std::size_t>(SkillId::Bomb)] == 1;
    return mastered ? kMasteredBurstChance : kBurstChance;
}

void playSound(const Profile& profile, engine::SoundSource& sound) {
    if (profile.is_sound == 1) sound.play();
}

}  // namespace

LevelFlow::LevelFlow(Nodes nodes, const std::array<std::string, 3>& talk_info, VisitState& visit,
                     RunState& run, const RunSkills& skills, const Profile& profile,
                     BattleModes& modes)
    : n_(nodes),
      talk_info_(talk_info),
      visit_(visit),
      run_(run),
      skills_(skills),
      profile_(profile),
      modes_(modes) {}

LevelFlow::Step LevelFlow::step(int choices_made) {
    refrushGame();
    // in_clear_state lets the sound and the mode change happen once per clear, although the goal
    // stays met through the whole pause. The pause starts counting in this same step.
    if (run_.in_clear_state == 0 && visit_.game_get_exp >= visit_.game_need_exp) {
        playSound(profile_, n_.as_clear);
        run_.in_clear_state = 1;
        run_.counter_clear = 0;
        modes_.move(BattleMode::Cleared);
    }
    Step outcome = Step::Fighting;
    if (run_.in_clear_state == 1) {
        run_.counter_clear += engine::Time::fixedDeltaTime;
        if (run_.counter_clear > kClearPauseSeconds) {
            advance();
            // advance has already raised the level, so the test sees the new one: going from 1 to
            // 2 brings an offer, from 2 to 3 none. A player with 14 choices made can still get
            // one, with 15 no more.
            const bool offer = choices_made <= kLastOfferedChoice && visit_.game_level % 2 == 0;
            outcome = offer ? Step::NewLevelWithOffer : Step::NewLevel;
        }
    }
    return outcome;
}

void LevelFlow::spawnQueued() {
    // The cap counts the fighters spawned in this step too, so an opening batch of ten is
    // never joined by an eleventh.
    if (visit_.gk_type != 0 || visit_.game_enemy_max_num < 1) return;
    if (run_.game_enemy_num > kMaxLiveEnemies - 1) return;
    // Despite its name this is the number of fighters the level has yet to send, not a limit on
    // how many stand.
    visit_.game_enemy_max_num -= 1;
    spawnEnemy();
}

void LevelFlow::advance() {
    modes_.move(BattleMode::Fighting);
    run_.in_clear_state = 0;
    run_.counter_clear = 0;
    visit_.game_help_level = saturatingAdd(visit_.game_help_level, 1);
    visit_.game_level = saturatingAdd(visit_.game_level, 1);
    // Levels count from 0, so 9, 19 and 29 are boss levels, and the first of them reads "Lv.10" on
    // the HUD. The type must be set before initGameLevel, which branches on it.
    visit_.gk_type = visit_.game_level % 10 == 9 ? 1 : 0;
    initGameLevel();
}

void LevelFlow::refrushGame() {
    // A goal of 0 gives an empty bar instead of a division by zero. The clamp below holds the bar
    // at full when kills run past the goal.
    const float part = visit_.game_need_exp > 0
                           ? static_cast<float>(visit_.game_get_exp) / visit_.game_need_exp
                           : 0;
    n_.img_level.fill = std::clamp(part, 0.0f, 1.0f);
    engine::setNumber(n_.txt_get_nei, visit_.game_get_nei);
    engine::setNumber(n_.txt_book, visit_.game_get_book);
}

void LevelFlow::initGameLevel() {
    n_.txt_level0.text = levelText(static_cast<std::int64_t>(visit_.game_level) + 1);
    n_.txt_level1.text = levelText(static_cast<std::int64_t>(visit_.game_level) + 2);
    n_.map_boss.setActive(false);
    n_.ui_boss_hp.setActive(false);

    if (visit_.gk_type == 1) {
        n_.ui_boss_hp.setActive(true);
        n_.img_boss_hp.fill = 1;
        // One kill clears a boss level. The queue count is left alone here, as spawnQueued sends
        // nobody while gk_type is not 0.
        visit_.game_need_exp = 1;
        visit_.game_get_exp = 0;
        addBoss(visit_.boss_index, drawBossPosition());
        dealTalk();
    } else if (visit_.gk_type == 0) {
        n_.map_boss.setActive(true);
        for (int i = 0; i < 3; ++i)
            n_.map_bosses[static_cast<std::size_t>(i)].get().setActive(i == visit_.boss_index);
        visit_.game_need_exp = killGoal(visit_.game_level);
        visit_.game_get_exp = 0;
        refrushGame();
        // At level 3 the goal is 20: ten fighters come at once and ten are queued. At level 0 all
        // five come at once and the queue is empty.
        const int firstBatch = std::min(visit_.game_need_exp, kFirstBatchMax);
        visit_.game_enemy_max_num = visit_.game_need_exp - firstBatch;
        for (int i = 0; i < firstBatch; ++i) spawnEnemy();
    }
}

void LevelFlow::spawnEnemy() {
    const SpawnDraw d = drawSpawn(visit_.boss_index);
    addEnemy(d.kind, d.pos);
}

void LevelFlow::addEnemy(int index, engine::Vec3 pos) {
    spawn("Pre/enemy" + std::to_string(index), pos, false);
}

void LevelFlow::addBoss(int index, engine::Vec3 pos) {
    spawn("Pre/boss" + std::to_string(index), pos, true);
}

void LevelFlow::spawn(const std::string& path, engine::Vec3 pos, bool is_boss) {
    engine::Node* clone = engine::Resources::spawn(path, n_.sp_layer, pos);
    // Only a clone that carries a FighterActor joins the fight and counts among the living;
    // otherwise game_enemy_num stays as it was.
    auto* fighter = clone ? clone->get<FighterActor>() : nullptr;
    if (!fighter) return;
    fighter->joinFight(is_boss);
    run_.game_enemy_num += 1;  // the actor layer recounts at its next step
}

void LevelFlow::dealTalk_start() {
    showTalk(kOpeningTaunt, -1);
}

// An index outside the three taunts shows no panel and opens no mode, so there is nothing for
// btnTalkClose to end.
void LevelFlow::dealTalk() {
    if (visit_.boss_index >= 0 && visit_.boss_index < static_cast<int>(talk_info_.size()))
        showTalk(talk_info_[static_cast<std::size_t>(visit_.boss_index)], visit_.boss_index);
}

// With -1 no figure matches the loop index, so all three are hidden and the emblem stands alone.
// The Taunt mode opened here lasts until btnTalkClose closes it.
void LevelFlow::showTalk(const std::string& text, int boss) {
    n_.talk_emblem.setActive(boss < 0);
    for (int i = 0; i < 3; ++i)
        n_.talk_bosses[static_cast<std::size_t>(i)].get().setActive(i == boss);
    n_.ui_talk.setActive(true);
    n_.talk_text.text = text;
    modes_.open(BattleMode::Taunt);
}

void LevelFlow::btnTalkClose() {
    n_.ui_talk.setActive(false);
    modes_.close(BattleMode::Taunt);
}

bool LevelFlow::payout(const EnemyKilled& kill) {
    visit_.game_get_nei = saturatingAdd(visit_.game_get_nei, kill.is_boss ? kBossPay : kKillPay);
    if (kill.is_boss) visit_.game_get_book = saturatingAdd(visit_.game_get_book, 1);
    visit_.game_get_exp = saturatingAdd(visit_.game_get_exp, 1);
    refrushGame();
    // The tests run left to right, so a random number is drawn only for a kill that can burst
    // while the skill is held. Moving the draw forward would change the random sequence for the
    // other kills.
    const bool bursts = kill.can_bomb && skills_[SkillId::Bomb] >= 1 &&
                        engine::Random::range(0, 100) < burstChance(profile_);
    playSound(profile_, n_.as_dead);
    if (kill.is_boss) {
        // Bosses come round in the order 0, 1, 2, 0. The index moves at the kill, so the next
        // level's map figure and spawn draw already use the next boss.
        visit_.boss_index = visit_.boss_index >= 2 ? 0 : visit_.boss_index + 1;
    }
    return bursts;
}

// Health reported while the bar is hidden is dropped; initGameLevel fills the bar again for the
// next boss.
void LevelFlow::showBossHealth(float fill) {
    if (n_.ui_boss_hp.activeSelf()) n_.img_boss_hp.fill = fill;
}

void LevelFlow::hideBossBar() {
    n_.ui_boss_hp.setActive(false);
}

}  // namespace qb
