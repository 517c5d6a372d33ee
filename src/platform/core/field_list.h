#pragma once
#include <functional>
#include <span>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "platform/core/fields.h"
#include "platform/core/state_hasher.h"

namespace engine {

// The fields of one plain state struct, listed once: its reset, the driver's field registry and
// the state hash all walk this list, so a field added to the struct is added in one place.
template <class S>
class FieldList {
public:
    using IntRef = int& (*)(S&);
    using FloatRef = float& (*)(S&);
    using BoolRef = bool& (*)(S&);
    using IntsRef = std::vector<int>& (*)(S&);  // printed "1,2,3"; reset empties it
    using ArrayRef = std::span<int> (*)(S&);    // printed element by element, "name[i]"
    using Ref = std::variant<IntRef, FloatRef, BoolRef, IntsRef, ArrayRef>;
    struct Field {
        const char* name;
        Ref ref;
        double initial = 0;
    };
    // The live struct, or null when there is none (its fields then print "null").
    using Owner = std::function<S*()>;

    explicit FieldList(std::vector<Field> fields) : fields_(std::move(fields)) {}

    const std::vector<Field>& fields() const { return fields_; }

    void reset(S& s) const {
        for (const Field& f : fields_)
            std::visit([&](auto ref) { resetOne(ref(s), f.initial); }, f.ref);
    }

    void hash(const S& s, StateHasher& h) const {
        S& m = const_cast<S&>(s);  // the refs are shared with reset; hashing only reads
        for (const Field& f : fields_) std::visit([&](auto ref) { hashOne(ref(m), h); }, f.ref);
    }

    // Registers every field as "prefix.name" (array elements as "prefix.name[i]").
    void publish(const std::string& prefix, Owner owner) const {
        for (const Field& f : fields_)
            std::visit([&](auto ref) { publishOne(prefix + "." + f.name, ref, owner); }, f.ref);
    }

private:
    static void resetOne(int& v, double initial) { v = static_cast<int>(initial); }
    static void resetOne(float& v, double initial) { v = static_cast<float>(initial); }
    static void resetOne(bool& v, double initial) { v = initial != 0; }
    static void resetOne(std::vector<int>& v, double) { v.clear(); }
    static void resetOne(std::span<int> v, double initial) {
        for (int& x : v) x = static_cast<int>(initial);
    }

    template <class T>
    static void hashOne(T& v, StateHasher& h) {
        h.add(v);
    }
    static void hashOne(std::vector<int>& v, StateHasher& h) {
        h.add(static_cast<int>(v.size()));
        for (int x : v) h.add(x);
    }
    static void hashOne(std::span<int> v, StateHasher& h) {
        for (int x : v) h.add(x);
    }

    template <class T>
    static void publishOne(const std::string& name, T& (*ref)(S&), Owner owner) {
        Fields::add(
            name,
            [ref, owner]() -> std::string {
                S* s = owner();
                return s ? format(ref(*s)) : "null";
            },
            [ref, owner](std::string_view text) {
                S* s = owner();
                return s && parseInto(text, ref(*s));
            });
    }
    static void publishOne(const std::string& name, ArrayRef ref, Owner owner) {
        S* s = owner();
        const std::size_t count = s ? ref(*s).size() : 0;
        for (std::size_t i = 0; i < count; ++i)
            publishOne(name + "[" + std::to_string(i) + "]", ref, owner, i);
    }
    static void publishOne(const std::string& name, ArrayRef ref, Owner owner, std::size_t i) {
        Fields::add(
            name,
            [ref, owner, i]() -> std::string {
                S* s = owner();
                return s ? Fields::format(ref(*s)[i]) : "null";
            },
            [ref, owner, i](std::string_view text) {
                S* s = owner();
                return s && parseInto(text, ref(*s)[i]);
            });
    }

    template <class T>
    static std::string format(const T& v) {
        return Fields::format(v);
    }
    static std::string format(const std::vector<int>& v) {
        std::string out;
        for (int x : v) out += (out.empty() ? "" : ",") + std::to_string(x);
        return out;
    }

    static bool parseInto(std::string_view text, int& v) {
        return assign(Fields::parseInt(text), v);
    }
    static bool parseInto(std::string_view text, bool& v) {
        return assign(Fields::parseBool(text), v);
    }
    static bool parseInto(std::string_view text, float& v) {
        auto r = Fields::parseReal(text);
        if (r) v = static_cast<float>(*r);
        return r.has_value();
    }
    static bool parseInto(std::string_view, std::vector<int>&) { return false; }
    template <class P, class T>
    static bool assign(const P& parsed, T& v) {
        if (parsed) v = *parsed;
        return parsed.has_value();
    }

    std::vector<Field> fields_;
};

// One entry of a FieldList: `ref` is a capture-free lambda returning the member.
template <class S, class T>
typename FieldList<S>::Field field(const char* name, T& (*ref)(S&),
                                   std::type_identity_t<T> initial = T{}) {
    if constexpr (std::is_same_v<T, std::vector<int>>)
        return {name, ref, 0};
    else
        return {name, ref, static_cast<double>(initial)};
}
template <class S>
typename FieldList<S>::Field arrayField(const char* name, std::span<int> (*ref)(S&),
                                        int initial = 0) {
    return {name, ref, static_cast<double>(initial)};
}

}  // namespace engine

// field(name, ref) for a plain member of S, named as the member: QB_FIELD(RunState, game_level).
#define QB_FIELD(S, member, ...) \
    ::engine::field<S>(          \
        #member, +[](S & s) -> auto& { return s.member; } __VA_OPT__(, ) __VA_ARGS__)

// A struct declares each field once in a list X(type, name, initial) (QB_RUN_STATE_FIELDS, ...):
// QB_DECLARE_FIELD expands the list to the members, QB_LIST_FIELD to the entries of its FieldList
// (inside a function that says `using S = TheStruct;`), both in the list's order.
#define QB_DECLARE_FIELD(type, name, initial) type name = initial;
#define QB_LIST_FIELD(type, name, initial) QB_FIELD(S, name, initial),
