# The player's options on a 540 x 960 phone: set on the title's settings panel, still so in the
# camp's settings, and again after the way home reloads the title with its profile.
seed 5
screen 540 960
prefs clear
prefs set first_info 1

# --- the title: the defaults, then one tap on each option row ---
tap btnSet
step 1
expect node:ui_set/btn_opt0/txt.text == 開
expect node:ui_set/btn_opt1/txt.text == 關
expect node:ui_set/btn_opt2/txt.text == 100%
expect node:ui_set/btn_opt3/txt.text == 中
expect node:ui_set/btn_opt4/txt.text == 中
tap btn_opt0
tap btn_opt1
tap btn_opt2
tap btn_opt3
tap btn_opt4
tap btn_opt4
expect node:ui_set/btn_opt0/txt.text == 關
expect node:ui_set/btn_opt1/txt.text == 開
expect node:ui_set/btn_opt2/txt.text == 75%
expect node:ui_set/btn_opt3/txt.text == 大
expect node:ui_set/btn_opt4/txt.text == 小
prefs get opt_shake opt_less_flash opt_num_alpha opt_joysk_size opt_joysk_dead_zone
expect Main.is_sound == 1
expect Main.is_zhendong == 1
screenshot options_persist_01_title.png
tap ui_set/btnClose
step 1

# --- the camp: its settings show the same options ---
tap btnStart
step 2
expect Scene.name == Story1
tap btnMain2
step 1
tap set_layer/btnSet
step 1
expect node:ui_set/btn_opt0/txt.text == 關
expect node:ui_set/btn_opt2/txt.text == 75%
expect node:ui_set/btn_opt3/txt.text == 大
expect node:ui_set/btn_opt4/txt.text == 小
# One more step of the opacity here.
tap btn_opt2
expect node:ui_set/btn_opt2/txt.text == 50%
# The scene's fade-in is over by then.
wait 1
screenshot options_persist_02_camp.png
tap ui_set/btnClose
step 1

# --- home: the title loads the options again from the store ---
tap set_layer/btnEnd_home
step 1
expect Scene.name == Main
tap btnSet
step 1
expect node:ui_set/btn_opt0/txt.text == 關
expect node:ui_set/btn_opt1/txt.text == 開
expect node:ui_set/btn_opt2/txt.text == 50%
expect node:ui_set/btn_opt3/txt.text == 大
expect node:ui_set/btn_opt4/txt.text == 小
prefs get opt_num_alpha
