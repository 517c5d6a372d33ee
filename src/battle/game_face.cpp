// The operations of Game's face that one part carries out alone.
#include "battle/game.h"
#include "battle/game_parts.h"
#include "platform/audio/sound_source.h"
#include "platform/core/node.h"
#include "platform/core/time.h"
#include "shell/set_layer.h"

namespace qb {

void Game::refrushGame() {
    parts().levels.refrushGame();
}
// The level flow goes first, and the banner then gets the level number and the gk_type flag as the
// visit holds them at that point. With the banner first, it would be given the values from before
// the level was set up.
void Game::initGameLevel() {
    parts().levels.initGameLevel();
    parts().banners.levelBegins(visit.game_level, visit.gk_type == 1);
    parts().charge.drop();
}
void Game::addEnemy(int index, engine::Vec3 pos) {
    parts().levels.addEnemy(index, pos);
}
void Game::addBoss(int index, engine::Vec3 pos) {
    parts().levels.addBoss(index, pos);
}
void Game::dealTalk_start() {
    parts().levels.dealTalk_start();
}
void Game::dealTalk() {
    parts().levels.dealTalk();
}
void Game::btnTalkClose() {
    parts().levels.btnTalkClose();
}
void Game::showBossHealth(float fill) {
    parts().levels.showBossHealth(fill);
}

void Game::refrushHp(bool is_ui) {
    parts().health.refrushHp(is_ui);
}
void Game::roleBeHit(int atk_value) {
    parts().health.roleBeHit(atk_value);
}
void Game::roleAddHp(int t_value) {
    parts().health.roleAddHp(t_value);
}
void Game::btnAdd_MaxHp() {
    parts().health.btnAdd_MaxHp();
}
// The reward is noted before the video is asked for. HandleRewardBasedVideoRewarded takes no
// argument and picks what to pay from visit.video_index alone.
void Game::btnVideo_addhp() {
    visit.video_index = PendingReward::heartSlot();
    ShowRewardBasedVideo();
}
void Game::btnAddHp_close() {
    parts().health.btnAddHp_close();
}
void Game::addMaxHp() {
    parts().health.addMaxHp();
}

void Game::dealPower(bool is_press) {
    parts().charge.dealPower(is_press);
}
void Game::placePowerGauge() {
    parts().charge.placePowerGauge();
}
// A static call that uses no part, so unlike its neighbours it works before the parts are made.
engine::Vec2 Game::WorldToUGUIPosition(engine::Vec2 canvasSize, const engine::Camera& camera,
                                       engine::Vec3 worldPosition) {
    return ChargeGauge::WorldToUGUIPosition(canvasSize, camera, worldPosition);
}

void Game::addGong() {
    parts().waves.addGong();
    parts().shake.kick(0.12f);
    playSound(SoundCue::WaveOut);
}
void Game::playSound(SoundCue cue) {
    parts().sounds.play(cue);
}
void Game::addNum(int t_num, engine::Vec3 pos, int num_type) {
    parts().feedback.addNum(t_num, pos, num_type);
}
void Game::addNum2(engine::Node& target, int t_num, engine::Vec3 pos, bool is_zhong_ji) {
    parts().feedback.addNum2(target, t_num, pos, is_zhong_ji);
}
void Game::addEfx(const std::string& t_str, engine::Vec3 pos, int index) {
    parts().feedback.addEfx(t_str, pos, index);
}
void Game::addEfx2(engine::Node& target, const std::string& t_str, engine::Vec3 pos, int index) {
    parts().feedback.addEfx2(target, t_str, pos, index);
}

void Game::getRoleGong() {
    parts().training.getRoleGong();
}
void Game::refrushSkill() {
    parts().training.refrushSkill();
}
void Game::btnSkill(int index) {
    parts().training.btnSkill(index);
}
void Game::addBullet(int index) {
    parts().fire.addBullet(index);
}
void Game::addbomb(engine::Vec3 pos) {
    parts().fire.addbomb(pos);
}

// Goes back to the camp mode before the record's panel is closed.
void Game::btnResult_close() {
    modes_.move(BattleMode::Camp);
    parts().record.close();
}

void Game::btnMain(int index) {
    parts().menu.btnMain(index);
}
void Game::btnSet() {
    // The panel is asked for in the camp too; only the hold on the fight depends on the checks
    // below.
    SetLayer* set = parts().menu.btnSet();
    // In the camp nothing runs behind the panel; in a fight it would go on hitting the hero.
    if (!set || !visit.in_game_state || !modes_.open(BattleMode::Settings)) return;
    // Reached only once the Settings mode has opened, so a refused open leaves no hold behind. The
    // release in onClose pairs with this one hold.
    parts().pause.hold();
    // The callback keeps a plain pointer to this controller, so it must not run after the
    // controller is destroyed.
    set->onClose = [this] {
        modes_.close(BattleMode::Settings);
        parts().pause.release();
    };
}
void Game::btnInfo(int index) {
    parts().menu.btnInfo(index);
}
// The Teach mode is closed before the talk starts, since the level flow that runs the talk works
// with the same modes.
void Game::btnTeach_close() {
    modes_.close(BattleMode::Teach);
    wires_.ui_teach->setActive(false);
    dealTalk_start();
}
void Game::btnNoNei_close() {
    parts().menu.btnNoNei_close();
}

void Game::initAds() {
    parts().ads.initAds();
}
void Game::RequestInterstitial() {
    parts().ads.RequestInterstitial();
}
void Game::RequestRewardBasedVideo() {
    parts().ads.RequestRewardBasedVideo();
}
void Game::showInser() {
    parts().ads.showInser();
}
void Game::ShowRewardBasedVideo() {
    // The music stops only when the call reports true. HandleRewardBasedVideoClosed is what starts
    // it again, so stopping it after a false would leave the scene silent with no close event to
    // bring it back.
    if (parts().ads.ShowRewardBasedVideo(*wires_.other2_layer)) wires_.as_bg->stop();
}
void Game::ShowNetVideo() {
    parts().ads.ShowNetVideo();
}
void Game::HandleInterstitialClosed() {
    parts().ads.HandleInterstitialClosed();
}
void Game::HandleRewardBasedVideoLoaded() {
    parts().ads.HandleRewardBasedVideoLoaded();
}

}  // namespace qb
