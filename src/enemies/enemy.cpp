/*
 * Runs a fighter or boss from creation to its death countdown. awake sets the facing and the
 * animation listener, start sets the health from the level, and each fixed step passes through
 * gates in order: frozen run, waiting, dying, stunned, and only then behaviour and burning. behave
 * goes through pursue, which aims at the hero and picks an approach, shot or cast by enemy_index.
 * enemyAct starts the animations, and OnAnimationEvent clears the flags tied to them when they
 * complete.
 */
#include "enemies/enemy.h"

#include <algorithm>

#include "battle/blow_angle.h"
#include "battle/game.h"
#include "battle/game_parts.h"
#include "hero/gong.h"
#include "platform/anim/animation_player.h"
#include "platform/core/node.h"
#include "platform/core/random.h"
#include "platform/core/resources.h"
#include "platform/core/state_hasher.h"
#include "platform/core/time.h"
#include "platform/physics/rigid_body.h"
#include "platform/tween/tween.h"
#include "session/session.h"

namespace qb {

using engine::Time;
using engine::Tweens;
using engine::Vec3;

namespace {
constexpr float kDyingDelay = 0.3f;
constexpr float kHitStun = 0.5f;
}  // namespace

void Enemy::awake() {
    enemy_scale = is_boss ? 0.6f : 0.38f;
    const bool mirrored = engine::Random::range(0, 100) >= 50;
    initEnemy(!mirrored);
    efx_fire.setActive(false);
    in_fire = false;
    fire_time = 0;
    in_qun_zhong = true;
    is_can_bomb = false;
    sp_efx.addCompleteListener(
        [this](const std::string& animation) { OnAnimationEvent("complete", animation); });
}

void Enemy::start() {
    skilling = in_dead = is_atk_role = in_watch_wide = can_atk = atk_ing = false;
    // No act has the code -1, so the enemyAct(10) below is not taken for a repeat and really
    // plays.
    act_index = -1;
    atk_delay = 0.5f;
    enemyAct(10);
    const Game* game = Game::share();
    const float level = game ? static_cast<float>(game->visit.game_level) : 0.0f;
    // At level 3 a fighter gets 4 and a boss 80; without a game the level counts as 0.
    enemy_hp = enemy_max_hp = is_boss ? 20.0f * (level + 1) : level + 1;
    counter_bullet = 0;
}

// The art faces left at a positive x scale; a negative one mirrors it to the right.
void Enemy::initEnemy(bool is_left) {
    node().scale = {is_left ? enemy_scale : -enemy_scale, enemy_scale, 1};
}

void Enemy::enemyAct(int index) {
    // A running swing is not replaced by another act: requests are dropped until the end of "gj"
    // or shootWhenClose clears atk_ing.
    if (atk_ing) return;
    auto loop = [this](int code, const char* name) {
        if (act_index == code) return;
        sp_efx.play(name);
        act_index = code;
    };
    auto once = [this](int code, const char* name) {
        if (act_index == code) return;
        sp_efx.play(name, 1);
        act_index = code;
    };
    switch (index) {
        case 1:
            // Unlike the other acts, this one does not check for a repeat, so a shooter can start
            // it again while act_index is still 1.
            if (atk_delay > 0) return;
            act_index = 1;
            sp_efx.play("gj", 1);
            atk_ing = true;
            is_atk_role = false;
            Tweens::pause(node());
            atk_delay = 1;
            break;
        case 10:
            loop(10, "dj");
            break;
        case 11:
            loop(11, "xz");
            break;
        case 20:
            once(20, "aid");
            break;
        case 30:
            once(30, "shf");
            break;
        default:
            break;
    }
}

void Enemy::OnAnimationEvent(const std::string& /*type*/, const std::string& animation) {
    if (animation == "gj") {
        // Cleared first, or enemyAct would drop the return to idle.
        atk_ing = false;
        enemyAct(10);
    } else if (animation == "aid") {
        enemyAct(10);
        be_hiting = false;
    } else if (animation == "shf") {
        enemyAct(10);
        skilling = false;
    }
}

void Enemy::fixedUpdate() {
    if (session_.run.frozen()) {
        Tweens::pause(node());
        return;
    }
    // While this holds, even the health check below is skipped, so a fighter cannot start dying
    // here.
    if (in_qun_zhong) return;
    if (in_dead) {
        dead_time += Time::fixedDeltaTime;
        if (dead_time > kDyingDelay) {
            dead_time = 0;
            payout();
        }
        return;
    }
    refreshBossBar();
    // The countdown starts on the next step. This step goes on below, where a dying fighter no
    // longer behaves but may still flash or burn.
    if (enemy_hp <= 0) {
        enemy_hp = 0;
        in_dead = true;
        dead_time = 0;
        Tweens::pause(node());
    }
    // Reeling ends after 0.5 s here or when "aid" completes, whichever comes first. Until then the
    // step stops at the return, so neither behaviour nor burning advances.
    if (be_hiting) {
        hiting_time += Time::fixedDeltaTime;
        if (hiting_time > kHitStun) {
            hiting_time = 0;
            be_hiting = false;
        }
        showHitFlash();
        return;
    }
    showHitFlash();
    if (!in_dead) behave();
    stepBurning();
}

// A struck enemy flashes white for its first moments of reeling; drawing only.
void Enemy::showHitFlash() const {
    constexpr float kFlashSeconds = 0.1f;
    // Full white at the blow, half at 0.05 s, none from 0.1 s on, though the stun may last longer.
    sp_efx.whiten = be_hiting ? std::max(0.0f, 1 - hiting_time / kFlashSeconds) : 0;
}

void Enemy::refreshBossBar() const {
    if (Game* game = Game::share())
        game->parts().levels.showBossHealth(enemy_max_hp != 0 ? enemy_hp / enemy_max_hp : 0);
}

void Enemy::behave() {
    // The delay runs down only while can_atk holds; otherwise it keeps its value.
    if (can_atk && atk_delay > 0) {
        atk_delay -= Time::fixedDeltaTime;
        if (atk_delay <= 0) atk_delay = 0;
    }
    const Game* game = Game::share();
    if (!in_watch_wide || !game) {
        enemyAct(10);
        Tweens::pause(node());
        return;
    }
    pursue(game->sp_role());
    // Comes after pursue, which may have just begun a cast: skilling then keeps the walk from
    // replacing "shf".
    if (!can_atk && !skilling) enemyAct(11);
}

void Enemy::pursue(engine::Node& hero) {
    const Vec3 self = node().worldPosition();
    const Vec3 target = hero.worldPosition();
    // The depth follows y, so the offset is three-dimensional on purpose.
    const float dist = (target - self).length();
    sp_angle = blowAngle(self, target);
    initEnemy(target.x < self.x);
    switch (enemy_index) {
        case 0:
        case 2:
            if (dist > 1) pushTowardsHero();
            break;
        case 1:
            shootWhenClose(dist);
            break;
        case 10:
            castWhenClose(dist, 2, 1.0f, 10);
            break;
        case 11:
            castWhenClose(dist, 4, 1.5f, 11);
            break;
        case 12:
            castWhenClose(dist, 3, 1.5f, 12);
            break;
        default:
            break;
    }
}

void Enemy::pushTowardsHero() {
    const int n = engine::Random::range(8, 12);
    rigid_body.addForce(engine::upRotated(sp_angle) * static_cast<float>(n));
}

void Enemy::castWhenClose(float dist, float range, float interval, int weapon) {
    if (dist > range) {
        pushTowardsHero();
        return;
    }
    // Counts only within range and keeps its value when the hero steps out, so a later approach
    // carries on from there.
    counter_bullet += Time::fixedDeltaTime;
    if (counter_bullet <= interval) return;
    counter_bullet = 0;
    skilling = true;
    enemyAct(30);
    if (Game* game = Game::share()) game->parts().sounds.play(SoundCue::BossCast);
    if (weapon == 10)
        addGong_enemy();
    else
        addBulletEnemy(weapon);
}

void Enemy::shootWhenClose(float dist) {
    if (dist > 4) {
        pushTowardsHero();
        return;
    }
    // The threshold lies between 2 and 3 s, so no shot comes before 2 s in range and none waits
    // much past 3.
    counter_bullet += Time::fixedDeltaTime;
    // A fresh threshold on every step makes the shots come at uneven intervals.
    if (counter_bullet <= engine::Random::range(2.0f, 3.0f)) return;
    counter_bullet = 0;
    addBulletEnemy(0);
    // Opens both gates of enemyAct, the running swing and the delay, so the attack animation
    // starts with every shot.
    atk_ing = false;
    atk_delay = 0;
    enemyAct(1);
}

void Enemy::addGong_enemy() {
    Game* game = Game::share();
    if (!game) return;
    engine::Node* wave = engine::Resources::spawn("Pre/gong_e", game->sp_layer(),
                                                  node().worldPosition() + Vec3{0, 0, 0.01f});
    auto* gong = wave ? wave->get<Gong>() : nullptr;
    if (!gong) return;
    gong->initEfx();
    // In a cast, pursue has set sp_angle earlier in the same step, so the wave is aimed at where
    // the hero stands now.
    gong->gong_angle = sp_angle;
}

void Enemy::addState(engine::StateHasher& h) const {
    h.add(enemy_index);
    h.add(act_index);
    h.add(sp_angle);
    h.add(can_atk);
    h.add(atk_ing);
    h.add(is_atk_role);
    h.add(in_watch_wide);
    h.add(atk_delay);
    h.add(be_hiting);
    h.add(hiting_time);
    h.add(skilling);
    h.add(in_qun_zhong);
    h.add(is_boss);
    h.add(enemy_hp);
    h.add(enemy_max_hp);
    h.add(in_dead);
    h.add(dead_time);
    h.add(in_fire);
    h.add(fire_time);
    h.add(is_can_bomb);
    h.add(counter_bullet);
    h.add(enemy_scale);
}

}  // namespace qb
