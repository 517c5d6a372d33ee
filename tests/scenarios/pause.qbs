# The pause panel of a run: Escape, P, Back, a gamepad's Start or the window losing focus open it
# (the script's `pause` stands for any of them). The fight stands still behind it; resuming gives
# back the clock it found, so over the level-up choice the battle stays stopped.
seed 4
prefs clear
prefs set first_info 1
prefs set first_game 1
tap btnStart
step 2
# Nothing to pause in the camp.
pause
expect node:ui_pause.active == false
tap btnStart
wait 0.6
tap btnTalkClose
step 20
pause
expect node:ui_pause.active == true
expect Time.timeScale == 0
screenshot pause_panel.png
# A second request while it is open changes nothing.
pause
expect node:ui_pause.active == true
tap btnPause_resume
expect node:ui_pause.active == false
expect Time.timeScale == 1

# Over the skill choice: the panel covers the cards, and resuming leaves the battle stopped.
set Game.game_level 1
set Game.game_get_exp 100
wait 1.1
expect node:ui_get_skill.active == true
pause
expect node:ui_pause.active == true
tap btnPause_resume
expect Time.timeScale == 0
expect node:ui_get_skill.active == true
wait 0.5
tap btn_sel0
expect Time.timeScale == 1

# The settings from the pause panel keep the fight held until the panel itself resumes.
pause
tap btnPause_set
tap btnClose
expect Time.timeScale == 0
expect node:ui_pause.active == true
tap btnPause_home
step 2
expect Scene.name == Main
expect Time.timeScale == 1
