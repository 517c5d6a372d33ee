#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace engine {

// String key -> 32-bit integer, surviving restarts. Each set() is durable when it returns.
class PrefStore {
public:
    virtual ~PrefStore() = default;
    virtual std::optional<std::int32_t> get(const std::string& key) const = 0;
    virtual void set(const std::string& key, std::int32_t value) = 0;
    virtual void clear() = 0;
    // Every key and its value (what a recording needs to start a replay from the same profile).
    virtual std::map<std::string, std::int32_t> all() const = 0;
    std::int32_t getInt(const std::string& key, std::int32_t fallback) const {
        return get(key).value_or(fallback);
    }
};

class MemoryPrefStore : public PrefStore {
public:
    std::optional<std::int32_t> get(const std::string& key) const override;
    void set(const std::string& key, std::int32_t value) override;
    void clear() override;
    std::map<std::string, std::int32_t> all() const override { return values_; }
    int writeCount() const { return writes_; }

private:
    std::map<std::string, std::int32_t> values_;
    int writes_ = 0;
};

// Opens the SQLite store at `path` (WAL journal, synchronous FULL, one transaction per write).
// A file that cannot be opened or read is moved aside (kept, never overwritten) with a log line,
// and a fresh store takes its place; if even that fails, the values live in memory for this run.
std::unique_ptr<PrefStore> openPrefStore(const std::string& path);

// The store the game reads and writes.
class Prefs {
public:
    static PrefStore& store();
    static void use(std::unique_ptr<PrefStore> store);
    static void useMemory();
};

}  // namespace engine
