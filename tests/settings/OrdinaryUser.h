// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>
#include <string>
#include <sys/types.h>

namespace qtt::test {

// Permission bits stop nobody who runs as root, and CI runs as root. The permission tests
// therefore run their checks in a child process that gives up root for good and runs as an
// ordinary user: "nobody" (or uid and gid 65534 where the user database has no such name) when
// the tests run as root, else the user running them, who is ordinary already.
struct User {
    uid_t uid = 0;
    gid_t gid = 0;
};

User OrdinaryUser();
bool RunningAsRoot();

// Runs `check` in a child process as OrdinaryUser(), with no supplementary groups, and gives
// back what it returned: the empty text when everything held, else what went wrong. A child
// that cannot drop root, still has it afterwards, or dies is reported the same way.
std::string RunAsOrdinaryUser(const std::function<std::string()>& check);

// Gives `path` (not a link's target) to `uid` and `gid`, and sets its mode (not for a link).
void SetOwner(const std::string& path, uid_t uid, gid_t gid);
void SetOwnerAndMode(const std::string& path, uid_t uid, gid_t gid, mode_t mode);

// What a file or folder is now, for before-and-after comparisons.
struct FileFacts {
    bool exists = false;
    bool isLink = false;
    ino_t inode = 0;
    mode_t mode = 0; // permission bits
    uid_t uid = 0;
    gid_t gid = 0;
    bool operator==(const FileFacts&) const = default;
};
FileFacts FactsOf(const std::string& path); // of the path itself, a link not followed
std::string Describe(const FileFacts& facts);

} // namespace qtt::test
