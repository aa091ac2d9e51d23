#pragma once

#include "engine/base/Files.h"
#include "engine/base/FunctionRef.h"

namespace engine {

/// A small file that outlives crashes, full disks and damage. It begins with a checksum, is only ever
/// replaced whole, and has a copy beside it (NAME.copy). One that is damaged is kept as NAME.damaged-N, and
/// so is a link, a folder or anything but a plain file that stands at one of its names.
class SaveFile {
public:
    /// False for a text that it cannot make sense of, which then counts as damaged.
    using Taker = FunctionRef<bool(std::string_view text)>;

    /// Bytes. A larger file is set aside unread, as a damaged one, and a larger text is not saved, so that
    /// nothing at its names can cost a load more memory than a few times this.
    static constexpr std::size_t largestSize = 1024 * 1024;

    explicit SaveFile(Path location) : original{location}, copy{location += ".copy"} {}

    /// Offers `take` the file's text, or failing that the copy's, and restores the one from the other.
    void Load(Taker take);

    /// Raises a `Fault`, and leaves the old text in place, if the new one did not reach the disk or is too
    /// large.
    void Save(std::string_view text);

private:
    struct Slot {
        /// Its bytes, if it is there, whole and taken.
        std::optional<std::string> Read(Taker take);
        void Write(std::string_view bytes, bool sync);
        void SetAside();

        Path path;
        bool damaged = false;  ///< And still in its place, so not to be overwritten.
    };

    Slot original;
    Slot copy;
};

}  // namespace engine
