/*
 * Reads and writes plain files through descriptors that are opened without following a link at the
 * file's name. A writer first has ClearWay move a foreign entry away through SetAside, then opens
 * the name and checks what it really got. OwnFile and DataFolderLock each hold one descriptor
 * until they are destroyed, and for the latter that descriptor is the lock.
 */
#include "engine/platform/OwnFiles.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>

#include "engine/base/Errors.h"
#include "engine/base/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

}  // namespace

bool Exists(const Path& path) {
    std::error_code ignored;
    // A name whose status cannot be read counts as absent.
    return fs::exists(fs::symlink_status(path, ignored));
}

bool IsPlainFile(const Path& path) {
    std::error_code ignored;
    return fs::is_regular_file(fs::symlink_status(path, ignored));
}

std::optional<std::string> ReadOwnFile(const Path& path, std::size_t largest) {
    // Not blocking, so that a pipe put in its place is only looked at.
    const int descriptor = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) return std::nullopt;
    struct stat status {};
    std::optional<std::string> bytes;
    // The open descriptor is checked, not the name, so what is measured here is the very file that
    // is read below.
    if (fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode) &&
        static_cast<std::uintmax_t>(status.st_size) <= largest) {
        const auto size = static_cast<std::size_t>(status.st_size);
        // Room for a byte more than it had, which would show a file that grows as it is read.
        bytes.emplace(size + 1, '\0');
        std::size_t length = 0;
        ssize_t got = 0;
        do {
            got = read(descriptor, bytes->data() + length, bytes->size() - length);
            if (got > 0) length += static_cast<std::size_t>(got);
        } while ((got > 0 || (got < 0 && errno == EINTR)) && length <= size);
        // For a size of 10 the buffer holds 11 bytes. A length of 11 means that the file grew, and
        // nothing is returned; a file that shrank to 7 gives those 7 bytes.
        if (got < 0 || length > size) {
            bytes.reset();
        } else {
            bytes->resize(length);
        }
    }
    close(descriptor);
    return bytes;
}

void SetAside(const Path& path) {
    Path aside;
    // Looks for the first free number, because a rename onto an earlier damaged file would replace
    // it without a word.
    for (int number = 1; aside.empty() || Exists(aside); ++number) {
        aside = fmt::format("{}.damaged-{}", path.string(), number);
    }
    std::error_code error;
    fs::rename(path, aside, error);
    if (error) throw Fault("{} is damaged and cannot be set aside: {}", path.string(), error.message());
    LogError("{} is damaged; it is kept as {}", path.string(), aside.filename().string());
}

void ClearWay(const Path& path) {
    // A link count that cannot be read comes back as the largest number, so such a file is set
    // aside as well.
    std::error_code ignored;
    // A file with another name, perhaps outside the folder, is not the game's own either.
    if (Exists(path) && (!IsPlainFile(path) || fs::hard_link_count(path, ignored) > 1)) SetAside(path);
}

OwnFile::OwnFile(const Path& location, bool fresh) : path(location) {
    ClearWay(path);
    std::error_code error;
    // The error needs no look: if anything is left at the name, O_EXCL makes the opening fail.
    if (fresh) fs::remove(path, error);
    // Appending also needs to read, for CutToWholeLines. With O_APPEND each write lands at the
    // current end, even after a truncation.
    const int how = fresh ? O_WRONLY | O_EXCL : O_RDWR | O_APPEND;
    descriptor = open(path.c_str(), how | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
    struct stat status {};
    // Something may have taken the place between the look and the opening.
    if (descriptor >= 0 &&
        (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode) || status.st_nlink > 1)) {
        // The destructor does not run when a constructor throws, so the descriptor is closed here.
        close(descriptor);
        descriptor = -1;
        // Set after the close, which could change it, since the message below is made from it.
        errno = EEXIST;
    }
    if (descriptor < 0) throw Fault("cannot write {}: {}", path.string(), std::strerror(errno));
}

OwnFile::~OwnFile() {
    if (descriptor >= 0) close(descriptor);
}

off_t OwnFile::Size() const {
    struct stat status {};
    return fstat(descriptor, &status) == 0 ? status.st_size : 0;
}

// With 10000 bytes and the last newline at offset 5000, the block from 5904 holds none; the next
// starts at 1808 and has it at 3192, so the file is cut to 5001 bytes. A file without any newline
// is cut to nothing.
off_t OwnFile::CutToWholeLines() {
    const off_t size = Size();
    std::array<char, 4096> block{};
    off_t end = size;
    // From the end backwards, a block at a time: the last newline is normally the last byte.
    while (end > 0) {
        const off_t start = std::max<off_t>(0, end - std::ssize(block));
        const auto wanted = static_cast<std::size_t>(end - start);
        if (pread(descriptor, block.data(), wanted, start) != static_cast<ssize_t>(wanted)) {
            throw Fault("cannot read {}", path.string());
        }
        const std::string_view bytes(block.data(), wanted);
        const std::size_t newline = bytes.rfind('\n');
        if (newline != std::string_view::npos) {
            end = start + static_cast<off_t>(newline) + 1;
            break;
        }
        end = start;
    }
    if (end != size && !Truncate(end)) throw Fault("cannot mend {}", path.string());
    return end;
}

void OwnFile::Write(std::string_view bytes, bool sync) {
    while (!bytes.empty()) {
        // A write may take only part of the bytes; the loop goes on with the rest. A result of
        // zero counts as a failure, or the loop might never end.
        const ssize_t written = write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) throw Fault("cannot write {}", path.string());
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    if (sync && fsync(descriptor) != 0) throw Fault("cannot write {}", path.string());
}

bool OwnFile::Truncate(off_t size) { return ftruncate(descriptor, size) == 0; }

DataFolderLock::DataFolderLock(const Path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (!error) {
        // O_CLOEXEC keeps a program started from this one from inheriting the descriptor, and the
        // lock with it.
        descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (descriptor < 0) error.assign(errno, std::generic_category());
    }
    if (error) throw FatalError("saves cannot be kept in {}: {}", folder.string(), error.message());
    // LOCK_NB makes a second run fail at once instead of waiting for the first to end.
    if (flock(descriptor, LOCK_EX | LOCK_NB) == 0) return;
    if (errno == EWOULDBLOCK) {
        close(descriptor);
        throw DataFolderInUse(folder);
    }
    // A file system without locks leaves the folder as open to a second run as it always was.
    LogError("{} cannot be locked against a second run of the game: {}", folder.string(),
             std::strerror(errno));
}

DataFolderLock::~DataFolderLock() {
    if (descriptor >= 0) close(descriptor);
}

}  // namespace engine
