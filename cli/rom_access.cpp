#include "cli/rom_access.h"

#include "cli/failure.h"
#include "patch_files.h"

namespace kestrel::cli {

namespace fs = std::filesystem;

namespace {

// Why a header was not accepted; empty when it was.
std::string RefusalReason(const RomHeader& header, const BuildMatch& match) {
    if (match.accepted())
        return {};
    std::string reason;
    auto add = [&](const std::string& part) { reason += (reason.empty() ? "" : ", ") + part; };
    if (!match.language)
        add("unknown code");
    else if (*match.language == GameLanguage::Unknown)
        add("unknown language letter");
    if (!match.family)
        add("unknown title");
    if (reason.empty())
        add(std::string(LanguageEnglishName(*match.language)) + " " + std::string(match.game) +
            " version " + header.version + " has no offset row");
    return reason;
}

// The accepted ROM of the file's header, or the reason it is not accepted.
AcceptedRom Accept(const fs::path& path, bool maleRival) {
    const RomHeader header = ReadRomHeader(path);
    if (auto rom = AcceptRom(header, maleRival))
        return *rom;
    throw Failure(kExitRefused, path.string() + ": not a build kestrel-cli knows (" +
                                    RefusalReason(header, IdentifyBuild(header, maleRival)) + ")");
}

} // namespace

int ExitCodeOf(RomError::Kind kind) {
    switch (kind) {
    case RomError::Kind::TooShort:
    case RomError::Kind::NoByteForm:
    case RomError::Kind::NotLoadedBuild:
    case RomError::Kind::BadOffset:
        return kExitRefused;
    case RomError::Kind::NotFound:
    case RomError::Kind::NoPermission:
    case RomError::Kind::NotRegularFile:
    case RomError::Kind::ReadFailed:
    case RomError::Kind::WriteFailed:
    case RomError::Kind::RestoreFailed:
        return kExitInputOutput;
    }
    return kExitInputOutput;
}

Identification Identify(const fs::path& path) {
    Identification row{path, std::nullopt, {}, {}, {}, kExitDone, std::nullopt};
    try {
        row.header = ReadRomHeader(path);
    } catch (const RomError& error) {
        row.exitCode = ExitCodeOf(error.kind());
        if (error.kind() == RomError::Kind::TooShort)
            row.reason = "too short (" + error.detail() + ")";
        else
            row.reason = std::string("unreadable (") + KindName(error.kind()) +
                         (error.detail().empty() ? "" : ": " + error.detail()) + ")";
        return row;
    }
    row.male = IdentifyBuild(*row.header, true);
    row.female = IdentifyBuild(*row.header, false);
    row.reason = RefusalReason(*row.header, row.male);
    if (!row.reason.empty())
        row.exitCode = kExitRefused;
    try {
        row.retail = CheckRetail(path, KnownRetailImages());
    } catch (const RomError&) {
        // The header was read: the rest failing is rare enough to show as no retail line.
    }
    return row;
}

RomAccess::RomAccess(const fs::path& path, bool maleRival)
    : path_(path), rom_(Accept(path, maleRival)) {}

StarterValues RomAccess::ReadValues() const {
    return ReadStarters(path_, rom_.family, rom_.bases);
}

std::array<RivalItemState, 3> RomAccess::RivalItemStates() const {
    std::array<RivalItemState, 3> states{};
    const auto records = FindRivalRecords(path_, rom_.family, rom_.bases.rival);
    std::vector<std::uint64_t> found;
    for (const auto& record : records)
        if (record)
            found.push_back(*record);
    const std::vector<std::uint8_t> flags = ReadBytesAt(path_, found);
    std::size_t next = 0;
    for (std::size_t j = 0; j < 3; ++j) {
        if (!records[j])
            continue;
        states[j].recordFound = true;
        states[j].takesEffect = flags[next++] == kPartyFlagHeldItem;
    }
    return states;
}

std::vector<ByteChange> RomAccess::PlannedChanges(const StarterValues& values) const {
    return patch::ChangesOf(path_, PlanStarterWrites(path_, rom_.family, rom_.bases, values));
}

void RomAccess::Write(const StarterValues& values) const {
    WriteStarters(path_, rom_.family, rom_.bases, values);
}

} // namespace kestrel::cli
