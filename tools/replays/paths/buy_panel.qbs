# The buy panel in the camp: no video at first (a tip), then one closed early (nothing paid) and
# one watched to the end (800 inner energy banked).
seed 3
prefs clear
prefs set first_info 1
prefs set total_nei 40
tap btnStart
step 2
tap btnBuyMoney1
expect node:ui_buy.active == true
tap btn_buy0
expect node:ts_layer.active == true
tap btnTS_close
step 1
ads video ready
tap btn_buy0
tap btnTS_close
step 2
ads next skip
tap btn_buy0
step 2
expect Main.total_nei == 40
tap btn_buy0
step 2
expect Main.total_nei == 840
tap btnTS_close
tap btnBuy_close
step 5
