// The one argument of a benchmark: how many times to repeat its work.
#pragma once
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace bench {

// The count given as the first argument (or `fallback`), 1 to `most`. Anything else (0, a
// negative or absurdly large number, a word) is said on standard error and ends with status 2.
inline int countArgument(int argc, char** argv, int fallback, int most) {
    if (argc < 2) return fallback;
    const std::string_view text = argv[1];
    long long value = 0;
    const auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (fault != std::errc{} || end != text.data() + text.size() || value < 1 || value > most) {
        std::fprintf(stderr, "%s: the count must be a whole number from 1 to %d, not %s\n", argv[0],
                     most, argv[1]);
        std::exit(2);
    }
    return static_cast<int>(value);
}

}  // namespace bench
