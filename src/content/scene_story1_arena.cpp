/*
 * Builds the world-space part of the scene: the camera, the painted ground, a small preview of the
 * bosses, two allies on the rim and the layer the actors live in. buildArena runs the builders in
 * turn under one root and gathers what they return into an Arena. The nodes stay owned by the tree
 * and the result only refers to them, so it must not be used after the tree is gone. Depth decides
 * what covers what: a smaller z is nearer the camera.
 */
#include <string>

#include "allies/sp_help.h"
#include "battle/sp_layer.h"
#include "battle/spawn_rule.h"
#include "content/palette.h"
#include "content/scene_story1_parts.h"
#include "content/scene_story1_sprites.h"
#include "hero/role.h"
#include "platform/anim/animation_player.h"
#include "platform/anim/skeleton.h"
#include "platform/core/camera.h"
#include "platform/core/node.h"
#include "platform/core/resources.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "session/session.h"

namespace qb::story1 {

namespace {

using engine::Node;
using engine::Vec2;
using engine::Vec3;

// World depths of the arena art: behind every actor (actors stand at y - 5, at most -0.3).
constexpr float kGroundZ = 10, kFloorZ = 9, kSceneryZ = 8, kMapFigureZ = 7;
constexpr float kCameraZ = -50;

Node& worldImage(Node& parent, const std::string& name, Vec3 pos, Vec2 size, const char* sprite,
                 engine::Color tint = {}) {
    Node& n = parent.addChild(name);
    n.position = pos;
    auto& img = n.add<engine::Image>();
    img.sprite = sprite;
    img.size = size;
    img.color = tint;
    return n;
}

engine::Camera& buildCamera(Node& root) {
    Node& n = root.addChild("Camera");
    n.position = {0, 0, kCameraZ};
    auto& camera = n.add<engine::Camera>();
    camera.orthoSize = 5.68f;
    return camera;
}

void buildGround(Node& root) {
    Node& arena = root.addChild("arena");
    worldImage(arena, "ground", {0, 0, kGroundZ}, {12, 16}, sprite::kGround);
    const float bandMiddle = (kArenaFloorLow + kArenaFloorHigh) / 2;
    // Images are placed by their centre, so the extra 0.8 spills 0.4 past the floor's low limit
    // and 0.4 past its high one.
    const float bandHeight = kArenaFloorHigh - kArenaFloorLow + 0.8f;
    worldImage(arena, "floor", {0, bandMiddle, kFloorZ}, {9, bandHeight}, sprite::kFloor);
    worldImage(arena, "mountains", {0.3f, 5.0f, kSceneryZ}, {7.5f, 2.2f}, sprite::kMountains);
    worldImage(arena, "pine0", {-2.75f, 4.45f, kSceneryZ}, {0.9f, 1.3f}, sprite::kPine);
    worldImage(arena, "pine1", {2.8f, 4.25f, kSceneryZ}, {0.7f, 1.0f}, sprite::kPine);
    worldImage(arena, "rock0", {-2.6f, -4.95f, kSceneryZ}, {0.9f, 0.6f}, sprite::kRock);
    worldImage(arena, "rock1", {2.55f, -5.1f, kSceneryZ}, {0.7f, 0.5f}, sprite::kRock);
}

// The coming boss stands small at the top of the arena while an ordinary level runs.
Arena::Preview buildBossPreview(Node& root) {
    Node& map_boss = root.addChild("map_boss");
    map_boss.position = {2.1f, 3.7f, kMapFigureZ};  // clear of the level bar and "Lv.N"
    // Child positions are relative, so this lies at z 7.1: just behind the figures at 7, still in
    // front of the scenery at 8.
    worldImage(map_boss, "stand", {0, -0.02f, 0.1f}, {0.7f, 0.2f}, sprite::kStand);
    // All three figures share one spot and stay active here; picking the one to show is left to
    // the holder of the Preview. The index names both node and skeleton, so boss(1) makes "boss1"
    // with skeleton "boss1".
    auto boss = [&map_boss](int i) -> Node& {
        Node& n = map_boss.addChild("boss" + std::to_string(i));
        n.scale = {0.22f, 0.22f, 1};
        auto& player = n.add<engine::AnimationPlayer>();
        player.skeleton = "boss" + std::to_string(i);
        // Without its skeleton in the library the figure simply gets no clip.
        if (engine::SkeletonLibrary::get(player.skeleton)) player.play("dj", 0);
        return n;
    };
    Node& boss0 = boss(0);
    Node& boss1 = boss(1);
    Node& boss2 = boss(2);
    Node& caption = map_boss.addChild("caption");
    caption.position = {0, -0.24f, 0};
    auto& text = caption.add<engine::WorldText>();
    text.text = "守關高手";
    text.fontSize = 0.22f;
    text.color = palette::cinnabar;
    return {map_boss, {boss0, boss1, boss2}};
}

// An ally stands on the arena's rim, small like the boss preview, with its name below.
SpHelp& ally(Session& session, Node& root, int index, float x, const char* name) {
    Node& n = root.addChild("map_help" + std::to_string(index));
    n.position = {x, 3.88f, kMapFigureZ};
    worldImage(n, "stand", {0, -0.02f, 0.1f}, {0.5f, 0.15f}, sprite::kStand);
    Node& figure = n.addChild("sp_efx");
    // Only the figure is shrunk. The stand and caption hang on the outer node and keep the sizes
    // given to them.
    figure.scale = {0.3f, 0.3f, 1};
    auto& player = figure.add<engine::AnimationPlayer>();
    player.skeleton = "ally" + std::to_string(index);
    // The component sits on the outer node but drives the player of the child figure; no clip is
    // started here.
    auto& help = n.add<SpHelp>(session, index, player);
    Node& caption = n.addChild("caption");
    caption.position = {0, -0.17f, 0};
    auto& text = caption.add<engine::WorldText>();
    text.text = name;
    text.fontSize = 0.2f;
    text.color = palette::jade;
    return help;
}

// The actor layer sits at the world origin with unit scale, so spawn positions are world ones.
Arena::Actors buildActorLayer(Session& session, Node& root) {
    Node& layer = root.addChild("sp_layer");
    layer.add<SpLayer>(session).father_layer = &layer;
    auto hero = engine::Resources::instantiate("Pre/role");
    hero->setName("sp_role");
    hero->tag = "role";
    // The prefab must carry a Role, as the result is dereferenced at once. The reference survives
    // the move below, which hands over ownership of the node without moving the node itself.
    Role& role = *hero->get<Role>();
    return {layer, layer.addChild(std::move(hero)), role};
}

}  // namespace

Arena buildArena(Node& root, Session& session) {
    engine::Camera& camera = buildCamera(root);
    buildGround(root);
    const Arena::Preview preview = buildBossPreview(root);
    SpHelp& ally0 = ally(session, root, 0, -2.45f, "鄔守拙");
    SpHelp& ally1 = ally(session, root, 1, -1.7f, "韓霽");
    return {camera, preview, ally0, ally1, buildActorLayer(session, root)};
}

}  // namespace qb::story1
