/*
 * Runs the battle scene from camp to fight to results and back. awake resets the visit, btnStart
 * begins a run once the camp has slid away, and a fall leads through a possible revival to
 * makeEnd, which shows the results and banks the earnings. The work is spread over the objects
 * behind parts(), with visit, run and session.profile as the state they share. Actors feed in
 * through the report overloads, which pass one event on to scoring, effects and camera shake.
 */
#include "battle/game.h"

#include "battle/actors.h"
#include "battle/game_parts.h"
#include "battle/saturating.h"
#include "feedback/coin_sparks.h"
#include "feedback/feedback.h"
#include "platform/ads/ad_service.h"
#include "platform/audio/sound_source.h"
#include "platform/core/camera.h"
#include "platform/core/node.h"
#include "platform/core/resources.h"
#include "platform/core/time.h"
#include "platform/input/joystick.h"
#include "platform/input/pause_request.h"
#include "platform/prefs/pref_store.h"
#include "platform/ui/image.h"
#include "session/player_options.h"
#include "session/profile_store.h"
#include "session/session.h"
#include "skills/chou_layer.h"

namespace qb {

namespace {
constexpr float kTallLensSize = 6.93f;
constexpr int kFullCharge = 60;
constexpr float kJoystickSpeed = 3;
}  // namespace

Game::Game(Session& session, engine::ClockHolds& clock)
    : session(session), run(session.run), skills(session.skills), modes_(clock) {}
Game::~Game() = default;

// Dereferenced unchecked, like n_ below; both must be set before awake, which uses them from the
// start.
Game::Parts& Game::parts() const {
    return *parts_;
}

engine::Node& Game::sp_layer() const {
    return n_->sp_layer;
}
engine::Node& Game::sp_role() const {
    return n_->sp_role;
}
engine::Joystick& Game::joysk() const {
    return n_->joysk;
}

void Game::awake() {
    instance = engine::ComponentRef<Game>(*this);
    engine::PauseRequest::listen([this](engine::PauseRequest::Ask ask) { answerPause(ask); });
    engine::Time::targetFrameRate = 60;

    parts().ads.initAds();
    engine::Ads::provider().videoNetwork().initialize(session.ads.video_net_id, false);

    session.profile.is_sound = engine::Prefs::store().getInt(profile::kIsSound, 1);

    RunSkills::fields().reset(skills);
    visit.gk_type = 0;
    parts().training.getRoleGong();

    sp_role().setActive(false);
    n_->ui_layer.setActive(false);
    n_->ui_talk.setActive(false);
    n_->img_power.node().setActive(false);

    // Aspect class 2 gets its own lens size here and its own starting height for the hero in
    // initRole.
    if (session.profile.devide_index == 2) n_->main_cvc.orthoSize = kTallLensSize;

    visit.in_game_state = false;
    // Zeroed here but not in actOver_main, so a revival used in one run stays used for later runs
    // of the same visit.
    run.relive_count = 0;
    visit.role_wudi_state = false;
    visit.role_wudi_time = 0;
    visit.role_delay_wudi_time = 0;
    run.in_dead_state = false;
    run.in_relive_state = false;
    run.in_dead_index = 0;

    joysk().speedX = joysk().speedY = kJoystickSpeed;
    options::apply(session.options);  // the joystick's size and dead zone

    const Nodes& n = *n_;
    for (engine::Node* p : {&n.ui_add_hp, &n.ui_no_nei, &n.ui_get_skill, &n.img_be_hit, &n.ui_hud,
                            &n.ui_pause, &n.ui_result})
        p->setActive(false);
    parts().camp.showMenu(true);
    for (engine::Node* p : {&n.ui_buy, &n.map_boss, &n.help_layer, &n.ui_teach, &n.ui_info,
                            &n.ui_boss_hp, &n.chou_layer.node()})
        p->setActive(false);

    run.press_power_num = 0;
    run.press_power_state = 0;
    // The charge grows by 1 plus 0.1 per effective training level on each pressed step, so it
    // fills in 60 steps at level 0 and in 40 at level 5 (1.5 a step).
    run.press_power_max_num = kFullCharge;
    run.game_enemy_num = 0;
    visit.role_in_jq = false;
    visit.counter_in_jq = 0;

    parts().camp.refrushTotal();

    visit.game_level = 0;
    visit.boss_index = 0;
    visit.game_help_level = 0;
    run.in_clear_state = 0;

    initRole(0);

    n_->map_help0.setActive(session.profile.role_help_open[0] == 1);
    n_->map_help1.setActive(session.profile.role_help_open[1] == 1);

    if (session.profile.is_sound == 1) n_->as_bg.play();
}

void Game::start() {
    parts().health.refrushHp(true);
    parts().training.refrushSkill();
    if (session.profile.first_info == 0) {
        n_->ui_info.setActive(true);
        // Marked and stored as soon as the panel is shown, so it does not come back even if the
        // player quits without closing it.
        session.profile.first_info = 1;
        profile::store(profile::kFirstInfo, session.profile.first_info);
    }
    if (ChouLayer::drawOwed()) parts().menu.btnMain(1);  // the draw panel makes it at its start
}

void Game::onDestroy() {
    parts().ads.release();
    // A newer Game may already have taken over instance and the pause listener; only the current
    // owner clears them.
    if (instance.get() == this) {
        instance = {};
        engine::PauseRequest::clear();
    }
}

// The index is ignored. The run's skills are reset before getRoleGong runs, the same order as in
// awake.
void Game::initRole(int /*index*/) {
    RunSkills::fields().reset(skills);
    parts().training.getRoleGong();
    sp_role().setWorldPosition(session.profile.devide_index == 2 ? engine::Vec3{0, 1.85f, -1}
                                                                 : engine::Vec3{0, 3.2f, -1});
    n_->hero.initRole();
    n_->hero.turnLeft(true);
    refrushFireWall();
}

void Game::refrushFireWall() {
    // The hero may carry no fire wall, in which case there is nothing to refresh.
    if (FireWallActor* wall = n_->hero.fireWall()) wall->refrushFireWall();
}

void Game::btnStart() {
    // One press starts one run: a second tap during the slide would start another on top.
    if (!modes_.move(BattleMode::Leaving)) return;
    visit.leaving_camp = true;
    parts().camp.slideAway([this] { actOver_main(); });
}

// Called when the camp has slid away. Run counters are cleared before initGameLevel, and health is
// refilled before its display is refreshed. A first game opens the lesson and leaves the opening
// talk to btnTeach_close; later games go straight to the talk.
void Game::actOver_main() {
    visit.leaving_camp = false;
    modes_.move(BattleMode::Fighting);
    parts().record.begin();
    session.profile.role_hp = session.profile.role_max_hp;
    run.in_dead_state = false;
    joysk().node().setActive(true);

    visit.game_level = 0;
    visit.game_get_book = 0;
    visit.game_help_level = 0;
    visit.game_get_nei = 0;
    visit.gk_type = 0;
    visit.boss_index = 0;

    initGameLevel();
    parts().health.refrushHp(false);

    parts().camp.showMenu(false);
    sp_role().setActive(true);
    n_->ui_layer.setActive(true);
    visit.in_game_state = true;

    if (session.profile.first_game != 0) {
        n_->ui_teach.setActive(false);
        parts().levels.dealTalk_start();
    } else {
        // Opening the panel holds the clock, so the fight stands still until btnTeach_close
        // releases it.
        modes_.open(BattleMode::Teach);
        n_->ui_teach.setActive(true);
        session.profile.first_game = 1;
        profile::store(profile::kFirstGame, session.profile.first_game);
    }
}

// Closes the run's books and brings the camp back. The level is read for the record before it is
// reset below, while game_get_nei and game_get_book keep their values until the next actOver_main,
// so they can still be added to the totals at the end.
void Game::dealMakeShow() {
    modes_.move(BattleMode::Results);
    parts().tutor.end();
    parts().record.show(visit.game_level, visit.game_get_nei, visit.game_get_book);
    parts().levels.hideBossBar();
    joysk().node().setActive(false);

    run.in_clear_state = 0;
    initRole(0);

    visit.game_level = 0;
    visit.game_help_level = 0;
    visit.gk_type = 0;
    visit.boss_index = 0;
    n_->img_power.node().setActive(false);

    session.profile.role_hp = session.profile.role_max_hp;
    parts().health.refrushHp(true);

    parts().camp.showMenu(true);
    sp_role().setActive(false);
    n_->ui_layer.setActive(false);
    visit.in_game_state = false;

    parts().camp.slideBack([this] { actOver_main2(); });

    Profile& p = session.profile;
    // Each total is stored right after it changes. The run's earnings are added here once, so
    // calling this twice for one run would pay them twice.
    p.total_nei = saturatingAdd(p.total_nei, visit.game_get_nei);
    profile::store(profile::kTotalNei, p.total_nei);
    p.total_book_num = saturatingAdd(p.total_book_num, visit.game_get_book);
    profile::store(profile::kTotalBookNum, p.total_book_num);
}

void Game::actOver_main2() {}

void Game::btnResult_close() {
    modes_.move(BattleMode::Camp);
    parts().record.close();
}

void Game::btnTeach_close() {
    modes_.close(BattleMode::Teach);
    n_->ui_teach.setActive(false);
    parts().tutor.begin();  // the lesson goes on live in the first level
    parts().levels.dealTalk_start();
}

void Game::makeEnd() {
    // The ad network caps the run's interstitial by the runs and the play it was told of.
    engine::Ads::provider().runEnded(parts().record.seconds());
    // Fallen has to come first: dealMakeShow moves on to Results, and the table reaches Results
    // from Fallen alone.
    modes_.move(BattleMode::Fallen);
    run.in_dead_state = true;
    run.in_dead_index = 0;
    dealMakeShow();
    // Comes after runEnded, so the provider already knows of this run when the interstitial is
    // asked for.
    parts().ads.showInser();
}

void Game::makeRelive() {
    // One revival per visit of the battle scene.
    if (run.relive_count != 0) return makeEnd();
    // Cleared has no move to Reviving, so after a fall there the base stays Cleared; both answers
    // to the offer still have a listed move from it.
    modes_.move(BattleMode::Reviving);
    joysk().node().setActive(false);
    run.in_relive_state = true;
    engine::Resources::spawn("Pre/relive_layer", n_->other_layer, engine::Vec3{0, 0, 0});
}

// Accepting the offer resumes the same run: level and earnings are kept, health is raised by the
// full maximum, and the count goes up so that the next fall ends the run.
void Game::videoRelive() {
    modes_.move(BattleMode::Fighting);
    run.in_relive_state = false;
    joysk().node().setActive(true);
    parts().health.roleAddHp(session.profile.role_max_hp);
    run.relive_count += 1;
    sp_role().setActive(true);
    n_->hero.initRole();  // up from the fall, else it would fall again at once
}

void Game::btnRelive_close() {
    // Both answers clear this flag, so a late or repeated close cannot end the run again.
    if (!run.in_relive_state) return;  // the offer was already answered
    run.in_relive_state = false;       // else the next run would start frozen
    makeEnd();
}

void Game::report(const EnemyKilled& kill) {
    parts().record.kill();
    parts().tutor.kill();
    if (kill.is_boss) parts().shake.kick(0.25f);
    Feedback::killStop(kill.is_boss);
    parts().feedback.addEfx("dead_efx", kill.at + engine::Vec3{0, 1, -0.1f}, 0);
    // Read before payout, which adds to it; the difference sizes the coin burst. With 12 before
    // and 15 after, 3 is passed on.
    const int before = visit.game_get_nei;
    const bool bursts = parts().levels.payout(kill);
    n_->coin_sparks.burst(kill.at + engine::Vec3{0, 1, 0}, visit.game_get_nei - before);
    // payout decides whether the enemy bursts, so the explosion waits for its answer.
    if (bursts) parts().fire.addbomb(kill.at + engine::Vec3{0, 0, 0.1f});
}

void Game::report(const HeroHit& hit) {
    if (session.profile.is_sound == 1) n_->as_hit.play();
    // Each accepted blow is passed on as 1, whatever struck the hero.
    parts().health.roleBeHit(1);
    parts().feedback.addEfx2(hit.hero, "hit_efx", {0, 0.5f, -1}, 0);
    parts().shake.kick(0.08f);
}

// The first fall of a visit offers the revival; makeRelive ends the run once it is used.
void Game::report(const HeroFell& /*fall*/) {
    makeRelive();
}

// Launches the wave, then tells the tutorial about it and adds the shake and the sound.
void Game::addGong() {
    parts().waves.addGong();
    parts().tutor.waveThrown();
    parts().shake.kick(0.12f);
    parts().sounds.play(SoundCue::WaveOut);
}

}  // namespace qb
