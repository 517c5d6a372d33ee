/*
 * Draws a scene as triangle meshes handed to a DrawTarget. draw() walks the node tree into a list
 * of world nodes and a list of canvases, draws the world from far to near, then the canvases on
 * top. Shapes and glyph quads share one batch, so the order of appending is the order on screen;
 * it is flushed when the glyph page changes, after the backdrop layers and at the end of the
 * frame. Still image layers at the back are recorded once and reused, and text layouts are cached
 * by component.
 */
#include "platform/sdl/scene_renderer.h"

#include <algorithm>
#include <cmath>

#include "platform/anim/animation_player.h"
#include "platform/core/camera.h"
#include "platform/core/draw_settings.h"
#include "platform/core/log.h"
#include "platform/core/node.h"
#include "platform/core/resources.h"
#include "platform/core/scene.h"
#include "platform/device/screen.h"
#include "platform/input/joystick.h"
#include "platform/sdl/fill_clip.h"
#include "platform/sdl/motion_history.h"
#include "platform/sdl/node_affine.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/ui_focus.h"

namespace engine::sdl {

namespace {
constexpr float kPressedScale = 0.94f;
constexpr std::int64_t kTextKeepFrames = 120;

// Drawn for an image that names no sprite. Being 1 by 1, it takes its whole size from the scaling
// by image.size in drawImage().
Shape unitRect() {
    Shape s;
    s.kind = Shape::Kind::Rect;
    s.size = {1, 1};
    s.radius = 0;
    return s;
}

Shape disc(Vec2 centre, float radius, Color inner, Color outer) {
    Shape s;
    s.kind = Shape::Kind::Circle;
    s.center = centre;
    s.radius = radius;
    s.color = inner;
    s.color2 = outer;
    s.gradient = true;
    return s;
}

// Mapping the origin and the two unit points is enough to rebuild the whole map, as long as
// canvasToScreen() is affine.
Affine canvasToPixels(const Canvas& c) {
    return Affine::fromBasis(c.canvasToScreen({0, 0}), c.canvasToScreen({1, 0}),
                             c.canvasToScreen({0, 1}));
}

// True when the quad of these corners (in pixels) lies wholly beyond one edge of the screen.
bool offScreen(const Vec2 (&corners)[4]) {
    // All four corners must be beyond the same edge. A quad that passes diagonally by a corner of
    // the screen is kept although nothing of it shows, which costs a little drawing but never
    // drops a visible glyph.
    const auto w = static_cast<float>(Screen::width), h = static_cast<float>(Screen::height);
    bool left = true, right = true, above = true, below = true;
    for (Vec2 c : corners) {
        left = left && c.x < 0;
        right = right && c.x > w;
        above = above && c.y < 0;
        below = below && c.y > h;
    }
    return left || right || above || below;
}

bool live(const Node& n) {
    return n.activeSelf() && !n.destroyed();
}
}  // namespace

// What one drawText() call needs to know. `text` is a reference, so a TextStyle must not outlive
// the call it is built for; the layout cache copies the string. A width of 0 means no wrapping.
struct SceneRenderer::TextStyle {
    const std::string& text;
    float fontSize;
    Color color;
    TextAlign align;
    float width;
    bool outline;
    Color outlineColor;
};

SceneRenderer::SceneRenderer(DrawTarget& target, const FontFile& font)
    : target_(target), atlas_(font) {
    shapes_.setSmoothEdges(target.wantsSmoothEdges() ? 1.0f : 0.0f);
}

SceneRenderer::~SceneRenderer() = default;

void SceneRenderer::draw(float stepProgress) {
    if (Scene* scene = SceneManager::current())
        draw(*scene, stepProgress);
    else
        target_.clear(background);
}

void SceneRenderer::draw(Scene& scene, float stepProgress) {
    ++frame_;
    stepProgress_ = stepProgress;
    // At a progress of 1 or more the nodes are drawn exactly where the last step left them, so no
    // history is needed and betweenSteps() changes nothing.
    motion_ = stepProgress < 1 ? &scene.system<MotionHistory>() : nullptr;
    // These lists and camera_ hold raw pointers into the tree, so they are rebuilt each frame
    // before anything reads them.
    world_.clear();
    canvases_.clear();
    camera_ = nullptr;
    visitOrder_ = 0;
    collectWorld(scene.root(), {}, 0, 1);
    drawWorld();
    // std::sort does not keep equal elements in order, so the visit order breaks ties: of two
    // canvases with the same sortOrder, the later one in the tree is drawn on top.
    std::sort(canvases_.begin(), canvases_.end(), [](const CanvasItem& a, const CanvasItem& b) {
        const int sa = a.canvas->sortOrder, sb = b.canvas->sortOrder;
        return sa != sb ? sa < sb : a.order < b.order;
    });
    focus_ = UiFocus::shown(scene);
    for (const CanvasItem& c : canvases_) drawCanvas(c);
    flush();
    if (frame_ % kTextKeepFrames == 0) forgetUnusedText();
}

// One walk finds the camera, the canvases and every world node that may draw, with its world
// transform and depth.
void SceneRenderer::collectWorld(Node& n, const Affine& parent, float zBase, float zScale) {
    // An inactive or destroyed node takes its whole subtree with it.
    if (!live(n)) return;
    const Affine world = parent * localAffine(n);
    // Depth is carried along beside the 2D transform. Under a node at depth 10 with scale.z 2,
    // whose own parent scale is 1, a child at z 3 lands at 10 + 2 * 3 = 16.
    const float z = zBase + zScale * n.position.z;
    const int order = visitOrder_++;
    if (auto* canvas = n.get<Canvas>()) {
        canvases_.push_back({&n, canvas, order});
        // A canvas ends the world walk: its subtree is left to drawCanvasNode(), so a camera or
        // nested canvas below it is not collected.
        return;
    }
    // The first camera in tree order wins.
    if (!camera_) camera_ = n.get<Camera>();
    if (!n.components().empty()) world_.push_back({&n, world, z, order});
    for (auto& child : n.children()) collectWorld(*child, world, z, zScale * n.scale.z);
}

void SceneRenderer::drawWorld() {
    if (!camera_) {
        // Nothing is recorded without a camera, and forgetting the kept layers makes the next
        // frame with a camera build its backdrop anew. The canvases are still drawn.
        keptLayers_ = 0;
        return target_.clear(background);
    }
    const Camera& cam = *camera_;
    const Vec2 shake = cam.shake * DrawSettings::shake;
    const Vec3 o{-shake.x, -shake.y, 0};
    // Sampling the camera at -shake draws the world as if the camera had moved by +shake. All
    // three samples lie at z 0, so a node's depth decides its place in the draw order but not its
    // size.
    const Affine view =
        Affine::fromBasis(cam.worldToScreen(o), cam.worldToScreen(o + Vec3{1, 0, 0}),
                          cam.worldToScreen(o + Vec3{0, 1, 0}));
    // Larger z is farther away and drawn first; equal depths keep tree order, later nodes on top.
    std::sort(world_.begin(), world_.end(), [](const WorldItem& a, const WorldItem& b) {
        return a.z != b.z ? a.z > b.z : a.order < b.order;
    });
    // From here on item.world maps straight to pixels. The lag between steps is in world units, so
    // it has to be added before the view is applied.
    for (WorldItem& item : world_) item.world = view * betweenSteps(*item.node, item.world);
    // The nodes the backdrop covered are the first ones in sorted order, so the loop below simply
    // starts after them.
    const std::size_t drawn = drawBackdrop(imageLayers());
    for (std::size_t i = drawn; i < world_.size(); ++i)
        drawNode(*world_[i].node, world_[i].world, false);
}

// The farthest world nodes drawn by one image at most, keyed as they stand this frame; counted
// up to the first node that draws anything else.
std::size_t SceneRenderer::imageLayers() {
    backdrop_.start(Screen::width, Screen::height);
    std::size_t count = 0;
    for (; count < world_.size(); ++count) {
        const Image* image = nullptr;
        int others = 0;
        for (const auto& c : world_[count].node->components()) {
            // The first Image leaves the count alone and a second one adds 1, so a node passes
            // with one image at most and no skeleton or world text.
            if (auto* i = dynamic_cast<const Image*>(c.get()))
                others += image ? 1 : 0, image = i;
            else if (dynamic_cast<const AnimationPlayer*>(c.get()) ||
                     dynamic_cast<const WorldText*>(c.get()))
                ++others;
        }
        if (others > 0) break;
        // Nodes that draw nothing are added too, with a null image. That keeps the count a plain
        // prefix of world_, which drawBackdrop() relies on to index it.
        backdrop_.add(*world_[count].node, image,
                      image ? Resources::sprite(image->sprite) : nullptr, world_[count].world);
    }
    return count;
}

// The background and the leading image layers that stood still for a frame: drawn once into a
// backdrop the target keeps, then put back as they are while they stay so. Returns how many world
// nodes that drew.
std::size_t SceneRenderer::drawBackdrop(std::size_t imageNodes) {
    const std::size_t still = std::min(backdrop_.stillSinceLastFrame(), imageNodes);
    // More still layers than were kept is fine: with 3 kept and 5 still, the backdrop shows 3 and
    // the caller draws the other two as usual. With only 2 still, a backdrop of 2 is recorded
    // below.
    if (keptLayers_ > 0 && still >= keptLayers_) {
        target_.showBackdrop();
        return keptLayers_;
    }
    keptLayers_ = 0;
    // When nothing is still, or the target declines to record, the same clear and drawing go
    // straight to the frame.
    const bool recording = still > 0 && target_.beginBackdrop();
    target_.clear(background);
    for (std::size_t i = 0; i < still; ++i) drawNode(*world_[i].node, world_[i].world, false);
    // The batch must reach the target before endBackdrop(); otherwise the layers would be drawn
    // after the recording had closed.
    flush();
    if (recording && target_.endBackdrop()) keptLayers_ = still;
    return still;
}

// The lag is added to the translation alone, in the units `placed` maps to (world or canvas), so
// callers apply it before going to pixels.
Affine SceneRenderer::betweenSteps(const Node& n, Affine placed) const {
    if (motion_) {
        const Vec2 lag = motion_->lag(n, stepProgress_);
        placed.tx += lag.x;
        placed.ty += lag.y;
    }
    return placed;
}

void SceneRenderer::drawCanvas(const CanvasItem& item) {
    // Shared with the recursion below, which multiplies each node's placement by it; it must be
    // set before the root is drawn.
    canvasPixels_ = canvasToPixels(*item.canvas);
    // The canvas root is the canvas origin itself: its own placement does not move the UI.
    drawCanvasNode(*item.node, {}, *item.canvas);
}

// `toCanvas` is where the last step left the node; only its own drawing is moved back between
// steps, as each child has a history of its own.
void SceneRenderer::drawCanvasNode(Node& n, const Affine& toCanvas, const Canvas& canvas) {
    // The pressed scale goes into `here`, which the children inherit, so a caption shrinks with
    // its button: 100 units wide becomes 94. The node draws first, then its joystick, its children
    // over that, and the focus ring last.
    Affine here = toCanvas;
    if (auto* button = n.get<Button>(); button && button->pressed)
        here = here * Affine::scaling({kPressedScale, kPressedScale});
    drawNode(n, canvasPixels_ * betweenSteps(n, here), true);
    if (auto* joystick = n.get<Joystick>()) drawJoystick(*joystick, canvas);
    for (auto& child : n.children())
        if (live(*child)) drawCanvasNode(*child, here * localAffine(*child), canvas);
    if (focus_ && n.get<Button>() == focus_) drawFocusRing(*focus_, canvasPixels_ * here);
}

// Components draw in the order the node lists them. A Label is skipped outside a canvas, while the
// other kinds draw in both places. The component's address is passed on as the key for its cached
// layout.
void SceneRenderer::drawNode(Node& n, const Affine& toPixels, bool inCanvas) {
    for (auto& c : n.components()) {
        if (auto* image = dynamic_cast<const Image*>(c.get())) {
            drawImage(*image, toPixels);
        } else if (auto* player = dynamic_cast<const AnimationPlayer*>(c.get())) {
            drawSkeleton(*player, toPixels);
        } else if (auto* w = dynamic_cast<const WorldText*>(c.get())) {
            drawText(
                w,
                {w->text, w->fontSize, w->color, TextAlign::Center, 0, w->outline, w->outlineColor},
                toPixels * Affine{1, 0, 0, 1, w->drawOffset.x, w->drawOffset.y});
        } else if (auto* l = dynamic_cast<const Label*>(c.get()); l && inCanvas) {
            drawText(l,
                     {l->drawnText(), l->drawnFontSize(), l->color, l->align, l->width, l->outline,
                      l->outlineColor},
                     toPixels);
        }
    }
}

void SceneRenderer::drawImage(const Image& image, const Affine& toPixels) {
    if (image.fill <= 0 || image.color.a == 0) return;
    const Sprite* sprite = nullptr;
    if (!image.sprite.empty()) {
        sprite = Resources::sprite(image.sprite);
        if (!sprite) {
            // insert() reports true only for a name not seen before, so a missing sprite is logged
            // once and not on every frame.
            if (missingSprites_.insert(image.sprite).second)
                Log::line("draw: no sprite named \"" + image.sprite + "\"");
            return;
        }
    }
    usePage(nullptr);
    const Affine rect = toPixels * Affine::scaling(image.size);
    // Handed over separately from `place`, because a clipped image is built in its unit box with
    // an identity map; its curves must still be fine enough for the size they reach on screen.
    const float detail = rect.maxAxisScale();
    // A partial fill is cut in the sprite's own unit box, then placed.
    const bool clipped = image.fill < 1;
    Mesh& target = clipped ? scratch_ : batch_;
    const Affine place = clipped ? Affine{} : rect;
    scratch_.clear();
    // What lies off the screen (a panel slid away, the far end of a strip) is left out.
    auto add = [&](const Shape& s) {
        // Tested against `rect` even for a clipped image, whose `place` says nothing about the
        // screen.
        if (!outside(s, rect, Screen::width, Screen::height))
            shapes_.add(s, place, detail, image.color, target);
    };
    if (sprite) {
        for (const Shape& s : sprite->shapes) add(s);
    } else {
        add(unitRect());
    }
    if (clipped) appendClipped(scratch_, fillRegion(image.fillMethod, image.fill), rect, batch_);
}

void SceneRenderer::drawSkeleton(const AnimationPlayer& player, const Affine& toPixels) {
    const SkeletonData* data = player.data();
    if (!data) return;
    player.pose(pose_, stepProgress_);
    // Mirroring is applied before the node's own placement, so the figure flips about its own
    // origin and stays where it stands.
    const Affine base = player.mirrored ? toPixels * Affine::scaling({-1, 1}) : toPixels;
    // Parts draw in ascending z, in file order among equals: an insertion sort keeps that
    // order and needs no buffer.
    const int count = static_cast<int>(data->parts.size());
    partOrder_.resize(count);
    for (int i = 0; i < count; ++i) {
        // Parts with z 2, 0, 2 give the order 1, 0, 2: part 1 moves ahead of part 0, and part 2
        // stops behind its equal.
        int j = i;
        for (; j > 0 && data->parts[partOrder_[j - 1]].z > data->parts[i].z; --j)
            partOrder_[j] = partOrder_[j - 1];
        partOrder_[j] = i;
    }
    usePage(nullptr);
    for (int i : partOrder_) {
        const PartData& part = data->parts[i];
        // A part whose bone is not in the pose is skipped rather than read out of bounds; a part
        // without an alpha entry counts as opaque.
        if (part.bone < 0 || part.bone >= static_cast<int>(pose_.bones.size())) continue;
        const float alpha =
            i < static_cast<int>(pose_.partAlpha.size()) ? pose_.partAlpha[i] : 1.0f;
        if (alpha <= 0) continue;
        const SkeletonPose::Bone& bone = pose_.bones[part.bone];
        const Affine boneMap =
            Affine::fromBasis(bone.apply({0, 0}), bone.apply({1, 0}), bone.apply({0, 1}));
        // Clamped first, as an alpha above 1 would not fit the byte; 0.5 becomes 128.
        const auto a = static_cast<std::uint8_t>(std::lround(std::min(alpha, 1.0f) * 255));
        const Affine place = base * boneMap;
        if (outside(part.shape, place, Screen::width, Screen::height)) continue;
        // Remembered so that whitening touches only the vertices this part adds, not those already
        // waiting in the batch.
        const int first = batch_.vertexCount();
        shapes_.add(part.shape, place, {255, 255, 255, a}, batch_);
        const float whiten = player.whiten * DrawSettings::whiten;
        if (whiten > 0) whitenFrom(first, std::min(whiten, 1.0f));
    }
}

void SceneRenderer::whitenFrom(int first, float amount) {
    auto towardWhite = [amount](std::uint8_t c) {
        return static_cast<std::uint8_t>(std::lround(c + (255 - c) * amount));
    };
    for (int i = first; i < batch_.vertexCount(); ++i) {
        SDL_Color& c = batch_.vertices[static_cast<std::size_t>(i)].color;
        c = {towardWhite(c.r), towardWhite(c.g), towardWhite(c.b), c.a};
    }
}

// Lays text out again only when something that shapes it has changed. The outline's colour is not
// compared, because drawText() applies it while drawing. An address reused by another component is
// caught by comparing the contents, and lastUsed is refreshed on hits as well, so text in use is
// not forgotten.
const TextLayout* SceneRenderer::layoutFor(const void* owner, const TextStyle& style, int bucket) {
    CachedText& c = texts_[owner];
    c.lastUsed = frame_;
    const int align = static_cast<int>(style.align);
    if (c.layout.bucket == bucket && c.text == style.text && c.fontSize == style.fontSize &&
        c.width == style.width && c.align == align && c.outline == style.outline &&
        c.color == style.color)
        return &c.layout;
    c.text = style.text;
    c.fontSize = style.fontSize;
    c.width = style.width;
    c.align = align;
    c.outline = style.outline;
    c.color = style.color;
    // Turns the wrap width into bucket pixels: 300 units at font size 30 with a bucket of 60 is
    // 300 * 60 / 30 = 600.
    const float wrap = style.width > 0 ? style.width * bucket / style.fontSize : 0;
    layouter_.layout(atlas_, style.text, style.color, bucket, wrap, style.align, style.outline,
                     c.layout);
    return &c.layout;
}

void SceneRenderer::drawText(const void* owner, const TextStyle& style, const Affine& toPixels) {
    if (!atlas_.available() || style.text.empty() || style.fontSize <= 0) return;
    const float pixels = style.fontSize * toPixels.scaleY();
    if (pixels < 2) return;
    const int bucket = GlyphAtlas::bucketFor(pixels);
    const TextLayout& layout = *layoutFor(owner, style, bucket);
    // Bucket pixels (y down from the block's top) to the node's space, the block centred on it.
    const float k = style.fontSize / static_cast<float>(bucket);
    // For font size 30, a bucket of 60 and a layout 80 high, k is 0.5: the top lands at y = 20 and
    // the bottom at 20 - 80 * 0.5 = -20.
    Affine map = toPixels * Affine{k, 0, 0, -k, 0, layout.height * k / 2};
    // Upright text is drawn at its bucket's own size on whole pixels: each texel lands on one
    // pixel, crisp, and the quickest case for the rasterizer.
    const bool upright = map.b == 0 && map.c == 0 && map.a > 0 && map.d > 0;
    if (upright) map = {1, 0, 0, 1, std::round(map.tx), std::round(map.ty)};
    auto quad = [&](const GlyphAtlas::Glyph* g, float x, float y, Color color) {
        if (!g || !g->page) return;
        // Must come before any vertex is added: flush() divides texels by the size of the batch's
        // page, so a quad added first would be measured against the wrong one.
        usePage(g->page);
        const float x0 = upright ? std::round(x) + g->left : x + g->left, y0 = y + g->top;
        const float x1 = x0 + static_cast<float>(g->src.w), y1 = y0 + static_cast<float>(g->src.h);
        const Vec2 corners[] = {map.apply({x0, y0}), map.apply({x1, y0}), map.apply({x1, y1}),
                                map.apply({x0, y1})};
        if (offScreen(corners)) return;
        // Texels for now: the page may still grow this frame; flush() makes them fractions.
        const float u0 = static_cast<float>(g->src.x), v0 = static_cast<float>(g->src.y);
        const float u1 = static_cast<float>(g->src.x + g->src.w);
        const float v1 = static_cast<float>(g->src.y + g->src.h);
        const int first = batch_.add(corners[0], color, {u0, v0});
        batch_.add(corners[1], color, {u1, v0});
        batch_.add(corners[2], color, {u1, v1});
        batch_.add(corners[3], color, {u0, v1});
        batch_.convexRun({first, first + 1, first + 2, first + 3});
        batch_.triangle(first, first + 1, first + 2);
        batch_.triangle(first, first + 2, first + 3);
    };
    // All outlines go down before any fill, so one letter's ring cannot cover its neighbour.
    if (style.outline) {
        for (const TextLayout::Placed& p : layout.glyphs) {
            // The ring fades with its glyph: outline alpha 200 and glyph alpha 128 give 200 * 128
            // / 255 = 100.
            const Color ring = style.outlineColor.withAlpha(
                static_cast<std::uint8_t>(style.outlineColor.a * p.color.a / 255));
            quad(p.outline, p.x, p.y, ring);
        }
    }
    for (const TextLayout::Placed& p : layout.glyphs) quad(p.fill, p.x, p.y, p.color);
}

void SceneRenderer::drawJoystick(const Joystick& joystick, const Canvas& canvas) {
    // Keys and pads have no place on the screen: only a press draws the stick, where it began.
    if (!joystick.pointerHeld()) return;
    // The stick's origin and thumb are canvas points, so the plain canvas map is used and the
    // node's own placement is left out.
    const Affine map = canvasToPixels(canvas);
    const float r = joystick.radius;
    Shape ring;
    ring.kind = Shape::Kind::Ring;
    ring.center = joystick.origin();
    ring.radius = r;
    ring.thickness = r * 0.08f;
    ring.color = {255, 255, 255, 110};
    usePage(nullptr);
    shapes_.add(disc(joystick.origin(), r, {255, 255, 255, 18}, {255, 255, 255, 46}), map,
                {255, 255, 255, 255}, batch_);
    shapes_.add(ring, map, {255, 255, 255, 255}, batch_);
    shapes_.add(disc(joystick.thumb(), r * 0.42f, {255, 255, 255, 150}, {255, 255, 255, 70}), map,
                {255, 255, 255, 255}, batch_);
}

// A frame around the focused button, over its caption: a dark edge and a bright one, so it reads on
// light and dark art alike.
void SceneRenderer::drawFocusRing(const Button& button, const Affine& toPixels) {
    // The floor keeps the division below finite for a button scaled down to nothing.
    const float scale = std::max(toPixels.maxAxisScale(), 0.01f);
    auto frame = [&](float inset, float thickness, Color color) {
        const float hx = button.size.x * 0.5f + inset, hy = button.size.y * 0.5f + inset;
        Shape line;
        line.kind = Shape::Kind::Line;
        line.thickness = thickness;
        // The first corner is repeated to close the frame.
        line.points = {{-hx, -hy}, {hx, -hy}, {hx, hy}, {-hx, hy}, {-hx, -hy}};
        line.color = color;
        shapes_.add(line, toPixels, {255, 255, 255, 255}, batch_);
    };
    usePage(nullptr);
    const float px = 1 / scale;  // one pixel in the button's units
    // Dividing by the scale keeps the frame equally thick on screen at any button size. Both lines
    // run 9 pixels outside the button; the dark one is drawn first and is 4 pixels thicker, so it
    // shows on both sides of the bright one.
    frame(9 * px, 10 * px, {20, 14, 10, 230});
    frame(9 * px, 6 * px, {255, 236, 150, 255});
}

void SceneRenderer::forgetUnusedText() {
    // Runs every 120 frames and drops what has been idle for longer than that. At frame 240 an
    // entry last used at 119 goes, while one used at 120 stays until the next pass.
    std::erase_if(texts_, [&](const auto& entry) {
        return entry.second.lastUsed < frame_ - kTextKeepFrames;
    });
}

// A batch holds vertices for one page, or for none when `page` is null. Call this before adding to
// batch_; asking for the current page again costs nothing and lets the batch grow.
void SceneRenderer::usePage(GlyphPage* page) {
    if (page != batchPage_) flush();
    batchPage_ = page;
}

void SceneRenderer::flush() {
    if (batchPage_) {
        const float w = static_cast<float>(batchPage_->pixels->w);
        const float h = static_cast<float>(batchPage_->pixels->h);
        // Uses the page's size as it is now, after any growth: texel 128 on a page 512 wide
        // becomes 0.25. The division is done in place, which works because the batch is cleared
        // right after and no vertex is divided twice.
        for (SDL_Vertex& v : batch_.vertices) v.tex_coord = {v.tex_coord.x / w, v.tex_coord.y / h};
    }
    if (!batch_.empty()) target_.draw(batch_, batchPage_);
    batch_.clear();
}

}  // namespace engine::sdl
