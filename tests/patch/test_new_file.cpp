// The new-file writer of patches and copies on the core's file layer: whichever step of
// it fails, nothing is left beside the target and a file that was at the target's name
// stays as it was. Failures are made by the file layer's fault seam.
#include "faulty_file_ops.h"
#include "new_file.h"
#include "synthetic_rom.h"

#include <gtest/gtest.h>

#include <fstream>

namespace kestrel::patch {
namespace {

namespace fs = std::filesystem;
using Step = testing::FaultyFileOps::Step;

struct Failing {
    const char* name;
    Step step;
    FileError::Kind kind;
};
void PrintTo(const Failing& f, std::ostream* out) {
    *out << f.name;
}

class NewFileFailure : public ::testing::TestWithParam<Failing> {};

TEST_P(NewFileFailure, LeavesNothingAndTheOldFileAsItWas) {
    testing::TempDir dir;
    const fs::path target = dir / "out.bps";
    std::ofstream(target, std::ios::binary) << "the old patch";
    const auto old = testing::ReadWholeFile(target);
    const std::vector<std::uint8_t> bytes{1, 2, 3, 4};
    testing::FaultyFileOps ops;
    ops.FailAt(GetParam().step, 0, false, std::errc::no_space_on_device);
    try {
        NewFile file(target, "patch", ops);
        file.WriteAt(0, bytes);
        file.Resize(4096);
        file.Commit();
        ADD_FAILURE() << "the failure was not reported";
    } catch (const FileError& error) {
        EXPECT_EQ(error.kind(), GetParam().kind);
        EXPECT_EQ(error.path(), target);
        EXPECT_NE(std::string(error.what()).find("patch"), std::string::npos) << error.what();
    }
    EXPECT_EQ(testing::ReadWholeFile(target), old);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, NewFileFailure,
    ::testing::Values(Failing{"Create", Step::CreateNew, FileError::Kind::CreateFailed},
                      Failing{"Write", Step::WriteAt, FileError::Kind::WriteFailed},
                      Failing{"Resize", Step::Resize, FileError::Kind::WriteFailed},
                      Failing{"Sync", Step::Sync, FileError::Kind::WriteFailed},
                      Failing{"Close", Step::Close, FileError::Kind::WriteFailed},
                      Failing{"Rename", Step::Rename, FileError::Kind::WriteFailed}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace kestrel::patch
