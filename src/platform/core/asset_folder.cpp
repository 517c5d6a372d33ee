#include "platform/core/asset_folder.h"

#include <filesystem>
#include <system_error>

namespace engine {

namespace {

namespace fs = std::filesystem;

// The installed layout, relative to the folder that holds the binary.
constexpr const char* kInstalledFromBin = "../share/qiburst/assets";

std::string find() {
    std::error_code ec;
    const fs::path binary = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        const fs::path installed = (binary.parent_path() / kInstalledFromBin).lexically_normal();
        if (fs::is_directory(installed, ec)) return installed.string();
    }
    return QB_ASSETS_DIR;
}

}  // namespace

const std::string& assetFolder() {
    static const std::string folder = find();
    return folder;
}

}  // namespace engine
