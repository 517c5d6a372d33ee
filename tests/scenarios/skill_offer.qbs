# The level-up choice: clearing the second level stops the battle at the start of the third with
# two skill cards. Tapping a card raises that skill at once and lets the battle run on. Which two
# skills seed 5 deals (burning, bursting enemies) is a recorded outcome of the seed, not a rule;
# the freeze, the texts, the mastered line and the pick are rules.
seed 5
prefs clear
prefs set first_info 1
prefs set first_game 1
prefs set role_max_hp 5
prefs set role_hp 5
prefs set skill_advance_lv3 1
tap btnStart
step 2
tap btnStart
wait 0.6
tap btnTalkClose
expect node:ui_get_skill.active == false

# The first cleared level makes no offer.
set Game.game_get_exp 100
wait 1.1
expect Game.game_level == 1
expect node:ui_get_skill.active == false
expect Time.timeScale == 1

# The second does, and the battle stands still while it is open.
set Game.game_get_exp 100
wait 1.1
expect Game.game_level == 2
expect node:ui_get_skill.active == true
expect Time.timeScale == 0
expect node:info_skill0/txt_n.text == 燃燒
expect node:info_skill0/txt.text == 被九陽真氣打中的敵人會持續掉血直到死亡。
expect node:info_skill0/img.sprite == g_skill5
expect node:btn_sel0/img_zj.active == false
expect node:info_skill1/txt_n.text == 傳火
expect node:info_skill1/txt.text == 被九陽真氣打死的敵人有機率爆炸對周圍造成傷害。\n<color=#00FF00>【已專精】爆炸機率100%</color>
expect node:btn_sel1.sprite == g_skill3
expect node:btn_sel1/img_zj.active == true
expect node:info_skill1/img_zj.active == true
screenshot skill_offer.png
step 30
expect Game.game_level == 2
expect Game.level_bomb == 0

# Taking the second card.
wait 0.5
tap btn_sel1
expect Game.level_bomb == 1
expect Game.level_burn == 0
expect Game.game_get_all_level == 1
expect Time.timeScale == 1
expect node:ui_get_skill.active == false
