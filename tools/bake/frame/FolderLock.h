#pragma once

#include "bake/Prelude.h"

namespace bake {

/// Makes a folder, and keeps other bakes waiting at it for as long as this lives. An empty path locks
/// nothing.
class FolderLock {
public:
    explicit FolderLock(const Path& folder);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

private:
    int descriptor = -1;
};

}  // namespace bake
