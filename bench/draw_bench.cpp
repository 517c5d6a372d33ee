// One drawn frame of a busy arena at 720 x 1280 with the software renderer: a dozen skeleton
// fighters, effects, floating numbers and the battle UI.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/anim/animation_player.h"
#include "platform/anim/skeleton.h"
#include "platform/core/camera.h"
#include "platform/core/resources.h"
#include "platform/core/scene.h"
#include "platform/core/time.h"
#include "platform/device/screen.h"
#include "platform/input/joystick.h"
#include "platform/sdl/offscreen_renderer.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace {

using engine::Color;
using engine::Node;
using engine::Shape;
using engine::Vec2;

Shape shape(Shape::Kind kind, Color color, Color color2 = {}) {
    Shape s;
    s.kind = kind;
    s.color = color;
    s.color2 = color2;
    s.gradient = color2 != Color{};
    return s;
}

Shape capsule(float length, float width, float rotation, Vec2 centre, Color c, Color c2) {
    Shape s = shape(Shape::Kind::Capsule, c, c2);
    s.size = {length, width};
    s.rotation = rotation;
    s.center = centre;
    return s;
}

Shape circle(float radius, Vec2 centre, Color c, Color c2 = {}) {
    Shape s = shape(Shape::Kind::Circle, c, c2);
    s.radius = radius;
    s.center = centre;
    return s;
}

engine::BonePose at(float x, float y, float rotation = 0) {
    return {{x, y}, rotation, {1, 1}};
}

// A fighter of 14 parts on 12 bones, with a walk that swings arms and legs.
engine::SkeletonData fighter() {
    engine::SkeletonData d;
    d.name = "bench_fighter";
    const char* names[] = {"root",  "body", "head", "armL",  "armR",  "handL",
                           "handR", "legL", "legR", "shinL", "shinR", "sword"};
    const int parents[] = {-1, 0, 1, 1, 1, 3, 4, 0, 0, 7, 8, 6};
    const engine::BonePose setup[] = {at(0, 0),
                                      at(0, 0.95f),
                                      at(0, 0.55f),
                                      at(-0.2f, 0.35f, -20),
                                      at(0.2f, 0.35f, 20),
                                      at(0, -0.35f),
                                      at(0, -0.35f),
                                      at(-0.12f, 0.6f),
                                      at(0.12f, 0.6f),
                                      at(0, -0.32f),
                                      at(0, -0.32f),
                                      at(0, -0.2f, -70)};
    for (int i = 0; i < 12; ++i) d.bones.push_back({names[i], parents[i], setup[i]});
    const Color ink{40, 34, 44, 255}, robe{70, 130, 200, 255}, robeDark{30, 60, 110, 255};
    const Color skin{240, 208, 170, 255}, gold{224, 176, 72, 255};
    auto part = [&](int bone, float z, Shape s) { d.parts.push_back({bone, z, s, "", 1}); };
    Shape shadow = shape(Shape::Kind::Ellipse, {0, 0, 0, 90});
    shadow.size = {0.8f, 0.18f};
    part(0, -2, shadow);
    part(9, -1, capsule(0.36f, 0.13f, 90, {0, -0.12f}, ink, robeDark));
    part(10, -1, capsule(0.36f, 0.13f, 90, {0, -0.12f}, ink, robeDark));
    part(7, -1, capsule(0.36f, 0.16f, 90, {0, -0.15f}, robe, robeDark));
    part(8, -1, capsule(0.36f, 0.16f, 90, {0, -0.15f}, robe, robeDark));
    Shape torso = shape(Shape::Kind::Polygon, robe, robeDark);
    torso.points = {{0, 0.1f}, {-0.22f, 0.45f}, {0.22f, 0.45f}, {0.3f, -0.35f}, {-0.3f, -0.35f}};
    part(1, 0, torso);
    Shape sash = shape(Shape::Kind::Rect, gold, {160, 110, 40, 255});
    sash.size = {0.56f, 0.08f};
    sash.radius = 0.02f;
    sash.center = {0, -0.05f};
    part(1, 0.1f, sash);
    part(2, 0.2f, circle(0.2f, {0, 0}, skin, {200, 160, 120, 255}));
    Shape hair = shape(Shape::Kind::Ellipse, ink);
    hair.size = {0.42f, 0.2f};
    hair.center = {0, 0.13f};
    part(2, 0.3f, hair);
    part(3, 0.4f, capsule(0.36f, 0.12f, 90, {0, -0.15f}, robe, robeDark));
    part(4, 0.4f, capsule(0.36f, 0.12f, 90, {0, -0.15f}, robe, robeDark));
    part(5, 0.5f, circle(0.07f, {0, -0.05f}, skin));
    part(6, 0.5f, circle(0.07f, {0, -0.05f}, skin));
    Shape blade = shape(Shape::Kind::Line, {230, 236, 240, 255});
    blade.points = {{0, 0}, {0.9f, 0}};
    blade.thickness = 0.05f;
    part(11, 0.45f, blade);
    engine::AnimationData walk;
    walk.duration = 0.5f;
    auto swing = [&](int bone, float amount) {
        const engine::BonePose s = setup[bone];
        engine::BonePose a = s, b = s;
        a.rotation += amount;
        b.rotation -= amount;
        walk.bones[bone] = {{0, a}, {0.25f, b}, {0.5f, a}};
    };
    swing(3, 35);
    swing(4, -35);
    swing(7, -25);
    swing(8, 25);
    swing(9, 15);
    swing(10, -15);
    d.animations["walk"] = walk;
    return d;
}

void sprites() {
    engine::Sprite arena;
    Shape ground = shape(Shape::Kind::Rect, {58, 50, 60, 255}, {26, 22, 30, 255});
    ground.radius = 0;
    arena.shapes.push_back(ground);
    for (float r : {0.12f, 0.22f, 0.32f, 0.42f}) {
        Shape ring = shape(Shape::Kind::Ring, {224, 176, 72, 40});
        ring.radius = r;
        ring.thickness = 0.01f;
        arena.shapes.push_back(ring);
    }
    engine::Resources::addSprite("bench_arena", arena);
    engine::Sprite orb;
    orb.shapes.push_back(circle(0.5f, {}, {255, 240, 180, 255}, {224, 90, 30, 0}));
    orb.shapes.push_back(circle(0.2f, {}, {255, 255, 240, 255}));
    engine::Resources::addSprite("bench_orb", orb);
    engine::Sprite wave;
    Shape band = shape(Shape::Kind::Ring, {120, 210, 255, 60}, {120, 210, 255, 200});
    band.radius = 0.5f;
    band.thickness = 0.12f;
    wave.shapes.push_back(band);
    engine::Resources::addSprite("bench_wave", wave);
    engine::Sprite panel;
    Shape paper = shape(Shape::Kind::Rect, {236, 224, 196, 240}, {196, 176, 138, 240});
    paper.radius = 0.1f;
    panel.shapes.push_back(paper);
    engine::Resources::addSprite("bench_panel", panel);
}

Node& worldImage(Node& parent, const char* sprite, engine::Vec3 at, Vec2 size) {
    Node& n = parent.addChild(sprite);
    n.position = at;
    auto& img = n.add<engine::Image>();
    img.sprite = sprite;
    img.size = size;
    return n;
}

engine::Label& label(Node& parent, engine::Vec3 at, const std::string& text, float size) {
    Node& n = parent.addChild("label");
    n.position = at;
    auto& l = n.add<engine::Label>();
    l.text = text;
    l.fontSize = size;
    l.color = {40, 34, 44, 255};
    return l;
}

void buildArena(engine::Scene& s) {
    Node& root = s.root();
    Node& eye = root.addChild("camera");
    eye.position = {0, 0, -10};
    eye.add<engine::Camera>();
    worldImage(root, "bench_arena", {0, 0, 10}, {7, 12});
    for (int i = 0; i < 12; ++i) {
        Node& f = root.addChild("fighter");
        f.position = {-2.6f + 0.5f * static_cast<float>(i % 11), -3.5f + 0.6f * (i % 7),
                      static_cast<float>(i % 5) * 0.1f};
        f.scale = {1.1f, 1.1f, 1};
        auto& player = f.add<engine::AnimationPlayer>();
        player.skeleton = "bench_fighter";
        player.mirrored = i % 2 == 1;
        player.play("walk", 0);
        player.animate(0.04f * i);
    }
    worldImage(root, "bench_wave", {0, -1, -1}, {4, 4});
    for (int i = 0; i < 3; ++i)
        worldImage(root, "bench_orb", {-1.5f + 1.5f * i, 1.5f, -1}, {0.6f, 0.6f});
    for (int i = 0; i < 10; ++i)
        worldImage(root, "bench_orb", {-2.5f + 0.55f * i, 3.0f, -1}, {0.2f, 0.2f});
    for (int i = 0; i < 6; ++i) {
        Node& n = root.addChild("hit");
        n.position = {-2 + 0.8f * i, 0.5f, -2};
        auto& t = n.add<engine::WorldText>();
        t.text = std::to_string(120 + 37 * i);
        t.color = {255, 222, 140, 255};
    }
    Node& ui = root.addChild("ui");
    ui.add<engine::Canvas>();
    Node& top = worldImage(ui, "bench_panel", {0, 500, 0}, {600, 110});
    label(top, {-150, 18, 0}, "第 12 關  <color=#BE3028>修為</color> 12345", 30);
    label(top, {150, -22, 0}, "經書 8", 26);
    for (int i = 0; i < 3; ++i) {
        Node& heart = worldImage(top, "bench_orb", {180.0f + 40 * i, 22, 0}, {34, 34});
        heart.get<engine::Image>()->color = {190, 48, 40, 255};
    }
    Node& gauge = worldImage(ui, "bench_orb", {0, -60, 0}, {120, 120});
    gauge.get<engine::Image>()->fill = 0.65f;
    gauge.get<engine::Image>()->fillMethod = engine::Image::FillMethod::Radial;
    Node& bottom = worldImage(ui, "bench_panel", {0, -470, 0}, {620, 170});
    for (int i = 0; i < 3; ++i) {
        Node& b = worldImage(bottom, "bench_panel", {-200.0f + 200 * i, 0, 0}, {180, 130});
        label(b, {0, 30, 0}, i == 0 ? "氣浪" : i == 1 ? "火球" : "護體", 32);
        auto& lv = label(b, {0, -30, 0}, "Lv." + std::to_string(3 + i) + " 強化", 22);
        lv.outline = true;
        lv.color = {250, 222, 140, 255};
    }
    auto& talk = label(ui, {0, 250, 0}, "大俠請留步！前方便是青城派的地界，還請速速離去。", 28);
    talk.width = 520;
    Node& stick = ui.addChild("joystick");
    auto& j = stick.add<engine::Joystick>();
    j.pointerDown({-120, -260});
    j.pointerMove({-60, -230});
}

void BM_DrawBusyArena(benchmark::State& state, engine::sdl::OffscreenRenderer::Backend backend) {
    engine::Screen::width = 720;
    engine::Screen::height = 1280;
    engine::SkeletonLibrary::add(fighter());
    sprites();
    engine::SceneManager::add("BenchArena", buildArena);
    engine::Scene& scene = engine::SceneManager::loadNow("BenchArena");
    engine::sdl::OffscreenRenderer renderer(backend);
    renderer.render();  // the first frame fills the glyph atlas
    for (auto _ : state) {
        state.PauseTiming();
        scene.fixedStep(engine::Time::fixedDeltaTime);
        state.ResumeTiming();
        benchmark::DoNotOptimize(renderer.render());
    }
    engine::SceneManager::unload();
    engine::SceneManager::clearCatalogue();
}
// The figure to hold: the rasterizer that screenshots use. SDL's own software renderer draws the
// same frame for comparison.
BENCHMARK_CAPTURE(BM_DrawBusyArena, Rasterizer, engine::sdl::OffscreenRenderer::Backend::Rasterizer)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DrawBusyArena, SdlSoftware,
                  engine::sdl::OffscreenRenderer::Backend::SdlSoftware)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
