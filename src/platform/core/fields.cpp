/*
 * Keeps one process-wide table from field name to a pair of closures: one prints the live value,
 * the other parses text into it. The typed add functions wrap a raw pointer in such a pair, so
 * get, set and forEach reach the variable itself and not a copy. That variable must therefore
 * outlive its entry, or clear() must run first. A text that does not parse as a whole is refused
 * and leaves the variable as it was.
 */
#include "platform/core/fields.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>

namespace engine {

namespace {
// The shortest text that reads back as `v`.
template <class Real>
std::string shortest(Real v) {
    char buf[32];
#ifdef __EMSCRIPTEN__
    // The browser build's C++ library has no floating-point to_chars.
    for (int digits = 1; digits < 17; ++digits) {
        std::snprintf(buf, sizeof buf, "%.*g", digits, static_cast<double>(v));
        // The text is compared after the cast to Real, so 0.1f stops at one digit; compared as a
        // double it would need many more.
        if (static_cast<Real>(std::strtod(buf, nullptr)) == v) return buf;
    }
    // Seventeen significant digits identify any double, so this text needs no check. NaN, which
    // equals nothing, ends here too.
    std::snprintf(buf, sizeof buf, "%.17g", static_cast<double>(v));
    return buf;
#else
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    // to_chars writes no terminating zero; r.ptr marks the end of the text.
    return std::string(buf, r.ptr);
#endif
}
}  // namespace

std::map<std::string, Fields::Entry, std::less<>>& Fields::entries() {
    static std::map<std::string, Entry, std::less<>> e;
    return e;
}

void Fields::add(std::string name, Getter get, Setter set) {
    // A name added again replaces the earlier pair of closures.
    entries()[std::move(name)] = Entry{std::move(get), std::move(set)};
}

void Fields::addInt(std::string name, int* v) {
    add(
        std::move(name), [v] { return format(*v); },
        [v](std::string_view t) {
            auto p = parseInt(t);
            if (p) *v = *p;
            return p.has_value();
        });
}

void Fields::addFloat(std::string name, float* v) {
    add(
        std::move(name), [v] { return format(*v); },
        [v](std::string_view t) {
            auto p = parseReal(t);
            if (p) *v = static_cast<float>(*p);
            return p.has_value();
        });
}

void Fields::addBool(std::string name, bool* v) {
    add(
        std::move(name), [v] { return format(*v); },
        [v](std::string_view t) {
            auto p = parseBool(t);
            if (p) *v = *p;
            return p.has_value();
        });
}

void Fields::addString(std::string name, std::string* v) {
    add(
        std::move(name), [v] { return *v; },
        [v](std::string_view t) {
            *v = std::string(t);
            return true;
        });
}

void Fields::addIntArray(const std::string& name, int* values, int count) {
    for (int i = 0; i < count; ++i) addInt(name + "[" + std::to_string(i) + "]", values + i);
}

bool Fields::has(std::string_view name) {
    return entries().find(name) != entries().end();
}

std::optional<std::string> Fields::get(std::string_view name) {
    auto it = entries().find(name);
    if (it == entries().end()) return std::nullopt;
    return it->second.get();
}

std::string Fields::set(std::string_view name, std::string_view value) {
    auto it = entries().find(name);
    if (it == entries().end()) return "unknown field " + std::string(name);
    // A field added without a setter is read-only. Calling the empty function would throw, so it
    // is tested first.
    if (!it->second.set) return "field " + std::string(name) + " cannot be set";
    if (!it->second.set(value))
        return "\"" + std::string(value) + "\" is not a value of " + std::string(name);
    return {};
}

void Fields::clear() {
    entries().clear();
}

void Fields::forEach(
    const std::function<void(const std::string& name, const std::string& value)>& visit) {
    // The walk holds a place in the map, so visit must not call clear().
    for (const auto& [name, entry] : entries()) visit(name, entry.get());
}

std::string Fields::format(int v) {
    return std::to_string(v);
}

std::string Fields::format(float v) {
    return shortest(v);
}

std::string Fields::format(double v) {
    return shortest(v);
}

std::string Fields::format(bool v) {
    return v ? "true" : "false";
}

std::optional<int> Fields::parseInt(std::string_view t) {
    int v = 0;
    auto r = std::from_chars(t.data(), t.data() + t.size(), v);
    // An overflow is reported in ec; the pointer check refuses leftover text, as in "12x".
    if (r.ec != std::errc() || r.ptr != t.data() + t.size()) return std::nullopt;
    return v;
}

std::optional<double> Fields::parseReal(std::string_view t) {
    // Empty text would pass the end check below and read as 0.
    if (t.empty()) return std::nullopt;
    // strtod needs a terminating zero, which a view does not promise.
    std::string s(t);
    char* end = nullptr;
    const double v = std::strtod(s.c_str(), &end);
    if (end != s.c_str() + s.size()) return std::nullopt;
    return v;
}

std::optional<bool> Fields::parseBool(std::string_view t) {
    if (t == "true" || t == "1") return true;
    if (t == "false" || t == "0") return false;
    return std::nullopt;
}

}  // namespace engine
