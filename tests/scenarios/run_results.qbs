# A run played to the fall: over the returned camp a results card shows what the run did, and its
# numbers agree with what was banked. The card blocks nothing of the camp and goes with one tap.
# The kills and the levels are the seed's outcome with these inputs, not a rule.
seed 2024
prefs clear
prefs set first_info 1
prefs set first_game 1
prefs set total_nei 5
tap btnStart
step 2
expect node:ui_result.active == false
tap btnStart
wait 0.6
tap btnTalkClose
joystick hold 0 -1
step 61
joystick release
step 24
joystick press
step 61
joystick release
step 24
expect Game.game_get_exp == 1
set Main.role_hp 0
wait 1.0
# The first fall of the visit offers a revival; this run declines it.
expect node:relive_layer.active == true
tap btnRelive_close
expect Game.in_game_state == false
expect node:ui_result.active == true
expect node:txt_levels.text == 0
expect node:txt_kills.text == 1
expect node:txt_nei.text == +2
expect Main.total_nei == 7
expect node:txt_books.text == +0
expect node:txt_time.text == 0:04
expect node:txt_best.text == 0
# The figures count up as the card opens; the picture is taken once they have landed.
wait 1.0
screenshot run_results.png
# The camp answers beneath it.
tap btnMain0
expect node:help_layer.active == true
tap btnClose
tap btnResult_close
expect node:ui_result.active == false
