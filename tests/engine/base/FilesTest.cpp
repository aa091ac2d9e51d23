#include "support/Stage.h"

namespace engine {
namespace {

using namespace std::literals;

TEST(Files, AFileIsReadWholeOrNotAtAll) {
    const TemporaryFolder folder;
    const Path path = folder.Location() / "saved.txt";
    WriteFile(path, "a\0b"sv);
    EXPECT_EQ(ReadFile(path), "a\0b"sv);
    EXPECT_EQ(ReadFile(folder.Location() / "missing.txt"), std::nullopt);
}

// On a 32-bit machine the size of a file of 4 GiB and more does not fit in a std::size_t, and a cut size
// would give the file's first bytes as if they were all of it.
TEST(Files, AFileTooLargeToHoldIsNotRead) {
    if (sizeof(std::size_t) > 4) GTEST_SKIP() << "any file's size fits in memory's addresses here";
    const TemporaryFolder folder;
    const Path path = folder.Location() / "huge.bin";
    WriteFile(path, "");
    std::error_code error;
    std::filesystem::resize_file(path, (std::uintmax_t{1} << 32) + 3, error);
    if (error) GTEST_SKIP() << "this file system holds no file of 4 GiB: " << error.message();
    EXPECT_EQ(ReadFile(path), std::nullopt);
}

}  // namespace
}  // namespace engine
