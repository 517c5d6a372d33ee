# A player's first walk on a 1080 x 1920 phone: the title and its settings, the camp with the
# information panel, the camp's pop-ups, the slide into the first run, the tutorial, the taunt,
# the fall and the return to the camp, then the way home. Every step leaves a screenshot.
seed 21
screen 1080 1920
prefs clear

# --- the title ---
expect Scene.name == Main
expect Main.devide_index == 0
expect node:btnStart.active == true
expect node:btnSet.active == true
screenshot camp_walk_01_title.png

# The settings panel: both switches start on, and each press flips its own picture only.
tap btnSet
step 1
expect node:btn_press0.sprite == ui_set0_1
expect node:btn_press1.sprite == ui_set1_1
screenshot camp_walk_02_title_settings_on.png
tap btn_press0
expect Main.is_zhendong == 0
expect node:btn_press0.sprite == ui_set0
expect node:btn_press1.sprite == ui_set1_1
tap btn_press1
expect Main.is_sound == 0
expect node:btn_press1.sprite == ui_set1
screenshot camp_walk_03_title_settings_off.png
tap btn_press0
tap btn_press1
prefs get is_zhendong is_sound
expect Main.is_zhendong == 1
expect Main.is_sound == 1
tap ui_set/btnClose
step 1

# --- the camp, first visit: the information panel greets the player ---
tap btnStart
step 2
expect Scene.name == Story1
expect node:ui_info.active == true
expect node:main_play.active == true
expect node:main_liao0.x == 200
expect node:main_liao1.x == -200
expect node:skill_layer.y == 0
expect node:total_nei.text == 0
expect node:hp0.sprite == img_hp
expect node:hp1.sprite == img_hp
expect node:hp2.active == false
expect node:btn_add.active == true
expect node:btn_add.x == -160
expect node:btn_add.y == 525
screenshot camp_walk_04_camp_info.png
tap btnInfo0
expect node:ui_info.active == false
step 60
screenshot camp_walk_05_camp.png

# The information button opens the panel again.
tap btn_info
expect node:ui_info.active == true
tap btnInfo0

# The add-heart offer, closed again.
tap btn_add
expect node:ui_add_hp.active == true
screenshot camp_walk_06_add_heart.png
# No video is loaded: its button says so and pays nothing.
tap btnVideo_addhp
step 1
expect node:ts_layer.active == true
screenshot camp_walk_06b_video_failed.png
tap btnTS_close
step 1
expect Main.role_max_hp == 2
tap btnAddHp_close
# Training with no 修為 banked says so and buys nothing.
tap btn_s0
expect node:ui_no_nei.active == true
expect Main.role_skill_lv[0] == 0
screenshot camp_walk_06c_not_enough.png
tap btnNoNei_close
expect node:ui_no_nei.active == false
expect node:ui_add_hp.active == false

# The camp's settings pop-up, with the settings panel opened on top of it.
tap btnMain2
step 1
expect node:set_layer.active == true
expect node:set_layer/btnEnd_home.active == true
screenshot camp_walk_07_camp_options.png
tap set_layer/btnSet
step 1
expect node:ui_set.active == true
expect node:btn_press1.sprite == ui_set1_1
screenshot camp_walk_08_camp_options_settings.png
tap ui_set/btnClose
step 1
tap set_layer/btnClose
step 1

# --- into the first run: the camp slides away ---
tap btnStart
expect node:img_nei.active == false
expect node:btn_info.active == false
step 12
expect node:main_liao0.x > 200
expect node:main_liao0.x < 520
expect node:main_liao1.x < -200
expect node:skill_layer.y < 0
expect node:skill_layer.y > -670
expect Game.in_game_state == false
screenshot camp_walk_09_camp_sliding.png
wait 0.4

# The tutorial freezes the first battle with its first enemies placed.
expect Game.in_game_state == true
expect node:main_layer.active == false
expect node:ui_teach.active == true
expect Time.timeScale == 0
expect count:enemy == 5
screenshot camp_walk_10_tutorial.png

# Then the opening taunt.
tap btnTeach_close
expect node:ui_teach.active == false
expect node:ui_talk.active == true
expect node:ui_talk/txt.text == 小子，你當真要維護魔教死戰到底了嗎？給我上！
expect Time.timeScale == 0
screenshot camp_walk_11_taunt.png
tap btnTalkClose
expect Time.timeScale == 1
step 25
screenshot camp_walk_12_fight.png

# --- the fall brings the camp back with the run's earnings banked ---
set Game.game_get_nei 42
set Main.role_hp 0
wait 1.2
# The first fall of the visit offers a revival; this run declines it.
expect node:relive_layer.active == true
tap btnRelive_close
wait 0.7
expect Game.in_game_state == false
expect node:main_layer.active == true
expect node:main_play.active == true
expect node:img_nei.active == true
expect node:btn_info.active == true
expect node:sp_role.active == false
expect node:main_liao0.x == 200
expect node:main_liao1.x == -200
expect node:skill_layer.y == 0
expect Main.total_nei == 42
expect node:total_nei.text == 42
expect node:btn_add.x == -160
wait 1.5
screenshot camp_walk_13_camp_again.png

# --- home: the end pop-up's button stores two hearts and loads the title ---
tap btnMain2
step 1
tap btnEnd_home
step 1
expect Scene.name == Main
expect Main.role_hp == 2
prefs get role_hp
expect Main.total_nei == 42
screenshot camp_walk_14_title_again.png
