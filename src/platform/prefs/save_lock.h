#pragma once
#include <string>

namespace engine {

// An exclusive advisory lock (flock) on a save file, so that one process at a time writes it.
// The operating system drops it when the process ends, however it ends.
class SaveLock {
public:
    enum class Outcome {
        Taken,
        HeldElsewhere,  // another process holds it
        Unlockable,     // the file cannot be opened or locked here; the save goes on unlocked
    };

    SaveLock() = default;
    ~SaveLock();
    SaveLock(SaveLock&& other) noexcept;
    SaveLock& operator=(SaveLock&& other) noexcept;
    SaveLock(const SaveLock&) = delete;
    SaveLock& operator=(const SaveLock&) = delete;

    // Locks the file at `path`, creating it empty when it is missing (SQLite takes an empty file
    // as a fresh database). `why` says what went wrong unless the lock was taken.
    Outcome take(const std::string& path, std::string& why);

private:
    void release();
    int fd_ = -1;
};

}  // namespace engine
