#pragma once
#include <vector>

#include "platform/core/color.h"
#include "platform/core/math.h"
#include "platform/sdl/affine.h"

namespace engine {
class Image;
class Node;
struct Sprite;
}  // namespace engine

namespace engine::sdl {

// What the world's farthest images looked like in a frame, farthest first: their images, sprites,
// colours, fills, sizes and places on a screen of a given size. The leading ones that stood still
// since the last frame may be drawn once into a backdrop. The buffers are kept between frames.
class BackdropKey {
public:
    void start(int width, int height);
    // One layer a node: its image, if it has one.
    void add(const Node& node, const Image* image, const Sprite* sprite, const Affine& toPixels);
    // Ends this frame's key: how many of its leading layers are as they were in the last frame.
    std::size_t stillSinceLastFrame();

private:
    struct Layer {
        const Node* node;
        const Image* image;
        const Sprite* sprite;
        Color color;
        float fill;
        int fillMethod;
        Vec2 size;
        Affine place;
        bool operator==(const Layer&) const;
    };
    std::vector<Layer> now_, last_;
    int width_ = 0, height_ = 0, lastWidth_ = 0, lastHeight_ = 0;
};

}  // namespace engine::sdl
