# A run with one heart played to the fall among the fighters; the revive offer is left untouched
# until its countdown ends the run. Over the returned camp the results card, which blocks nothing
# of the camp and goes with one tap.
seed 2024
prefs clear
prefs set first_info 1
prefs set first_game 1
prefs set role_max_hp 1
prefs set role_hp 1
prefs set total_nei 5
tap btnStart
step 2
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
wait 30
expect node:ui_result.active == true
tap btnMain0
expect node:help_layer.active == true
tap btnClose
tap btnResult_close
expect node:ui_result.active == false
step 5
