# The same menus by a gamepad alone: the d-pad moves the focus, A presses, B goes back, Start
# toggles the pause. A press goes to the fight's joystick only while no panel is open.
seed 21
screen 1080 1920
prefs clear
wait 1

# --- the title's settings ---
key pad_down
expect Focus.button == btnStart
key pad_down
key pad_a
step 1
expect node:ui_set.active == true
key pad_a
expect Main.is_zhendong == 0
key pad_a
expect Main.is_zhendong == 1
key pad_b
step 1
expect Focus.button == btnSet
key pad_up
key pad_a
step 2
expect Scene.name == Story1

# --- the camp: the information panel, the options and the settings over them, the allies ---
expect Focus.button == btnInfo0
key pad_a
expect node:ui_info.active == false
step 60
key pad_down
expect Focus.button == btnMain2
key pad_a
step 1
expect node:set_layer.active == true
key pad_a
step 1
expect node:ui_set.active == true
key pad_b
step 1
key pad_b
step 1
expect Focus.button == btnMain2
key pad_down
expect Focus.button == btnMain0
key pad_a
step 1
expect node:help_layer.active == true
key pad_b
step 1
expect Focus.button == btnMain0

# --- a run: the tutorial and the taunt by A, the pause by Start and B ---
key pad_left
expect Focus.button == btnStart
key pad_a
wait 0.6
expect node:ui_teach.active == true
key pad_a
expect node:ui_talk.active == true
key pad_a
expect Time.timeScale == 1
step 20
key pad_start
expect node:ui_pause.active == true
key pad_down
key pad_a
step 1
expect node:ui_set.active == true
key pad_b
step 1
expect Focus.button == btnPause_set
key pad_start
expect node:ui_pause.active == false
expect Time.timeScale == 1
key pad_b
expect node:ui_pause.active == true
key pad_b
expect node:ui_pause.active == false

# The level-up offer by the d-pad.
set Game.game_level 1
set Game.game_get_exp 100
wait 1.6
expect node:ui_get_skill.active == true
key pad_down
expect Focus.button == btn_sel1
key pad_a
expect node:ui_get_skill.active == false
expect Time.timeScale == 1

# --- the fall and the results ---
set Main.role_hp 0
wait 1.0
# The revive offer the first fall opens: the arrows reach its buttons, and B declines it.
expect node:relive_layer.active == true
key pad_b
wait 2.5
expect node:ui_result.active == true
key pad_down
expect Focus.button == btnResult_close
key pad_a
expect node:ui_result.active == false
