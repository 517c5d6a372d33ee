# The very first battle of a fresh install: the info panel greets the camp, the start button
# slides the camp away, the tutorial freezes the game with the first enemies placed, then the
# opening taunt, and only after it the fight runs.
seed 7
prefs clear
tap btnStart
step 2
expect Scene.name == Story1
expect node:ui_info.active == true
expect Main.first_info == 1
tap btnInfo0
expect node:ui_info.active == false
screenshot run_first_camp.png

tap btnStart
wait 0.6
expect node:ui_teach.active == true
expect Time.timeScale == 0
expect Main.first_game == 1
expect count:enemy == 5
expect Game.in_game_state == true

tap btnTeach_close
expect node:ui_teach.active == false
expect node:ui_talk.active == true
expect node:ui_talk/txt.text == 小子，你當真要維護魔教死戰到底了嗎？給我上！
expect Time.timeScale == 0

tap btnTalkClose
expect node:ui_talk.active == false
expect Game.in_game_state == true
expect Time.timeScale == 1
step 25
expect Game.game_level == 0
screenshot run_first_fight.png
