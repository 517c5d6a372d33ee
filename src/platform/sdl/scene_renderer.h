#pragma once
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/anim/skeleton.h"
#include "platform/core/color.h"
#include "platform/sdl/affine.h"
#include "platform/sdl/backdrop_key.h"
#include "platform/sdl/draw_target.h"
#include "platform/sdl/glyph_atlas.h"
#include "platform/sdl/mesh.h"
#include "platform/sdl/shape_tessellator.h"
#include "platform/sdl/text_layout.h"

namespace engine {
class AnimationPlayer;
class Button;
class Camera;
class Canvas;
class Image;
class Joystick;
class Node;
class Scene;
}  // namespace engine

namespace engine::sdl {

class MotionHistory;

// Draws a scene into a draw target at the engine::Screen size: first the world through the
// first active camera (farther nodes first: larger world z, then tree order), then every canvas
// by sort order, each in tree order. Shapes and glyphs become triangle batches that break only
// where the glyph page changes; the buffers are kept between frames. The farthest world images,
// while they stand still, are drawn once into a backdrop the target keeps.
class SceneRenderer {
public:
    SceneRenderer(DrawTarget& target, const FontFile& font);
    ~SceneRenderer();

    // Clears to `background` and draws the scene (or the live one, if any). With `stepProgress`
    // below 1 the moving nodes, in the world and on canvases, are drawn that far (0..1) between
    // their last two fixed steps; at 1 everything stands exactly where the last step left it.
    void draw(float stepProgress = 1);
    void draw(Scene& scene, float stepProgress = 1);

    Color background{18, 16, 22, 255};
    GlyphAtlas& glyphs() { return atlas_; }

private:
    struct WorldItem {
        Node* node;
        Affine world;  // node space -> world; to pixels once the camera is known
        float z;
        int order;
    };
    struct CanvasItem {
        Node* node;
        Canvas* canvas;
        int order;
    };
    struct CachedText {
        std::string text;
        float fontSize = 0, width = 0;
        int align = 0;
        bool outline = false;
        Color color;
        TextLayout layout;
        std::int64_t lastUsed = 0;
    };
    struct TextStyle;

    void collectWorld(Node& n, const Affine& parent, float zBase, float zScale);
    void drawWorld();
    std::size_t imageLayers();
    std::size_t drawBackdrop(std::size_t imageNodes);
    // `placed` (node space -> world or canvas units) moved back to the frame's share of the step.
    Affine betweenSteps(const Node& n, Affine placed) const;
    void drawCanvas(const CanvasItem& item);
    void drawCanvasNode(Node& n, const Affine& toCanvas, const Canvas& canvas);
    void drawNode(Node& n, const Affine& toPixels, bool inCanvas);
    void drawImage(const Image& image, const Affine& toPixels);
    void drawSkeleton(const AnimationPlayer& player, const Affine& toPixels);
    // Draws the vertices added since `first` that much of the way to white.
    void whitenFrom(int first, float amount);
    void drawText(const void* owner, const TextStyle& style, const Affine& toPixels);
    void drawJoystick(const Joystick& joystick, const Canvas& canvas);
    void drawFocusRing(const Button& button, const Affine& toPixels);
    const TextLayout* layoutFor(const void* owner, const TextStyle& style, int bucket);
    void forgetUnusedText();

    void usePage(GlyphPage* page);
    void flush();

    DrawTarget& target_;
    GlyphAtlas atlas_;
    ShapeTessellator shapes_;
    TextLayouter layouter_;
    BackdropKey backdrop_;
    std::size_t keptLayers_ = 0;  // world nodes in the kept backdrop; 0: none
    Mesh batch_;
    GlyphPage* batchPage_ = nullptr;
    Mesh scratch_;
    SkeletonPose pose_;
    std::vector<int> partOrder_;
    std::vector<WorldItem> world_;
    std::vector<CanvasItem> canvases_;
    const Camera* camera_ = nullptr;
    const Button* focus_ = nullptr;  // the keyboard's and pad's focus, if shown
    Affine canvasPixels_;            // canvas units -> pixels, for the canvas being drawn
    const MotionHistory* motion_ = nullptr;
    float stepProgress_ = 1;
    int visitOrder_ = 0;
    std::unordered_map<const void*, CachedText> texts_;
    std::int64_t frame_ = 0;
    std::set<std::string> missingSprites_;
};

}  // namespace engine::sdl
