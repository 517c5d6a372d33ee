/*
 * Registers builders for the waves, the floating numbers and the hit and death effects. Tables
 * hold what differs between the waves and between the numbers, and one build function per family
 * turns a row or a name into a fresh node owned by the caller. The wave builders also keep a
 * reference to the session, so it must outlive their last use.
 */
#include <memory>
#include <string>

#include "content/palette.h"
#include "content/templates_actors.h"
#include "feedback/efx.h"
#include "feedback/up_txt.h"
#include "hero/gong.h"
#include "platform/anim/animation_player.h"
#include "platform/core/node.h"
#include "platform/core/resources.h"
#include "platform/physics/rigid_body.h"
#include "platform/ui/label.h"
#include "session/session.h"

namespace qb::actor_templates {

using engine::Color;
using engine::Node;
using engine::Resources;

namespace {
struct WaveLook {
    const char* path;
    const char* animation;
    const char* tag;  // lets a script count the waves on the field (count:gong)
    int gong_index;
    float reach;  // radius at scale 1; the hero's wave is shown at scale 2 and more
};

constexpr WaveLook kWaves[] = {
    {"Pre/gong", "gong", "gong", 0, 0.65f},
    // A boss casts within 2 of the hero, so its wave reaches that far.
    {"Pre/gong_e", "gong_e", "gong_e", 1, 1.8f},
};

std::unique_ptr<Node> buildWave(Session& session, const WaveLook& look) {
    auto root = std::make_unique<Node>(look.animation);
    root->tag = look.tag;
    auto& player = root->add<engine::AnimationPlayer>();
    player.skeleton = look.animation;
    // The player is added first because Gong is constructed with a reference to it.
    root->add<Gong>(session, player).gong_index = look.gong_index;
    // The node's scale multiplies this radius: 0.65 shown at scale 2 reaches 1.3.
    root->add<engine::TriggerArea>().radius = look.reach;
    return root;
}

struct NumberLook {
    const char* path;
    float size;
    Color color;
    Color outline;
};

const NumberLook kNumbers[] = {
    {"Pre/up_txt", 0.42f, {255, 244, 214, 255}, palette::ink},
    {"Pre/up_txt_b", 0.58f, {255, 206, 72, 255}, palette::cinnabar},
    {"Pre/up_txt_sk", 0.56f, palette::cinnabar, palette::goldLight},
    {"Pre/up_txt_burn", 0.38f, {255, 140, 40, 255}, {70, 20, 8, 255}},
    {"Pre/up_txt_heal", 0.46f, {150, 240, 150, 255}, {16, 60, 30, 255}},
};

std::unique_ptr<Node> buildNumber(const NumberLook& look) {
    // The node has the same name for every row, so it does not tell the styles apart.
    auto root = std::make_unique<Node>("up_txt");
    auto& text = root->add<engine::WorldText>();
    text.fontSize = look.size;
    text.color = look.color;
    text.outline = true;
    text.outlineColor = look.outline;
    root->add<UpTxt>(text);
    return root;
}

std::unique_ptr<Node> buildEffect(const std::string& name) {
    auto root = std::make_unique<Node>(name);
    auto& player = root->add<engine::AnimationPlayer>();
    player.skeleton = name;
    root->add<Efx>(player);
    return root;
}
}  // namespace

void registerEffects(Session& session) {
    // The builders refer to the table rows without copying them, which holds because the tables
    // have static storage.
    for (const WaveLook& look : kWaves)
        Resources::addTemplate(look.path, [&session, &look] { return buildWave(session, look); });
    for (const NumberLook& look : kNumbers)
        Resources::addTemplate(look.path, [&look] { return buildNumber(look); });
    // Each builder owns a copy of its bare name, used for node and skeleton alike; only the
    // catalogue path carries the prefix, as in "Pre/hit_efx".
    for (const char* name : {"hit_efx", "dead_efx"})
        Resources::addTemplate(std::string("Pre/") + name,
                               [name = std::string(name)] { return buildEffect(name); });
}

}  // namespace qb::actor_templates
