# Every panel of the title, the camp and a run opened, used and closed by the keyboard alone: the
# arrows move the focus to the nearest button that way, Enter and Space press it, Escape presses
# a panel's close button (or its only one) and otherwise, like P, toggles the pause. Keys go to
# the fight's joystick only while no panel is open.
seed 21
screen 1080 1920
prefs clear
wait 1

# --- the title and its settings ---
expect Focus.button == none
key down
expect Focus.button == btnStart
key down
expect Focus.button == btnSet
key enter
step 1
expect node:ui_set.active == true
expect Focus.button == btn_press0
key space
expect Main.is_zhendong == 0
key space
expect Main.is_zhendong == 1
key down
expect Focus.button == btn_press1
key down
expect Focus.button == btn_opt0
key escape
step 1
expect Focus.button == btnSet
key up
expect Focus.button == btnStart
key enter
step 2
expect Scene.name == Story1

# --- the camp: the first visit's information panel ---
expect node:ui_info.active == true
expect Focus.button == btnInfo0
screenshot menus_by_keys_info.png
key enter
expect node:ui_info.active == false
step 60
expect Focus.button == btnBuyMoney1

# The buy panel: its video fails with a tip, the tip and the panel close by Escape.
key enter
step 1
expect node:ui_buy.active == true
expect Focus.button == btn_buy0
key enter
step 1
expect node:ts_layer.active == true
expect Focus.button == btnTS_close
key escape
step 1
expect Focus.button == btn_buy0
key escape
step 1
expect node:ui_buy.active == false

# The add-heart offer, closed by its button.
key left
expect Focus.button == btn_add
key enter
step 1
expect node:ui_add_hp.active == true
key right
expect Focus.button == btnAddHp_close
key enter
expect node:ui_add_hp.active == false

# The information panel again.
key left
key left
expect Focus.button == btn_info
key enter
expect node:ui_info.active == true
key escape
expect node:ui_info.active == false

# The camp's options, with the settings panel over them.
expect Focus.button == btn_info
key right
key right
key down
expect Focus.button == btnMain2
key enter
step 1
expect node:set_layer.active == true
expect Focus.button == btnSet
key enter
step 1
expect node:ui_set.active == true
key escape
step 1
expect Focus.button == btnSet
expect node:set_layer.active == true
key escape
step 1
expect Focus.button == btnMain2

# The allies' panel.
key down
expect Focus.button == btnMain0
key enter
step 1
expect node:help_layer.active == true
screenshot menus_by_keys_allies.png
key escape
step 1
expect Focus.button == btnMain0

# The manuals' draw: a card's page over it, each closed by Escape back to where the focus was.
key left
key left
expect Focus.button == btnMain1
key enter
step 1
expect node:chou_layer.active == true
expect Focus.button == img_s0
key enter
step 1
expect Focus.button == bntClose_get
screenshot menus_by_keys_manual.png
key escape
step 1
expect Focus.button == img_s0
key escape
step 1
expect Focus.button == btnMain1
expect node:chou_layer.active == false

# Training with no 修為 banked: the panel that says so.
key down
expect Focus.button == btn_s0
key enter
step 1
expect node:ui_no_nei.active == true
key escape
expect node:ui_no_nei.active == false

# --- a run: the tutorial, the taunt, the fight ---
expect Focus.button == btn_s0
key up
expect Focus.button == btnStart
key enter
wait 0.6
expect node:ui_teach.active == true
expect Focus.button == btnTeach_close
key enter
expect node:ui_talk.active == true
key space
expect node:ui_talk.active == false
expect Time.timeScale == 1
step 20

# P pauses and resumes; Escape too; the settings over the pause close by Escape first.
key p
expect node:ui_pause.active == true
expect Time.timeScale == 0
expect Focus.button == btnPause_resume
key down
expect Focus.button == btnPause_set
screenshot menus_by_keys_pause.png
key enter
step 1
expect node:ui_set.active == true
key p
expect node:ui_pause.active == true
key escape
step 1
expect Focus.button == btnPause_set
expect node:ui_pause.active == true
expect Time.timeScale == 0
key p
expect node:ui_pause.active == false
expect Time.timeScale == 1
key escape
expect node:ui_pause.active == true
key escape
expect node:ui_pause.active == false
expect Time.timeScale == 1
expect Focus.button == none

# The level-up offer: a card picked by the arrows and Enter.
set Game.game_level 1
set Game.game_get_exp 100
wait 1.1
expect node:ui_get_skill.active == true
wait 0.5
expect Focus.button == btn_sel0
key down
expect Focus.button == btn_sel1
screenshot menus_by_keys_offer.png
key enter
expect node:ui_get_skill.active == false
expect Time.timeScale == 1

# --- the fall: the results over the returned camp, then home ---
set Main.role_hp 0
wait 1.0
# The revive offer the first fall opens: the arrows reach its buttons, and Escape declines it.
expect node:relive_layer.active == true
key right
expect Focus.button == btnRelive_close
key escape
wait 2.5
expect Game.in_game_state == false
expect node:ui_result.active == true
# The results card blocks nothing of the camp, so Escape has no panel to close: the arrows reach
# its button as any other.
key escape
expect node:ui_result.active == true
expect Focus.button == btnBuyMoney1
key down
expect Focus.button == btnResult_close
key enter
expect node:ui_result.active == false

# Home through the camp's options.
key down
expect Focus.button == btnMain2
key enter
step 1
key down
expect Focus.button == btnEnd_home
key enter
step 1
expect Scene.name == Main
