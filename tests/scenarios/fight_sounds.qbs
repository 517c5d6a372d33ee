# The fight's sounds from the title on, with the sound on as a fresh install has it: the charge
# rises for half a second, then its hum holds, and the full gauge chimes once; letting go ends the
# hum and throws the wave with its own sound; its blows and kills sound; the level's last kill
# plays the clear.
seed 42
prefs clear
prefs set first_info 1
prefs set first_game 1
tap btnStart
step 2
tap btnStart
wait 0.6
tap btnTalkClose
expect count:enemy == 5

# Down into the arena, where the fighters close in; a charge let go early is dropped unheard.
joystick hold 0 -1
step 40
joystick release
step 1
expect node:as_jq.plays == 1
wait 1

joystick press
step 25
expect node:as_jq.plays == 2
expect node:as_jq_hold.playing == false
step 1
expect node:as_jq_hold.playing == true
step 33
expect node:as_jq_full.plays == 0
step 1
expect node:as_jq_full.plays == 1
step 30
expect node:as_jq_full.plays == 1
expect node:as_jq_hold.plays == 2
expect node:as_jq.plays == 2
joystick release
step 1
expect node:as_jq_hold.playing == false
expect node:as_gong.plays == 1
expect node:as_enemy_hit.plays == 0
step 1
expect node:as_enemy_hit.plays == 4
expect node:as_dead.plays == 0
# Each kill pays out after its dying pause; the fifth is the level's goal.
step 20
expect Game.game_get_exp == 5
expect node:as_dead.plays == 5
expect node:as_clear.plays == 1
