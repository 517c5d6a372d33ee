// Reads the skeleton JSON format documented in skeleton.h. Every fault becomes one message naming
// the line and column (bad JSON) or the path of the element (bad content); nothing escapes.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <string_view>

#include "platform/anim/skeleton.h"

namespace engine {

namespace {

using nlohmann::json;

constexpr double kLargest = 1e30;  // keeps every value far inside float range

// Keeps the first fault; each read returns false once something is wrong.
struct Faults {
    std::string first;
    // The result is false in both cases, so a check can end in `return f.fail(...)` or `ok ||
    // f.fail(...)`. Place and reason are joined into one text, such as `animations.run.duration:
    // must be above 0 seconds`.
    bool fail(const std::string& where, const std::string& what) {
        if (first.empty()) first = where + ": " + what;
        return false;
    }
};

std::string inQuotes(std::string_view s) {
    return "\"" + std::string(s) + "\"";
}

// %g drops trailing zeros, so a duration of 1 is shown as 1 and not as 1.000000. Its six
// significant digits with sign and exponent fit easily in the 32 characters.
std::string shortNumber(float v) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(v));
    return text;
}

// Has to run before a reader takes members by key, since operator[] with a key on a const json
// needs an object. `allowed` lists optional and required keys alike; a missing one is not noticed
// here but by requiredMember.
bool isObjectWithKeys(Faults& f, const json& j, const std::string& where,
                      std::initializer_list<std::string_view> allowed) {
    if (!j.is_object())
        return f.fail(where, std::string("expected an object, got ") + j.type_name());
    for (const auto& item : j.items()) {
        if (std::find(allowed.begin(), allowed.end(), item.key()) == allowed.end())
            return f.fail(where, "unknown key " + inQuotes(item.key()));
    }
    return true;
}

// Whole numbers and fractions are both accepted, so 1 and 1.0 read the same, while "1" in quotes
// or true is a fault. `out` is written only on success.
bool readNumber(Faults& f, const json& v, const std::string& where, float& out) {
    if (!v.is_number())
        return f.fail(where, std::string("expected a number, got ") + v.type_name());
    const double d = v.get<double>();
    // The range is tested on the double, before the cast: a value beyond float's range, such as
    // 1e39, has no defined conversion to float.
    if (!std::isfinite(d) || std::abs(d) > kLargest) return f.fail(where, "number out of range");
    out = static_cast<float>(d);
    return true;
}

// An optional member: absent leaves `out` as it is.
bool optionalNumber(Faults& f, const json& obj, const char* key, const std::string& where,
                    float& out) {
    auto it = obj.find(key);
    return it == obj.end() || readNumber(f, *it, where + "." + key, out);
}

bool optionalSize(Faults& f, const json& obj, const char* key, const std::string& where,
                  float& out) {
    if (!optionalNumber(f, obj, key, where, out)) return false;
    // The test also covers an absent member, so the value the caller put in `out` beforehand has
    // to be 0 or more as well.
    return out >= 0 || f.fail(where + "." + key, "must not be negative");
}

bool readString(Faults& f, const json& v, const std::string& where, std::string& out) {
    if (!v.is_string()) return f.fail(where, std::string("expected a text, got ") + v.type_name());
    out = v.get<std::string>();
    return true;
}

// Call this before obj[key]: the objects here are const, and looking up a missing key in a const
// json is undefined behaviour, not a null result. The fault carries the path of the object that
// lacks the member.
bool requiredMember(Faults& f, const json& obj, const char* key, const std::string& where) {
    return obj.contains(key) || f.fail(where, std::string("missing \"") + key + "\"");
}

bool readVec2(Faults& f, const json& v, const std::string& where, Vec2& out) {
    if (!v.is_array() || v.size() != 2) return f.fail(where, "expected [x, y]");
    // When y is at fault, `out.x` has already been written. That is harmless because parseSkeleton
    // drops the whole skeleton on any fault.
    return readNumber(f, v[0], where + "[0]", out.x) && readNumber(f, v[1], where + "[1]", out.y);
}

bool readColor(Faults& f, const json& v, const std::string& where, Color& out) {
    std::string text;
    if (!readString(f, v, where, text)) return false;
    auto c = parseHexColor(text);
    if (!c) return f.fail(where, "expected \"#RRGGBB\" or \"#RRGGBBAA\", got " + inQuotes(text));
    out = *c;
    return true;
}

bool readKind(Faults& f, const json& v, const std::string& where, Shape::Kind& out) {
    // Names are compared exactly, so "Circle" is a fault. A new kind needs a row here and its name
    // in the message below.
    static const std::pair<std::string_view, Shape::Kind> kinds[] = {
        {"circle", Shape::Kind::Circle},   {"ellipse", Shape::Kind::Ellipse},
        {"rect", Shape::Kind::Rect},       {"capsule", Shape::Kind::Capsule},
        {"polygon", Shape::Kind::Polygon}, {"ring", Shape::Kind::Ring},
        {"line", Shape::Kind::Line}};
    std::string text;
    if (!readString(f, v, where, text)) return false;
    for (auto& [name, kind] : kinds) {
        if (name == text) {
            out = kind;
            return true;
        }
    }
    return f.fail(where, "unknown shape kind " + inQuotes(text) +
                             " (circle, ellipse, rect, capsule, polygon, ring or line)");
}

bool readPoints(Faults& f, const json& v, const std::string& where, std::vector<Vec2>& out) {
    if (!v.is_array()) return f.fail(where, "expected a list of [x, y] points");
    // Sized up front so that each point is read straight into its slot. An empty list passes here;
    // how many points are needed depends on the kind, which readShape checks.
    out.resize(v.size());
    for (std::size_t i = 0; i < v.size(); ++i)
        if (!readVec2(f, v[i], where + "[" + std::to_string(i) + "]", out[i])) return false;
    return true;
}

// `s` comes in with Shape's own defaults, and each optional member overwrites its default only
// when present. "kind" is the one member that must be there.
bool readShape(Faults& f, const json& j, const std::string& where, Shape& s) {
    if (!isObjectWithKeys(f, j, where,
                          {"kind", "center", "size", "radius", "thickness", "rotation", "points",
                           "color", "color2", "gradient"}))
        return false;
    if (!requiredMember(f, j, "kind", where) || !readKind(f, j["kind"], where + ".kind", s.kind))
        return false;
    if (j.contains("center") && !readVec2(f, j["center"], where + ".center", s.center))
        return false;
    if (j.contains("size")) {
        if (!readVec2(f, j["size"], where + ".size", s.size)) return false;
        // readVec2 lets negative values through, as "center" and "points" need them, so the sign
        // of a size is tested separately.
        if (s.size.x < 0 || s.size.y < 0) return f.fail(where + ".size", "must not be negative");
    }
    if (!optionalSize(f, j, "radius", where, s.radius) ||
        !optionalSize(f, j, "thickness", where, s.thickness) ||
        !optionalNumber(f, j, "rotation", where, s.rotation))
        return false;
    if (j.contains("points") && !readPoints(f, j["points"], where + ".points", s.points))
        return false;
    if (j.contains("color") && !readColor(f, j["color"], where + ".color", s.color)) return false;
    if (j.contains("color2") && !readColor(f, j["color2"], where + ".color2", s.color2))
        return false;
    if (j.contains("gradient")) {
        if (!j["gradient"].is_boolean())
            return f.fail(where + ".gradient", "expected true or false");
        s.gradient = j["gradient"].get<bool>();
    }
    // The counts are tested last, when kind and points are both known, and outside the "points"
    // block, so that a shape without that member is held to the same minimum.
    if (s.kind == Shape::Kind::Polygon && s.points.size() < 3)
        return f.fail(where + ".points", "a polygon needs at least 3 points");
    if (s.kind == Shape::Kind::Line && s.points.size() < 2)
        return f.fail(where + ".points", "a line needs at least 2 points");
    return true;
}

// Serves setup transforms and animation keys alike. `p` must come in holding the values that
// absent members should have: BonePose's own defaults for a bone, the bone's setup for a key.
bool readTransform(Faults& f, const json& j, const std::string& where, BonePose& p) {
    return optionalNumber(f, j, "x", where, p.position.x) &&
           optionalNumber(f, j, "y", where, p.position.y) &&
           optionalNumber(f, j, "rotation", where, p.rotation) &&
           optionalNumber(f, j, "sx", where, p.scale.x) &&
           optionalNumber(f, j, "sy", where, p.scale.y);
}

bool readAlpha(Faults& f, const json& j, const std::string& where, float& alpha) {
    if (!optionalNumber(f, j, "alpha", where, alpha)) return false;
    return (alpha >= 0 && alpha <= 1) || f.fail(where + ".alpha", "must be between 0 and 1");
}

// Fills a SkeletonData in the order in which names can be resolved: bones first, then parts, which
// name bones, then animations, which name both. Members are fetched by key, so their order in the
// file does not matter. Each reader stops at its first fault and passes false up, leaving the data
// partly filled. The Faults object is held by reference and must outlive the parser.
class SkeletonParser {
public:
    explicit SkeletonParser(Faults& f) : f_(f) {}

    bool parse(const json& root, SkeletonData& d) {
        if (!isObjectWithKeys(f_, root, "skeleton", {"name", "bones", "parts", "animations"}))
            return false;
        if (!requiredMember(f_, root, "name", "skeleton") ||
            !readString(f_, root["name"], "name", d.name))
            return false;
        if (d.name.empty()) return f_.fail("name", "must not be empty");
        if (!requiredMember(f_, root, "bones", "skeleton") || !readBones(root["bones"], d))
            return false;
        if (root.contains("parts") && !readParts(root["parts"], d)) return false;
        return !root.contains("animations") || readAnimations(root["animations"], d);
    }

private:
    bool readBones(const json& list, SkeletonData& d) {
        if (!list.is_array() || list.empty()) return f_.fail("bones", "expected a list of bones");
        for (std::size_t i = 0; i < list.size(); ++i)
            if (!readBone(list[i], "bones[" + std::to_string(i) + "]", d)) return false;
        return true;
    }

    bool readBone(const json& j, const std::string& where, SkeletonData& d) {
        if (!isObjectWithKeys(f_, j, where, {"name", "parent", "x", "y", "rotation", "sx", "sy"}))
            return false;
        BoneData b;
        if (!requiredMember(f_, j, "name", where) ||
            !readString(f_, j["name"], where + ".name", b.name))
            return false;
        // boneIndex searches the bones added so far, so the later of two equal names is the one
        // reported.
        if (d.boneIndex(b.name) >= 0)
            return f_.fail(where + ".name", "a second bone named " + inQuotes(b.name));
        if (j.contains("parent")) {
            std::string parent;
            if (!readString(f_, j["parent"], where + ".parent", parent)) return false;
            // `d.bones` holds just the bones before this one, and this one is added at the end, so
            // a parent that is found has a lower index. A bone naming itself, a later bone or a
            // cycle comes out as unknown. evaluatePose depends on this order to compose all bones
            // in a single pass.
            b.parent = d.boneIndex(parent);
            if (b.parent < 0)
                return f_.fail(where + ".parent",
                               "unknown bone " + inQuotes(parent) +
                                   " (a parent must be listed before its children)");
        }
        if (!readTransform(f_, j, where, b.setup)) return false;
        d.bones.push_back(std::move(b));
        return true;
    }

    bool readParts(const json& list, SkeletonData& d) {
        if (!list.is_array()) return f_.fail("parts", "expected a list of parts");
        for (std::size_t i = 0; i < list.size(); ++i)
            if (!readPart(list[i], "parts[" + std::to_string(i) + "]", d)) return false;
        return true;
    }

    bool readPart(const json& j, const std::string& where, SkeletonData& d) {
        if (!isObjectWithKeys(f_, j, where, {"name", "bone", "z", "alpha", "shape"})) return false;
        PartData p;
        std::string bone;
        if (!requiredMember(f_, j, "bone", where) ||
            !readString(f_, j["bone"], where + ".bone", bone))
            return false;
        p.bone = d.boneIndex(bone);
        if (p.bone < 0) return f_.fail(where + ".bone", "unknown bone " + inQuotes(bone));
        if (j.contains("name")) {
            if (!readString(f_, j["name"], where + ".name", p.name)) return false;
            // Several parts may go without a name, so empty names are left out of the uniqueness
            // test; animations can reach such parts by index.
            if (!p.name.empty() && partIndex(d, p.name) >= 0)
                return f_.fail(where + ".name", "a second part named " + inQuotes(p.name));
        }
        if (!optionalNumber(f_, j, "z", where, p.z) || !readAlpha(f_, j, where, p.alpha))
            return false;
        if (!requiredMember(f_, j, "shape", where) ||
            !readShape(f_, j["shape"], where + ".shape", p.shape))
            return false;
        d.parts.push_back(std::move(p));
        return true;
    }

    static int partIndex(const SkeletonData& d, const std::string& name) {
        for (std::size_t i = 0; i < d.parts.size(); ++i)
            if (d.parts[i].name == name) return static_cast<int>(i);
        return -1;
    }

    // A part channel is keyed by the part's name or by its index written as a number.
    static int partByKey(const SkeletonData& d, const std::string& key) {
        // A name wins over an index: if the part at index 0 is named "1", the key "1" means that
        // part and not the one at index 1.
        const int named = partIndex(d, key);
        // Six characters at most keep std::stoi below from overflowing, as 999999 fits an int. A
        // longer key can still match as a name, which has been tried by now.
        if (named >= 0 || key.empty() || key.size() > 6) return named;
        if (!std::all_of(key.begin(), key.end(), [](char c) { return c >= '0' && c <= '9'; }))
            return -1;
        // The key is all digits here, so std::stoi does not throw and the index is not negative;
        // just the upper bound is left to check. With 3 parts, "2" gives 2 and "3" gives -1.
        const int index = std::stoi(key);
        return index < static_cast<int>(d.parts.size()) ? index : -1;
    }

    bool readAnimations(const json& obj, SkeletonData& d) {
        if (!obj.is_object())
            return f_.fail("animations", "expected an object of animations by name");
        for (const auto& item : obj.items()) {
            AnimationData a;
            if (!readAnimation(item.value(), "animations." + item.key(), d, a)) return false;
            // A json object holds each key once, so emplace does not meet a name that is already
            // there.
            d.animations.emplace(item.key(), std::move(a));
        }
        return true;
    }

    bool readAnimation(const json& j, const std::string& where, const SkeletonData& d,
                       AnimationData& a) {
        if (!isObjectWithKeys(f_, j, where, {"duration", "repeat", "bones", "parts"})) return false;
        // The duration is read before the channels because readKeys holds each key's time against
        // it.
        if (!requiredMember(f_, j, "duration", where) ||
            !readNumber(f_, j["duration"], where + ".duration", a.duration))
            return false;
        if (a.duration <= 0) return f_.fail(where + ".duration", "must be above 0 seconds");
        if (j.contains("repeat")) {
            const json& r = j["repeat"];
            // A number written with a fraction, such as 2.0, is refused even though its value is
            // whole. The limits are compared as doubles, so a huge count cannot wrap round first,
            // and 1e9 fits an int, so the conversion below is exact.
            if (!r.is_number_integer() || r.get<double>() < 0 || r.get<double>() > 1e9)
                return f_.fail(where + ".repeat", "expected a whole number from 0 (for ever) up");
            a.repeat = r.get<int>();
        }
        if (j.contains("bones") && !readBoneChannels(j["bones"], where + ".bones", d, a))
            return false;
        return !j.contains("parts") || readPartChannels(j["parts"], where + ".parts", d, a);
    }

    bool readBoneChannels(const json& obj, const std::string& where, const SkeletonData& d,
                          AnimationData& a) {
        if (!obj.is_object()) return f_.fail(where, "expected an object of key lists by bone name");
        for (const auto& item : obj.items()) {
            const std::string at = where + "." + item.key();
            const int bone = d.boneIndex(item.key());
            if (bone < 0) return f_.fail(at, "unknown bone " + inQuotes(item.key()));
            std::vector<BoneKey> keys;
            if (!readKeys(item.value(), at, a.duration, keys,
                          [&](const json& k, const std::string& w, BoneKey& key) {
                              // The setup has to be copied in before readTransform, which
                              // overwrites just the members that are present. With a setup y of
                              // 0.5, the key {"t": 0, "rotation": 5} gets y 0.5 and rotation 5.
                              // Key values replace the setup; they are not added to it.
                              key.pose = d.bones[static_cast<std::size_t>(bone)].setup;
                              return isObjectWithKeys(f_, k, w,
                                                      {"t", "x", "y", "rotation", "sx", "sy"}) &&
                                     readTransform(f_, k, w, key.pose);
                          }))
                return false;
            // An empty key list is accepted but not stored, so the bone keeps its setup transform
            // as if it had not been listed.
            if (!keys.empty()) a.bones[bone] = std::move(keys);
        }
        return true;
    }

    bool readPartChannels(const json& obj, const std::string& where, const SkeletonData& d,
                          AnimationData& a) {
        if (!obj.is_object()) return f_.fail(where, "expected an object of key lists by part");
        for (const auto& item : obj.items()) {
            const std::string at = where + "." + item.key();
            const int part = partByKey(d, item.key());
            if (part < 0) return f_.fail(at, "unknown part " + inQuotes(item.key()));
            std::vector<PartKey> keys;
            if (!readKeys(item.value(), at, a.duration, keys,
                          [&](const json& k, const std::string& w, PartKey& key) {
                              // Unlike a bone key, this key is not filled from the setup first:
                              // without "alpha" it means 1, even for a part whose setup alpha is
                              // 0.5. "t" is in the list because readKeys reads it from the same
                              // object.
                              return isObjectWithKeys(f_, k, w, {"t", "alpha"}) &&
                                     readAlpha(f_, k, w, key.alpha);
                          }))
                return false;
            if (!keys.empty()) a.parts[part] = std::move(keys);
        }
        return true;
    }

    // Reads a key list: each key's "t" in order within the animation, the rest by `readValues`.
    template <class Key, class ReadValues>
    bool readKeys(const json& list, const std::string& where, float duration,
                  std::vector<Key>& keys, ReadValues readValues) {
        if (!list.is_array()) return f_.fail(where, "expected a list of keys");
        for (std::size_t i = 0; i < list.size(); ++i) {
            const std::string at = where + "[" + std::to_string(i) + "]";
            Key key;
            // The order matters: readValues first makes sure that the element is an object, then
            // requiredMember that "t" exists, and only then is it looked up.
            if (!readValues(list[i], at, key) || !requiredMember(f_, list[i], "t", at) ||
                !readNumber(f_, list[i]["t"], at + ".t", key.t))
                return false;
            // Both ends are allowed. Time and duration went through the same cast to float, so a
            // key at 0.1 in an animation of 0.1 seconds passes.
            if (key.t < 0 || key.t > duration)
                return f_.fail(at + ".t",
                               "must be within 0 .. the duration " + shortNumber(duration));
            // Equal times pass, so 0, 0.5, 0.5 is accepted and 0, 0.5, 0.4 is not. The binary
            // search in pose.cpp relies on this order.
            if (!keys.empty() && key.t < keys.back().t)
                return f_.fail(at + ".t", "keys must be in time order");
            keys.push_back(key);
        }
        return true;
    }

    Faults& f_;
};

// nlohmann's messages start with "[json.exception.parse_error.101] "; the rest says where.
std::string withoutExceptionTag(const std::string& what) {
    const auto close = what.find("] ");
    return what.rfind("[json.exception", 0) == 0 && close != std::string::npos
               ? what.substr(close + 2)
               : what;
}

}  // namespace

// Bad content arrives through `faults` and bad JSON as an exception; both end in the same `error`
// text. An empty `error` is the sign of success, so it is cleared first in case the caller reuses
// the string.
SkeletonData parseSkeleton(const std::string& jsonText, std::string& error) {
    error.clear();
    Faults faults;
    SkeletonData data;
    try {
        // json::parse throws on bad syntax, and also when more text follows the first complete
        // value.
        const json root = json::parse(jsonText);
        SkeletonParser(faults).parse(root, data);
    } catch (const json::exception& e) {
        faults.fail("JSON", withoutExceptionTag(e.what()));
    } catch (const std::exception& e) {
        faults.fail("skeleton", e.what());
    }
    if (faults.first.empty()) return data;
    error = faults.first;
    // A fresh object is returned rather than `data`, which may hold the bones and parts read
    // before the fault.
    return SkeletonData{};
}

}  // namespace engine
