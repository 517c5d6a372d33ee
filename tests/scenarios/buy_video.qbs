# The buy panel in the camp: a video closed early pays nothing; one watched to the end banks 800
# inner energy at once, shows it on the purse and says so in a tip (its texts: ad_rewards_test).
# The tip's own "txt" is read beside its button's caption of the same name.
seed 3
prefs clear
prefs set first_info 1
prefs set total_nei 40
tap btnStart
step 2
tap btnBuyMoney1
expect node:ui_buy.active == true
screenshot buy_panel.png

# No video yet: the tip says so and nothing is paid.
tap btn_buy0
expect node:ts_layer.active == true
expect node:ts_layer/txt.text == 視頻加載失敗！檢查網絡重試！
expect node:ts_layer/btnTS_close/txt.text == 確定
expect Game.video_index == 100
tap btnTS_close
step 1

# The service fills again, but the video asked for at the failure is not there yet: one more tip,
# and that press asks for the next video, which loads.
ads video ready
tap btn_buy0
expect node:ts_layer.active == true
expect Main.total_nei == 40
tap btnTS_close
step 2

ads next skip
tap btn_buy0
step 2
expect Main.total_nei == 40

tap btn_buy0
step 2
expect Main.total_nei == 840
expect node:total_nei.text == 840
expect node:ts_layer.active == true
expect node:ts_layer/txt.text == 獲得 800修為
expect node:ui_buy.active == true
tap btnTS_close
tap btnBuy_close
expect node:ui_buy.active == false
