#pragma once
#include <map>
#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/shape.h"

namespace engine {

// Skeleton data in our own JSON format (assets/skeletons/NAME.json):
// {
//   "name": "hero",
//   "bones": [{"name": "root"}, {"name": "body", "parent": "root", "x": 0, "y": 0.5,
//              "rotation": 0, "sx": 1, "sy": 1}],
//   "parts": [{"bone": "body", "z": 0, "shape": {"kind": "capsule", "size": [0.4, 0.2],
//              "color": "#RRGGBB[AA]", "color2": "#...", "gradient": true, ...}}],
//   "animations": {"zhl": {"duration": 1.0, "repeat": 0,
//                  "bones": {"body": [{"t": 0, "x": 0, "y": 0.5, "rotation": 0, "sx": 1, "sy": 1}]},
//                  "parts": {"3": [{"t": 0, "alpha": 1}]}}}
// }
// "repeat" is the stored repeat count: 0 loops for ever, n > 0 plays n times. Bone keys hold the
// bone's local transform at time t (missing channels keep the setup value); values between keys
// are linear. Parts draw in ascending z, then in file order.
struct BonePose {
    Vec2 position;
    float rotation = 0;
    Vec2 scale{1, 1};
};

struct BoneData {
    std::string name;
    int parent = -1;
    BonePose setup;
};

struct PartData {
    int bone = 0;
    float z = 0;
    Shape shape;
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

    int boneIndex(const std::string& name) const;
};

// World-space (skeleton-space) transform of every bone for one instant, and each part's alpha.
struct SkeletonPose {
    struct Bone {
        Vec2 origin;
        float rotation = 0;  // degrees
        Vec2 scale{1, 1};
        Vec2 apply(Vec2 local) const;
    };
    std::vector<Bone> bones;
    std::vector<float> partAlpha;
};

// Parses one skeleton; on a fault, an empty name and `error` says what and where.
SkeletonData parseSkeleton(const std::string& jsonText, std::string& error);

// The loaded skeletons by name.
class SkeletonLibrary {
public:
    static bool loadFile(const std::string& path);  // logs and returns false on a fault
    static int loadDirectory(const std::string& dir);  // returns how many loaded
    static void add(SkeletonData data);
    static const SkeletonData* get(const std::string& name);
    static void clear();
};

// Evaluates `anim` (null: setup pose) at `time` seconds into the play.
void evaluatePose(const SkeletonData& data, const AnimationData* anim, float time, SkeletonPose& out);

}  // namespace engine
