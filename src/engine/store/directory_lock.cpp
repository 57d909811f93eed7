/*
 * Holds an exclusive `flock` on the directory itself until the descriptor closes.
 */
#include "engine/store/directory_lock.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace rebloom {

// Only `EWOULDBLOCK` counts as held elsewhere; a directory that cannot be opened does not.
DirectoryLock::DirectoryLock(const std::filesystem::path& directory)
    : descriptor(open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)),
      isHeldElsewhere(descriptor >= 0 && flock(descriptor, LOCK_EX | LOCK_NB) != 0 &&
                      errno == EWOULDBLOCK) {}

DirectoryLock::~DirectoryLock() {
    if (descriptor >= 0) {
        close(descriptor);
    }
}

}  // namespace rebloom
