// Quiet pairs stay out of Box2D, yet must end exactly when the same pairs made by Box2D would:
// two worlds are built alike, one with the watchers' quiet masks and one with those layers in
// their masks, and driven through the same wandering, switching off, growing and destroying.
#include <algorithm>
#include <random>

#include "platform/physics/physics_fixture.h"

namespace physics_test {
namespace {

using Log = std::vector<std::string>;

constexpr std::uint16_t kHeeded = 2;  // the one layer the watchers take callbacks from
constexpr int kSteps = 160;

struct Twin {
    Log log;
    Scene scene{"quiet"};
    std::vector<Node*> wanderers;
    std::mt19937 random{20261224};
    float half = 2;     // of the square the wanderers keep to
    int calmEvery = 3;  // every so many wanderers is calm (see drive())

    Node& spawn(const std::string& name, Vec3 at, Node* parent = nullptr) {
        Node& n = (parent ? *parent : scene.root()).addChild(name);
        n.position = at;
        n.tag = name;
        return n;
    }
    TriggerArea& area(Node& n, bool box, Vec2 size, bool sensor = true) {
        auto& a = n.add<TriggerArea>();
        a.shape = box ? TriggerArea::Shape::Box : TriggerArea::Shape::Circle;
        a.radius = size.x;
        a.size = size;
        a.sensor = sensor;
        return a;
    }
    // A body that wanders, its area on a child named `name`.
    Node& carried(const std::string& name, Vec3 at) {
        Node& body = spawn(name + "_body", at);
        body.add<RigidBody2D>().linearDrag = 10;
        wanderers.push_back(&body);
        return spawn(name, {0.1f, 0.2f}, &body);
    }

    void watcher(const std::string& name, Vec3 at, bool quiet) {
        Node& watcher = carried(name, at);
        TriggerArea& a = area(watcher, false, {0.8f, 0});
        a.mask = quiet ? kHeeded : 0xFFFF;
        a.quietMask = quiet ? static_cast<std::uint16_t>(~kHeeded) : 0;
        watcher.add<Recorder>(&log, name);
    }

    // `crowd` more watchers ("x0", ...) and as many boxes spread the scene wider: enough pairs
    // for the world to sweep them in strips instead of one by one.
    void build(bool quiet, int crowd) {
        watcher("w1", {-0.5f, 0}, quiet);
        watcher("w2", {0.5f, 0}, quiet);
        // On w1's own body: a body's own areas never pair, loudly or quietly.
        area(spawn("w1_box", {0, 0}, &find("w1_body")), true, {0.5f, 0.5f}).layer = 8;
        half = 2.0f + static_cast<float>(crowd) / 8;
        std::uniform_real_distribution<float> anywhere(-half, half);
        for (int k = 0; k < crowd; ++k) {
            watcher("x" + std::to_string(k), {anywhere(random), anywhere(random)}, quiet);
            area(carried("b" + std::to_string(k), {anywhere(random), anywhere(random)}), true,
                 {1.3f, 2.2f})
                .layer = 8;
        }
        Node& hero = carried("hero", {0, 0.5f});
        area(hero, false, {0.3f, 0}).layer = 1 | kHeeded;
        hero.add<Recorder>(&log, "hero");
        Node& orb = spawn("orb", {0, -0.8f});  // a lone sensor: a body of its own
        area(orb, false, {0.4f, 0});
        orb.add<Recorder>(&log, "orb");
        wanderers.push_back(&orb);
        Node& box = carried("box", {1, 1});
        box.rotation = 30;
        area(box, true, {1.3f, 2.2f}).layer = 8;
        area(carried("solid", {-1, -1}), false, {0.5f, 0}, false).layer = 16;
        area(spawn("wall", {1.6f, -1.6f}), true, {0.6f, 0.6f}, false);
        // Meets the heeded layer alone: never a watcher's, loudly or quietly.
        Node& reach = carried("reach", {0, 0});
        TriggerArea& r = area(reach, false, {0.75f, 0});
        r.layer = 4;
        r.mask = kHeeded;
    }

    Node& find(const std::string& name) {
        Node* n = scene.root().findDeep(name);
        if (!n) throw std::runtime_error("no node " + name);
        return *n;
    }

    // Destroyed, and no longer moved: the node is freed at the end of the step.
    void retire(const std::string& name) {
        Node& n = find(name);
        n.destroy();
        std::erase(wanderers, &n);
    }

    // The same events in both worlds: the wanderers are teleported or pushed at random (so some
    // pairs begin and end as Box2D moves them) inside a small square; the calm ones are only
    // teleported, one step in seven, so that pairs of still areas stand between pairs that
    // change; some areas switch off and on, grow, turn, and go.
    void drive(int i) {
        std::uniform_real_distribution<float> nudge(-0.3f, 0.3f);
        std::uniform_real_distribution<float> spot(-half + 0.5f, half - 0.5f);
        for (std::size_t k = 0; k < wanderers.size(); ++k) {
            Node* n = wanderers[k];
            const bool calm = k % calmEvery == 0;
            if (calm && (static_cast<std::size_t>(i) + k) % 7 != 0) continue;
            auto* body = n->get<RigidBody2D>();
            if (body && i % 2 && !calm) {
                const Vec2 toward{spot(random) - n->position.x, spot(random) - n->position.y};
                body->addForce(toward * 400);
                continue;
            }
            n->position.x = std::clamp(n->position.x + nudge(random), -half, half);
            n->position.y = std::clamp(n->position.y + nudge(random), -half, half);
        }
        if (i == 20 || i == 90) find("orb").setActive(false);
        if (i == 25) find("w1_box").setActive(false);
        if (i == 35) find("w1_box").setActive(true);
        if (i == 30 || i == 100) find("orb").setActive(true);
        if (i == 40) find("box").scale = {1.5f, 1.5f, 1};
        if (i == 50) find("w2").setActive(false);
        if (i == 60) find("w2").setActive(true);
        if (i == 70) find("box_body").rotation = 75;
        if (i == 110) find("w1_body").setActive(false);
        if (i == 115) find("w1_body").setActive(true);
        if (i == 130) retire("solid_body");
        if (i == 140) retire("w2_body");
    }

    Log step(int i) {
        drive(i);
        awakeTree(scene.root());
        scene.fixedStep(Time::fixedDeltaTime);
        return std::exchange(log, {});
    }
};

bool isExit(const std::string& line) {
    return line.find(".exit:") != std::string::npos;
}

// A line of a pair that the quiet world keeps out of Box2D: a watcher and anything but the hero.
bool ofQuietPair(const std::string& line) {
    const std::string id = line.substr(0, line.find('.'));
    const std::string other = line.substr(line.find(':') + 1);
    const auto watcher = [](const std::string& n) { return n == "w1" || n == "w2" || n[0] == 'x'; };
    return (watcher(id) && other != "hero") || (watcher(other) && id != "hero");
}

Log sorted(Log lines) {
    std::sort(lines.begin(), lines.end());
    return lines;
}

Log where(const Log& lines, bool (*keep)(const std::string&)) {
    Log out;
    std::copy_if(lines.begin(), lines.end(), std::back_inserter(out), keep);
    return out;
}

struct Crowd {
    int size;       // watchers and boxes besides the few every world has
    int calmEvery;  // 1: all calm, so that a few areas move at a time
};

class QuietPairs : public ::testing::TestWithParam<Crowd> {};

TEST_P(QuietPairs, EndWhenTheSamePairsInBox2dWouldAndSayNothingElse) {
    Twin quiet, loud;
    for (Twin* t : {&quiet, &loud}) t->calmEvery = GetParam().calmEvery;
    quiet.build(true, GetParam().size);
    loud.build(false, GetParam().size);
    int quietExits = 0;
    for (int i = 0; i < kSteps; ++i) {
        const Log q = quiet.step(i);
        const Log l = loud.step(i);
        // Quiet exits come after the others: the same exits, in another order.
        EXPECT_EQ(sorted(where(q, isExit)), sorted(where(l, isExit))) << "step " << i;
        Log heard = where(l, [](const std::string& s) { return !isExit(s) && !ofQuietPair(s); });
        EXPECT_EQ(where(q, [](const std::string& s) { return !isExit(s); }), heard) << "step " << i;
        quietExits += static_cast<int>(
            where(q, [](const std::string& s) { return isExit(s) && ofQuietPair(s); }).size());
    }
    // The wandering made the pairs end often, through every way a pair can end.
    EXPECT_GT(quietExits, 40);
}

// Nothing moves but an area that goes out and comes back where it was: its pairs with the still
// areas around it are new pairs, which must end when it leaves.
TEST(QuietPairsStill, AnAreaBackWhereItWasMeetsItsStillNeighboursAnew) {
    Twin quiet, loud;
    quiet.build(true, 0);
    loud.build(false, 0);
    int exits = 0;
    for (int i = 0; i < 12; ++i) {
        for (Twin* t : {&quiet, &loud}) {
            t->wanderers.clear();
            if (i == 3) t->find("orb").setActive(false);
            if (i == 5) t->find("orb").setActive(true);
            if (i == 8) t->find("orb").position = {3, 3, 0};
        }
        const Log q = quiet.step(i), l = loud.step(i);
        EXPECT_EQ(sorted(where(q, isExit)), sorted(where(l, isExit))) << "step " << i;
        exits += static_cast<int>(where(q, isExit).size());
    }
    EXPECT_GT(exits, 0);
}

INSTANTIATE_TEST_SUITE_P(Crowds, QuietPairs,
                         ::testing::Values(Crowd{0, 3}, Crowd{40, 3}, Crowd{40, 1}));

}  // namespace
}  // namespace physics_test
