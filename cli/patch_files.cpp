#include "cli/patch_files.h"

#include "cli/failure.h"
#include "cli/paths.h"
#include "rom/rom_error.h"
#include "starters/starter_io.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

namespace kestrel::cli {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kChunk = 1 << 20;

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

[[noreturn]] void IoFailure(const fs::path& path, const std::string& what, int error) {
    throw Failure(kExitInputOutput, PathText(path) + ": " + what + ": " + std::strerror(error));
}

class Reader {
  public:
    explicit Reader(const fs::path& path) : path_(path) {
        std::error_code ec;
        if (!fs::is_regular_file(path, ec))
            IoFailure(path, "cannot read", ec ? ec.value() : (fs::exists(path) ? EISDIR : ENOENT));
        size_ = fs::file_size(path, ec);
        if (ec)
            IoFailure(path, "cannot read", ec.value());
        file_.reset(OpenFile(path, "rb"));
        if (!file_)
            IoFailure(path, "cannot open", errno);
    }
    std::uint64_t size() const { return size_; }
    // The next piece, empty at the end; reading past the size it had is an error.
    std::span<const std::uint8_t> Next() {
        buffer_.resize(kChunk);
        const std::size_t got = std::fread(buffer_.data(), 1, buffer_.size(), file_.get());
        if (got < buffer_.size() && std::ferror(file_.get()))
            IoFailure(path_, "read error", errno);
        done_ += got;
        if (got == 0 && done_ != size_)
            throw Failure(kExitInputOutput,
                          PathText(path_) + ": the file changed while it was read");
        return {buffer_.data(), got};
    }

  private:
    fs::path path_;
    File file_;
    std::uint64_t size_ = 0;
    std::uint64_t done_ = 0;
    std::vector<std::uint8_t> buffer_;
};

} // namespace

PatchInput ScanWithRuns(const fs::path& source, std::vector<ChangeRun> runs) {
    Reader reader(source);
    PatchInput input;
    input.size = reader.size();
    input.runs = std::move(runs);
    std::vector<std::uint8_t> target;
    std::uint64_t at = 0;
    std::size_t first = 0; // the first run that may still reach into a later piece
    for (auto piece = reader.Next(); !piece.empty(); piece = reader.Next()) {
        input.sourceCrc = Crc32(piece, input.sourceCrc);
        target.assign(piece.begin(), piece.end());
        const std::uint64_t end = at + piece.size();
        while (first < input.runs.size() &&
               input.runs[first].offset + input.runs[first].bytes.size() <= at)
            ++first;
        for (std::size_t r = first; r < input.runs.size() && input.runs[r].offset < end; ++r) {
            const ChangeRun& run = input.runs[r];
            const std::uint64_t from = std::max(run.offset, at);
            const std::uint64_t to = std::min<std::uint64_t>(run.offset + run.bytes.size(), end);
            for (std::uint64_t o = from; o < to; ++o)
                target[o - at] = run.bytes[o - run.offset];
        }
        input.targetCrc = Crc32(target, input.targetCrc);
        at = end;
    }
    if (!input.runs.empty() &&
        input.runs.back().offset + input.runs.back().bytes.size() > input.size)
        throw Failure(kExitRefused,
                      PathText(source) + ": the change reaches past the end of the file");
    return input;
}

PatchInput Compare(const fs::path& original, const fs::path& edited) {
    Reader source(original);
    Reader target(edited);
    if (source.size() != target.size())
        throw Failure(kExitRefused, PathText(edited) + ": has " + std::to_string(target.size()) +
                                        " bytes, " + PathText(original) + " has " +
                                        std::to_string(source.size()) +
                                        "; a patch is made only between files of the same size");
    PatchInput input;
    input.size = source.size();
    std::uint64_t at = 0;
    for (;;) {
        const auto a = source.Next(); // each reader has its own buffer
        const auto b = target.Next();
        if (a.size() != b.size())
            throw Failure(kExitInputOutput,
                          PathText(edited) + ": the files changed while they were read");
        if (b.empty())
            break;
        input.sourceCrc = Crc32(a, input.sourceCrc);
        input.targetCrc = Crc32(b, input.targetCrc);
        for (std::size_t i = 0; i < b.size(); ++i) {
            if (a[i] == b[i])
                continue;
            const std::uint64_t offset = at + i;
            if (input.runs.empty() ||
                input.runs.back().offset + input.runs.back().bytes.size() != offset)
                input.runs.push_back({offset, {}});
            input.runs.back().bytes.push_back(b[i]);
        }
        at += b.size();
    }
    return input;
}

std::vector<std::uint8_t> MakePatch(PatchFormat format, const PatchInput& input,
                                    const fs::path& source) {
    if (format == PatchFormat::Bps)
        return MakeBps(input.size, input.runs, input.sourceCrc, input.targetCrc);
    try {
        return MakeIps(input.runs,
                       [&](std::uint64_t offset) { return ReadBytesAt(source, {offset}).front(); });
    } catch (const PatchRefused& refused) {
        throw Failure(kExitRefused, PathText(source) + ": " + refused.what());
    } catch (const RomError& error) {
        throw Failure(kExitInputOutput, error.what());
    }
}

void WriteWholeFile(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
    fs::path partial = path;
    partial += ".partial";
    const auto discard = [&partial] {
        std::error_code ignored;
        fs::remove(partial, ignored);
    };
    {
        File file(OpenFile(partial, "wb"));
        if (!file)
            IoFailure(path, "cannot create the patch", errno);
        const bool written =
            std::fwrite(bytes.data(), 1, bytes.size(), file.get()) == bytes.size() &&
            std::fflush(file.get()) == 0;
        const int error = errno;
        if (!written) {
            file.reset();
            discard();
            IoFailure(path, "cannot write the patch", error);
        }
        if (std::fclose(file.release()) != 0) {
            const int closeError = errno;
            discard();
            IoFailure(path, "cannot write the patch", closeError);
        }
    }
    std::error_code ec;
    fs::rename(partial, path, ec);
    if (ec) {
        discard();
        IoFailure(path, "cannot write the patch", ec.value());
    }
}

} // namespace kestrel::cli
