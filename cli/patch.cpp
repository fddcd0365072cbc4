// patch: the patch that turns one file into another of the same size.
#include "cli/commands.h"
#include "cli/patch_files.h"
#include "cli/text_output.h"

namespace kestrel::cli {

int RunPatch(const Arguments& args, std::ostream& out, Progress& progress) {
    const std::filesystem::path& original = args.files[0];
    const std::filesystem::path& edited = args.files[1];
    const std::filesystem::path& patch = args.files[2];
    RefuseOverwritingInput(patch, {original, edited});
    const PatchInput input = Compare(original, edited);
    std::size_t changed = 0;
    for (const ChangeRun& run : input.runs)
        changed += run.bytes.size();
    WritePatchFile(patch, MakePatch(*args.patchFormat, input, original));
    progress.done =
        "the patch " + AsUtf8(patch.string()) + " was written, " + Bytes(changed) + " changed";
    out << AsUtf8(patch.string()) << ": patch written, " << Bytes(changed) << " changed\n";
    return kExitDone;
}

} // namespace kestrel::cli
