# The title and the camp on a tall phone (1080 x 2340): the canvas keeps its width and grows taller,
# the arena shows more ground, and the hero starts lower.
seed 23
screen 1080 2340
prefs clear
prefs set first_info 1
expect Main.devide_index == 2
screenshot camp_walk_tall_01_title.png
tap btnSet
step 1
expect node:ui_set.active == true
screenshot camp_walk_tall_02_title_settings.png
tap ui_set/btnClose
step 1

tap btnStart
step 2
expect node:ui_info.active == false
expect node:sp_role.y == 1.85
screenshot camp_walk_tall_03_camp.png
tap btnMain2
step 1
screenshot camp_walk_tall_04_camp_options.png
tap set_layer/btnClose
step 1

tap btnStart
step 12
screenshot camp_walk_tall_05_camp_sliding.png
wait 0.4
expect node:main_liao0.x == 520
expect node:main_liao1.x == -520
expect node:skill_layer.y == -670
expect node:ui_teach.active == true
screenshot camp_walk_tall_06_tutorial.png
tap btnTeach_close
expect node:ui_talk/txt.text == 小子，你當真要維護魔教死戰到底了嗎？給我上！
screenshot camp_walk_tall_07_taunt.png
tap btnTalkClose
step 10
set Main.role_hp 0
wait 1.2
# The first fall of the visit offers a revival; this run declines it.
expect node:relive_layer.active == true
tap btnRelive_close
expect node:main_layer.active == true
wait 1.5
screenshot camp_walk_tall_08_camp_again.png
