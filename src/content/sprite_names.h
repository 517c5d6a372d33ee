#pragma once

// Every sprite of the game's catalogue, with the aspect (width : height) it is drawn for: show it
// on an image of that shape, at any size, and circles stay round.
namespace qb::sprite_names {

// --- named by the game ---
// Settings switches, 2.2 : 1. Vibration off / on, sound off / on.
inline constexpr const char* kSwitchVibrationOff = "ui_set0";
inline constexpr const char* kSwitchVibrationOn = "ui_set0_1";
inline constexpr const char* kSwitchSoundOff = "ui_set1";
inline constexpr const char* kSwitchSoundOn = "ui_set1_1";
// Heart slot, 1 : 1: full and empty.
inline constexpr const char* kHeartFull = "img_hp";
inline constexpr const char* kHeartEmpty = "img_hp0";
// Skill icons "g_skill0" ... "g_skill8", 1 : 1, in skill id order: fire bullets, fire wall,
// critical hit, bursting enemies, shield, burning, instant kill, boss damage, attack up.
inline constexpr const char* kSkillIconPrefix = "g_skill";
inline constexpr int kSkillIconCount = 9;

// --- the UI kit ---
// Paper panels with a gold frame: 1.2 : 1, wide 2.4 : 1, tall 0.75 : 1.
inline constexpr const char* kPanel = "ui_panel";
inline constexpr const char* kPanelWide = "ui_panel_wide";
inline constexpr const char* kPanelTall = "ui_panel_tall";
// Ink panels with a gold frame (dialogs over the arena): 1.2 : 1 and 2.4 : 1.
inline constexpr const char* kPanelInk = "ui_panel_ink";
inline constexpr const char* kPanelInkWide = "ui_panel_ink_wide";
// A small ink plate for headings and counters, 3 : 1.
inline constexpr const char* kPlate = "ui_plate";
// Buttons, 3 : 1: gold (main action), red (danger, video offers), jade (secondary).
inline constexpr const char* kButtonGold = "ui_btn_gold";
inline constexpr const char* kButtonRed = "ui_btn_red";
inline constexpr const char* kButtonJade = "ui_btn_jade";
// Square buttons, 1 : 1, for icons and "+".
inline constexpr const char* kButtonGoldSquare = "ui_btn_gold_sq";
inline constexpr const char* kButtonJadeSquare = "ui_btn_jade_sq";
// Round close button with a cross, 1 : 1.
inline constexpr const char* kButtonClose = "ui_btn_close";
// Icons, 1 : 1: inner energy (修為), secret manual (經書), a play triangle for video offers.
inline constexpr const char* kIconNei = "ui_icon_nei";
inline constexpr const char* kIconBook = "ui_icon_book";
inline constexpr const char* kIconVideo = "ui_icon_video";
// The charge gauge beside the hero, 4 : 1: frame, and the fill shown with Image::fill.
inline constexpr const char* kGaugeFrame = "ui_gauge_frame";
inline constexpr const char* kGaugeFill = "ui_gauge_fill";
// Long bars, 8 : 1: frame, jade fill (level progress), red fill (boss health).
inline constexpr const char* kBarFrame = "ui_bar_frame";
inline constexpr const char* kBarFill = "ui_bar_fill";
inline constexpr const char* kBarFillRed = "ui_bar_fill_red";
// Full-screen red hit flash (any aspect: a soft red edge around a clear middle).
inline constexpr const char* kHitFlash = "ui_hit_flash";
// Full-screen shade behind modal pop-ups (any aspect).
inline constexpr const char* kShade = "ui_shade";

// --- title art ---
inline constexpr const char* kTitleSky = "title_sky";                     // any aspect, full screen
inline constexpr const char* kTitleSun = "title_sun";                     // 1 : 1
inline constexpr const char* kTitleMountainsFar = "title_mountains_far";  // 2.5 : 1
inline constexpr const char* kTitleMountainsNear = "title_mountains_near";  // 2.5 : 1
inline constexpr const char* kTitleMist = "title_mist";                     // 4 : 1
inline constexpr const char* kTitleGround = "title_ground";                 // any aspect
inline constexpr const char* kTitleHero = "title_hero";                     // 0.8 : 1
inline constexpr const char* kTitlePlaque = "title_plaque";                 // 2.6 : 1
inline constexpr const char* kTitleBird = "title_bird";                     // 2 : 1

}  // namespace qb::sprite_names
