# The fight's pause button, by touch: it opens the pause panel over a still battle, 繼續 lets the
# fight run on; a second pause by the button, then the settings from the panel and back, resumed.
seed 5
prefs clear
prefs set first_info 1
prefs set first_game 1
tap btnStart
step 2
expect node:btnPause_open.active == false
tap btnStart
wait 0.6
tap btnTalkClose
joystick hold -0.5 -0.5
step 20
tap btnPause_open
expect node:ui_pause.active == true
expect Time.timeScale == 0
step 10
tap btnPause_resume
expect Time.timeScale == 1
step 40
joystick release
step 10
tap btnPause_open
tap btnPause_set
tap btnClose
expect Time.timeScale == 0
tap btnPause_resume
expect Time.timeScale == 1
step 30
