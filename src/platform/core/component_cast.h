#pragma once
#include <cstddef>
#include <typeinfo>
#include <vector>

#include "platform/core/component.h"

namespace engine {

// dynamic_cast<T*> of a component, remembered for each class met: finding a component by type
// then costs a pointer comparison per class met instead of a search of the class tree (with a
// name comparison at each level) per component and call.
template <class T>
T* componentCast(Component& c) {
    struct Met {
        const std::type_info* type;
        std::ptrdiff_t offset;  // from the Component to the T inside the same object
        bool is;
    };
    // Never freed: components may still be looked up while statics are torn down.
    static auto* met = new std::vector<Met>;
    const std::type_info* type = &typeid(c);
    char* at = reinterpret_cast<char*>(&c);
    for (const Met& m : *met)
        if (m.type == type) return m.is ? reinterpret_cast<T*>(at + m.offset) : nullptr;
    T* t = dynamic_cast<T*>(&c);
    met->push_back({type, t ? reinterpret_cast<char*>(t) - at : 0, t != nullptr});
    return t;
}

}  // namespace engine
