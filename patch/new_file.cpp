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

    RemoveStaleTemporaries();
    std::error_code error;
    handle_ = ops_.CreateNameless(path_.parent_path(), error);
    if (handle_ >= 0) {
        nameless_ = true;
        return;
    }
    if (error == std::errc::operation_not_supported)
        error = TakeFreshName(true);
    if (handle_ < 0) {
        temporary_.clear();
        throw FileError(FileError::Kind::CreateFailed, path_,
                        Message(path_, "cannot create the " + what_, error), error.message());
    }
}

std::error_code NewFile::TakeFreshName(bool create) {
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
        if (create)
            handle_ = ops_.CreateNew(temporary_, error);
        else
            ops_.Link(handle_, temporary_, error);
        if (!error)
            return {};
        if (error != std::errc::file_exists)
            break;
    }
    temporary_.clear();
    return error;
}

void NewFile::RemoveStaleTemporaries() {
    const std::string prefix = path_.filename().string() + ".";
    const fs::path folder = path_.parent_path().empty() ? fs::path(".") : path_.parent_path();
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.size() != prefix.size() + 6 + 8 || !name.starts_with(prefix) ||
            !name.ends_with(".partial"))
            continue;
        // Opened as the user's own regular file, never through a link; a temporary still
        // being written is locked by its writer (on Windows it cannot even be opened).
        std::error_code step;
        const int handle = ops_.OpenJournal(it->path(), step);
        if (handle < 0)
            continue;
        const detail::FileStatus status = ops_.Status(handle, step);
        const bool stale = !step && status.identity.ownedByUser && status.links == 1 &&
                           ops_.TryLock(handle, true, step) && !step;
        ops_.Close(handle, step);
        if (stale)
            ops_.Remove(it->path(), step);
    }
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
    if (nameless_) {
        // Named only now that it is whole: at the name itself where nothing is there (one
        // step, nothing left behind whenever a kill comes), else under a fresh name that
        // the rename below puts over the name (a kill in between leaves that name, locked
        // no more, for the next write to remove).
        ops_.Link(handle_, path_, ec);
        if (!ec) {
            temporary_ = path_; // a failed close takes it away again
            const int handle = handle_;
            handle_ = -1;
            ops_.Close(handle, ec);
            if (ec)
                Fail("cannot write the " + what_, ec);
            committed_ = true;
            ops_.SyncFolder(path_.parent_path(), ec);
            return;
        }
        if (ec != std::errc::file_exists)
            Fail("cannot write the " + what_, ec);
        ec.clear();
        if (const std::error_code error = TakeFreshName(false))
            Fail("cannot write the " + what_, error);
    }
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
