# The boss of level 10 reached at once: the ninth level is cleared by hand, the boss taunts, then
# comes to the still hero, casts its energy wave and takes the hero's charged waves.
seed 10
screen 1080 1920
prefs clear
prefs set first_info 1
prefs set first_game 1
prefs set role_max_hp 5
prefs set role_hp 5
tap btnStart
step 2
tap btnStart
wait 0.6
tap btnTalkClose
set Game.game_level 8
set Game.game_get_exp 100
wait 1.1                  # the clear pause lasts just over 1 s
expect Game.game_level == 9
expect Game.gk_type == 1
expect node:ui_boss_hp.active == true
expect node:ui_talk.active == true
expect Time.timeScale == 0
# The master who taunts stands in the panel in person.
expect node:speaker/boss0.active == true
expect node:speaker/emblem.active == false
screenshot boss_fight_taunt.png
tap btnTalkClose
expect Time.timeScale == 1
# The first level's fighters are still about: the kills of the waves below must not end the
# boss level, and the shield keeps their blows from emptying the hearts before the boss is near.
set Game.game_need_exp 1000
set Game.role_wudi_state true
set Game.role_wudi_time 100
joystick press
step 61
joystick release
step 5
joystick press
step 61
joystick release
step 5
joystick press
step 61
joystick release
step 5
joystick press
step 61
joystick release
step 5
joystick press
step 61
joystick release
step 5
joystick press
step 61
joystick release
step 5
joystick press
step 61
joystick release
step 5
joystick press
step 61
joystick release
step 5
# With this seed, eight charged waves leave the boss alone with the hero and its wave in the air.
expect count:enemy == 1
expect count:gong_e >= 1
expect node:as_boss_skill.plays >= 1
screenshot boss_fight_cast.png
set Game.role_wudi_state false
# The boss stops at 2 to cast, beyond a still hero's wave: the hero steps up to it.
joystick hold 1 0
step 15
joystick release
joystick press
step 61
joystick release
step 5
joystick press
step 61
joystick release
step 5
joystick press
step 61
joystick release
step 5
expect node:img_boss_hp.fill < 1
expect Main.role_hp == 1
expect node:as_hit.plays == 4            # each lost heart sounded
expect Game.game_level == 9
screenshot boss_fight_bar.png
