# The fire skills at work: the fire wall's third orb taken from a level-up card shows at once and
# circles the hero; charging with three fire bullets a burst sends three off for every full
# second. The other skills are set at their caps so that the offer holds only the fire wall and
# the attack bonus; which card shows which (the bonus first) is a recorded outcome of seed 3.
seed 3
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
set Game.level_fire_bullet 3
set Game.level_fire_wall 2
set Game.level_baoji 3
set Game.level_bomb 1
set Game.level_wudi 1
set Game.level_burn 1
set Game.level_second_kill 1
set Game.level_boss_double 1
set Game.game_level 1
set Game.game_get_exp 100
wait 1.1
expect node:ui_get_skill.active == true
expect node:btn_sel1.sprite == g_skill1
expect node:info_skill1/txt_n.text == 真氣環繞3
expect node:efx_fire2.active == false
wait 0.5
tap btn_sel1
expect Game.level_fire_wall == 3
expect node:efx_fire0.active == true
expect node:efx_fire2.active == true
step 10
screenshot fire_wall.png

# Still, charging: nothing before the first full second, then a burst of three.
joystick press
step 49
expect count:bullet == 0
step 2
expect count:bullet == 3
screenshot fire_bullets.png
