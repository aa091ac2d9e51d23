/*
 * Keeps job results on disk in two parts: the bytes of outputs under "files", named by their
 * checksum, so equal outputs share one file, and the records in a folder for each key. A reader
 * takes candidates from Records and passes one to Fetch, and both treat damaged data as if it were
 * not there.
 */
#include "bake/frame/Cache.h"

namespace bake {

std::vector<Record> Cache::Records(const std::string& key) const {
    std::vector<Record> records;
    if (folder.empty()) return records;
    std::error_code ignored;
    // Thanks to the error code, a key that nobody has stored gives no entries instead of an
    // exception.
    for (const auto& entry : std::filesystem::directory_iterator(folder / key, ignored)) {
        Record record = Record::FromText(ReadFile(entry).value_or(""));
        if (!record.code.empty()) records.push_back(std::move(record));
    }
    return records;
}

std::optional<Cache::Files> Cache::Fetch(const Record& record) const {
    Files files;
    for (const auto& [name, checksum] : record.outputs) {
        std::optional<std::string> bytes = ReadFile(folder / "files" / checksum);
        // One missing or damaged file rules out the whole record, since a job's outputs are only
        // of use together.
        if (!bytes || Checksum(*bytes) != checksum) return std::nullopt;
        files[name] = std::move(*bytes);
    }
    return files;
}

void Cache::Store(const std::string& key, const Record& record, const Files& files) const {
    if (folder.empty()) return;
    // The files go in before the record that names them, so whoever finds the record can expect
    // them to be there.
    for (const auto& [name, bytes] : files) WriteFile(folder / "files" / record.outputs.at(name), bytes);
    const std::string text = record.ToText();
    WriteFile(folder / key / Checksum(text), text);
}

}  // namespace bake
