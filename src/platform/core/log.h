#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The diagnostic log: one line per call to standard error, and the recent lines kept in memory
// so that tests can read what was said.
class Log {
public:
    static void line(std::string_view text);
    static const std::vector<std::string>& recent();
    static bool contains(std::string_view fragment);
    static void clearRecent();
    static void setEcho(bool echo);
};

}  // namespace engine
