// The library search path that each program carries in its dynamic section. An entry that
// is empty or relative is looked up from the folder the program is started in, so a
// libc.so.6 left in that folder would be loaded into it: no program, in the build tree or
// installed, may have one.
#include <gtest/gtest.h>

#include <elf.h>

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

template <typename T> T At(const std::vector<char>& file, std::uint64_t offset) {
    // The subtraction comes after the first test, so it can't wrap, as offset + sizeof(T) could
    // for a huge offset taken from the file.
    if (offset > file.size() || file.size() - offset < sizeof(T))
        throw std::runtime_error("truncated ELF file");
    T value;
    std::memcpy(&value, file.data() + offset, sizeof value);
    return value;
}

// Every entry of the file's DT_RUNPATH and DT_RPATH, empty ones included, read through the
// section headers: the dynamic section and the string table it links to.
std::vector<std::string> SearchPathEntries(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<char> file(static_cast<std::size_t>(fs::file_size(path)));
    in.read(file.data(), static_cast<std::streamsize>(file.size()));
    // The size test comes first, as the magic and the class byte below are read straight from the
    // buffer.
    if (file.size() < EI_NIDENT || std::memcmp(file.data(), ELFMAG, SELFMAG) != 0)
        throw std::runtime_error("not an ELF file");
    if (file[EI_CLASS] != ELFCLASS64)
        throw std::runtime_error("not a 64-bit ELF file");
    const auto header = At<Elf64_Ehdr>(file, 0);
    const auto section = [&](std::uint64_t index) {
        if (index >= header.e_shnum)
            throw std::runtime_error("section index out of range");
        return At<Elf64_Shdr>(file, header.e_shoff + index * header.e_shentsize);
    };
    std::vector<std::string> entries;
    for (std::uint64_t i = 0; i < header.e_shnum; ++i) {
        const Elf64_Shdr dynamic = section(i);
        if (dynamic.sh_type != SHT_DYNAMIC)
            continue;
        // For a dynamic section, sh_link is the index of the string table that its string values
        // point into.
        const Elf64_Shdr strings = section(dynamic.sh_link);
        for (std::uint64_t at = 0; at + sizeof(Elf64_Dyn) <= dynamic.sh_size; at += sizeof(Elf64_Dyn)) {
            const auto entry = At<Elf64_Dyn>(file, dynamic.sh_offset + at);
            // DT_NULL ends the table, even where sh_size leaves room for more entries.
            if (entry.d_tag == DT_NULL)
                break;
            if (entry.d_tag != DT_RUNPATH && entry.d_tag != DT_RPATH)
                continue;
            if (entry.d_un.d_val >= strings.sh_size)
                throw std::runtime_error("search path outside the string table");
            const std::uint64_t start = strings.sh_offset + entry.d_un.d_val;
            const std::string_view text(file.data() + start,
                                        ::strnlen(file.data() + start, strings.sh_size - entry.d_un.d_val));
            // An empty part is kept, since it stands for the current folder. ":/usr/lib:" has
            // colons at 0 and 9, which gives "", "/usr/lib" and, from 10, the end of the text, a
            // last "". Once no colon is left, colon - from is larger than the rest and substr cuts
            // it to the end.
            for (std::size_t from = 0;;) {
                const std::size_t colon = text.find(':', from);
                entries.emplace_back(text.substr(from, colon - from));
                if (colon == std::string_view::npos)
                    break;
                from = colon + 1;
            }
        }
    }
    return entries;
}

// Absolute, or relative to the program's own folder.
bool LooksInCurrentFolder(std::string_view entry) {
    // An empty entry has none of these prefixes and so counts as the current folder. The loader
    // replaces $ORIGIN with the program's own folder, which doesn't depend on where it is started.
    return !entry.starts_with('/') && !entry.starts_with("$ORIGIN") &&
           !entry.starts_with("${ORIGIN}");
}

// A file that is no 64-bit ELF throws from SearchPathEntries and so fails the test.
void ExpectNoEntryFromCurrentFolder(const fs::path& program) {
    SCOPED_TRACE(program.string());
    for (const std::string& entry : SearchPathEntries(program))
        EXPECT_FALSE(LooksInCurrentFolder(entry)) << "search path entry \"" << entry << "\"";
}

// Shows that the reader sees empty entries at both ends; if it dropped them, the tests of the real
// programs would miss them too.
TEST(SearchPath, ReaderFindsEveryEntryOfTheFixture) {
    EXPECT_EQ(SearchPathEntries(KESTREL_RUNPATH_FIXTURE),
              (std::vector<std::string>{"", "/usr/lib", ""}));
}

TEST(SearchPath, EntriesFromTheCurrentFolder) {
    struct Case {
        const char* entry;
        bool current;
    };
    for (const Case& c : {Case{"", true}, Case{".", true}, Case{"./lib", true}, Case{"lib", true},
                          Case{"/usr/lib", false}, Case{"$ORIGIN/../lib", false},
                          Case{"${ORIGIN}", false}})
        EXPECT_EQ(LooksInCurrentFolder(c.entry), c.current) << '"' << c.entry << '"';
}

// One path a line. gtest needs the names to register the tests, before any of them runs, so the
// list must be written by then.
std::vector<std::string> BuiltPrograms() {
    std::ifstream list(KESTREL_PROGRAM_LIST);
    std::vector<std::string> programs;
    for (std::string line; std::getline(list, line);)
        if (!line.empty())
            programs.push_back(line);
    return programs;
}

class BuiltProgram : public testing::TestWithParam<std::string> {};

TEST_P(BuiltProgram, HasNoSearchPathFromTheCurrentFolder) {
    ExpectNoEntryFromCurrentFolder(GetParam());
}

INSTANTIATE_TEST_SUITE_P(BuildTree, BuiltProgram, testing::ValuesIn(BuiltPrograms()),
                         [](const testing::TestParamInfo<std::string>& info) {
                             // gtest takes just letters, digits and underscores in a parameter's
                             // name, so a-b.c becomes a_b_c. Two programs whose names turn out
                             // alike would clash.
                             std::string name = fs::path(info.param).filename().string();
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c)))
                                     c = '_';
                             return name;
                         });

// Installing can rewrite a program's RUNPATH, so a good result in the build tree does not settle
// it for the installed programs.
TEST(InstalledPrograms, HaveNoSearchPathFromTheCurrentFolder) {
    // The process id keeps test runs at the same time out of each other's folder.
    const fs::path prefix =
        fs::temp_directory_path() / ("kestrel-runpath-" + std::to_string(::getpid()));
    const std::string command = std::string("\"") + KESTREL_CMAKE_COMMAND + "\" --install \"" +
                                KESTREL_BUILD_DIR + "\" --prefix \"" + prefix.string() +
                                "\" > /dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    int programs = 0;
    for (const fs::directory_entry& file : fs::directory_iterator(prefix / "bin")) {
        ExpectNoEntryFromCurrentFolder(file.path());
        ++programs;
    }
    // An empty bin folder would otherwise pass with nothing looked at.
    EXPECT_GT(programs, 0);
    fs::remove_all(prefix);
}

} // namespace
