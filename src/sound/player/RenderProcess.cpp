// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sound/player/RenderProcess.h"

#include "paths/FileHandle.h"
#include "paths/ProgramFiles.h"
#include "sound/common/MusicErrors.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

// Runs the render program as a child process, with the piece on its standard input and a pipe from
// its standard output. Start writes the piece to a memory file, spawns the program and blocks
// until a header arrives on the pipe; once that header reports success, the frames are read
// through the same reader. End and Finish both go through Reap, which clears the process id under
// the mutex, so a child is waited for once.
extern char** environ;

namespace qtt {

namespace {

std::string& ProgramOverride() {
    static std::string path;
    return path;
}

std::string RenderProgram() {
    if (!ProgramOverride().empty()) return ProgramOverride();
    const std::string folder = ExecutableFolder();
    // With the executable in "/", this gives "/tictac-render" rather than a path with two slashes.
    return (folder == "/" ? "" : folder) + "/" + kRenderProgramFile;
}

// The piece as the program's standard input: a file in memory, read at the program's pace.
int PieceFile(const std::vector<std::uint8_t>& midi) {
    FileHandle file(::memfd_create("tictac-piece", MFD_CLOEXEC));
    const std::string_view bytes(reinterpret_cast<const char*>(midi.data()), midi.size());
    // Writing leaves the offset at the end, and the child's descriptor shares that offset: without
    // the seek it would read an empty piece.
    if (!file.IsOpen() || !WriteAll(file.Get(), bytes) || ::lseek(file.Get(), 0, SEEK_SET) != 0)
        return -1;
    return file.Release();
}

int NotStarted(const std::string& program, int error) {
    return FailWith(kMusicSynthFailed, program + ": " + std::strerror(error));
}

} // namespace

RenderProcess::~RenderProcess() {
    End();
    if (output_ >= 0) ::close(output_);
}

int RenderProcess::Start(const std::vector<std::uint8_t>& midi, const std::string& soundFont,
                         bool whole) {
    program_ = RenderProgram();
    const std::string& program = program_;
    const int piece = PieceFile(midi);
    if (piece < 0) return NotStarted(program, errno);
    int pipe[2];
    if (::pipe2(pipe, O_CLOEXEC) != 0) {
        // Kept before close, which may overwrite errno.
        const int error = errno;
        ::close(piece);
        return NotStarted(program, error);
    }
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    // The duplicates lose close-on-exec, so the child keeps them while the originals vanish at
    // exec.
    posix_spawn_file_actions_adddup2(&files, piece, STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&files, pipe[1], STDOUT_FILENO);
    // The program ends when the game stops reading, whatever the game does with SIGPIPE.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t defaults;
    sigemptyset(&defaults);
    // An ignored signal stays ignored across exec, so SIGPIPE is set back to its default here.
    sigaddset(&defaults, SIGPIPE);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
    std::string soundFontArgument = soundFont;
    std::string wholeArgument = "--whole";
    // Without `whole`, the third entry is null and already ends the list.
    char* argv[] = {const_cast<char*>(program.c_str()), soundFontArgument.data(),
                    whole ? wholeArgument.data() : nullptr, nullptr};
    pid_t pid = -1;
    // The error comes back as the result, not through errno.
    const int spawned = ::posix_spawn(&pid, program.c_str(), &files, &attributes, argv, environ);
    // The parent's write end is closed here as well: while it stayed open, the reader would never
    // see the end of the output.
    posix_spawn_file_actions_destroy(&files);
    posix_spawnattr_destroy(&attributes);
    ::close(piece);
    ::close(pipe[1]);
    if (spawned != 0) {
        ::close(pipe[0]);
        return NotStarted(program, spawned);
    }
    {
        std::lock_guard lock(mutex_);
        pid_ = pid;
    }
    output_ = pipe[0];
    reader_ = RenderReader(output_);
    RenderHeader header;
    const auto read = reader_.ReadHeader(header, kRenderAnswerWait);
    if (read != RenderReader::HeaderRead::Read) {
        // A late program may still be running, so it is killed and waited for before the failure
        // is reported.
        End();
        return FailWith(kMusicSynthFailed,
                        program + (read == RenderReader::HeaderRead::Late
                                       ? " did not start the synthesizer within " +
                                             std::to_string(kRenderAnswerWait.count()) + " seconds"
                                       : " ended without starting the synthesizer"));
    }
    if (header.code != kMusicOk) {
        End();
        // A code outside the known range is reported as a synthesizer failure, with its detail
        // kept.
        const bool known = header.code > kMusicOk && header.code <= kMusicBadPosition;
        return known ? FailWith(static_cast<MusicError>(header.code), header.detail)
                     : FailWith(kMusicSynthFailed, header.detail);
    }
    sampleRate_ = header.sampleRate;
    return kMusicOk;
}

void RenderProcess::End() { Reap(SIGKILL); }

void RenderProcess::Finish() { Reap(0); }

// The lock is held from the kill through the wait, so the id cannot pass to another process in
// between. Later calls find -1 and do nothing. Signal 0 only waits.
void RenderProcess::Reap(int signal) {
    std::lock_guard lock(mutex_);
    if (pid_ < 0) return;
    if (signal != 0) ::kill(pid_, signal);
    while (::waitpid(pid_, nullptr, 0) < 0 && errno == EINTR) {
    }
    pid_ = -1;
}

void SetRenderProgramForTesting(std::string path) { ProgramOverride() = std::move(path); }

} // namespace qtt
