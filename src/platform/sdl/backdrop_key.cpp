/*
 * Records the frame's layers in order and counts how many leading ones equal those of the frame
 * before. Each frame calls start(), then add() from the farthest layer on, then
 * stillSinceLastFrame().
 */
#include "platform/sdl/backdrop_key.h"

#include <utility>

#include "platform/ui/image.h"

namespace engine::sdl {

bool BackdropKey::Layer::operator==(const Layer& o) const {
    const Affine& p = place;
    const Affine& q = o.place;
    return node == o.node && image == o.image && sprite == o.sprite && color == o.color &&
           fill == o.fill && fillMethod == o.fillMethod && size.x == o.size.x &&
           size.y == o.size.y && p.a == q.a && p.b == q.b && p.c == q.c && p.d == q.d &&
           p.tx == q.tx && p.ty == q.ty;
}

void BackdropKey::start(int width, int height) {
    now_.clear();
    width_ = width;
    height_ = height;
}

void BackdropKey::add(const Node& node, const Image* image, const Sprite* sprite,
                      const Affine& toPixels) {
    // A node without an image still takes a slot, so the count returned later is a count of nodes.
    if (!image) return now_.push_back({&node, nullptr, nullptr, {}, 0, 0, {}, toPixels});
    now_.push_back({&node, image, sprite, image->color, image->fill,
                    static_cast<int>(image->fillMethod), image->size, toPixels});
}

std::size_t BackdropKey::stillSinceLastFrame() {
    std::size_t still = 0;
    // After a resize nothing counts as still.
    if (width_ == lastWidth_ && height_ == lastHeight_)
        while (still < now_.size() && still < last_.size() && now_[still] == last_[still]) ++still;
    // Swapping keeps both buffers' capacity; start() clears the older layers.
    std::swap(now_, last_);
    lastWidth_ = width_;
    lastHeight_ = height_;
    return still;
}

}  // namespace engine::sdl
