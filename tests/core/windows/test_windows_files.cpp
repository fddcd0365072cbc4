// The Windows file layer on real files: wide-character paths, the read-only attribute,
// and a file another process holds open without sharing it.
#include "kestrel_core.h"
#include "synthetic_rom.h"
#include "through_access.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <string>

namespace kestrel {
namespace {

namespace fs = std::filesystem;
using testing::TempDir;

StarterValues SomeValues() {
    StarterValues values;
    values.species = {151, 25, 1, 4, 7, 152};
    values.starterLevel = 42;
    values.heldItem = 1;
    values.rivalLevel = {5, 6, 7};
    values.rivalItem = {0, 0, 0};
    return values;
}

void Write(const fs::path& rom, const testing::Build& build, const StarterValues& values) {
    testing::WriteValues(rom, testing::AcceptedOf(build), values);
}

std::optional<StarterValues> Read(const fs::path& rom, const testing::Build& build) {
    return testing::ReadValues(rom, testing::AcceptedOf(build)).values;
}

TEST(WindowsFiles, PathsWithSpacesAndCharactersBeyondTheCodePage) {
    TempDir dir;
    const fs::path folder = dir.path() / L"Pok\u00e9mon ROMs \u65e5\u672c \u0416";
    fs::create_directory(folder);
    const fs::path rom = folder / L"Rouge Feu (copie \u00e9\u00e8\u00ea).gba";
    const testing::Build build = testing::EnglishFireRed();
    testing::MakeRetailRom(rom, build);
    EXPECT_EQ(testing::HeaderOf(rom).code, build.code);

    Write(rom, build, SomeValues());
    const std::optional<StarterValues> back = Read(rom, build);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->species, SomeValues().species);
    EXPECT_EQ(back->starterLevel, 42);

    // A failure on such a path still names it.
    const fs::path missing = folder / L"\u65e5\u672c.gba";
    try {
        Read(missing, build);
        FAIL() << "a missing file was read";
    } catch (const RomError& e) {
        EXPECT_EQ(e.kind(), RomError::Kind::NotFound);
        EXPECT_EQ(e.path(), missing);
    }
}

// Whether an open for writing is refused on a read-only file. Wine run by root is not:
// the attribute becomes the mode of a Unix file, and root opens it all the same.
bool ReadOnlyRefusesWriting(const fs::path& file) {
    const int handle = _wopen(file.c_str(), _O_WRONLY | _O_BINARY);
    if (handle < 0)
        return true;
    _close(handle);
    return false;
}

TEST(WindowsFiles, WriteClearsTheReadOnlyAttributeAndARefusedWriteKeepsIt) {
    TempDir dir;
    const testing::Build build = testing::EnglishFireRed();
    const fs::path rom = dir / "read only.gba";
    testing::MakeRetailRom(rom, build);
    ASSERT_TRUE(SetFileAttributesW(rom.c_str(), FILE_ATTRIBUTE_READONLY));

    // The mark is cleared only when it stood in the way of the write.
    const bool refused = ReadOnlyRefusesWriting(rom);
    Write(rom, build, SomeValues());
    EXPECT_EQ((GetFileAttributesW(rom.c_str()) & FILE_ATTRIBUTE_READONLY) != 0, !refused)
        << (refused ? "the mark that refused the write was kept"
                    : "the mark was cleared though nothing refused the write");
    EXPECT_EQ(Read(rom, build)->species, SomeValues().species);

    // Too short for the family: refused before the mark is touched.
    const fs::path shortRom = dir / "short.gba";
    testing::MakeHeaderOnly(shortRom, build.title, build.code, build.version);
    ASSERT_TRUE(SetFileAttributesW(shortRom.c_str(), FILE_ATTRIBUTE_READONLY));
    const std::vector<std::uint8_t> before = testing::ReadWholeFile(shortRom);
    EXPECT_THROW(Write(shortRom, build, SomeValues()), RomError);
    EXPECT_NE(GetFileAttributesW(shortRom.c_str()) & FILE_ATTRIBUTE_READONLY, 0u);
    EXPECT_EQ(testing::ReadWholeFile(shortRom), before);
    SetFileAttributesW(shortRom.c_str(), FILE_ATTRIBUTE_NORMAL);
}

// Another process holding the file: started with a pipe on its standard input, ended by
// closing it.
class LockHolder {
  public:
    explicit LockHolder(const fs::path& file) {
        SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
        HANDLE outRead = nullptr, outWrite = nullptr, inRead = nullptr;
        CreatePipe(&outRead, &outWrite, &inherit, 0);
        CreatePipe(&inRead, &input_, &inherit, 0);
        SetHandleInformation(outRead, HANDLE_FLAG_INHERIT, 0);
        SetHandleInformation(input_, HANDLE_FLAG_INHERIT, 0);
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        startup.dwFlags = STARTF_USESTDHANDLES;
        startup.hStdInput = inRead;
        startup.hStdOutput = outWrite;
        startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
        std::wstring command = L"\"" + fs::path(KESTREL_LOCK_HOLDER).make_preferred().wstring() +
                               L"\" \"" + file.wstring() + L"\"";
        started_ = CreateProcessW(nullptr, command.data(), nullptr, nullptr, TRUE, 0, nullptr,
                                  nullptr, &startup, &process_) != 0;
        CloseHandle(outWrite);
        CloseHandle(inRead);
        if (started_) {
            char text[16] = {};
            DWORD got = 0;
            ReadFile(outRead, text, sizeof text - 1, &got, nullptr);
            locked_ = std::string(text, got).rfind("locked", 0) == 0;
        }
        CloseHandle(outRead);
    }
    ~LockHolder() {
        CloseHandle(input_);
        if (started_) {
            WaitForSingleObject(process_.hProcess, 10000);
            CloseHandle(process_.hProcess);
            CloseHandle(process_.hThread);
        }
    }
    bool locked() const { return locked_; }

  private:
    HANDLE input_ = nullptr;
    PROCESS_INFORMATION process_{};
    bool started_ = false, locked_ = false;
};

TEST(WindowsFiles, AFileAnotherProcessHoldsIsRefusedAndLeftAlone) {
    TempDir dir;
    const testing::Build build = testing::EnglishFireRed();
    const fs::path rom = dir / "held open.gba";
    testing::MakeRetailRom(rom, build);
    const std::vector<std::uint8_t> before = testing::ReadWholeFile(rom);
    {
        LockHolder holder(rom);
        ASSERT_TRUE(holder.locked());
        try {
            Write(rom, build, SomeValues());
            FAIL() << "a file held by another process was written";
        } catch (const RomError& e) {
            EXPECT_EQ(e.kind(), RomError::Kind::NoPermission);
            EXPECT_EQ(e.path(), rom);
            EXPECT_NE(std::string(e.what()).find("held open.gba"), std::string::npos) << e.what();
        }
    }
    EXPECT_EQ(testing::ReadWholeFile(rom), before);
    // Once the other process lets go, the same write goes through.
    Write(rom, build, SomeValues());
    EXPECT_EQ(Read(rom, build)->species, SomeValues().species);
}

} // namespace
} // namespace kestrel
