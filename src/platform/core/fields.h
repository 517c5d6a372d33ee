#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The printable fields of the running game, by name ("Main.total_nei", "Game.in_game_state",
// "Main.role_skill_lv[2]"): what the headless driver prints, sets and expects. Values print as the
// game holds them: integers in decimal, reals in the shortest form that reads back exactly,
// true/false, texts as they stand.
class Fields {
public:
    using Getter = std::function<std::string()>;
    // Returns false when the text is not a valid value of the field.
    using Setter = std::function<bool(std::string_view)>;

    static void add(std::string name, Getter get, Setter set = {});
    static void addInt(std::string name, int* value);
    static void addFloat(std::string name, float* value);
    static void addBool(std::string name, bool* value);
    static void addString(std::string name, std::string* value);
    static void addIntArray(const std::string& name, int* values, int count);

    static bool has(std::string_view name);
    static std::optional<std::string> get(std::string_view name);
    // Empty on success, else the reason.
    static std::string set(std::string_view name, std::string_view value);
    static void clear();
    // Every field in name order, with its value as printed.
    static void forEach(
        const std::function<void(const std::string& name, const std::string& value)>& visit);

    static std::string format(int v);
    static std::string format(float v);
    static std::string format(double v);
    static std::string format(bool v);
    static std::optional<int> parseInt(std::string_view text);
    static std::optional<double> parseReal(std::string_view text);
    static std::optional<bool> parseBool(std::string_view text);

private:
    struct Entry {
        Getter get;
        Setter set;
    };
    static std::map<std::string, Entry, std::less<>>& entries();
};

}  // namespace engine
