#include <algorithm>
#include <cstdint>

#include "battle/game.h"
#include "battle/spawn_rule.h"
#include "enemies/enemy.h"
#include "platform/audio/sound_source.h"
#include "platform/core/node.h"
#include "platform/core/resources.h"
#include "platform/core/time.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "shell/main.h"

namespace qb {

namespace {

constexpr float kHitFlashSeconds = 0.1f;
constexpr float kClearPauseSeconds = 1.0f;
constexpr float kVolleySeconds = 1.0f;
constexpr float kShieldSeconds = 5.0f;
constexpr int kMaxLiveEnemies = 10;
constexpr int kFirstBatchMax = 10;
constexpr int kLastOfferedChoice = 14;

const char* const kOpeningTaunt = "小子，你當真要維護魔教死戰到底了嗎？給我上！";

std::string levelText(std::int64_t shown) {
    return "Lv." + std::to_string(shown);
}

void showTalk(engine::Node* ui_talk, const std::string& text) {
    if (!ui_talk) return;
    ui_talk->setActive(true);
    if (auto* n = ui_talk->child("txt"))
        if (auto* label = n->get<engine::Label>()) label->text = text;
    engine::Time::timeScale = 0;
}

int killGoal(int game_level) {
    return static_cast<int>(
        std::min<std::int64_t>(5 * static_cast<std::int64_t>(game_level) + 5, 30));
}

Enemy* spawnUnder(engine::Node* sp_layer, const std::string& path, engine::Vec3 pos) {
    if (!sp_layer) return nullptr;
    engine::Node* clone = engine::Resources::spawn(path, *sp_layer, pos);
    return clone ? clone->get<Enemy>() : nullptr;
}

}  // namespace

void Game::fixedUpdate() {
    const float dt = engine::Time::fixedDeltaTime;
    if (total_nei) total_nei->text = std::to_string(Main::total_nei);
    if (!in_game_state) return;

    placePowerGauge();

    if (img_be_hit && img_be_hit->activeSelf()) {
        role_be_hit_time += dt;
        if (role_be_hit_time >= kHitFlashSeconds) {
            role_be_hit_time = 0;
            img_be_hit->setActive(false);
        }
    }

    if (in_relive_state || in_dead_state) return;

    refrushGame();

    if (in_clear_state == 0 && game_get_exp >= game_need_exp) {
        if (Main::is_sound == 1 && as_clear) as_clear->play();
        in_clear_state = 1;
        counter_clear = 0;
    }

    if (in_clear_state == 1) {
        counter_clear += dt;
        if (counter_clear > kClearPauseSeconds) {
            in_clear_state = 0;
            counter_clear = 0;
            game_help_level += 1;
            game_level += 1;
            gk_type = game_level % 10 == 9 ? 1 : 0;
            initGameLevel();
            if (game_get_all_level <= kLastOfferedChoice && game_level % 2 == 0) dealGetSkill();
        }
    }

    if (role_in_jq && level_fire_bullet >= 1) {
        counter_in_jq += dt;
        if (counter_in_jq >= kVolleySeconds) {
            counter_in_jq = 0;
            for (int i = 0; i < level_fire_bullet; ++i) addBullet(0);
        }
    } else {
        counter_in_jq = 0;
    }

    if (level_wudi >= 1 && !role_wudi_state) {
        role_delay_wudi_time += dt;
        const float interval = Main::skill_advance_lv[4] == 1 ? 5.0f : 10.0f;
        if (role_delay_wudi_time >= interval) {
            role_delay_wudi_time = 0;
            role_wudi_state = true;
            role_wudi_time += kShieldSeconds;
        }
    }
    if (role_wudi_state) {
        role_wudi_time -= dt;
        if (role_wudi_time <= 0) {
            role_wudi_time = 0;
            role_delay_wudi_time = 0;
            role_wudi_state = false;
        }
    }

    if (gk_type == 0 && game_enemy_max_num >= 1 && game_enemy_num <= kMaxLiveEnemies - 1) {
        game_enemy_max_num -= 1;
        spawnEnemy();
    }
}

void Game::refrushGame() {
    if (img_level) {
        const float part = game_need_exp > 0 ? static_cast<float>(game_get_exp) / game_need_exp : 0;
        img_level->fill = std::clamp(part, 0.0f, 1.0f);
    }
    if (txt_get_nei) txt_get_nei->text = std::to_string(game_get_nei);
    if (txt_book) txt_book->text = std::to_string(game_get_book);
}

void Game::initGameLevel() {
    if (txt_level0) txt_level0->text = levelText(static_cast<std::int64_t>(game_level) + 1);
    if (txt_level1) txt_level1->text = levelText(static_cast<std::int64_t>(game_level) + 2);
    if (map_boss) map_boss->setActive(false);
    if (ui_boss_hp) ui_boss_hp->setActive(false);

    if (gk_type == 1) {
        if (ui_boss_hp) {
            ui_boss_hp->setActive(true);
            if (auto* bar = ui_boss_hp->findDeep("img_boss_hp"))
                if (auto* img = bar->get<engine::Image>()) img->fill = 1;
        }
        game_need_exp = 1;
        game_get_exp = 0;
        addBoss(boss_index, drawBossPosition());
        dealTalk();
    } else if (gk_type == 0) {
        if (map_boss) {
            map_boss->setActive(true);
            for (int i = 0; i < 3; ++i)
                if (auto* b = map_boss->child("boss" + std::to_string(i)))
                    b->setActive(i == boss_index);
        }
        game_need_exp = killGoal(game_level);
        game_get_exp = 0;
        refrushGame();
        const int firstBatch = std::min(game_need_exp, kFirstBatchMax);
        game_enemy_max_num = game_need_exp - firstBatch;
        for (int i = 0; i < firstBatch; ++i) spawnEnemy();
    }

    if (img_power) img_power->node().setActive(false);
    press_power_num = 0;
    press_power_state = 0;
}

void Game::spawnEnemy() {
    const SpawnDraw d = drawSpawn(boss_index);
    addEnemy(d.kind, d.pos);
}

void Game::addEnemy(int index, engine::Vec3 pos) {
    if (auto* enemy = spawnUnder(sp_layer, "Pre/enemy" + std::to_string(index), pos))
        enemy->in_qun_zhong = false;
}

void Game::addBoss(int index, engine::Vec3 pos) {
    if (auto* enemy = spawnUnder(sp_layer, "Pre/boss" + std::to_string(index), pos)) {
        enemy->in_qun_zhong = false;
        enemy->is_boss = true;
    }
}

void Game::dealTalk_start() {
    showTalk(ui_talk, kOpeningTaunt);
}

void Game::dealTalk() {
    if (boss_index >= 0 && boss_index < static_cast<int>(TALK_INFO.size()))
        showTalk(ui_talk, TALK_INFO[static_cast<std::size_t>(boss_index)]);
}

void Game::btnTalkClose() {
    if (ui_talk) ui_talk->setActive(false);
    engine::Time::timeScale = 1;
}

}  // namespace qb
