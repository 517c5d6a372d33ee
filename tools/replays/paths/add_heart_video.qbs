# The add-heart offer in the camp: with no video a tip, then a video watched to the end adds a
# heart; the run then starts with it.
seed 9
prefs clear
prefs set first_info 1
prefs set first_game 1
tap btnStart
step 2
tap btn_add
expect node:ui_add_hp.active == true
tap btnVideo_addhp
step 1
expect node:ts_layer.active == true
tap btnTS_close
step 1
expect Main.role_max_hp == 2
ads video ready
tap btnVideo_addhp
tap btnTS_close
step 2
tap btnVideo_addhp
step 3
expect Main.role_max_hp == 3
step 2
tap btnStart
wait 0.6
tap btnTalkClose
wait 2
