# The title scene's settings panel: the sound switch turns the title music off and stores it.
seed 3
screen 1080 1920
prefs clear
expect Scene.name == Main
expect Main.is_sound == 1
expect Main.is_zhendong == 1
tap btnSet
step 1
expect node:ui_set.active == true
expect node:btn_press1.sprite == ui_set1_1
tap btn_press1
prefs get is_sound
expect Main.is_sound == 0
expect node:btn_press1.sprite == ui_set1
expect node:btn_press0.sprite == ui_set0_1
screenshot title_settings.png
# Closing the panel gives the title's buttons back.
tap ui_set/btnClose
step 1
tap btnSet
step 1
expect node:btn_press1.sprite == ui_set1
