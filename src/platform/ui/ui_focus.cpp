#include "platform/ui/ui_focus.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string_view>
#include <tuple>

#include "platform/core/node.h"
#include "platform/core/scene.h"
#include "platform/device/screen.h"
#include "platform/input/joystick.h"
#include "platform/input/pause_request.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"

namespace engine {

namespace {

struct FocusState {
    NodeRef focused;
    // Buttons the focus left when a panel opened over them, the latest last: it goes back to them
    // when the panels close.
    std::vector<NodeRef> covered;
    bool visible = false;
};

FocusState& state() {
    static FocusState s;
    return s;
}

// The answering buttons in drawing order: canvases by sortOrder, ties in tree order; inside one,
// tree order.
std::vector<Button*> answeringInDrawOrder(Scene& scene) {
    std::map<const Canvas*, int> canvasRank;
    for (auto* canvas : scene.activeComponents<Canvas>())
        canvasRank.emplace(canvas, static_cast<int>(canvasRank.size()));
    std::vector<Button*> out;
    for (auto* button : scene.activeComponents<Button>())
        if (Canvas::of(button->node()) && button->canAnswer()) out.push_back(button);
    std::stable_sort(out.begin(), out.end(), [&](const Button* a, const Button* b) {
        const Canvas* ca = Canvas::of(a->node());
        const Canvas* cb = Canvas::of(b->node());
        return std::tuple{ca->sortOrder, canvasRank[ca]} <
               std::tuple{cb->sortOrder, canvasRank[cb]};
    });
    return out;
}

// A button over the whole of its canvas: a modal panel's veil.
bool isVeil(const Button& button) {
    const Canvas& canvas = *Canvas::of(button.node());
    const auto placement = Canvas::placementOf(button.node());
    const Vec2 half = canvas.size() * 0.5f;
    const float halfW = button.size.x * std::abs(placement.scale.x) * 0.5f;
    const float halfH = button.size.y * std::abs(placement.scale.y) * 0.5f;
    return placement.position.x - halfW <= -half.x && placement.position.x + halfW >= half.x &&
           placement.position.y - halfH <= -half.y && placement.position.y + halfH >= half.y;
}

struct Reach {
    std::vector<Button*> buttons;
    bool veiled = false;
};

Vec2 centreOnScreen(const Button& button) {
    return Canvas::of(button.node())->canvasToScreen(Canvas::placementOf(button.node()).position);
}

bool onScreen(Vec2 p) {
    return p.x >= 0 && p.y >= 0 && p.x <= static_cast<float>(Screen::width) &&
           p.y <= static_cast<float>(Screen::height);
}

// A finger on the centre of drawn[i] would press it: on the screen, and none of the buttons drawn
// after it covers that point (as UiInput::buttonAt decides, without a walk of the scene each).
bool uncovered(const std::vector<Button*>& drawn, std::size_t i) {
    const Vec2 p = centreOnScreen(*drawn[i]);
    if (!onScreen(p)) return false;
    for (std::size_t j = i + 1; j < drawn.size(); ++j)
        if (drawn[j]->contains(Canvas::of(drawn[j]->node())->screenToCanvas(p))) return false;
    return true;
}

Reach reach(Scene& scene) {
    const std::vector<Button*> drawn = answeringInDrawOrder(scene);
    Reach r;
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        if (isVeil(*drawn[i]))
            r.veiled = true;
        else if (uncovered(drawn, i))
            r.buttons.push_back(drawn[i]);
    }
    return r;
}

bool namedClose(std::string_view name) {
    return name.find("close") != std::string_view::npos ||
           name.find("Close") != std::string_view::npos;
}

Button* buttonOf(const NodeRef& ref) {
    Node* n = ref.get();
    return n ? n->get<Button>() : nullptr;
}

bool among(const std::vector<Button*>& buttons, const Button* b) {
    return b && std::find(buttons.begin(), buttons.end(), b) != buttons.end();
}

// The button the focus goes to when its own is no longer reachable: the latest one a panel
// covered that is reachable again, else the first.
Button* fallBack(const std::vector<Button*>& reachable) {
    auto& covered = state().covered;
    while (!covered.empty()) {
        Button* b = buttonOf(covered.back());
        if (among(reachable, b)) return b;
        if (b && b->canAnswer()) break;  // still under a panel: kept for later
        covered.pop_back();
    }
    return reachable.empty() ? nullptr : reachable.front();
}

// The focus, moved on when it can no longer be reached.
Button* current(const std::vector<Button*>& reachable) {
    Button* b = buttonOf(state().focused);
    if (among(reachable, b)) return b;
    Button* next = fallBack(reachable);
    if (b && b->canAnswer()) state().covered.push_back(state().focused);  // a panel opened over it
    if (next) state().focused = next->node().ref();
    return next;
}

// The nearest reachable button whose centre lies that way from `from` (screen pixels, y down);
// a button straight ahead beats a nearer one off to the side.
Button* nearest(const std::vector<Button*>& reachable, const Button& from, Vec2 way) {
    const Vec2 origin = centreOnScreen(from);
    Button* best = nullptr;
    float bestScore = 0;
    for (Button* b : reachable) {
        if (b == &from) continue;
        const Vec2 d = centreOnScreen(*b) - origin;
        const float along = d.x * way.x + d.y * way.y;
        const float across = std::abs(d.x * way.y - d.y * way.x);
        if (along <= 0) continue;
        const float score = along + 2 * across;
        if (!best || score < bestScore) {
            best = b;
            bestScore = score;
        }
    }
    return best;
}

Vec2 wayOf(MenuKey key) {
    switch (key) {
        case MenuKey::Up:
            return {0, -1};
        case MenuKey::Down:
            return {0, 1};
        case MenuKey::Left:
            return {-1, 0};
        default:
            return {1, 0};
    }
}

bool move(const std::vector<Button*>& reachable, MenuKey key) {
    Button* from = current(reachable);
    if (!from) return false;
    if (!state().visible) {
        state().visible = true;  // the first key shows where the focus stands
        return true;
    }
    Button* to = nearest(reachable, *from, wayOf(key));
    if (!to) return false;
    state().focused = to->node().ref();
    return true;
}

bool tapFocus(const std::vector<Button*>& reachable) {
    Button* b = current(reachable);
    state().visible = true;
    return b && UiInput::tap(*b);
}

bool back(Scene& scene) {
    if (Button* b = UiFocus::backButton(scene)) return UiInput::tap(*b);
    PauseRequest::toggle();
    return true;
}

}  // namespace

std::vector<Button*> UiFocus::reachable(Scene& scene) {
    return reach(scene).buttons;
}

bool UiFocus::panelOpen(Scene& scene) {
    return reach(scene).veiled;
}

bool UiFocus::wantsKeys(Scene& scene) {
    const Joystick* stick = Joystick::current();
    return panelOpen(scene) || !stick || !stick->active();
}

Button* UiFocus::backButton(Scene& scene) {
    const Reach r = reach(scene);
    if (!r.veiled) return nullptr;
    auto it = std::find_if(r.buttons.begin(), r.buttons.end(),
                           [](const Button* b) { return namedClose(b->node().name()); });
    if (it != r.buttons.end()) return *it;
    return r.buttons.size() == 1 ? r.buttons.front() : nullptr;
}

bool UiFocus::take(MenuKey key, bool repeat) {
    Scene* scene = SceneManager::current();
    if (!scene) return false;
    const bool always = key == MenuKey::Back || key == MenuKey::Pause;
    if (!always && !wantsKeys(*scene)) return false;
    const bool moves = key != MenuKey::Press && !always;
    if (!repeat || moves) press(*scene, key);
    return true;
}

bool UiFocus::press(Scene& scene, MenuKey key) {
    switch (key) {
        case MenuKey::Press:
            return tapFocus(reachable(scene));
        case MenuKey::Back:
            return back(scene);
        case MenuKey::Pause:
            PauseRequest::toggle();
            return true;
        default:
            return move(reachable(scene), key);
    }
}

Button* UiFocus::shown(Scene& scene) {
    // While the keys steer a fight, the HUD's buttons are a finger's alone.
    if (!state().visible || !wantsKeys(scene)) return nullptr;
    return current(reachable(scene));
}

void UiFocus::hide() {
    state() = {};
}

}  // namespace engine
