# A profile's progression, played the way a player would. Three runs with an untrained
# hero fight with the joystick until the hero falls, and each banks its 修為; in the
# camp the bank is spent on training by tapping the rows, and a tap without enough
# opens the not-enough panel; a trip to the title shows the training stored; then a
# fourth run fights through nine levels, taking a skill card at every offer, and beats
# the boss of level 10 with charged waves.
# Written by tools/scenarios/make_progression: the waves between events, the kills and
# earnings of each run and the cards each offer deals are recorded outcomes of seed 16
# with these inputs, not rules. The pay per kill and per boss, the bank, the prices,
# the stored levels, the offers after every second cleared level and the boss's level
# are rules.
seed 16
screen 1080 1920
prefs clear
prefs set first_info 1
prefs set first_game 1
# A profile of 5 hearts instead of a fresh one's 2, so that the untrained
# hero lasts long enough to earn something.
prefs set role_max_hp 5
prefs set role_hp 5
tap btnStart
step 2
expect Scene.name == Story1
expect Main.total_nei == 0

# --- run 1 ---
# The hero falls on Lv.6 after 42 charged waves, with 150 修為 earned: a recorded
# outcome of the seed, not a rule.
tap btnStart
wait 0.6
expect Game.in_game_state == true
expect node:ui_talk.active == true
tap btnTalkClose
expect Time.timeScale == 1
# The hero stays where it stands and throws waves: the stick pressed and
# held until the gauge is full, let go, and the attack waited out.
joystick press
step 61
joystick release
step 23
joystick press
step 61
joystick release
step 23
joystick press
step 61
joystick release
step 23
joystick press
step 61
joystick release
step 23
joystick press
step 61
joystick release
step 23
joystick press
step 61
joystick release
step 23
# Lv.2 from here on.
joystick press
step 61
joystick release
step 23
joystick press
step 61
joystick release
step 23
joystick press
step 61
joystick release
step 23
joystick press
step 61
joystick release
step 23
joystick press
step 61
joystick release
step 23

# Lv.3 opens with the level-up choice. It deals 真氣護體 and 真气破: a recorded outcome of the
# seed, not a rule. The player takes the attack bonus.
expect node:ui_get_skill.active == true
expect Time.timeScale == 0
expect Game.game_level == 2
expect node:btn_sel0.sprite == g_skill4
expect node:btn_sel1.sprite == g_skill8
wait 0.5
tap btn_sel1
expect Game.level_gong == 1
expect node:ui_get_skill.active == false
expect Time.timeScale == 1
joystick press
step 61
joystick release
step 23
joystick press
step 61
joystick release
step 23
joystick press
step 61
joystick release
step 23
joystick press
step 61
joystick release
step 23
joystick press
step 61
joystick release
step 23
joystick press
step 61
joystick release
step 23
joystick press
step 61
joystick release
step 23
# Lv.4 from here on.
joystick press
step 61
joystick release
step 23
joystick press
step 61
joystick release
step 23
joystick press
step 61
joystick release
step 23
joystick press
step 61
joystick release
step 23
joystick press
step 61
joystick release
step 23
joystick press
step 61
joystick release
step 23
joystick press
step 61
joystick release
step 23
joystick press
step 61
joystick release
step 23
joystick press
step 61
joystick release
step 23

# Lv.5 opens with the level-up choice. It deals 真氣環繞1 and 燃燒: a recorded outcome of the
# seed, not a rule. The player takes burning.
expect node:ui_get_skill.active == true
expect Time.timeScale == 0
expect Game.game_level == 4
expect node:btn_sel0.sprite == g_skill1
expect node:btn_sel1.sprite == g_skill5
wait 0.5
tap btn_sel1
expect Game.level_burn == 1
expect node:ui_get_skill.active == false
expect Time.timeScale == 1
joystick press
step 61
joystick release
step 23
joystick press
step 61
joystick release
step 23
joystick press
step 61
joystick release
step 23
joystick press
step 61
joystick release
step 23
joystick press
step 61
joystick release
step 23
joystick press
step 61
joystick release
step 23
joystick press
step 61
joystick release
step 23
joystick press
step 61
joystick release
step 23
joystick press
step 61
joystick release
step 23
joystick press
step 61
joystick release
step 23
joystick press
step 61
joystick release
step 23
joystick press
step 61
joystick release
step 23
joystick press
step 61
joystick release
step 23
# Lv.6 from here on.
joystick press
step 61
joystick release
step 23
joystick press
step 61
joystick release
step 23

# The last of the 5 hearts lost, the hero falls. The run ends and the camp slides
# back with its earnings banked: the bank grows by exactly what the run earned.
tap btnRelive_close
expect Game.in_game_state == false
expect Game.game_get_nei == 150
wait 1.5
expect node:main_layer.active == true
expect Main.total_nei == 150
expect node:total_nei.text == 150

# --- run 2 ---
# The hero falls on Lv.6 after 47 charged waves, with 156 修為 earned: a recorded
# outcome of the seed, not a rule.
tap btnStart
wait 0.6
expect Game.in_game_state == true
expect node:ui_talk.active == true
tap btnTalkClose
expect Time.timeScale == 1
# The hero stays where it stands and throws waves: the stick pressed and
# held until the gauge is full, let go, and the attack waited out.
joystick press
step 61
joystick release
step 23
joystick press
step 61
joystick release
step 23
joystick press
step 61
joystick release
step 23
joystick press
step 61
joystick release
step 23
joystick press
step 61
joystick release
step 23
joystick press
step 61
joystick release
step 23
# Lv.2 from here on.
joystick press
step 61
joystick release
step 23
joystick press
step 61
joystick release
step 23
joystick press
step 61
joystick release
step 23
joystick press
step 61
joystick release
step 23
joystick press
step 61
joystick release
step 23

# Lv.3 opens with the level-up choice. It deals 九陽入體·小 and 傳火: a recorded outcome of the
# seed, not a rule. The player takes critical hits.
expect node:ui_get_skill.active == true
expect Time.timeScale == 0
expect Game.game_level == 2
expect node:btn_sel0.sprite == g_skill2
expect node:btn_sel1.sprite == g_skill3
wait 0.5
tap btn_sel0
expect Game.level_baoji == 1
expect node:ui_get_skill.active == false
expect Time.timeScale == 1
joystick press
step 61
joystick release
step 23
joystick press
step 61
joystick release
step 23
joystick press
step 61
joystick release
step 23
joystick press
step 61
joystick release
step 23
joystick press
step 61
joystick release
step 23
joystick press
step 61
joystick release
step 23
joystick press
step 61
joystick release
step 23
joystick press
step 61
joystick release
step 23
joystick press
step 61
joystick release
step 23
joystick press
step 61
joystick release
step 23
joystick press
step 61
joystick release
step 23
# Lv.4 from here on.
joystick press
step 61
joystick release
step 23
joystick press
step 61
joystick release
step 23
joystick press
step 61
joystick release
step 23
joystick press
step 61
joystick release
step 23
joystick press
step 61
joystick release
step 23
joystick press
step 61
joystick release
step 23
joystick press
step 61
joystick release
step 23
joystick press
step 61
joystick release
step 23
joystick press
step 61
joystick release
step 23
joystick press
step 61
joystick release
step 23

# Lv.5 opens with the level-up choice. It deals 燃燒 and 真气破: a recorded outcome of the
# seed, not a rule. The player takes the attack bonus.
expect node:ui_get_skill.active == true
expect Time.timeScale == 0
expect Game.game_level == 4
expect node:btn_sel0.sprite == g_skill5
expect node:btn_sel1.sprite == g_skill8
wait 0.5
tap btn_sel1
expect Game.level_gong == 1
expect node:ui_get_skill.active == false
expect Time.timeScale == 1
joystick press
step 61
joystick release
step 23
joystick press
step 61
joystick release
step 23
joystick press
step 61
joystick release
step 23
joystick press
step 61
joystick release
step 23
joystick press
step 61
joystick release
step 23
joystick press
step 61
joystick release
step 23
joystick press
step 61
joystick release
step 23
joystick press
step 61
joystick release
step 23
joystick press
step 61
joystick release
step 23
joystick press
step 61
joystick release
step 23
joystick press
step 61
joystick release
step 23
joystick press
step 61
joystick release
step 23
# Lv.6 from here on.
joystick press
step 61
joystick release
step 23
joystick press
step 61
joystick release
step 23
joystick press
step 61
joystick release
step 23

# The last of the 5 hearts lost, the hero falls. The run ends and the camp slides
# back with its earnings banked: the bank grows by exactly what the run earned.
tap btnRelive_close
expect Game.in_game_state == false
expect Game.game_get_nei == 156
wait 1.5
expect node:main_layer.active == true
expect Main.total_nei == 306
expect node:total_nei.text == 306

# --- run 3 ---
# The hero falls on Lv.5 after 39 charged waves, with 132 修為 earned: a recorded
# outcome of the seed, not a rule.
tap btnStart
wait 0.6
expect Game.in_game_state == true
expect node:ui_talk.active == true
tap btnTalkClose
expect Time.timeScale == 1
# The hero stays where it stands and throws waves: the stick pressed and
# held until the gauge is full, let go, and the attack waited out.
joystick press
step 61
joystick release
step 23
joystick press
step 61
joystick release
step 23
joystick press
step 61
joystick release
step 23
joystick press
step 61
joystick release
step 23
# Lv.2 from here on.
joystick press
step 61
joystick release
step 23
joystick press
step 61
joystick release
step 23
joystick press
step 61
joystick release
step 23
joystick press
step 61
joystick release
step 23
joystick press
step 61
joystick release
step 23
joystick press
step 61
joystick release
step 23

# Lv.3 opens with the level-up choice. It deals 燃燒 and 真氣殺: a recorded outcome of the
# seed, not a rule. The player takes burning.
expect node:ui_get_skill.active == true
expect Time.timeScale == 0
expect Game.game_level == 2
expect node:btn_sel0.sprite == g_skill5
expect node:btn_sel1.sprite == g_skill6
wait 0.5
tap btn_sel0
expect Game.level_burn == 1
expect node:ui_get_skill.active == false
expect Time.timeScale == 1
joystick press
step 61
joystick release
step 23
joystick press
step 61
joystick release
step 23
joystick press
step 61
joystick release
step 23
joystick press
step 61
joystick release
step 23
joystick press
step 61
joystick release
step 23
joystick press
step 61
joystick release
step 23
joystick press
step 61
joystick release
step 23
# Lv.4 from here on.
joystick press
step 61
joystick release
step 23
joystick press
step 61
joystick release
step 23
joystick press
step 61
joystick release
step 23
joystick press
step 61
joystick release
step 23
joystick press
step 61
joystick release
step 23
joystick press
step 61
joystick release
step 23
joystick press
step 61
joystick release
step 23
joystick press
step 61
joystick release
step 23
joystick press
step 61
joystick release
step 23
joystick press
step 61
joystick release
step 23
joystick press
step 61
joystick release
step 23
joystick press
step 61
joystick release
step 23
joystick press
step 61
joystick release
step 23

# Lv.5 opens with the level-up choice. It deals 真氣護體 and 九陽入體·小: a recorded outcome of the
# seed, not a rule. The player takes critical hits.
expect node:ui_get_skill.active == true
expect Time.timeScale == 0
expect Game.game_level == 4
expect node:btn_sel0.sprite == g_skill4
expect node:btn_sel1.sprite == g_skill2
wait 0.5
tap btn_sel1
expect Game.level_baoji == 1
expect node:ui_get_skill.active == false
expect Time.timeScale == 1
joystick press
step 61
joystick release
step 23
joystick press
step 61
joystick release
step 23
joystick press
step 61
joystick release
step 23
joystick press
step 61
joystick release
step 23
joystick press
step 61
joystick release
step 23
joystick press
step 61
joystick release
step 23
joystick press
step 61
joystick release
step 23
joystick press
step 61
joystick release
step 23
joystick press
step 61
joystick release
step 23

# The last of the 5 hearts lost, the hero falls. The run ends and the camp slides
# back with its earnings banked: the bank grows by exactly what the run earned.
tap btnRelive_close
expect Game.in_game_state == false
expect Game.game_get_nei == 132
wait 1.5
expect node:main_layer.active == true
expect Main.total_nei == 438
expect node:total_nei.text == 438

# --- the training ---
# Each row shows the level a tap buys and its price (10 more for every level); a tap
# with enough 修為 pays it and stores the level at once. The player wants the attack
# most; how far the bank goes follows from the runs' earnings.
expect Main.role_skill_lv[0] == 0
expect node:btn_s0/txt.text == 1
expect node:btn_s0/txt_need.text == 10
expect Main.role_skill_lv[1] == 0
expect node:btn_s1/txt.text == 1
expect node:btn_s1/txt_need.text == 10
expect Main.role_skill_lv[2] == 0
expect node:btn_s2/txt.text == 1
expect node:btn_s2/txt_need.text == 10
# A level of the attack: its row reads Lv.2 now.
tap btn_s1
expect Main.total_nei == 428
expect Main.role_skill_lv[1] == 1
expect node:btn_s1/txt.text == 2
expect node:btn_s1/txt_need.text == 20
# A level of the wave's size: its row reads Lv.2 now.
tap btn_s0
expect Main.total_nei == 418
expect Main.role_skill_lv[0] == 1
expect node:btn_s0/txt.text == 2
expect node:btn_s0/txt_need.text == 20
# For a moment the rows say what was bought: the wave's icon swells, the figures pop.
expect node:btn_s1/gain.text == 攻擊力 2 → 3
expect node:btn_s0/gain.text == 範圍 100% → 102%
step 4
screenshot progression_bought.png
# A level of the charge speed: its row reads Lv.2 now.
tap btn_s2
expect Main.total_nei == 408
expect Main.role_skill_lv[2] == 1
expect node:btn_s2/txt.text == 2
expect node:btn_s2/txt_need.text == 20
# A level of the attack: its row reads Lv.3 now.
tap btn_s1
expect Main.total_nei == 388
expect Main.role_skill_lv[1] == 2
expect node:btn_s1/txt.text == 3
expect node:btn_s1/txt_need.text == 30
# A level of the attack: its row reads Lv.4 now.
tap btn_s1
expect Main.total_nei == 358
expect Main.role_skill_lv[1] == 3
expect node:btn_s1/txt.text == 4
expect node:btn_s1/txt_need.text == 40
# A level of the attack: its row reads Lv.5 now.
tap btn_s1
expect Main.total_nei == 318
expect Main.role_skill_lv[1] == 4
expect node:btn_s1/txt.text == 5
expect node:btn_s1/txt_need.text == 50
# A level of the wave's size: its row reads Lv.3 now.
tap btn_s0
expect Main.total_nei == 298
expect Main.role_skill_lv[0] == 2
expect node:btn_s0/txt.text == 3
expect node:btn_s0/txt_need.text == 30
# A level of the charge speed: its row reads Lv.3 now.
tap btn_s2
expect Main.total_nei == 278
expect Main.role_skill_lv[2] == 2
expect node:btn_s2/txt.text == 3
expect node:btn_s2/txt_need.text == 30
# A level of the attack: its row reads Lv.6 now.
tap btn_s1
expect Main.total_nei == 228
expect Main.role_skill_lv[1] == 5
expect node:btn_s1/txt.text == 6
expect node:btn_s1/txt_need.text == 60
# A level of the attack: its row reads Lv.7 now.
tap btn_s1
expect Main.total_nei == 168
expect Main.role_skill_lv[1] == 6
expect node:btn_s1/txt.text == 7
expect node:btn_s1/txt_need.text == 70
# A level of the attack: its row reads Lv.8 now.
tap btn_s1
expect Main.total_nei == 98
expect Main.role_skill_lv[1] == 7
expect node:btn_s1/txt.text == 8
expect node:btn_s1/txt_need.text == 80
# A level of the wave's size: its row reads Lv.4 now.
tap btn_s0
expect Main.total_nei == 68
expect Main.role_skill_lv[0] == 3
expect node:btn_s0/txt.text == 4
expect node:btn_s0/txt_need.text == 40
# A level of the charge speed: its row reads Lv.4 now.
tap btn_s2
expect Main.total_nei == 38
expect Main.role_skill_lv[2] == 3
expect node:btn_s2/txt.text == 4
expect node:btn_s2/txt_need.text == 40
# The purse over the rows is redrawn at the next step.
step 1
expect node:total_nei.text == 38
# The wave's blow is 2, and 1 more for every level of the attack.
expect Main.role_gong_atk == 9

# 38 修為 left, short of every row: a tap on the attack row opens the not-enough
# panel and spends nothing.
tap btn_s1
expect node:ui_no_nei.active == true
expect Main.total_nei == 38
expect Main.role_skill_lv[1] == 7
expect node:btn_s1/txt.text == 8
expect node:btn_s1/txt_need.text == 80
tap btnNoNei_close
expect node:ui_no_nei.active == false
step 30
screenshot progression_trained.png

# Home and back: the title reloads the profile from storage, so the camp shows the
# stored levels and bank.
tap btnMain2
step 1
tap btnEnd_home
step 1
expect Scene.name == Main
tap btnStart
step 2
expect Scene.name == Story1
expect Main.total_nei == 38
expect node:total_nei.text == 38
expect Main.role_skill_lv[0] == 3
expect node:btn_s0/txt.text == 4
expect node:btn_s0/txt_need.text == 40
expect Main.role_skill_lv[1] == 7
expect node:btn_s1/txt.text == 8
expect node:btn_s1/txt_need.text == 80
expect Main.role_skill_lv[2] == 3
expect node:btn_s2/txt.text == 4
expect node:btn_s2/txt_need.text == 40

# --- run 4: the trained hero, each charge shorter for the charge speed bought ---
# 102 charged waves to the boss, 11 of them on the boss itself; 5 hearts left when it
# falls: recorded outcomes of the seed, not rules.
tap btnStart
wait 0.6
expect Game.in_game_state == true
expect node:ui_talk.active == true
tap btnTalkClose
expect Time.timeScale == 1
# It fights as before, and takes a card at every offer.
joystick press
step 48
joystick release
step 23
joystick press
step 48
joystick release
step 23
joystick press
step 48
joystick release
step 23
joystick press
step 48
joystick release
step 23
joystick press
step 48
joystick release
step 23
joystick press
step 48
joystick release
step 23
joystick press
step 48
joystick release
step 23
joystick press
step 48
joystick release
step 23
# Lv.2 from here on.
joystick press
step 48
joystick release
step 23
joystick press
step 48
joystick release
step 23
joystick press
step 48
joystick release
step 23
joystick press
step 48
joystick release
step 23
joystick press
step 48
joystick release
step 23
joystick press
step 48
joystick release
step 23
joystick press
step 48
joystick release
step 23

# Lv.3 opens with the level-up choice. It deals 真氣環繞1 and 傳火: a recorded outcome of the
# seed, not a rule. The player takes circling fire.
expect node:ui_get_skill.active == true
expect Time.timeScale == 0
expect Game.game_level == 2
expect node:btn_sel0.sprite == g_skill1
expect node:btn_sel1.sprite == g_skill3
wait 0.5
tap btn_sel0
expect Game.level_fire_wall == 1
expect node:ui_get_skill.active == false
expect Time.timeScale == 1
joystick press
step 48
joystick release
step 23
joystick press
step 48
joystick release
step 23
joystick press
step 48
joystick release
step 23
joystick press
step 48
joystick release
step 23
joystick press
step 48
joystick release
step 23
joystick press
step 48
joystick release
step 23
joystick press
step 48
joystick release
step 23
joystick press
step 48
joystick release
step 23
joystick press
step 48
joystick release
step 23
joystick press
step 48
joystick release
step 23
# Lv.4 from here on.
joystick press
step 48
joystick release
step 23
joystick press
step 48
joystick release
step 23
joystick press
step 48
joystick release
step 23
joystick press
step 48
joystick release
step 23
joystick press
step 48
joystick release
step 23
joystick press
step 48
joystick release
step 23
joystick press
step 48
joystick release
step 23
joystick press
step 48
joystick release
step 23
joystick press
step 48
joystick release
step 23
joystick press
step 48
joystick release
step 23
joystick press
step 48
joystick release
step 23

# Lv.5 opens with the level-up choice. It deals 真氣護體 and 九陽破: a recorded outcome of the
# seed, not a rule. The player takes double damage to bosses.
expect node:ui_get_skill.active == true
expect Time.timeScale == 0
expect Game.game_level == 4
expect node:btn_sel0.sprite == g_skill4
expect node:btn_sel1.sprite == g_skill7
wait 0.5
tap btn_sel1
expect Game.level_boss_double == 1
expect node:ui_get_skill.active == false
expect Time.timeScale == 1
joystick press
step 48
joystick release
step 23
joystick press
step 48
joystick release
step 23
joystick press
step 48
joystick release
step 23
joystick press
step 48
joystick release
step 23
joystick press
step 48
joystick release
step 23
joystick press
step 48
joystick release
step 23
joystick press
step 48
joystick release
step 23
joystick press
step 48
joystick release
step 23
joystick press
step 48
joystick release
step 23
joystick press
step 48
joystick release
step 23
joystick press
step 48
joystick release
step 23
joystick press
step 48
joystick release
step 23
# Lv.6 from here on.
joystick press
step 48
joystick release
step 23
joystick press
step 48
joystick release
step 23
joystick press
step 48
joystick release
step 23
joystick press
step 48
joystick release
step 23
joystick press
step 48
joystick release
step 23
joystick press
step 48
joystick release
step 23
joystick press
step 48
joystick release
step 23
joystick press
step 48
joystick release
step 23
joystick press
step 48
joystick release
step 23
joystick press
step 48
joystick release
step 23
joystick press
step 48
joystick release
step 23
joystick press
step 48
joystick release
step 23
joystick press
step 48
joystick release
step 23
joystick press
step 48
joystick release
step 23

# Lv.7 opens with the level-up choice. It deals 真氣殺 and 真氣護體: a recorded outcome of the
# seed, not a rule. The player takes the shield.
expect node:ui_get_skill.active == true
expect Time.timeScale == 0
expect Game.game_level == 6
expect node:btn_sel0.sprite == g_skill6
expect node:btn_sel1.sprite == g_skill4
wait 0.5
tap btn_sel1
expect Game.level_wudi == 1
expect node:ui_get_skill.active == false
expect Time.timeScale == 1
joystick press
step 48
joystick release
step 23
joystick press
step 48
joystick release
step 23
joystick press
step 48
joystick release
step 23
joystick press
step 48
joystick release
step 23
joystick press
step 48
joystick release
step 23
joystick press
step 48
joystick release
step 23
joystick press
step 48
joystick release
step 23
joystick press
step 48
joystick release
step 23
joystick press
step 48
joystick release
step 23
joystick press
step 48
joystick release
step 23
joystick press
step 48
joystick release
step 23
joystick press
step 48
joystick release
step 23
joystick press
step 48
joystick release
step 23
joystick press
step 48
joystick release
step 23
joystick press
step 48
joystick release
step 23
# Lv.8 from here on.
joystick press
step 48
joystick release
step 23
joystick press
step 48
joystick release
step 23
joystick press
step 48
joystick release
step 23
joystick press
step 48
joystick release
step 23
joystick press
step 48
joystick release
step 23
joystick press
step 48
joystick release
step 23
joystick press
step 48
joystick release
step 23
joystick press
step 48
joystick release
step 23
joystick press
step 48
joystick release
step 23
joystick press
step 48
joystick release
step 23
joystick press
step 48
joystick release
step 23
joystick press
step 48
joystick release
step 23
joystick press
step 48
joystick release
step 23

# Lv.9 opens with the level-up choice. It deals 九陽入體·小 and 燃燒: a recorded outcome of the
# seed, not a rule. The player takes critical hits.
expect node:ui_get_skill.active == true
expect Time.timeScale == 0
expect Game.game_level == 8
expect node:btn_sel0.sprite == g_skill2
expect node:btn_sel1.sprite == g_skill5
wait 0.5
tap btn_sel0
expect Game.level_baoji == 1
expect node:ui_get_skill.active == false
expect Time.timeScale == 1
joystick press
step 48
joystick release
step 23
joystick press
step 48
joystick release
step 23
joystick press
step 48
joystick release
step 23
joystick press
step 48
joystick release
step 23
joystick press
step 48
joystick release
step 23
joystick press
step 48
joystick release
step 23
joystick press
step 48
joystick release
step 23
joystick press
step 48
joystick release
step 23
joystick press
step 48
joystick release
step 23
joystick press
step 48
joystick release
step 23
joystick press
step 48
joystick release
step 23
joystick press
step 48
joystick release
step 23

# The boss of level 10 taunts: the battle stands still, its bar is full, and it is
# alone, for the 195 fighters of the first nine levels are down, 2 修為 each.
expect Game.game_level == 9
expect Game.gk_type == 1
expect node:ui_talk.active == true
expect Time.timeScale == 0
expect node:ui_boss_hp.active == true
expect node:img_boss_hp.fill == 1
expect count:enemy == 1
expect Game.game_get_nei == 390
tap btnTalkClose
expect Time.timeScale == 1
# The boss comes to the hero, who holds still and throws charged waves.
joystick press
step 48
joystick release
step 23
joystick press
step 48
joystick release
step 23
joystick press
step 48
joystick release
step 23
joystick press
step 48
joystick release
step 23
joystick press
step 48
joystick release
step 23
joystick press
step 48
joystick release
step 23
joystick press
step 48
joystick release
step 23
joystick press
step 48
joystick release
step 23
# Half the boss's bar gone after 8 waves (the seed's outcome).
expect node:img_boss_hp.fill <= 0.5
expect Game.game_level == 9
screenshot progression_boss.png
joystick press
step 48
joystick release
step 23
joystick press
step 48
joystick release
step 23
joystick press
step 48
joystick release
step 23

# The boss is beaten: it pays 100 修為 and a manual, and the eleventh level starts
# with ten fresh fighters, the boss bar gone and the next boss the second. The hearts
# left are the seed's outcome.
expect Game.game_level == 10
expect Game.gk_type == 0
expect Game.game_get_book == 1
expect node:txt_book.text == 1
expect Game.game_get_nei == 490
expect Game.boss_index == 1
expect node:ui_boss_hp.active == false
expect node:txt_level0.text == Lv.11
expect count:enemy == 10
expect Main.role_hp == 5

# Lv.11 opens with the level-up choice. It deals 九陽入體·大 and 真氣環繞2: a recorded outcome of the
# seed, not a rule. The player takes critical hits.
expect node:ui_get_skill.active == true
expect Time.timeScale == 0
expect Game.game_level == 10
expect node:btn_sel0.sprite == g_skill2
expect node:btn_sel1.sprite == g_skill1
wait 0.5
tap btn_sel0
expect Game.level_baoji == 2
expect node:ui_get_skill.active == false
expect Time.timeScale == 1

# The run goes on until the hero falls.
# It falls on Lv.11 after 25 more waves, 548 修為 earned in all (the seed's outcome).
joystick press
step 48
joystick release
step 23
joystick press
step 48
joystick release
step 23
joystick press
step 48
joystick release
step 23
joystick press
step 48
joystick release
step 23
joystick press
step 48
joystick release
step 23
joystick press
step 48
joystick release
step 23
joystick press
step 48
joystick release
step 23
joystick press
step 48
joystick release
step 23
joystick press
step 48
joystick release
step 23
joystick press
step 48
joystick release
step 23
joystick press
step 48
joystick release
step 23
joystick press
step 48
joystick release
step 23
joystick press
step 48
joystick release
step 23
joystick press
step 48
joystick release
step 23
joystick press
step 48
joystick release
step 23
joystick press
step 48
joystick release
step 23
joystick press
step 48
joystick release
step 23
joystick press
step 48
joystick release
step 23
joystick press
step 48
joystick release
step 23
joystick press
step 48
joystick release
step 23
joystick press
step 48
joystick release
step 23
joystick press
step 48
joystick release
step 23
joystick press
step 48
joystick release
step 23
joystick press
step 48
joystick release
step 23
joystick press
step 48
joystick release
step 23

# Banked: the run's 修為 and the boss's manual.
tap btnRelive_close
expect Game.in_game_state == false
expect Game.game_get_nei == 548
wait 1.5
expect node:main_layer.active == true
expect Main.total_nei == 586
expect node:total_nei.text == 586
expect Main.total_book_num == 1
