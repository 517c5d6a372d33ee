/*
 * Registers a builder for the title scene and holds all the parts it puts together. The builder
 * makes the canvas and the music first, then the Main controller that is given pointers to both,
 * and then the landscape, the plaque and the menu, whose buttons call back into that controller.
 * Later children of the canvas are drawn over earlier ones, so the order of the calls is the order
 * of the layers.
 */
#include "content/scene_main.h"

#include "content/palette.h"
#include "content/sound_names.h"
#include "content/sprite_names.h"
#include "content/ui_kit.h"
#include "platform/audio/sound_source.h"
#include "platform/core/node.h"
#include "platform/core/scene.h"
#include "platform/tween/tween.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "session/session.h"
#include "shell/main.h"

namespace qb {

namespace {
namespace sn = sprite_names;
using engine::Node;
using engine::Vec2;

// Layers wide enough for a landscape screen (the canvas then spans about 2000 units), repeated
// side by side with every other copy mirrored.
void addBand(Node& art, const char* name, const char* sprite, Vec2 pos, Vec2 size,
             engine::Color tint = {}) {
    // Three copies are laid edge to edge: a band 1400 wide at x 0 stands at -1400, 0 and 1400 and
    // covers -2100 to 2100. The outer two are flipped, so each seam joins an edge of the picture
    // to its own mirror image and shows no jump.
    for (int i = -1; i <= 1; ++i) {
        auto& img = kit::image(art, name, {pos.x + size.x * static_cast<float>(i), pos.y}, size,
                               sprite, tint);
        if (i != 0) img.node().scale.x = -1;
    }
}

// Painted from back to front: sky, sun and birds, the bands from far to near, then the hero and
// the ground. A new piece has to be placed by its depth.
void addLandscape(Node& canvas) {
    Node& art = kit::node(canvas, "title_art", {0, 0});
    kit::image(art, "img_sky", {0, 300}, {4000, 2400}, sn::kTitleSky);
    kit::image(art, "img_sun", {-150, 140}, {300, 300}, sn::kTitleSun);
    kit::image(art, "img_bird", {40, 120}, {40, 20}, sn::kTitleBird);
    kit::image(art, "img_bird", {82, 146}, {30, 15}, sn::kTitleBird);
    kit::image(art, "img_bird", {10, 156}, {24, 12}, sn::kTitleBird);
    addBand(art, "img_far", sn::kTitleMountainsFar, {0, 30}, {1400, 560});
    // The far range again, darker and lower, puts a middle distance between far and near.
    addBand(art, "img_mid", sn::kTitleMountainsFar, {-380, -170}, {1200, 440},
            engine::Color{150, 146, 160, 255});
    addBand(art, "img_mist", sn::kTitleMist, {0, -150}, {1600, 360});
    addBand(art, "img_near", sn::kTitleMountainsNear, {0, -330}, {1400, 560});
    kit::image(art, "img_hero", {28, -92}, {144, 180}, sn::kTitleHero);
    kit::image(art, "img_ground", {0, -1200}, {4000, 1200}, sn::kTitleGround);
}

void addNamePlaque(Node& canvas) {
    kit::image(canvas, "img_plaque", {0, 360}, {560, 215}, sn::kTitlePlaque);
    auto& title = kit::label(canvas, "txt_title", {0, 364}, "真氣爆發", 112, palette::goldLight);
    title.outline = true;
    title.outlineColor = palette::ink;
    kit::image(canvas, "img_seal", {246, 262}, {62, 62}, "", palette::cinnabar);
    kit::label(canvas, "txt_seal", {246, 262}, "武", 42, palette::paper);
    kit::label(canvas, "txt_sub", {0, 212}, "聚氣成勁　一擊破陣", 34, palette::ink);
}

// The start button swells and settles, slowly, for as long as the title is shown.
void breathe(Node& n, bool swell) {
    // Each tween starts the next one with the flag turned over: up to 1.05 in 0.9 seconds, back to
    // 1.0 in another 0.9, so a full breath takes 1.8 seconds. The callback holds the node by
    // reference, so the node must not go away while a tween on it can still finish.
    const float s = swell ? 1.05f : 1.0f;
    engine::Tweens::scaleTo(
        n, {s, s, 1}, 0.9f, [&n, swell] { breathe(n, !swell); }, engine::Ease::InOutQuad);
}

// The handlers capture the controller by reference, which holds because it lives in the same scene
// as the buttons.
void addMenu(const Session& session, Node& canvas, Main& main) {
    auto& start = kit::button(session, canvas, "btnStart", {0, -320}, {330, 110}, sn::kButtonGold,
                              "開始遊戲", [&main] { main.btnStart(); });
    breathe(start.node(), true);
    kit::button(session, canvas, "btnSet", {0, -445}, {240, 80}, sn::kButtonJade, "設定",
                [&main] { main.btnSet(); });
    kit::label(canvas, "txt_tip", {0, -532}, "按住蓄氣　放開爆發", 26,
               palette::paper.withAlpha(210));
}

void buildMainScene(engine::Scene& scene, Session& session) {
    Node& root = scene.root();
    Node& canvas = root.addChild("m_canvas");
    canvas.add<engine::Canvas>();
    auto& music = root.addChild("as_bg").add<engine::SoundSource>();
    music.clip = sound_names::kMusicTitle;
    music.loop = true;
    music.volume = 0.6f;

    // Made before the menu, since the button handlers need a Main to refer to.
    auto& main = root.addChild("main").add<Main>(session);
    main.m_canvas = &canvas;
    main.as_bg = &music;

    addLandscape(canvas);
    addNamePlaque(canvas);
    addMenu(session, canvas, main);
    kit::fadeIn(canvas);
}
}  // namespace

// Nothing is built here: the lambda is kept and run when the scene is loaded, with the session
// captured by reference.
void registerMainScene(Session& session) {
    engine::SceneManager::add("Main",
                              [&session](engine::Scene& scene) { buildMainScene(scene, session); });
}

}  // namespace qb
