#pragma once
#include "platform/core/node.h"

namespace engine {

// A weak reference to a component: reads null once its node is marked for removal (destroy() on
// it or a parent) or gone, so an effect on its enemy or a projectile on its target never acts on
// a dying one. Components live and die with their node, so the node's handle answers for both.
template <class T>
class ComponentRef {
public:
    ComponentRef() = default;
    // `component` must be attached to a node.
    explicit ComponentRef(T& component) : node_(component.node().ref()), component_(&component) {}

    T* get() const { return node_.alive() ? component_ : nullptr; }
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const { return get(); }

private:
    NodeRef node_;
    T* component_ = nullptr;
};

}  // namespace engine
