#pragma once
#include <cstdint>
#include <type_traits>

#include "platform/core/component.h"

namespace engine {

// Which of Component's hooks a component class replaces, found when the component is added: the
// scene and the physics world then skip the calls that would reach the empty defaults. A hook
// whose name cannot be looked up plainly (hidden, overloaded, ambiguous) counts as replaced.
namespace hooks {

template <class T>
concept InheritsFixedUpdate = std::is_same_v<decltype(&T::fixedUpdate), void (Component::*)()>;
template <class T>
concept InheritsAnimate = std::is_same_v<decltype(&T::animate), void (Component::*)(float)>;
template <class T>
concept InheritsEnter =
    std::is_same_v<decltype(&T::onTriggerEnter), void (Component::*)(TriggerArea&)>;
template <class T>
concept InheritsStay =
    std::is_same_v<decltype(&T::onTriggerStay), void (Component::*)(TriggerArea&)>;
template <class T>
concept InheritsExit =
    std::is_same_v<decltype(&T::onTriggerExit), void (Component::*)(TriggerArea&)>;

template <class T>
concept InheritsDestroy = std::is_same_v<decltype(&T::onDestroy), void (Component::*)()>;

template <class T>
constexpr std::uint8_t of() {
    std::uint8_t h = 0;
    if constexpr (!InheritsFixedUpdate<T>) h |= Component::kFixedUpdate;
    if constexpr (!InheritsAnimate<T>) h |= Component::kAnimate;
    if constexpr (!InheritsEnter<T>) h |= Component::kTriggerEnter;
    if constexpr (!InheritsStay<T>) h |= Component::kTriggerStay;
    if constexpr (!InheritsExit<T>) h |= Component::kTriggerExit;
    if constexpr (!InheritsDestroy<T>) h |= Component::kDestroy;
    return h;
}

}  // namespace hooks

}  // namespace engine
