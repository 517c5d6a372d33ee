/*
 * Reads a comparison operator from text and applies it to two values given as text. compareValues
 * works out one ordering of the two sides, as numbers or as characters, and holds turns that
 * ordering into the operator's answer.
 */
#include "platform/script/comparison.h"

#include <array>
#include <compare>
#include <utility>

#include "platform/core/fields.h"

namespace engine {

std::optional<CompareOp> parseCompareOp(std::string_view text) {
    static constexpr std::array<std::pair<std::string_view, CompareOp>, 6> ops{{
        {"==", CompareOp::Equal},
        {"!=", CompareOp::NotEqual},
        {"<", CompareOp::Less},
        {"<=", CompareOp::LessOrEqual},
        {">", CompareOp::Greater},
        {">=", CompareOp::GreaterOrEqual},
    }};
    for (auto& [word, op] : ops)
        if (word == text) return op;
    return std::nullopt;
}

namespace {
// A partial ordering can be unordered, as with a NaN; then NotEqual is true and the other five are
// false.
bool holds(std::partial_ordering order, CompareOp op) {
    switch (op) {
        case CompareOp::Equal:
            return order == 0;
        case CompareOp::NotEqual:
            return order != 0;
        case CompareOp::Less:
            return order < 0;
        case CompareOp::LessOrEqual:
            return order <= 0;
        case CompareOp::Greater:
            return order > 0;
        case CompareOp::GreaterOrEqual:
            return order >= 0;
    }
    return false;
}
}  // namespace

bool compareValues(std::string_view lhs, CompareOp op, std::string_view rhs) {
    const auto a = Fields::parseReal(lhs), b = Fields::parseReal(rhs);
    // Both sides must be numbers: "10" is greater than "9", yet "10" is less than "9a", as that
    // pair is compared by characters.
    if (a && b) return holds(*a <=> *b, op);
    return holds(lhs.compare(rhs) <=> 0, op);
}

}  // namespace engine
