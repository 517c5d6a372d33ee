# A run left alone until the hero falls: the fighters close in and strike, each blow that lands
# empties a heart (the hit stun keeps the next ones out for half a second), the last one brings
# the hero down, and the camp returns with the run's totals banked.
# The frames of the three blows (184, 211 and 258 after the taunt) are what seed 5 makes of five
# fighters walking in from the edges: a recorded outcome, not a rule. One heart per blow, the
# fall half a second after the last and the camp's return are rules.
seed 5
prefs clear
prefs set first_info 1
prefs set first_game 1
prefs set role_max_hp 3
prefs set role_hp 3
prefs set total_nei 50
tap btnStart
step 2
tap btnStart
wait 0.6
expect node:ui_talk.active == true
tap btnTalkClose

# The fighters walk in; nothing has touched the hero yet.
step 183
expect Main.role_hp == 3
expect node:hp2.sprite == img_hp

# The first strike lands.
step 1
expect Main.role_hp == 2
expect node:hp2.sprite == img_hp0
expect node:hp1.sprite == img_hp
expect Role.be_hiting == true
screenshot enemies_hurt_strike.png

# The second, once the stun is over.
step 27
expect Main.role_hp == 1
expect node:hp1.sprite == img_hp0
expect node:hp0.sprite == img_hp

# The last heart.
step 47
expect Main.role_hp == 0
expect node:hp0.sprite == img_hp0
expect Game.in_game_state == true
screenshot enemies_hurt_hearts_empty.png

# The fall: the run ends and the camp slides back with the hearts refilled.
step 26
# The first fall offers a revival, declined here.
expect Game.in_relive_state == true
tap btnRelive_close
expect Game.in_game_state == false
expect Game.in_dead_state == true
expect node:main_layer.active == true
expect Main.role_hp == 3

# The field swept; nothing was earned, so the bank holds what it held, stored in the profile.
wait 1.0
expect count:enemy == 0
expect count:bullet_e == 0
expect Main.total_nei == 50
expect node:total_nei.text == 50
prefs get total_nei total_book_num
screenshot enemies_hurt_camp.png
