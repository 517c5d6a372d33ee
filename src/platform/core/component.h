#pragma once
#include <cstdint>

#include "platform/core/block_pool.h"

namespace engine {

class Node;
class StateHasher;
class TriggerArea;
void awakeTree(Node& root);

// Behaviour attached to a node. Hooks run on the main thread in this order: awake() once when the
// node tree it belongs to is created (after the whole template is built, so it sees the template's
// settings); start() once, at the first fixed step or drawing for which the node is active; then,
// on each fixed step while active, fixedUpdate() and later in the step animate(); onDestroy() once,
// when the node is removed at the end of a step (see Scene for the phases).
class Component : public Pooled {
public:
    virtual ~Component() = default;
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    Node& node() const { return *owner_; }

    virtual void awake() {}
    virtual void start() {}
    virtual void fixedUpdate() {}
    // Advances what the component plays (animation time and its events) by `dt` of scaled game
    // time: one fixed step, after physics and before tweens.
    virtual void animate(float /*dt*/) {}
    // Trigger callbacks: `other` is the area on the other side. The reference lives only for the
    // duration of the call.
    virtual void onTriggerEnter(TriggerArea& /*other*/) {}
    virtual void onTriggerStay(TriggerArea& /*other*/) {}
    virtual void onTriggerExit(TriggerArea& /*other*/) {}
    virtual void onDestroy() {}
    // Feeds `h` the component's own values that its rules read, for the state hash a replay
    // checks; a component whose behaviour keeps no value of its own feeds nothing.
    virtual void addState(StateHasher& /*h*/) const {}

    bool started() const { return started_; }

    // The hooks among these that the component's class replaces; the others are never called,
    // since they would do nothing.
    enum Hook : std::uint8_t {
        kFixedUpdate = 1,
        kAnimate = 2,
        kTriggerEnter = 4,
        kTriggerStay = 8,
        kTriggerExit = 16,
        kDestroy = 32,
    };
    std::uint8_t hooks() const { return hooks_; }

private:
    friend class Node;
    friend class Scene;
    friend void awakeTree(Node& root);
    Node* owner_ = nullptr;
    bool awoken_ = false;
    bool started_ = false;
    std::uint8_t hooks_ = 0xFF;  // set by the node that adds it
};

}  // namespace engine
