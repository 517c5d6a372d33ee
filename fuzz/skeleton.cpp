// The bytes as a skeleton file; a skeleton that parses is posed through each of its animations.
#include "platform/anim/skeleton.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string error;
    const engine::SkeletonData skeleton = engine::parseSkeleton(text, error);
    if (!error.empty()) return 0;
    engine::SkeletonPose pose;
    engine::evaluatePose(skeleton, nullptr, 0, pose);
    for (const auto& [name, animation] : skeleton.animations)
        for (const float share : {0.0f, 0.5f, 1.0f, 2.0f})
            engine::evaluatePose(skeleton, &animation, share * animation.duration, pose);
    skeleton.partDrawOrder();
    return 0;
}
