#pragma once

// Sprite names the battle scene draws with: the game's shared UI catalogue, and the s1_ ones,
// the scene's own art (scene_story1_art.cpp). Aspects (width : height) are what each is drawn for.
namespace qb::story1::sprite {

// --- shared UI ---
inline constexpr const char* kHeartFull = "img_hp";                 // 1 : 1
inline constexpr const char* kHeartEmpty = "img_hp0";               // 1 : 1
inline constexpr const char* kPanel = "ui_panel";                   // 1.2 : 1
inline constexpr const char* kPanelWide = "ui_panel_wide";          // 2.4 : 1
inline constexpr const char* kPanelTall = "ui_panel_tall";          // 0.75 : 1
inline constexpr const char* kPanelInkWide = "ui_panel_ink_wide";   // 2.4 : 1
inline constexpr const char* kPlate = "ui_plate";                   // 3 : 1
inline constexpr const char* kButtonGold = "ui_btn_gold";           // 3 : 1
inline constexpr const char* kButtonRed = "ui_btn_red";             // 3 : 1
inline constexpr const char* kButtonJade = "ui_btn_jade";           // 3 : 1
inline constexpr const char* kButtonGoldSquare = "ui_btn_gold_sq";  // 1 : 1
inline constexpr const char* kButtonJadeSquare = "ui_btn_jade_sq";  // 1 : 1
inline constexpr const char* kIconNei = "ui_icon_nei";              // 1 : 1
inline constexpr const char* kIconBook = "ui_icon_book";            // 1 : 1
inline constexpr const char* kIconVideo = "ui_icon_video";          // 1 : 1
inline constexpr const char* kGaugeFill = "ui_gauge_fill";          // 4 : 1
inline constexpr const char* kBarFrame = "ui_bar_frame";            // 8 : 1
inline constexpr const char* kBarFill = "ui_bar_fill";              // 8 : 1
inline constexpr const char* kBarFillRed = "ui_bar_fill_red";       // 8 : 1
inline constexpr const char* kHitFlash = "ui_hit_flash";            // any
inline constexpr const char* kShade = "ui_shade";                   // any

// --- the scene's own art ---
inline constexpr const char* kGround = "s1_ground";
inline constexpr const char* kFloor = "s1_floor";
inline constexpr const char* kMountains = "s1_mountains";
inline constexpr const char* kPine = "s1_pine";
inline constexpr const char* kRock = "s1_rock";
inline constexpr const char* kStand = "s1_stand";
inline constexpr const char* kLock = "s1_lock";               // 1 : 1
inline constexpr const char* kSelectFrame = "s1_select";      // 0.75 : 1, its border only
inline constexpr const char* kBanner = "s1_banner";           // 0.28 : 1
inline constexpr const char* kRibbon = "s1_ribbon";           // 4.6 : 1
inline constexpr const char* kRow = "s1_row";                 // 7 : 1
inline constexpr const char* kGaugeBar = "s1_gauge_bar";      // 1 : 1.1, bar in the top band
inline constexpr const char* kGaugeFrame = "s1_gauge_frame";  // 1 : 1.1, its border only
inline constexpr const char* kEmblem = "s1_emblem";           // 1 : 1, a red seal
inline constexpr const char* kStick = "s1_stick";  // 1 : 1, the joystick drawn in the tutorial
inline constexpr const char* kIconWave = "s1_icon_wave";
inline constexpr const char* kIconFist = "s1_icon_fist";
inline constexpr const char* kIconSpeed = "s1_icon_speed";
inline constexpr const char* kIconGear = "s1_icon_gear";
inline constexpr const char* kIconSkull = "s1_icon_skull";

}  // namespace qb::story1::sprite
