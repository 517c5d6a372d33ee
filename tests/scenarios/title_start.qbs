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
