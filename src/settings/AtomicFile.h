// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <sys/types.h>

namespace qtt {

// Writes a whole new file's content through the descriptor; false on failure.
using ContentWriter = std::function<bool(int fd)>;

// What a replacement must keep of the old file.
struct KeptAttributes {
    mode_t mode = 0; // permission bits, set-id and sticky bits included
    uid_t owner = 0;
    gid_t group = 0;
};

enum class ReplaceResult : std::uint8_t {
    Replaced,
    // Nothing written, and no other outcome can be had by replacing: the folder takes no new
    // file (no write permission, a read-only or immutable folder), or the new file could not
    // be given the old one's owner and group. Only writing the old file in place can work.
    CannotReplace,
    Failed, // nothing written, for any other reason (a full disk, a read error, ...)
};

// Replaces the file at `path` so that, whatever happens and whenever the program dies, the path
// holds either the old bytes or all of the new ones. The new content goes to a fresh temporary
// file in the same folder, is synced, and is renamed over the old file; the folder is synced
// after. With `keep` (an old file's) the new file gets the old owner and group and then the old
// mode; without it the new file gets the usual 0666 less the umask. Unless the result is
// Replaced, the old file is untouched and the temporary file is removed. The rename is the
// commit: a folder sync failing after it does not turn the result into a failure.
//
// Temporary files are named "." + file name + ".tmp." + process id + "." + random hex. A process
// killed between creating and renaming leaves its temporary file behind; every later replace in
// that folder first removes such leftovers of processes that no longer exist, so at most one
// stale file can be there at a time.
ReplaceResult ReplaceFile(const std::string& path, const std::optional<KeptAttributes>& keep,
                          const ContentWriter& write);

} // namespace qtt
