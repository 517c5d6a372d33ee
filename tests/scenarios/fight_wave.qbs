# One energy wave per full charge, from the title to the fight: 59 charging steps and a release
# drop the charge, 60 throw one wave, the stick is ignored while the attack plays, and a longer
# hold still throws only one. Screenshots: the charge (gauge over the hero, aura), the full aura,
# the wave ring with fighters closing in from both edges and their floating numbers.
seed 42
prefs clear
prefs set first_info 1
prefs set first_game 1
tap btnStart
step 2
tap btnStart
wait 0.6
expect node:ui_talk.active == true
expect Time.timeScale == 0
expect node:speaker/emblem.active == true
expect node:speaker/boss0.active == false
tap btnTalkClose
expect Time.timeScale == 1
expect count:enemy == 5
expect count:gong == 0

# Steer down into the arena at 3 units a second; holding the stick charges too, so let go early.
joystick hold 0 -1
step 40
expect node:sp_role.y < 0.81
expect node:sp_role.y > 0.79
expect Game.press_power_num == 40
joystick release
step 1
expect count:gong == 0
expect Game.press_power_num == 0
expect node:img_power.active == false
expect node:efx_nei.active == false

# 59 steps held still: the gauge and the filling aura show, the release throws nothing.
joystick press
step 59
expect Game.press_power_num == 59
expect Game.press_power_state == 1
expect node:img_power.active == true
expect node:img_power.fill > 0.96
expect node:efx_nei.active == true
expect Role.act_index == 0
screenshot fight_charge.png
joystick release
step 1
expect count:gong == 0
expect Role.atk_ing == false
expect Game.press_power_num == 0
expect node:img_power.active == false
expect node:efx_nei.active == false

# 60 steps: the gauge is full (it shows the charge before each step's growth), the aura blazes.
joystick press
step 60
expect Game.press_power_num == 60
expect Game.press_power_state == 2
expect node:img_power.fill > 0.98
expect node:img_power.fill < 1
screenshot fight_charge_full.png
joystick release
step 1
expect count:gong == 1
expect Role.atk_ing == true
expect node:gong.sx == 2
expect node:gong.sy == 2
expect Game.press_power_num == 0
expect node:img_power.active == false

# During the attack the stick is ignored: no charge, no second wave on a release.
joystick press
step 10
expect Game.press_power_num == 0
expect node:img_power.active == false
joystick release
step 1
expect count:gong == 1
screenshot fight_wave.png
expect Game.game_get_exp == 0
step 9
expect count:gong == 0
expect Role.atk_ing == true
step 2
expect Role.atk_ing == false
expect Game.game_get_exp == 4
expect Game.game_get_nei == 8

# Held through a whole attack, the charge only starts once the attack is over.
joystick press
step 61
joystick release
step 1
expect count:gong == 1
joystick press
step 25
expect Role.atk_ing == false
expect Game.press_power_num < 5
joystick release
step 1
expect count:gong == 0
expect Game.press_power_num == 0

# That wave took the last fighter of the level; the next one brings ten more.
expect Game.game_get_exp == 5
wait 1.2
expect Game.game_level == 1
expect count:enemy == 10

# A hold far past full still throws a single wave; trained, the wave is drawn larger.
set Main.role_skill_lv[0] 25
joystick press
step 150
expect Game.press_power_num == 150
expect count:gong == 0
joystick release
step 1
expect count:gong == 1
expect node:gong.sx == 3
step 4
screenshot fight_wave_trained.png
# The wave lives for one play of its animation, 0.4 s: twenty steps after the one that spawned it.
step 15
expect count:gong == 1
step 1
expect count:gong == 0
