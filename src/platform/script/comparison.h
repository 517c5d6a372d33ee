#pragma once
#include <optional>
#include <string_view>

namespace engine {

enum class CompareOp { Equal, NotEqual, Less, LessOrEqual, Greater, GreaterOrEqual };

// "==", "!=", "<", "<=", ">", ">="; nothing for anything else.
std::optional<CompareOp> parseCompareOp(std::string_view text);

// Compares as numbers when both sides read as numbers, else as texts.
bool compareValues(std::string_view lhs, CompareOp op, std::string_view rhs);

}  // namespace engine
