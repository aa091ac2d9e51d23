#pragma once

#include "bake/frame/FolderLock.h"
#include "bake/frame/Record.h"

namespace bake {

/// Results that several working copies share. All that comes out of it is checked against its checksum, so
/// it may be deleted or damaged at any time. Without a folder it holds nothing.
class Cache {
public:
    using Files = std::map<std::string, std::string>;

    explicit Cache(Path where) : folder(std::move(where)) {}

    std::vector<Record> Records(const std::string& key) const;
    /// The record's outputs, if they are all here.
    std::optional<Files> Fetch(const Record& record) const;
    void Store(const std::string& key, const Record& record, const Files& files) const;

    FolderLock Lock(const std::string& key) const {
        return FolderLock(folder.empty() ? Path() : folder / key);
    }

private:
    Path folder;
};

}  // namespace bake
