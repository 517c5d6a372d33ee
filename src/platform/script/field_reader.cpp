/*
 * Gives scripts one way to read and write game state by name, as text. read and write test the
 * special names first, then the count and node prefixes, and hand what remains to the registered
 * Fields. A node name is split into a node of the live scene and an entry of a property table,
 * whose pair of functions does the work. Failures travel as error texts, where an empty one means
 * success, and nothing is cached between calls.
 */
#include "platform/script/field_reader.h"

#include <array>
#include <cmath>

#include "platform/audio/sound_source.h"
#include "platform/core/clock_holds.h"
#include "platform/core/fields.h"
#include "platform/core/node.h"
#include "platform/core/scene.h"
#include "platform/core/time.h"
#include "platform/script/node_path.h"
#include "platform/script/script_line.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/ui_focus.h"

namespace engine {

namespace {
using Reading = FieldReader::Reading;

constexpr std::string_view kCountPrefix = "count:", kNodePrefix = "node:";

std::string notAValue(std::string_view value, std::string_view what) {
    return "\"" + std::string(value) + "\" is not " + std::string(what);
}

std::string lacks(std::string_view what) {
    return "the node has no " + std::string(what);
}

// Like the other assign helpers, it writes the target only after the text has parsed, so a bad
// value leaves the game as it was.
std::string assignReal(float& target, std::string_view text) {
    auto v = parseFiniteFloat(text);
    if (!v) return notAValue(text, "a number");
    target = *v;
    return {};
}

std::string assignBool(bool& target, std::string_view text) {
    auto v = Fields::parseBool(text);
    if (!v) return notAValue(text, "true or false");
    target = *v;
    return {};
}

// A property read and written through component T of the node.
template <class T>
Reading readOn(Node& n, std::string_view what, auto get) {
    // T cannot be deduced from the arguments, so callers name it. get must return the finished
    // text and runs only when the component is there.
    T* c = n.get<T>();
    return c ? Reading{get(*c), {}} : Reading{{}, lacks(what)};
}

template <class T>
std::string writeOn(Node& n, std::string_view what, auto set) {
    // set returns its own error text, so a bad value and a missing component reach the caller the
    // same way.
    T* c = n.get<T>();
    return c ? set(*c) : lacks(what);
}

// Points at the component's own string, so writing through it changes what the component holds. A
// node with both components uses its Label.
std::string* textOf(Node& n) {
    if (auto* label = n.get<Label>()) return &label->text;
    if (auto* text = n.get<WorldText>()) return &text->text;
    return nullptr;
}

// Plain function pointers, so the functions stored here cannot capture anything. Both expect a
// live node; set returns an empty text on success.
struct NodeProperty {
    std::string_view name;
    Reading (*get)(Node&);
    std::string (*set)(Node&, std::string_view);
};

// Far beyond any arena or canvas: a transform past it would only overflow what is made of it.
constexpr float kMaxTransform = 1e6f;

std::string assignTransform(float& target, std::string_view text) {
    auto v = parseFiniteFloat(text);
    // The limits themselves are allowed: 1e6 passes and 1000001 does not.
    if (!v || std::fabs(*v) > kMaxTransform)
        return notAValue(text,
                         "a position or scale the game can place (a number from -1e6 to 1e6)");
    target = *v;
    return {};
}

// Stands in as the setter of properties that can only be read. It does not look at the node, so
// the answer is the same with or without the component.
std::string readOnly(Node&, std::string_view) {
    return "it is read-only";
}

// A real-valued property of the local transform.
template <Vec3 Node::*Part, float Vec3::*Axis>
NodeProperty transformProperty(std::string_view name) {
    // The members come in as template arguments because the lambdas must stay free of captures to
    // become function pointers. For "sx" the expression reads n.scale.x.
    return {name,
            [](Node& n) {
                return Reading{Fields::format((n.*Part).*Axis), {}};
            },
            [](Node& n, std::string_view v) { return assignTransform((n.*Part).*Axis, v); }};
}

const std::array<NodeProperty, 12>& nodeProperties() {
    // Built on the first call and kept until the program ends, so resolveNodeName can hand out
    // pointers to its entries. A new property needs a larger array size here and its name in the
    // error text of resolveNodeName, which is written by hand.
    static const std::array<NodeProperty, 12> table{
        NodeProperty{"active",
                     [](Node& n) {
                         // Reading asks about the parents too, while writing sets just this node's
                         // flag: after writing true under an inactive parent, the property still
                         // reads false.
                         return Reading{Fields::format(n.activeInHierarchy()), {}};
                     },
                     [](Node& n, std::string_view v) {
                         // Parsed into a local first, since the flag is changed through setActive
                         // and that call must not happen for a bad value.
                         bool active = false;
                         auto error = assignBool(active, v);
                         if (error.empty()) n.setActive(active);
                         return error;
                     }},
        NodeProperty{
            "text",
            [](Node& n) {
                auto* text = textOf(n);
                return text ? Reading{*text, {}} : Reading{{}, lacks("Label or WorldText")};
            },
            [](Node& n, std::string_view v) {
                auto* text = textOf(n);
                // An empty text is a valid value, so a missing component is told apart by the null
                // pointer and not by the content.
                if (!text) return lacks("Label or WorldText");
                *text = std::string(v);
                return std::string();
            }},
        NodeProperty{
            "fill",
            [](Node& n) {
                return readOn<Image>(n, "Image", [](Image& i) { return Fields::format(i.fill); });
            },
            [](Node& n, std::string_view v) {
                return writeOn<Image>(n, "Image", [v](Image& i) { return assignReal(i.fill, v); });
            }},
        NodeProperty{
            "sprite",
            [](Node& n) { return readOn<Image>(n, "Image", [](Image& i) { return i.sprite; }); },
            [](Node& n, std::string_view v) {
                return writeOn<Image>(n, "Image", [v](Image& i) {
                    i.sprite = std::string(v);
                    return std::string();
                });
            }},
        NodeProperty{"clickable",
                     [](Node& n) {
                         return readOn<Button>(
                             n, "Button", [](Button& b) { return Fields::format(b.clickable); });
                     },
                     [](Node& n, std::string_view v) {
                         return writeOn<Button>(
                             n, "Button", [v](Button& b) { return assignBool(b.clickable, v); });
                     }},
        transformProperty<&Node::position, &Vec3::x>("x"),
        transformProperty<&Node::position, &Vec3::y>("y"),
        transformProperty<&Node::position, &Vec3::z>("z"),
        transformProperty<&Node::scale, &Vec3::x>("sx"),
        transformProperty<&Node::scale, &Vec3::y>("sy"),
        NodeProperty{"plays",
                     [](Node& n) {
                         return readOn<SoundSource>(n, "SoundSource", [](SoundSource& s) {
                             return Fields::format(s.playCount());
                         });
                     },
                     readOnly},
        NodeProperty{"playing",
                     [](Node& n) {
                         return readOn<SoundSource>(n, "SoundSource", [](SoundSource& s) {
                             return Fields::format(s.isPlaying());
                         });
                     },
                     readOnly},
    };
    return table;
}

// "NAME_OR_PATH.PROP" split at the last dot.
struct NodeName {
    // When node is set, property is set as well, so callers test node alone before using both.
    // Otherwise error holds the reason.
    Node* node = nullptr;
    const NodeProperty* property = nullptr;
    std::string error;
};

NodeName resolveNodeName(std::string_view reference) {
    // The last dot counts, so a node name may contain dots: "Bar.v2.fill" is the property fill of
    // "Bar.v2". A reference with no dot, or with nothing before it, is refused.
    const auto dot = reference.rfind('.');
    if (dot == std::string_view::npos || dot == 0)
        return {nullptr, nullptr, "node names read node:NAME.PROP"};
    const std::string_view prop = reference.substr(dot + 1);
    const NodeProperty* property = nullptr;
    for (auto& p : nodeProperties())
        if (p.name == prop) property = &p;
    // Checked before the scene, so a misspelt property is reported even when no scene is loaded.
    // "Bar." ends up here too, with an empty property name.
    if (!property)
        return {nullptr, nullptr,
                "unknown node property \"" + std::string(prop) +
                    "\" (active, text, fill, sprite, clickable, x, y, z, sx, sy, plays, playing)"};
    Scene* scene = SceneManager::current();
    if (!scene) return {nullptr, nullptr, "no scene is loaded"};
    auto found = findNodeByPath(scene->root(), reference.substr(0, dot), false);
    return {found.node, property, found.error};
}

int countActiveTagged(const Node& n, std::string_view tag) {
    // An inactive or destroyed node hides its whole subtree from the count. The node's own flag is
    // enough to test, because the walk starts at the root and has already passed each parent.
    if (!n.activeSelf() || n.destroyed()) return 0;
    int count = n.tag == tag ? 1 : 0;
    for (auto& child : n.children()) count += countActiveTagged(*child, tag);
    return count;
}
}  // namespace

FieldReader::Reading FieldReader::read(std::string_view name) {
    // The special names come before Fields::get, so a registered field with the same name would
    // not be reached.
    if (name == "Time.timeScale") return {Fields::format(Time::timeScale), {}};
    if (name == "Scene.name") {
        Scene* scene = SceneManager::current();
        return scene ? Reading{scene->name(), {}} : Reading{{}, "no scene is loaded"};
    }
    if (name == "Focus.button") {
        Scene* scene = SceneManager::current();
        if (!scene) return {{}, "no scene is loaded"};
        Button* focused = UiFocus::shown(*scene);
        // No focus is an answer and not an error, so a script can compare the value with "none".
        return {focused ? focused->node().name() : "none", {}};
    }
    if (name.starts_with(kCountPrefix)) {
        const std::string_view tag = name.substr(kCountPrefix.size());
        // Without this, "count:" would count the active nodes whose tag is empty.
        if (tag.empty()) return {{}, "count:TAG needs a tag"};
        Scene* scene = SceneManager::current();
        if (!scene) return {{}, "no scene is loaded"};
        return {Fields::format(countActiveTagged(scene->root(), tag)), {}};
    }
    if (name.starts_with(kNodePrefix)) {
        auto target = resolveNodeName(name.substr(kNodePrefix.size()));
        auto reading = target.node ? target.property->get(*target.node) : Reading{{}, target.error};
        // The full name goes in front, so the text reads like "node:Bell.fill: the node has no
        // Image".
        if (!reading.error.empty()) reading.error = std::string(name) + ": " + reading.error;
        return reading;
    }
    if (auto value = Fields::get(name)) return {*value, {}};
    return {{}, "unknown field " + std::string(name)};
}

std::string FieldReader::write(std::string_view name, std::string_view value) {
    if (name == "Time.timeScale") {
        auto scale = parseFiniteFloat(value);
        // Zero is accepted and stops the game time; negative numbers are refused.
        if (!scale || *scale < 0) return notAValue(value, "a time scale (a number, 0 or more)");
        Scene* scene = SceneManager::current();
        if (!scene) return "Time.timeScale: no scene is loaded";
        // The scale is set through the live scene's ClockHolds rather than by assigning
        // Time::timeScale, which is why this write needs a scene although the read does not.
        ClockHolds::of(*scene).setScale(*scale);
        return {};
    }
    // These names can be read but are not Fields, so they are turned away here before Fields::set
    // would get them.
    if (name == "Scene.name" || name == "Focus.button" || name.starts_with(kCountPrefix))
        return std::string(name) + " cannot be set";
    if (name.starts_with(kNodePrefix)) {
        auto target = resolveNodeName(name.substr(kNodePrefix.size()));
        auto error = target.node ? target.property->set(*target.node, value) : target.error;
        // The name is added only to a real error; in front of an empty text it would turn success
        // into failure.
        return error.empty() ? error : std::string(name) + ": " + error;
    }
    return Fields::set(name, value);
}

}  // namespace engine
