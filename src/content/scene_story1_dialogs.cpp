/*
 * Builds the modal panels on the canvas: the taunt before a fight, the two text pages, the offers
 * for energy and hearts, the pause menu and one bare panel. Each builder fills the panel's body,
 * wires its buttons to Game or one of its parts, and hands back the root so the whole panel can be
 * shown or hidden. The callbacks keep a reference to the game, so it must outlive the buttons.
 * Which panel is open is not decided here.
 */
#include <string>
#include <vector>

#include "battle/game_parts.h"
#include "content/palette.h"
#include "content/scene_story1_parts.h"
#include "content/scene_story1_sprites.h"
#include "content/ui_kit.h"
#include "platform/anim/animation_player.h"
#include "platform/core/node.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "session/session.h"

namespace qb::story1 {

namespace {

using engine::Node;
using engine::Vec2;

// Lines centred on x, from `top` down, `step` apart.
void textLines(Node& body, const std::vector<std::string>& lines, float x, float top, float step,
               float fontSize) {
    // Nodes are named by position, "line0" onwards, so a second call on the same body would repeat
    // the names. An empty list adds nothing.
    for (std::size_t i = 0; i < lines.size(); ++i)
        kit::label(body, "line" + std::to_string(i), {x, top - step * static_cast<float>(i)},
                   lines[i], fontSize, palette::ink);
}

// The emblem and the bosses share one place in the dialog, so only one of the four should be
// active at a time.
struct Speakers {
    Node& emblem;
    Refs3<Node> bosses;
};

// The index selects the skeleton as well as the node's name. Canvas units are far smaller than
// world units, hence a scale of 52 here against 0.22 in the arena.
Node& speakingBoss(Node& speaker, int i) {
    Node& boss = kit::node(speaker, "boss" + std::to_string(i), {0, 0});
    kit::image(boss, "stand", {0, -43}, {130, 30}, sprite::kStand);
    Node& figure = kit::node(boss, "figure", {0, -45});
    figure.scale = {52, 52, 1};
    auto& player = figure.add<engine::AnimationPlayer>();
    player.skeleton = "boss" + std::to_string(i);
    player.play("dj", 0);
    outlined(kit::label(boss, "name", {0, -80}, "守關高手", 22, palette::goldLight)).outlineColor =
        palette::cinnabar;
    // Bosses start hidden while the emblem stays active, so the dialog opens with the emblem
    // unless a boss is switched on.
    boss.setActive(false);
    return boss;
}

// Who speaks the taunt: the sect's emblem for the opening one, the master in person for a boss's.
Speakers buildSpeakers(Node& speaker) {
    Node& emblem = kit::node(speaker, "emblem", {0, 5});
    kit::image(emblem, "seal", {0, 0}, {104, 104}, sprite::kEmblem);
    outlined(kit::label(emblem, "emblem_txt", {0, 2}, "戰", 54, palette::paper));
    Node& boss0 = speakingBoss(speaker, 0);
    Node& boss1 = speakingBoss(speaker, 1);
    Node& boss2 = speakingBoss(speaker, 2);
    return {emblem, {boss0, boss1, boss2}};
}

// Carries the parts buildDialogs needs to pass on, since the taunt's text and speaker change from
// one fight to the next.
struct Talk {
    Node& root;
    engine::Label& text;
    Speakers speakers;
};

Talk buildTalk(Node& canvas, Game& game) {
    // The sheet is centred at y -250, but the taunt hangs on the root and so is placed in the
    // root's coordinates: -222 puts it 28 above the sheet's centre. It starts empty and is filled
    // in before a fight.
    Panel p = panel(canvas, "ui_talk", {0, -250}, {600, 250}, "挑戰");
    const Speakers speakers = buildSpeakers(kit::node(p.body, "speaker", {-215, 0}));
    textButton(game.session, p.body, "btnTalkClose", {175, -62}, {180, 56}, sprite::kButtonRed,
               "迎戰", [&game] { game.parts().levels.btnTalkClose(); });
    // The taunt is the dialog's own child "txt", drawn over the sheet.
    auto& text =
        kit::label(p.root, "txt", {55, -222}, "", 28, palette::ink, engine::TextAlign::Center, 370);
    return {p.root, text, speakers};
}

Node& buildTeach(Node& canvas, Game& game) {
    Panel p = panel(canvas, "ui_teach", {0, 40}, {600, 500}, "操作說明");
    // Read as a sentence: the stick on the left leads to the wave on the right. All three pictures
    // share y 140 to stay above the text.
    kit::image(p.body, "stick", {-150, 140}, {96, 96}, sprite::kStick);
    kit::label(p.body, "arrow", {0, 140}, "→", 48, palette::cinnabar);
    kit::image(p.body, "wave", {150, 140}, {104, 104}, sprite::kIconWave);
    // Five lines from 64 in steps of 40 end at -96, and the button's top edge is at -120. A sixth
    // line would land at -136, on the button.
    textLines(p.body,
              {"按住搖桿蓄氣，放開釋放真氣波", "拖動搖桿移動，避開敵人的刀劍與暗器",
               "氣滿時放開，真氣波擊中周圍所有敵人", "消滅敵人得修為，擊敗守關高手得經書",
               "每過兩關，可選一門武學增強自己"},
              0, 64, 40, 25);
    textButton(game.session, p.body, "btnTeach_close", {0, -152}, {240, 64}, sprite::kButtonRed,
               "我知道了", [&game] { game.btnTeach_close(); });
    return p.root;
}

Node& buildInfo(Node& canvas, Game& game) {
    Panel p = panel(canvas, "ui_info", {0, 60}, {600, 500}, "江湖告示");
    // The last line falls at 122 - 4 * 50 = -78, clear of the button, whose top edge is at -114.
    textLines(p.body,
              {"魔教危急，正派群雄圍攻而來。", "你身懷九陽真氣，孤身守護聖地。",
               "每十關便有一位門派高手親自出戰。", "修為可在營地修煉，永久提升武功。",
               "經書可以參悟武學，專精後威力更強。"},
              0, 122, 50, 26);
    // Zero closes the page; the camp's corner button calls the same method with 1 to open it.
    textButton(game.session, p.body, "btnInfo0", {0, -146}, {210, 64}, sprite::kButtonJade, "關閉",
               [&game] { game.parts().menu.btnInfo(0); });
    return p.root;
}

Node& buildNoNei(Node& canvas, Game& game) {
    Panel p = panel(canvas, "ui_no_nei", {0, 60}, {600, 250}, "修為不足");
    kit::image(p.body, "icon", {-210, 12}, {84, 84}, sprite::kIconNei);
    textLines(p.body, {"修為不足，無法修煉。", "消滅敵人可以獲得修為！"}, 55, 42, 40, 26);
    // Leads straight on to the buy panel, with 2 as the mark of this dialog.
    textButton(game.session, p.body, "btnBuyMoney2", {-40, -62}, {180, 56}, sprite::kButtonRed,
               "獲取修為", [&game] { game.parts().buy.buyMoney(2); });
    textButton(game.session, p.body, "btnNoNei_close", {155, -62}, {150, 56}, sprite::kButtonJade,
               "確定", [&game] { game.parts().menu.btnNoNei_close(); });
    return p.root;
}

Node& buildAddHp(Node& canvas, Game& game) {
    Panel p = panel(canvas, "ui_add_hp", {0, 60}, {600, 250}, "增加生命");
    // A fixed picture of two full hearts and an empty one, at x -250, -198 and -146. It does not
    // show the player's own hearts.
    for (int i = 0; i < 3; ++i)
        kit::image(p.body, "heart" + std::to_string(i), {-250 + 52.0f * static_cast<float>(i), 20},
                   {48, 48}, i < 2 ? sprite::kHeartFull : sprite::kHeartEmpty);
    // Shares x -198 with the middle heart, so it sits centred under the row.
    kit::image(p.body, "video", {-198, -40}, {44, 44}, sprite::kIconVideo);
    textLines(p.body, {"觀看一段視頻，", "即可永久增加一顆心。"}, 75, 42, 40, 26);
    textButton(game.session, p.body, "btnVideo_addhp", {5, -62}, {170, 56}, sprite::kButtonRed,
               "觀看視頻", [&game] { game.btnVideo_addhp(); });
    textButton(game.session, p.body, "btnAddHp_close", {190, -62}, {140, 56}, sprite::kButtonJade,
               "關閉", [&game] { game.parts().health.btnAddHp_close(); });
    return p.root;
}

// The three arrays run in parallel, and their index is also what btnPause receives: 0 resumes, 1
// opens the settings, 2 goes home. Reordering the entries changes what the buttons do. The rows
// lie at y 70, -16 and -102, leaving 16 between buttons 70 high.
void buildPauseButtons(Node& body, Game& game) {
    const char* names[] = {"btnPause_resume", "btnPause_set", "btnPause_home"};
    const char* captions[] = {"繼續", "設定", "返回首頁"};
    const char* sprites[] = {sprite::kButtonGold, sprite::kButtonJade, sprite::kButtonRed};
    for (int i = 0; i < 3; ++i)
        textButton(game.session, body, names[i], {0, 70 - 86.0f * static_cast<float>(i)}, {300, 70},
                   sprites[i], captions[i], [&game, i] { game.btnPause(i); });
}

// Just a titled sheet with no content and no button of its own.
Node& placeholder(Node& canvas, const std::string& name, const std::string& title) {
    return panel(canvas, name, {0, 40}, {600, 500}, title).root;
}

}  // namespace

// Creation order is also the order on the canvas, so a later panel is drawn over an earlier one if
// both are open.
Dialogs buildDialogs(Node& canvas, Game& game) {
    const Talk talk = buildTalk(canvas, game);
    Node& teach = buildTeach(canvas, game);
    Node& info = buildInfo(canvas, game);
    Node& noNei = buildNoNei(canvas, game);
    Node& addHp = buildAddHp(canvas, game);
    return {.ui_talk = talk.root,
            .talk_text = talk.text,
            .talk_emblem = talk.speakers.emblem,
            .talk_bosses = talk.speakers.bosses,
            .ui_teach = teach,
            .ui_info = info,
            .ui_no_nei = noNei,
            .ui_add_hp = addHp};
}

// Kept apart from the Dialogs set and returned on its own, so the caller can decide where among
// the canvas's children it goes.
Node& buildPause(Node& canvas, Game& game) {
    Panel p = panel(canvas, "ui_pause", {0, 40}, {600, 420}, "暫停");
    kit::label(p.body, "hint", {0, 130}, "戰鬥暫停中", 26, palette::inkSoft);
    buildPauseButtons(p.body, game);
    return p.root;
}

Node& buildPlaceholders(Node& canvas) {
    return placeholder(canvas, "ui_hud", "提示");
}

}  // namespace qb::story1
