#include "bake/frame/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace bake {

FolderLock::FolderLock(const Path& folder) {
    if (folder.empty()) return;
    std::filesystem::create_directories(folder);
    descriptor = open(folder.c_str(), O_RDONLY | O_CLOEXEC);
    // A file system without locks only risks work done twice.
    if (descriptor >= 0) flock(descriptor, LOCK_EX);
}

FolderLock::~FolderLock() {
    if (descriptor >= 0) close(descriptor);
}

}  // namespace bake
