// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "OrdinaryUser.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <grp.h>
#include <pwd.h>
#include <stdexcept>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace qtt::test {

namespace {

constexpr uid_t kNobody = 65534;

// Everything the child has to say, however long, before the parent reads it.
std::string ReadAll(int fd) {
    // Reading ends at end of file, which comes only once every write end of the pipe is closed.
    // The parent must close its own copy first, or this would wait forever.
    std::string text;
    char chunk[4096];
    for (;;) {
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return text;
        text.append(chunk, static_cast<std::size_t>(n));
    }
}

void Tell(int fd, const std::string& text) {
    // A write may take only part of the text, so the loop goes on from `done`. An empty text
    // writes nothing, and the reader then sees just the end of file.
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        done += static_cast<std::size_t>(n);
    }
}

std::string DropRoot(const User& user) {
    if (RunningAsRoot()) {
        // The order matters: groups and gid go first, because after setuid the process no longer
        // has the right to change them.
        if (::setgroups(0, nullptr) != 0) return "setgroups: " + std::string(std::strerror(errno));
        if (::setgid(user.gid) != 0) return "setgid: " + std::string(std::strerror(errno));
        if (::setuid(user.uid) != 0) return "setuid: " + std::string(std::strerror(errno));
    }
    // This is checked for a user who was ordinary from the start, too. Trying setuid(0) shows that
    // root cannot be regained, which the effective ids alone would not tell.
    if (::geteuid() == 0 || ::getegid() == 0 || ::setuid(0) == 0) return "root was not given up";
    return {};
}

} // namespace

bool RunningAsRoot() { return ::geteuid() == 0; }

User OrdinaryUser() {
    if (!RunningAsRoot()) return {::geteuid(), ::getegid()};
    const passwd* nobody = ::getpwnam("nobody");
    // An entry with uid or gid 0 is passed over, since switching to it would not give up root.
    if (nobody != nullptr && nobody->pw_uid != 0 && nobody->pw_gid != 0) {
        return {nobody->pw_uid, nobody->pw_gid};
    }
    return {kNobody, kNobody};
}

std::string RunAsOrdinaryUser(const std::function<std::string()>& check) {
    int pipe[2];
    if (::pipe(pipe) != 0) return "no pipe";
    const pid_t child = ::fork();
    if (child < 0) return "no fork";
    if (child == 0) {
        ::close(pipe[0]);
        std::string fault = DropRoot(OrdinaryUser());
        if (fault.empty()) {
            // The check runs in a copy of the process, so only its returned text and its changes
            // to files reach the parent. An exception is turned into text for the same reason.
            try {
                fault = check();
            } catch (const std::exception& error) {
                fault = std::string("exception: ") + error.what();
            }
        }
        Tell(pipe[1], fault);
        // _exit skips the exit handlers and the flushing of buffers copied from the parent, and
        // keeps the child from running on into the remaining tests.
        _exit(0);
    }
    ::close(pipe[1]);
    // Read before waiting: a child with more to say than the pipe holds blocks until someone
    // reads, and waitpid would then never return.
    std::string fault = ReadAll(pipe[0]);
    ::close(pipe[0]);
    int status = 0;
    if (::waitpid(child, &status, 0) != child) return "lost the child";
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return "the child died: " + fault;
    return fault;
}

void SetOwner(const std::string& path, uid_t uid, gid_t gid) {
    if (::lchown(path.c_str(), uid, gid) != 0) throw std::runtime_error("cannot chown " + path);
}

void SetOwnerAndMode(const std::string& path, uid_t uid, gid_t gid, mode_t mode) {
    // The owner is set first because a change of owner can clear the set-user-ID and set-group-ID
    // bits.
    SetOwner(path, uid, gid);
    if (::chmod(path.c_str(), mode) != 0) throw std::runtime_error("cannot chmod " + path);
}

FileFacts FactsOf(const std::string& path) {
    struct stat info{};
    if (::lstat(path.c_str(), &info) != 0) return {};
    // The mask drops the file type and keeps the permission and special bits: 0100640 becomes
    // 0640.
    return {true,       S_ISLNK(info.st_mode), info.st_ino, info.st_mode & 07777, info.st_uid,
            info.st_gid};
}

std::string Describe(const FileFacts& f) {
    if (!f.exists) return "missing";
    char mode[8];
    std::snprintf(mode, sizeof mode, "%04o", static_cast<unsigned>(f.mode));
    return std::string(f.isLink ? "link" : "file") + " inode " + std::to_string(f.inode) +
           " mode " + mode + " owner " + std::to_string(f.uid) + ":" + std::to_string(f.gid);
}

} // namespace qtt::test
