# The mastery draw in the camp: three manuals buy a draw, the highlight hops over the sealed cards
# and stops on one, the mastery is stored at once and shown a second later. Which skill seed 5
# draws (the fire bullets) is a recorded outcome of the seed; the price, the inert buttons during the
# draw, the mastery at the landing and the texts are rules.
seed 5
prefs clear
prefs set first_info 1
prefs set total_book_num 3
prefs set skill_advance_lv3 1
tap btnStart
step 2
expect node:chou_layer.active == false
tap btnMain1
step 1
expect node:chou_layer.active == true
expect node:chou_layer/txt_chou_book.text == 3
expect node:img_s3.sprite == g_skill3
expect node:img_s3/img.active == true
expect node:img_s1/img.active == false
expect node:btn_chou.active == true
expect node:btn_video.active == true
expect node:chou_layer/img_select.active == false

# A card tells what its mastery would add.
tap img_s0
expect node:chou_info.active == true
expect node:chou_info/txt0.text == 【真氣外溢】\n專精後：擁有穿透功能
expect node:chou_info/txt1.active == false
tap bntClose_get
expect node:chou_info.active == false

# The draw: the manuals are paid at once, the counter catches up at the landing.
tap btn_chou
expect Main.total_book_num == 0
expect node:btn_chou.active == false
expect node:btn_video.active == false
expect node:chou_layer/img_select.active == true
step 10
screenshot chou_hops.png
expect node:chou_layer/txt_chou_book.text == 3
# The panel does not close while the highlight hops.
tap btn_close_chou
expect node:chou_layer.active == true
wait 1.1
expect node:chou_layer/img_select.active == true
expect Main.skill_advance_lv[0] == 1
expect node:img_s0.sprite == g_skill0
expect node:img_s0/img.active == true
expect node:chou_layer/txt_chou_book.text == 0
expect node:chou_info.active == false
tap btn_close_chou
expect node:chou_layer.active == true

# A second later the drawn skill is shown in its mastered form.
wait 1
expect node:chou_layer/img_select.active == false
expect node:chou_info.active == true
expect node:chou_info/img0.sprite == g_skill0
expect node:chou_info/img1.active == true
expect node:chou_info/txt1.active == true
expect node:chou_info/txt0.text == 【真氣外溢】擁有穿透功能
expect node:btn_chou.active == true
screenshot chou_reveal.png
tap bntClose_get

# No manuals left: the tip, and nothing starts.
tap btn_chou
expect node:ts_layer.active == true
expect node:chou_layer/img_select.active == false
expect Main.total_book_num == 0
tap btnTS_close
step 1
tap btn_close_chou
expect node:chou_layer.active == false
