# The healer ally joins after five videos watched to the end in the allies panel: the fourth
# leaves it locked at 4/5, the fifth unlocks it, stores it, hides its lock and video button and
# puts it on the battle map at once. Then it stands on the map through a run.
seed 7
prefs clear
prefs set first_info 1
prefs set first_game 1
ads video ready
tap btnStart
step 2
expect node:map_help0.active == false

tap btnMain0
step 1
expect node:help_layer.active == true
expect node:txt_info.text == 鄔守拙: 每3波，觸發療傷，恢復1血。
expect node:txt_video.text == 觀看5次完整視頻獲得0/5
expect node:help_layer/img0/img_select.active == true
expect node:help_layer/img1/img_select.active == false
screenshot allies_unlock_01_panel.png

tap help_layer/img0/btn_open
step 2
tap help_layer/img0/btn_open
step 2
tap help_layer/img0/btn_open
step 2
tap help_layer/img0/btn_open
step 2
expect Game.video_index == 10
expect Main.help_open_video_count == 4
expect Main.role_help_open[0] == 0
expect node:txt_video.text == 觀看5次完整視頻獲得4/5
expect node:help_layer/img0/img_lock.active == true
expect node:map_help0.active == false
screenshot allies_unlock_02_four.png

tap help_layer/img0/btn_open
step 2
expect Main.help_open_video_count == 5
expect Main.role_help_open[0] == 1
expect node:help_layer/img0/img_lock.active == false
expect node:help_layer/img0/btn_open.active == false
expect node:help_layer/img1/btn_open.active == true
expect node:map_help0.active == true
expect node:map_help1.active == false
screenshot allies_unlock_03_unlocked.png

# The shield-bearer's card shows its own count and description.
tap help_layer/img1
expect node:txt_video.text == 觀看5次完整視頻獲得0/5
expect node:txt_info.text == 韓霽: 每隔15秒釋放乾坤大挪移援護，持續5秒。
expect node:txt_video.active == true

tap btnClose
step 1
expect node:help_layer.active == false
screenshot allies_unlock_04_camp.png

# The healer stands on the map in the run too.
tap btnStart
wait 0.6
tap btnTalkClose
wait 1
expect node:map_help0.active == true
screenshot allies_unlock_05_run.png
