# A later run that ends: the hero falls, the enemies are swept away, the camp slides back and the
# run's inner energy and manuals are banked once.
seed 11
prefs clear
prefs set first_info 1
prefs set first_game 1
prefs set total_nei 50
tap btnStart
step 2
tap btnStart
wait 0.6
expect node:ui_talk.active == true
expect Time.timeScale == 0
tap btnTalkClose
step 10
set Game.game_get_nei 30
set Game.game_get_book 2
set Main.role_hp 0
wait 1.0
# The first fall of the visit offers a revival; this run declines it.
expect node:relive_layer.active == true
tap btnRelive_close
wait 0.5
expect Game.in_game_state == false
expect Game.in_dead_state == true
expect count:enemy == 0
expect Main.total_nei == 80
expect Main.total_book_num == 2
expect node:total_nei.text == 80
expect node:main_layer.active == true
expect node:sp_role.active == false
expect Main.role_hp == 2
wait 1.0
expect Main.total_nei == 80
screenshot run_end_camp.png
