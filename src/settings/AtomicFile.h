#pragma once

#include <functional>
#include <optional>
#include <string>
#include <sys/types.h>

namespace qtt {

// Writes a whole new file's content through the descriptor; false on failure.
using ContentWriter = std::function<bool(int fd)>;

// Replaces the file at `path` so that, whatever happens and whenever the program dies, the path
// holds either the old bytes or all of the new ones. The new content goes to a fresh temporary
// file in the same folder, is synced, and is renamed over the old file; the folder is synced
// after. `mode` gives the permission bits to keep (an old file's); without it the new file gets
// the usual 0666 less the umask. On failure the old file is untouched, the temporary file is
// removed, and the result is false. The rename is the commit: a folder sync failing after it
// does not turn the result into false.
//
// Temporary files are named "." + file name + ".tmp." + process id + "." + random hex. A process
// killed between creating and renaming leaves its temporary file behind; every later replace in
// that folder first removes such leftovers of processes that no longer exist, so at most one
// stale file can be there at a time.
bool ReplaceFile(const std::string& path, std::optional<mode_t> mode, const ContentWriter& write);

} // namespace qtt
