/*
 * Runs the hero one fixed step at a time. fixedUpdate goes through the fall, the hit stun, the
 * shield's look and the attack lock, then charging and movement. While the joystick is shown the
 * charge builds; once it is hidden, a full charge starts dealATK, which sets atk_ing and calls
 * Game::addGong. The lock holds until OnAnimationEvent hears that "gj" completed. Hits enter
 * through beAttack, but death is noticed only in fixedUpdate, from role_hp. The charge itself
 * lives in session_.run, not here.
 */
#include "hero/role.h"

#include "battle/arena.h"
#include "battle/game.h"
#include "battle/game_parts.h"
#include "platform/anim/animation_player.h"
#include "platform/audio/sound_source.h"
#include "platform/core/log.h"
#include "platform/core/node.h"
#include "platform/core/state_hasher.h"
#include "platform/core/time.h"
#include "platform/input/joystick.h"
#include "platform/physics/rigid_body.h"
#include "session/session.h"

namespace qb {

using engine::Time;

namespace {
constexpr float kFallDelay = 0.5f;
constexpr float kHitStun = 0.5f;
constexpr float kKnockBack = 100;
constexpr int kActCharge = 0;
constexpr int kActStand = 10;
// Developer lines the game has always written around the attack: the release seen ("1111") and
// the attack started ("2222"); log readers look for them.
constexpr const char* kLogReleaseSeen = "1111";
constexpr const char* kLogAttackStarted = "2222";

void show(engine::Component& c, bool shown) {
    c.node().setActive(shown);
}
}  // namespace

Role::Role(Session& session, const Nodes& nodes)
    : sp_efx(nodes.sp_efx),
      rigid_body(nodes.rigid_body),
      efx_nei(nodes.efx_nei),
      efx_add_hp(nodes.efx_add_hp),
      efx_wudi(nodes.efx_wudi),
      fire_layer(nodes.fire_layer),
      session_(session) {}

void Role::start() {
    // No animation constant equals -1, so the next charge or stand choice always starts its
    // animation.
    act_index = -1;
    sp_efx.play("zhl");
    atk_ing = be_hiting = in_dead = false;
    dead_time = 0;
    show(efx_nei, false);
    efx_wudi.setActive(false);
    show(efx_add_hp, false);
    // One subscription per player: the handler only looks at the name that completed.
    auto report = [this](const std::string& animation) { OnAnimationEvent("complete", animation); };
    sp_efx.addCompleteListener(report);
    efx_add_hp.addCompleteListener(report);
}

// The two timers need no reset here: each is zeroed when its own state begins.
void Role::initRole() {
    in_dead = atk_ing = be_hiting = false;
    sp_efx.play("zhl");
    act_index = -1;
}

void Role::fixedUpdate() {
    Game* game = Game::share();
    // Leaving before the timers means a freeze also pauses the stun and the fall delay.
    if (!game || session_.run.frozen()) return;
    // A fallen hero does nothing but count down to the HeroFell report: no movement, charging or
    // shield update.
    if (in_dead) {
        dead_time += Time::fixedDeltaTime;
        if (dead_time > kFallDelay) {
            dead_time = 0;
            sp_efx.play("dz");
            game->report(HeroFell{});
        }
        return;
    }
    // Only marks the death. The rest of this step still runs, and the fall delay starts counting
    // on the next one.
    if (session_.profile.role_hp <= 0) {
        session_.profile.role_hp = 0;
        in_dead = true;
        dead_time = 0;
    }
    // The stun only shuts out further hits in beAttack; the hero still moves and charges below.
    if (be_hiting) {
        hiting_time += Time::fixedDeltaTime;
        if (hiting_time > kHitStun) {
            hiting_time = 0;
            be_hiting = false;
        }
    }
    efx_wudi.setActive(game->visit.role_wudi_state);
    stayInArena();  // a knock-back of the last step may have carried it out
    // An attack in progress blocks both charging and movement until its animation completes.
    if (atk_ing) return;
    // The template cannot point at the scene's joystick; the hero takes the controller's.
    if (!joysk) joysk = &game->joysk();
    chargeOrRelease();
    if (joysk->dragged()) {
        const float dx = joysk->speedValueX(), dy = joysk->speedValueY();
        node().setWorldPosition(node().worldPosition() + engine::Vec3{dx, dy, 0});
        // Comes after the move, because turnLeft places the charge effect relative to the hero's
        // new position. An axis of exactly 0 faces right.
        turnLeft(joysk->axisX() < 0);
    }
    stayInArena();
}

void Role::stayInArena() {
    // Written only when outside, so a hero inside keeps its body's motion untouched.
    const engine::Vec3 at = node().worldPosition();
    const engine::Vec3 inside = arena::keepHeroInside(at);
    if (inside.x != at.x || inside.y != at.y) node().setWorldPosition(inside);
}

void Role::chargeOrRelease() {
    Game* game = Game::share();
    if (joysk->shown()) {
        game->parts().charge.dealPower(true);
        show(efx_nei, true);
        const bool full =
            session_.run.press_power_num >= static_cast<float>(session_.run.press_power_max_num);
        // press_power_state lets each effect start once instead of on every step: 0 becomes 1 with
        // the filling effect, and 1 becomes 2 with the full one.
        if (!full && session_.run.press_power_state == 0) {
            efx_nei.play("act_nei0");
            session_.run.press_power_state = 1;
        }
        if (full && session_.run.press_power_state == 1) {
            efx_nei.play("act_nei1");
            session_.run.press_power_state = 2;
        }
        if (act_index != kActCharge) {
            sp_efx.play("jq");
            act_index = kActCharge;
        }
        return;
    }
    // The charge is tested before dealPower(false) below, so it is read as the hold left it. A
    // release short of full attacks nobody and just returns the hero to standing.
    if (session_.run.press_power_num >= static_cast<float>(session_.run.press_power_max_num)) {
        engine::Log::line(kLogReleaseSeen);
        dealATK();
    } else if (act_index != kActStand) {
        sp_efx.play("zhl");
        act_index = kActStand;
    }
    game->parts().charge.dealPower(false);
    show(efx_nei, false);
}

void Role::dealATK() {
    // Keeps a second attack from starting over a running one, and a fallen hero from attacking.
    if (in_dead || atk_ing) return;
    engine::Log::line(kLogAttackStarted);
    sp_efx.play("gj", 1);
    atk_ing = true;
    if (Game* game = Game::share()) game->addGong();
}

void Role::OnAnimationEvent(const std::string& /*type*/, const std::string& animation) {
    if (animation == "gj") {
        // A charged attack leaves act_index at kActCharge from the hold, so the standing animation
        // is restored here.
        if (act_index != kActStand) {
            sp_efx.play("zhl");
            act_index = kActStand;
        }
        atk_ing = false;
    } else if (animation == "add_hp") {
        show(efx_add_hp, false);
    }
}

void Role::beAttack(float atk_angle) {
    Game* game = Game::share();
    // Under the shield or during the stun the whole hit is dropped, report and knock-back
    // included. Without the stun test, a wave that overlaps the hero would land a hit on every
    // step.
    if (!game || game->visit.role_wudi_state || be_hiting) return;
    hiting_time = 0;
    be_hiting = true;
    game->report(HeroHit{node()});
    rigid_body.addForce(engine::upRotated(atk_angle) * kKnockBack);
}

void Role::addRoleHp() {
    if (Game* game = Game::share()) {
        game->parts().health.roleAddHp(1);
        game->parts().feedback.addHeal(node(), 1);
    }
    // Stays visible until OnAnimationEvent hears "add_hp" complete and hides it.
    show(efx_add_hp, true);
    efx_add_hp.play("add_hp", 1);
}

void Role::turnLeft(bool is_left) {
    sp_efx.mirrored = is_left;
    // The effect sits on the side the hero faces: with the hero at x 2, it goes to 1.9 when facing
    // left and 2.1 when facing right.
    const engine::Vec3 offset{is_left ? -0.1f : 0.1f, 0.25f, -0.05f};
    efx_nei.node().setWorldPosition(node().worldPosition() + offset);
}

FireWallActor* Role::fireWall() {
    return fire_layer.get<FireWallActor>();
}

void Role::addState(engine::StateHasher& h) const {
    h.add(act_index);
    h.add(atk_ing);
    h.add(be_hiting);
    h.add(hiting_time);
    h.add(in_dead);
    h.add(dead_time);
}

}  // namespace qb
