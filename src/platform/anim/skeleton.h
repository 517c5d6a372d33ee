#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/shape.h"

namespace engine {

// Skeleton data in our own JSON format (assets/skeletons/NAME.json):
// {
//   "name": "hero",
//   "bones": [{"name": "root"},
//             {"name": "body", "parent": "root", "x": 0, "y": 0.5, "rotation": 0, "sx": 1, "sy":
//             1}],
//   "parts": [{"name": "torso", "bone": "body", "z": 0, "alpha": 1,
//              "shape": {"kind": "capsule", "size": [0.4, 0.2], "color": "#RRGGBB[AA]",
//                        "color2": "#...", "gradient": true}}],
//   "animations": {"zhl": {"duration": 1.0, "repeat": 0,
//                  "bones": {"body": [{"t": 0, "y": 0.5}, {"t": 0.5, "y": 0.55, "rotation": 5}]},
//                  "parts": {"torso": [{"t": 0, "alpha": 1}, {"t": 1, "alpha": 0}]}}}
// }
// Units are the skeleton's own (the node's scale maps them to the world); x right, y up; angles
// in degrees, counter-clockwise. Every key not listed here is an error, so typos are caught.
// - "name" (required): the SkeletonLibrary name.
// - "bones" (required, at least one): "name" (required, unique); "parent" (a bone listed earlier;
//   none = a root); setup transform "x", "y", "rotation", "sx", "sy" (defaults 0, 0, 0, 1, 1).
//   A bone's transform is relative to its parent: scale, then rotate, then translate.
// - "parts" (optional): the drawn shapes. "bone" (required): the bone whose space the shape is in;
//   "name" (optional, unique): lets animations key the part by name; "z": draw layer, parts are
//   drawn in ascending z (a higher z covers a lower one), ties in file order; "alpha" (0..1,
//   default 1): the setup opacity. "shape" (required):
//     "kind": "circle" | "ellipse" | "rect" | "capsule" | "polygon" | "ring" | "line";
//     "center": [x, y]; "size": [w, h]; "radius"; "thickness"; "rotation"; "points": [[x, y], ...]
//     (a polygon needs 3, a line 2); "color", "color2": "#RRGGBB" or "#RRGGBBAA"; "gradient":
//     true | false. Meanings and defaults as in engine::Shape. Sizes are never negative.
// - "animations" (optional): by name. "duration" (required, seconds, above 0); "repeat" (whole
//   number >= 0, default 0): the stored repeat count, 0 loops for ever, n > 0 plays n times.
//   "bones": bone name -> keys {"t", "x", "y", "rotation", "sx", "sy"}: the bone's local transform
//   at time t; a channel a key leaves out has the bone's setup value in that key. "parts": part
//   name (or its index in "parts" as a string, "0", "1", ...) -> keys {"t", "alpha"} (alpha
//   default 1). Keys are in time order (equal times make a jump), 0 <= t <= duration; values
//   between keys are linear (rotation too, with no wrap-around), and hold the first/last key's
//   value before/after them. Bones and parts without keys keep their setup values.
struct BonePose {
    Vec2 position;
    float rotation = 0;
    Vec2 scale{1, 1};
};

struct BoneData {
    std::string name;
    int parent = -1;  // always a lower index than the bone's own
    BonePose setup;
};

struct PartData {
    int bone = 0;
    float z = 0;
    Shape shape;
    std::string name;  // may be empty
    float alpha = 1;   // setup opacity
};

struct BoneKey {
    float t = 0;
    BonePose pose;
};

struct PartKey {
    float t = 0;
    float alpha = 1;
};

struct AnimationData {
    float duration = 1;
    int repeat = 0;
    std::map<int, std::vector<BoneKey>> bones;  // by bone index
    std::map<int, std::vector<PartKey>> parts;  // by part index
};

struct SkeletonData {
    std::string name;
    std::vector<BoneData> bones;
    std::vector<PartData> parts;
    std::map<std::string, AnimationData> animations;

    int boneIndex(const std::string& name) const;  // -1 when unknown
    // Part indices in drawing order: ascending z, ties in file order.
    std::vector<int> partDrawOrder() const;
};

// Skeleton-space transform of every bone for one instant, and each part's alpha.
struct SkeletonPose {
    struct Bone {
        Vec2 origin;
        // The bone's summed rotation (degrees) and multiplied scale, for drawing code that wants
        // an angle; exact only while no parent scales unevenly. apply() is always exact.
        float rotation = 0;
        Vec2 scale{1, 1};
        // Skeleton-space images of the bone's unit x and y vectors.
        Vec2 axisX{1, 0};
        Vec2 axisY{0, 1};
        // Maps a point in the bone's space to skeleton space.
        Vec2 apply(Vec2 local) const;
    };
    std::vector<Bone> bones;
    std::vector<float> partAlpha;
};

// Parses one skeleton; on a fault, an empty name and `error` says what and where (the line and
// column of bad JSON, or the path of the bad element, such as `bones[2].parent`).
SkeletonData parseSkeleton(const std::string& jsonText, std::string& error);

// The loaded skeletons by name. get() returns null for an unknown name; a pointer stays valid
// until clear() (adding the same name again replaces the data it points at).
class SkeletonLibrary {
public:
    static bool loadFile(const std::string& path);     // logs and returns false on a fault
    static int loadDirectory(const std::string& dir);  // every *.json; returns how many loaded
    // loadDirectory() with the files parsed on a thread of their own: the library takes them on
    // its next use, waiting for the parse if it is not done, and logs faults then.
    static void loadDirectoryInBackground(const std::string& dir);
    static void add(SkeletonData data);  // replaces a skeleton of the same name
    static const SkeletonData* get(const std::string& name);
    static void clear();
    // Changes with every add() and clear(): what was looked up holds while it stays the same.
    static std::uint64_t version();
};

// Evaluates `anim` (null: setup pose) at `time` seconds into the play.
void evaluatePose(const SkeletonData& data, const AnimationData* anim, float time,
                  SkeletonPose& out);

}  // namespace engine
