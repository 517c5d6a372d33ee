# A newcomer's first fight, after the lesson panel: the prompts at the hero follow what the
# player does. The hold is asked for, the gauge glows while it fills, the release is called for
# when it is full, and the hero's wave goes out. Prompts are drawing only.
seed 7
screen 1080 1920
prefs clear
tap btnStart
step 2
tap btnInfo0
tap btnStart
wait 0.6
tap btnTeach_close
tap btnTalkClose
step 2
expect node:tutor_prompt.active == true
expect node:tutor_prompt.text == 按住蓄氣
expect node:tutor_glow.active == false
screenshot tutorial_hold.png
joystick press
step 20
expect node:tutor_prompt.active == false
expect node:tutor_glow.active == true
screenshot tutorial_filling.png
step 45
expect node:tutor_prompt.text == 放開！
expect node:tutor_prompt.active == true
screenshot tutorial_release.png
joystick release
step 3
expect node:tutor_glow.active == false
expect node:tutor_prompt.active == false
