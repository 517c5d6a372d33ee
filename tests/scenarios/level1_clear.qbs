# Level 1 played to its clear with the joystick alone: steer towards the fighters while the
# charge builds, let go, repeat. Each kill fills a fifth of the level bar and earns 2 修為; the
# fifth kill clears the level, and after a pause of just over a second level 2 begins with ten
# fresh fighters and no skill offer.
# The kill counts after each stretch (1, 4, 5) are what seed 2024 places where, with these inputs:
# a recorded outcome of the seed, not a rule. The goal, the fill per kill, the pay and the clear
# pause are rules. The fighters strike back, so the profile brings five hearts.
seed 2024
prefs clear
prefs set first_info 1
prefs set first_game 1
prefs set role_max_hp 5
prefs set role_hp 5
tap btnStart
step 2
tap btnStart
wait 0.6
expect node:ui_talk.active == true
tap btnTalkClose

# The run's HUD before the first blow.
expect node:txt_level0.text == Lv.1
expect node:txt_level1.text == Lv.2
expect node:img_level.fill == 0
expect node:txt_get_nei.text == 0
expect node:txt_book.text == 0
expect Game.game_need_exp == 5
expect Game.game_enemy_max_num == 0
expect count:enemy == 5

# Down to the middle of the arena, charging on the way: the wave bursts before anyone is near.
joystick hold 0 -1
step 61
joystick release
step 1
expect count:gong == 1
step 23
expect Game.game_get_exp == 0
expect node:img_level.fill == 0

# Held still until the fighters close in: the first kill.
joystick press
step 61
joystick release
step 24
expect Game.game_get_exp == 1
expect Game.game_get_nei == 2
expect node:txt_get_nei.text == 2
expect node:img_level.fill == 0.2
expect count:enemy == 4

# Up towards the three above: three more.
joystick hold 0 0.4
step 61
joystick release
step 24
expect Game.game_get_exp == 4
expect Game.game_get_nei == 8
expect node:txt_get_nei.text == 8
expect node:img_level.fill == 0.8
expect count:enemy == 1
screenshot level1_last.png

# Down and left after the last one; its payout clears the level.
joystick hold -0.3 -0.6
step 61
joystick release
step 18
expect Game.game_get_exp == 4
expect Game.in_clear_state == 0
step 1
expect Game.game_get_exp == 5
expect Game.in_clear_state == 1
expect Game.game_get_nei == 10
expect node:txt_get_nei.text == 10
expect node:img_level.fill == 1
expect count:enemy == 0
# Two of the five hearts lost to the fighters' blows on the way (the seed's outcome).
expect Main.role_hp == 3

# The clear pause lasts until more than 1.0 s has passed.
step 49
expect Game.game_level == 0
expect Game.in_clear_state == 1
step 1
expect Game.game_level == 1
expect Game.in_clear_state == 0
expect Game.counter_clear == 0
expect Game.game_need_exp == 10
expect Game.game_get_exp == 0
expect count:enemy == 10
expect node:txt_level0.text == Lv.2
expect node:txt_level1.text == Lv.3
expect node:img_level.fill == 0
expect node:txt_get_nei.text == 10
expect Time.timeScale == 1
expect node:ui_get_skill.active == false
step 1
screenshot level2_start.png
