# Fresh install: the title scene loads the defaults, then the start button enters the battle scene.
seed 5
screen 1080 2340
prefs clear
expect Scene.name == Main
expect Main.devide_index == 2
expect Main.role_hp == 2
expect Main.role_max_hp == 2
expect Main.language_index == 1
screenshot title_tall.png
tap btnStart
step 1
expect Scene.name == Story1
# The frame that brings the battle scene in is drawn after its start-up and first step: two hearts
# of two, the add-heart button beside them, the training rows at their levels.
expect node:hp1.active == true
expect node:hp2.active == false
expect node:btn_add.x == -160
expect node:btn_s0/txt.text == 1
screenshot camp_first_frame.png
