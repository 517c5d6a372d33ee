#include "app/output_guard.h"

#include <filesystem>
#include <iomanip>
#include <sstream>
#include <vector>

namespace qb::app {

namespace {

namespace fs = std::filesystem;

// The save and what SQLite keeps beside it: writing over any of them loses the save.
std::vector<fs::path> saveFiles(const std::string& save) {
    return {save, save + "-wal", save + "-journal", save + "-shm"};
}

// The same file however it is named: a link to it, or a path with other steps to it.
bool sameFile(const fs::path& a, const fs::path& b) {
    std::error_code ec;
    if (fs::equivalent(a, b, ec)) return true;
    const fs::path left = fs::weakly_canonical(fs::absolute(a, ec), ec);
    if (ec) return false;
    const fs::path right = fs::weakly_canonical(fs::absolute(b, ec), ec);
    return !ec && left == right;
}

// The save file among the recordings the bot writes in `folder`, if any.
bool amongRecordings(const Options& o, const fs::path& file) {
    if (o.record_dir.empty() || !o.bot_runs || !sameFile(file.parent_path(), o.record_dir))
        return false;
    for (int number = 1; number <= *o.bot_runs; ++number)
        if (file.filename() == botRecordingName(number)) return true;
    return false;
}

}  // namespace

std::string botRecordingName(int number) {
    std::ostringstream name;
    name << "run_" << std::setw(4) << std::setfill('0') << number << ".qbr";
    return name.str();
}

std::string outputOverSave(const Options& o, const std::string& save) {
    if (save.empty()) return {};
    const std::pair<const char*, const std::string&> outputs[] = {
        {"--record", o.record}, {"--report", o.report}, {"--samples", o.samples}};
    for (const fs::path& file : saveFiles(save)) {
        for (const auto& [option, path] : outputs)
            if (!path.empty() && sameFile(path, file))
                return std::string(option) + " " + path + " would write over the save " + save +
                       "; name another file";
        if (amongRecordings(o, file))
            return "--record-dir " + o.record_dir + " would write a recording over the save " +
                   save + "; name another folder";
    }
    return {};
}

}  // namespace qb::app
