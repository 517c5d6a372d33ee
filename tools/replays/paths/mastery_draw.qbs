# The mastery draw in the camp: a card's text, the draw paid with three manuals, the highlight
# hopping over the sealed cards while the panel will not close, the landing and the reveal, then
# the tip once no manual is left.
seed 5
prefs clear
prefs set first_info 1
prefs set total_book_num 3
prefs set skill_advance_lv3 1
tap btnStart
step 2
tap btnMain1
step 1
expect node:chou_layer.active == true
tap img_s0
tap bntClose_get
tap btn_chou
expect Main.total_book_num == 0
step 10
tap btn_close_chou
wait 1.1
expect Main.skill_advance_lv[0] == 1
wait 1
expect node:chou_info.active == true
tap bntClose_get
tap btn_chou
expect node:ts_layer.active == true
tap btnTS_close
step 1
tap btn_close_chou
step 5
