#pragma once

#include <sys/types.h>

#include "engine/base/Errors.h"
#include "engine/base/Files.h"

namespace engine {

/// What the writers of the data folder share. They write only plain files that they made themselves, so that
/// a link, a folder or anything else that stands where they write can neither send a byte outside the
/// folder nor stop them: it is set aside, as a damaged file is.

/// Anything at all, a link to nothing too.
bool Exists(const Path& path);

/// A plain file, and not a link to one.
bool IsPlainFile(const Path& path);

/// The bytes of a plain file of at most `largest` bytes, read without following a link; none for anything
/// else, which is left unread, so that no file in the folder can take more memory than that.
std::optional<std::string> ReadOwnFile(const Path& path, std::size_t largest);

/// Renames what is there, whatever it is, to NAME.damaged-N, and logs that. Raises a `Fault` if it cannot.
void SetAside(const Path& path);

/// Sets aside what is there, unless that is nothing or a plain file with no other name.
void ClearWay(const Path& path);

/// A plain file opened for writing without following a link. It is closed when this goes.
class OwnFile {
public:
    /// With `fresh`, any file already there is first removed, so that none of its links are written through.
    /// Raises a `Fault` if it cannot be opened.
    OwnFile(const Path& location, bool fresh);
    OwnFile(const OwnFile&) = delete;
    OwnFile& operator=(const OwnFile&) = delete;
    ~OwnFile();

    off_t Size() const;

    /// Cuts the file back to the end of its last whole line, and returns its new size.
    off_t CutToWholeLines();

    /// Raises a `Fault` unless all the bytes arrived (and, with `sync`, reached the disk).
    void Write(std::string_view bytes, bool sync);

    /// Cuts the file back to `size`; false if that failed.
    bool Truncate(off_t size);

private:
    Path path;
    int descriptor = -1;
};

/// Another run of the game holds the data folder.
class DataFolderInUse : public FatalError {
public:
    explicit DataFolderInUse(Path inUse)
        : FatalError("{} is in use: the game is already running on it", inUse.string()),
          folder(std::move(inUse)) {}

    Path folder;
};

/// Keeps other runs of the game out of the data folder for as long as this lives, so that no two write the
/// same files. The lock is advisory and on the folder itself: it writes nothing there, and the system lets go
/// of it when the process ends, however it ends.
class DataFolderLock {
public:
    /// Makes the folder if need be. Raises a `DataFolderInUse` if another run holds it, and a `FatalError`
    /// if it cannot be made.
    explicit DataFolderLock(const Path& folder);
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;
    ~DataFolderLock();

private:
    int descriptor = -1;
};

}  // namespace engine
