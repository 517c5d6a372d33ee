# A pause request (Escape, P, Back, a gamepad's Start or the window losing focus) in the camp does
# nothing; in the fight it opens the pause panel over a still battle, a second one changes
# nothing, resuming lets the fight run on; then the settings from the pause panel, and home.
seed 4
prefs clear
prefs set first_info 1
prefs set first_game 1
tap btnStart
step 2
pause
expect node:ui_pause.active == false
tap btnStart
wait 0.6
tap btnTalkClose
joystick hold 0.5 -0.5
step 20
pause
expect node:ui_pause.active == true
expect Time.timeScale == 0
step 10
pause
tap btnPause_resume
expect Time.timeScale == 1
step 40
joystick release
step 10
pause
tap btnPause_set
tap btnClose
expect Time.timeScale == 0
tap btnPause_resume
step 20
pause
tap btnPause_home
step 5
expect Scene.name == Main
