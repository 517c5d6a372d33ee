#include "platform/prefs/web_storage.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

namespace engine {

namespace {
void copyToBrowserStorage() {
    EM_ASM({
        if (Module.qbPersist) Module.qbPersist();
    });
}

class BrowserKeptStore final : public PrefStore {
public:
    explicit BrowserKeptStore(std::unique_ptr<PrefStore> inner) : inner_(std::move(inner)) {}

    std::optional<std::int32_t> get(const std::string& key) const override {
        return inner_->get(key);
    }
    void set(const std::string& key, std::int32_t value) override {
        inner_->set(key, value);
        copyToBrowserStorage();
    }
    void clear() override {
        inner_->clear();
        copyToBrowserStorage();
    }
    std::map<std::string, std::int32_t> all() const override { return inner_->all(); }

private:
    std::unique_ptr<PrefStore> inner_;
};
}  // namespace

std::unique_ptr<PrefStore> lastingWrites(std::unique_ptr<PrefStore> store) {
    copyToBrowserStorage();  // a fresh file, or a bad one moved aside, is kept as well
    return std::make_unique<BrowserKeptStore>(std::move(store));
}

}  // namespace engine
#else
namespace engine {

std::unique_ptr<PrefStore> lastingWrites(std::unique_ptr<PrefStore> store) {
    return store;
}

}  // namespace engine
#endif
