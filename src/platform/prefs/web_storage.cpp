#include "platform/prefs/web_storage.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

// The JavaScript in EM_ASM names its arguments $0, $1, ...
#pragma clang diagnostic ignored "-Wdollar-in-identifier-extension"

#include <array>
#include <map>
#include <string>

namespace engine {

namespace {
void copyToBrowserStorage() {
    EM_ASM({
        if (Module.qbPersist) Module.qbPersist();
    });
}

// The copy to IndexedDB finishes some moments after a write; a tab closed meanwhile would lose
// it. So every write also lands, before it is acknowledged, in a journal in the page's local
// storage, which the browser writes at once: the store's keys and values as one JSON object. A
// tab whose save another tab took over (web/pre.js) writes nothing more.
void journalSet(const std::string& key, std::int32_t value) {
    EM_ASM(
        {
            if (Module.qbTabLost) return;
            try {
                var j = JSON.parse(localStorage.getItem('qiburst-save') || '{}');
                j[UTF8ToString($0)] = $1;
                localStorage.setItem('qiburst-save', JSON.stringify(j));
            } catch (e) {
                err('save: cannot write the journal: ' + e);
            }
        },
        key.c_str(), value);
}

void journalReplace(const std::map<std::string, std::int32_t>& all) {
    EM_ASM({
        try {
            localStorage.setItem('qiburst-save', '{}');
        } catch (e) {
            err('save: cannot write the journal: ' + e);
        }
    });
    for (const auto& [key, value] : all) journalSet(key, value);
}

// The journal's entries, or nothing when the page has none (a first visit, or a save made before
// the journal was kept).
std::optional<std::map<std::string, std::int32_t>> readJournal() {
    const int count = EM_ASM_INT({
        try {
            var t = localStorage.getItem('qiburst-save');
            if (t == null) return -1;
            Module.qbJournal = Object.entries(JSON.parse(t));
            return Module.qbJournal.length;
        } catch (e) {
            return -1;
        }
    });
    if (count < 0) return std::nullopt;
    std::map<std::string, std::int32_t> entries;
    std::array<char, 256> key{};
    for (int i = 0; i < count; ++i) {
        const int value = EM_ASM_INT(
            {
                var e = Module.qbJournal[$0];
                stringToUTF8(String(e[0]), $1, $2);
                return e[1] | 0;
            },
            i, key.data(), static_cast<int>(key.size()));
        entries[key.data()] = value;
    }
    return entries;
}

class BrowserKeptStore final : public PrefStore {
public:
    explicit BrowserKeptStore(std::unique_ptr<PrefStore> inner) : inner_(std::move(inner)) {}

    std::optional<std::int32_t> get(const std::string& key) const override {
        return inner_->get(key);
    }
    void set(const std::string& key, std::int32_t value) override {
        inner_->set(key, value);
        journalSet(key, value);
        copyToBrowserStorage();
    }
    void clear() override {
        inner_->clear();
        journalReplace({});
        copyToBrowserStorage();
    }
    std::map<std::string, std::int32_t> all() const override { return inner_->all(); }

private:
    std::unique_ptr<PrefStore> inner_;
};

// The journal holds every acknowledged write; the file read back from IndexedDB may lack the
// last ones, and then takes them from it.
void catchUpWithJournal(PrefStore& store) {
    const auto journal = readJournal();
    if (!journal) return journalReplace(store.all());
    if (*journal == store.all()) return;
    store.clear();
    for (const auto& [key, value] : *journal) store.set(key, value);
}
}  // namespace

std::unique_ptr<PrefStore> lastingWrites(std::unique_ptr<PrefStore> store) {
    catchUpWithJournal(*store);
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
