/*
 * Keeps a save file locked through one open descriptor: take() opens and locks it without waiting,
 * moves hand the descriptor on, and closing it gives the lock up.
 */
#include "platform/prefs/save_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace engine {

SaveLock::~SaveLock() {
    release();
}

// The source is left at -1, so its destructor closes nothing and the lock survives the move.
SaveLock::SaveLock(SaveLock&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

SaveLock& SaveLock::operator=(SaveLock&& other) noexcept {
    if (this != &other) {
        release();
        fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
}

void SaveLock::release() {
    if (fd_ >= 0) close(fd_);
    fd_ = -1;
}

SaveLock::Outcome SaveLock::take(const std::string& path, std::string& why) {
    // A flock belongs to the open file, not the process: a descriptor still held on the same path
    // would make the new one report HeldElsewhere.
    release();
    // Read access is enough for flock, so a read-only save is locked as well. No O_TRUNC: the
    // descriptor never writes.
    int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0 && errno == ENOENT)
        fd = open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0644);
    if (fd < 0) {
        why = std::string("it cannot be opened to lock it: ") + std::strerror(errno);
        return Outcome::Unlockable;
    }
    if (flock(fd, LOCK_EX | LOCK_NB) == 0) {
        fd_ = fd;
        return Outcome::Taken;
    }
    // Saved first, as close() may overwrite errno.
    const int fault = errno;
    close(fd);
    why = fault == EWOULDBLOCK ? "another instance of the game is using it"
                               : std::string("it cannot be locked: ") + std::strerror(fault);
    return fault == EWOULDBLOCK ? Outcome::HeldElsewhere : Outcome::Unlockable;
}

}  // namespace engine
