/*
 * Builds the error's one-line English message and derives its answers from the stored kind. A
 * public constructor composes the message from path, kind text and detail before the path is moved
 * into the object; the protected one takes a finished message instead. What went wrong and what
 * became of the file are not stored but worked out from the kind at each call, so a new kind must
 * be placed in those switches as well as in the text table.
 */
#include "values/rom_error.h"

namespace kestrel {

namespace {
std::string Compose(RomError::Kind kind, const std::filesystem::path& path,
                    const std::string& detail) {
    // UTF-8 on every system: the narrow form on Windows would lose what lies beyond the
    // ANSI code page.
    const std::u8string name = path.u8string();
    // Copies the UTF-8 code units one by one into a plain string; the bytes stay as they are.
    std::string text(name.begin(), name.end());
    text += ": ";
    text += KindName(kind);
    // Without a detail the brackets are left out: NotFound for a.gba reads "a.gba: file not
    // found".
    if (!detail.empty()) {
        text += " (";
        text += detail;
        text += ')';
    }
    return text;
}
} // namespace

// The base is initialised before path_, so Compose still reads the whole path; the move comes
// after it.
RomError::RomError(Kind kind, std::filesystem::path path, const std::string& detail)
    : std::runtime_error(Compose(kind, path, detail)), kind_(kind), path_(std::move(path)),
      detail_(detail) {}

RomError::RomError(Kind kind, std::filesystem::path path, const std::string& detail, Field field)
    : RomError(kind, std::move(path), detail) {
    // Set in the body because a delegating constructor may initialise no member itself.
    field_ = field;
}

RomError::RomError(Kind kind, std::filesystem::path path, const std::string& detail,
                   const std::string& message, std::optional<Field> field)
    : std::runtime_error(message), kind_(kind), path_(std::move(path)), detail_(detail),
      field_(field) {}

RomError::Kind RomError::cause() const noexcept {
    switch (kind_) {
    case Kind::NotWritten:
    case Kind::RestoreFailed:
        return Kind::WriteFailed;
    default:
        return kind_;
    }
}

// NotWritten falls to the default: its cause is WriteFailed, yet no byte changed. A kind thrown
// after bytes have changed needs its own case here.
RomError::FileState RomError::fileState() const noexcept {
    switch (kind_) {
    case Kind::WriteFailed:
        return FileState::PutBack;
    case Kind::RestoreFailed:
        return FileState::JournalKept;
    default:
        return FileState::Untouched;
    }
}

const char* KindName(RomError::Kind kind) {
    switch (kind) {
    case RomError::Kind::NotFound:
        return "file not found";
    case RomError::Kind::NoPermission:
        return "no permission";
    case RomError::Kind::TooShort:
        return "file too short";
    case RomError::Kind::ReadFailed:
        return "read failed";
    case RomError::Kind::WriteFailed:
        return "write failed, file restored";
    case RomError::Kind::RestoreFailed:
        return "write failed and the file could not be restored";
    case RomError::Kind::NoByteForm:
        return "value has no byte form";
    case RomError::Kind::NotLoadedBuild:
        return "not the loaded build";
    case RomError::Kind::Busy:
        return "the file is being saved by another program";
    case RomError::Kind::NotWritten:
        return "write failed, the file is unchanged";
    case RomError::Kind::ChangedOnDisk:
        return "the file no longer holds what was loaded";
    case RomError::Kind::JournalKept:
        return "the journal of an interrupted save does not fit the file";
    case RomError::Kind::BadOffset:
        return "bad offset";
    case RomError::Kind::NotRegularFile:
        return "not a regular file";
    case RomError::Kind::IsInput:
        return "the target is the file it is made from";
    case RomError::Kind::PatchRefused:
        return "the patch cannot be made";
    case RomError::Kind::ChangedWhileRead:
        return "the file changed while it was read";
    case RomError::Kind::Refused:
        return "refused";
    }
    // Reached only by a value that is no enumerator; without a default label, compilers can warn
    // about a kind left out.
    return "unknown error";
}

} // namespace kestrel
