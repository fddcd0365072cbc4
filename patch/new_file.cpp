#include "new_file.h"
#include "path_text.h"

#include <random>
#include <string>

namespace kestrel::patch {

namespace fs = std::filesystem;

namespace {

std::string Message(const fs::path& path, const std::string& step, const std::error_code& ec) {
    return PathText(path) + ": " + step + ": " + ec.message();
}

} // namespace

NewFile::NewFile(fs::path path, std::string what, detail::FileOps& ops)
    : ops_(ops), path_(std::move(path)), what_(std::move(what)) {
    // An existing target must be a file or a link to be replaced; a directory, FIFO or
    // device at that name is someone else's.
    std::error_code ec;
    const fs::file_status status = fs::symlink_status(path_, ec);
    if (!ec && fs::exists(status) && !fs::is_regular_file(status) && !fs::is_symlink(status))
        throw FileError(
            FileError::Kind::NotRegularFile, path_,
            PathText(path_) + ": not a regular file; a " + what_ + " replaces only a file", "");

    // Like mkstemp, but with the permissions any new file gets (mkstemp's are the
    // owner's alone).
    static constexpr char kLetters[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device device;
    std::mt19937_64 random((std::uint64_t{device()} << 32) ^ device());
    std::uniform_int_distribution<std::size_t> letter(0, sizeof kLetters - 2);
    std::error_code error;
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string name = ".";
        for (int i = 0; i < 6; ++i)
            name += kLetters[letter(random)];
        temporary_ = path_;
        temporary_ += name + ".partial";
        error.clear();
        handle_ = ops_.CreateNew(temporary_, error);
        if (handle_ >= 0)
            return;
        if (error != std::errc::file_exists)
            break;
    }
    temporary_.clear();
    throw FileError(FileError::Kind::CreateFailed, path_,
                    Message(path_, "cannot create the " + what_, error), error.message());
}

NewFile::~NewFile() {
    std::error_code ignored;
    if (handle_ >= 0)
        ops_.Close(handle_, ignored);
    if (!committed_ && !temporary_.empty())
        ops_.Remove(temporary_, ignored);
}

void NewFile::Fail(const std::string& step, const std::error_code& error) {
    std::error_code ignored;
    if (handle_ >= 0)
        ops_.Close(handle_, ignored);
    handle_ = -1;
    ops_.Remove(temporary_, ignored);
    temporary_.clear();
    throw FileError(FileError::Kind::WriteFailed, path_, Message(path_, step, error),
                    error.message());
}

void NewFile::WriteAt(std::uint64_t offset, std::span<const std::uint8_t> bytes) {
    std::error_code ec;
    if (ops_.WriteAt(handle_, offset, bytes, ec) != bytes.size() && !ec)
        ec = std::make_error_code(std::errc::io_error);
    if (ec)
        Fail("cannot write the " + what_, ec);
}

void NewFile::Resize(std::uint64_t size) {
    std::error_code ec;
    ops_.Resize(handle_, size, ec);
    if (ec)
        Fail("cannot write the " + what_, ec);
}

void NewFile::Commit() {
    std::error_code ec;
    ops_.Sync(handle_, ec);
    if (ec)
        Fail("cannot write the " + what_, ec);
    const int handle = handle_;
    handle_ = -1;
    ops_.Close(handle, ec);
    if (ec)
        Fail("cannot write the " + what_, ec);
    ops_.Rename(temporary_, path_, ec);
    if (ec)
        Fail("cannot write the " + what_, ec);
    committed_ = true;
    // Makes the rename last through a power cut. Best effort: the file is complete either
    // way, and some file systems cannot sync a folder.
    ops_.SyncFolder(path_.parent_path(), ec);
}

} // namespace kestrel::patch
