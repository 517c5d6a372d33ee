# The healer ally joins after five rewarded videos watched in the allies panel, then stands on
# the battle map through the start of a run.
seed 7
prefs clear
prefs set first_info 1
prefs set first_game 1
ads video ready
tap btnStart
step 2
tap btnMain0
step 1
tap help_layer/img0/btn_open
step 2
tap help_layer/img0/btn_open
step 2
tap help_layer/img0/btn_open
step 2
tap help_layer/img0/btn_open
step 2
expect Main.role_help_open[0] == 0
tap help_layer/img0/btn_open
step 2
expect Main.help_open_video_count == 5
expect Main.role_help_open[0] == 1
tap help_layer/img1
tap btnClose
step 1
tap btnStart
wait 0.6
tap btnTalkClose
wait 3
expect node:map_help0.active == true
