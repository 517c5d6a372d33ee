/*
 * Draws one full-screen ad into the live scene and runs its countdown. The constructor builds the
 * nodes and runs a first update; later updates compare the given time with the moment of showing,
 * so nothing accumulates between calls. The pointers to the stage, text line and close control
 * belong to the scene's tree and are used only while the root node is alive. Three paths end an
 * ad: no scene at the start, the scene going away, or the close control. Each sets the closed flag
 * before raising the event, so it is raised at most once.
 */
#include "platform/ads/house_overlay.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace engine {

namespace {

// Above any canvas an app would use.
constexpr int kOverlayOrder = 1 << 20;
constexpr Vec2 kEverywhere{4000, 4000};
constexpr float kBandY = 480, kLineY = -340, kCloseY = -440;

struct Look {
    Color backdrop, band, accent;
    const char* badge;
};

Look lookOf(AdOverlay::Kind kind) {
    switch (kind) {
        case AdOverlay::Kind::Rewarded:
            return {{14, 12, 18, 240}, {150, 40, 36, 255}, {250, 222, 140, 255}, "獎勵影片"};
        case AdOverlay::Kind::Interstitial:
            return {{22, 18, 26, 245}, {186, 144, 62, 255}, {255, 255, 255, 255}, "廣告"};
        case AdOverlay::Kind::Network:
            return {{8, 22, 46, 248}, {36, 98, 178, 255}, {150, 220, 255, 255}, "精選影片"};
    }
    return {};
}

Node& place(Node& parent, const std::string& name, Vec2 pos) {
    Node& n = parent.addChild(name);
    n.position = {pos.x, pos.y, 0};
    return n;
}

Image& rect(Node& parent, const std::string& name, Vec2 pos, Vec2 size, Color color) {
    auto& img = place(parent, name, pos).add<Image>();
    img.size = size;
    img.color = color;
    return img;
}

Label& text(Node& parent, const std::string& name, Vec2 pos, float size, Color color) {
    auto& l = place(parent, name, pos).add<Label>();
    l.fontSize = size;
    l.color = color;
    l.outline = true;
    return l;
}

// Rounds up, so 4.2 seconds left reads 5 and the text reaches 0 only when the countdown is over;
// negative time is clamped to 0.
int wholeSecondsLeft(double left) {
    return static_cast<int>(std::ceil(std::max(left, 0.0)));
}

}  // namespace

// With no live scene the closed event fires inside this constructor, before the caller holds the
// object. The art is kept by reference and must outlive the overlay.
AdOverlay::AdOverlay(Kind kind, const HouseAdArt& art, double seconds, double now, Events events)
    : kind_(kind), art_(art), seconds_(seconds), shownAt_(now), events_(std::move(events)) {
    Scene* scene = SceneManager::current();
    if (!scene) {
        closed_ = true;
        if (events_.closed) events_.closed();
        return;
    }
    Node& root = scene->root().addChild("house_ad");
    root_ = root.ref();
    build(root);
    // Set before the first update, which copies this flag to the close control's visibility.
    closable_ = kind_ == Kind::Rewarded;
    update(now);
}

// The scene may already have taken the root with it, hence the check. No closed event is raised
// here.
AdOverlay::~AdOverlay() {
    if (root_.alive()) root_->destroy();
}

void AdOverlay::build(Node& root) {
    const Look look = lookOf(kind_);
    root.add<Canvas>().sortOrder = kOverlayOrder;
    // The veil answers every tap, so nothing underneath can be pressed while the ad shows.
    auto& veil = rect(root, "veil", {0, 0}, kEverywhere, look.backdrop).node().add<Button>();
    veil.size = kEverywhere;
    veil.onClick = [] {};
    veil.recorded = false;

    rect(root, "band", {0, kBandY}, {kEverywhere.x, 96}, look.band);
    text(root, "badge", {0, kBandY}, 34, look.accent).text = look.badge;
    // 584 x 624 behind the 568 x 608 screen leaves a border of 8 units on every side.
    if (kind_ == Kind::Network) rect(root, "frame", {0, 40}, {584, 624}, look.accent);
    rect(root, "screen", {0, 40}, {568, 608}, {0, 0, 0, 255});
    stage_ = &place(root, "stage", {0, 40});
    if (art_.build) art_.build(*stage_);
    line_ = &text(root, "line", {0, kLineY}, 30, look.accent);

    closeControl_ = &place(root, "btn_close", {0, kCloseY});
    auto& face = closeControl_->add<Image>();
    face.size = {220, 72};
    face.color = look.band;
    auto& b = closeControl_->add<Button>();
    b.size = face.size;
    b.onClick = [this] { close(); };
    b.recorded = false;
    text(*closeControl_, "caption", {0, 0}, 30, {255, 255, 255, 255}).text = "關閉";
}

void AdOverlay::update(double now) {
    if (!closed_ && !root_.alive()) {
        // Its scene went away under it: as if the player had closed it.
        closed_ = true;
        if (events_.closed) events_.closed();
    }
    if (!showing()) return;
    const double elapsed = now - shownAt_;
    const double left = seconds_ - elapsed;
    // The watched flag lets this run once, though the time left stays at or below zero on later
    // updates.
    if (left <= 0 && !watched_) {
        watched_ = true;
        closable_ = true;
        if (kind_ == Kind::Rewarded && events_.watched) events_.watched();
    }
    if (!showing()) return;  // the watched event may have ended the scene
    closeControl_->setActive(closable_);
    refreshText(left);
    // Elapsed time keeps growing past the ad's length until it is closed, so the trailer must
    // accept such values.
    if (art_.play) art_.play(*stage_, static_cast<float>(elapsed));
}

void AdOverlay::refreshText(double left) {
    const std::string n = std::to_string(wholeSecondsLeft(left));
    if (kind_ == Kind::Rewarded)
        line_->text = watched_ ? "已獲得獎勵，可以關閉了" : n + " 秒後獲得獎勵";
    else
        line_->text = watched_ ? "可以關閉了" : n + " 秒後可關閉";
}

bool AdOverlay::showing() const {
    return !closed_ && root_.alive();
}

// A 15-second rewarded video closed at 6 seconds raises only the closed event, as the watched one
// comes solely from update.
void AdOverlay::close() {
    if (!showing() || !closable_) return;
    closed_ = true;
    root_->destroy();
    if (events_.closed) events_.closed();
}

}  // namespace engine
