#pragma once

// Sprite names the battle scene draws with. The s1_ ones are its own art (scene_story1_art.cpp);
// the hearts are the game's shared sprites.
namespace qb::story1::sprite {

inline constexpr const char* kHeartFull = "img_hp";
inline constexpr const char* kHeartEmpty = "img_hp0";

inline constexpr const char* kGround = "s1_ground";
inline constexpr const char* kFloor = "s1_floor";
inline constexpr const char* kMountains = "s1_mountains";
inline constexpr const char* kPine = "s1_pine";
inline constexpr const char* kRock = "s1_rock";
inline constexpr const char* kBannerPole = "s1_banner";
inline constexpr const char* kStand = "s1_stand";
inline constexpr const char* kAlly = "s1_ally";

inline constexpr const char* kButtonGold = "s1_btn_gold";
inline constexpr const char* kButtonRed = "s1_btn_red";
inline constexpr const char* kButtonJade = "s1_btn_jade";
inline constexpr const char* kButtonRound = "s1_btn_round";
inline constexpr const char* kRibbon = "s1_ribbon";
inline constexpr const char* kBarTrack = "s1_bar_track";
inline constexpr const char* kBarGold = "s1_bar_gold";
inline constexpr const char* kBarRed = "s1_bar_red";
inline constexpr const char* kBarQi = "s1_bar_qi";
inline constexpr const char* kGaugeFrame = "s1_gauge_frame";
inline constexpr const char* kFlash = "s1_flash";

inline constexpr const char* kIconNei = "s1_icon_nei";
inline constexpr const char* kIconBook = "s1_icon_book";
inline constexpr const char* kIconInfo = "s1_icon_info";
inline constexpr const char* kIconGear = "s1_icon_gear";
inline constexpr const char* kIconPlus = "s1_icon_plus";
inline constexpr const char* kIconWave = "s1_icon_wave";
inline constexpr const char* kIconFist = "s1_icon_fist";
inline constexpr const char* kIconSpeed = "s1_icon_speed";
inline constexpr const char* kIconSkull = "s1_icon_skull";

}  // namespace qb::story1::sprite
