// patch: the patch that turns one file into another of the same size.
#include "cli/commands.h"
#include "cli/paths.h"
#include "patch_files.h"

namespace kestrel::cli {

namespace fs = std::filesystem;

void RefuseOverwritingInput(const fs::path& patch, std::initializer_list<fs::path> inputs) {
    for (const fs::path& input : inputs) {
        std::error_code ec;
        // Compares the files the names lead to, so a link to an input is caught. A patch that does
        // not exist yet gives an error and false, and passes.
        if (fs::equivalent(patch, input, ec))
            throw Failure(kExitUsage,
                          PathText(patch) + ": the patch would replace " + PathText(input));
    }
}

int RunPatch(const Arguments& args, std::ostream& out, Progress& progress) {
    const fs::path& original = args.files[0];
    const fs::path& edited = args.files[1];
    const fs::path& patchOut = args.files[2];
    // Comes before the comparison, so a refused name costs no reading and no input can be
    // replaced.
    RefuseOverwritingInput(patchOut, {original, edited});
    const patch::PatchInput input = patch::Compare(original, edited);
    const std::size_t changed = patch::ChangedBytes(input.runs);
    patch::WritePatchFile(patchOut, patch::MakePatch(*args.patchFormat, input, original));
    // Set only after WritePatchFile has returned; a throw before that leaves progress.done
    // untouched.
    progress.done =
        "the patch " + PathText(patchOut) + " was written, " + Bytes(changed) + " changed";
    out << PathText(patchOut) << ": patch written, " << Bytes(changed) << " changed\n";
    return kExitDone;
}

} // namespace kestrel::cli
