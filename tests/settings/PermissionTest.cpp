// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The write as an ordinary user meets it: permission bits, folders that take no new files,
// files of other users, symbolic and hard links. Every check runs in a child that has given up
// root (OrdinaryUser.h), so these cases run, not skip, under root CI too.
#include "OrdinaryUser.h"
#include "TempFolder.h"
#include "settings/PrivateProfile.h"
#include "settings/Settings.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace qtt {
namespace {

namespace fs = std::filesystem;

const std::string kOld = "; kept\r\n[Options]\r\nSound=On\r\nPlayer=Human\r\n";

struct Edit {
    const char* name;
    std::string section;
    std::string key;
    std::string value;
};

void PrintTo(const Edit& e, std::ostream* out) { *out << e.name; }

// clang-format off
const Edit kEdits[] = {
    {"LongerValue",   "Options", "Sound",  "Off"},
    {"ShorterValue",  "Options", "Player", ""},
    {"NewKey",        "Options", "Random", "On"},
    {"NewSection",    "Other",   "x",      "1"},
    {"LongValue",     "Options", "Sound",  std::string(5000, 'v')},
};
// clang-format on

std::string Check(bool holds, const std::string& what) { return holds ? "" : what + "; "; }

std::string ReadsAs(const std::string& path, const std::string& key, const std::string& want) {
    const std::string got = ReadSetting("Options", key, path);
    return Check(got == want, key + " reads \"" + got + "\", not \"" + want + "\"");
}

class Permissions : public ::testing::Test {
protected:
    Permissions() {
        // mkdtemp makes a folder only root could enter.
        fs::permissions(top.Path(), fs::perms(0755));
    }
    ~Permissions() override {
        // Give every folder its write bit back, so that the folder can be removed even when
        // the tests do not run as root.
        std::error_code ignored;
        for (const auto& entry : fs::recursive_directory_iterator(top.Path(), ignored)) {
            if (entry.is_directory(ignored) && !entry.is_symlink(ignored)) {
                fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add, ignored);
            }
        }
    }

    // A folder of root's; Seal gives it to the ordinary user with a mode, 0555 taking no new
    // files from that user.
    std::string Folder(const std::string& name) {
        std::string path = top.File(name);
        EXPECT_EQ(::mkdir(path.c_str(), 0755), 0);
        return path;
    }
    void Seal(const std::string& folder, mode_t mode) {
        test::SetOwnerAndMode(folder, user.uid, user.gid, mode);
    }
    // A file of `owner` with `mode` holding `bytes`.
    std::string File(const std::string& folder, const std::string& bytes, mode_t mode,
                     test::User owner) {
        std::string path = folder + "/tictac.ini";
        test::WriteBytes(path, bytes);
        test::SetOwnerAndMode(path, owner.uid, owner.gid, mode);
        return path;
    }
    std::string File(const std::string& folder, const std::string& bytes, mode_t mode) {
        return File(folder, bytes, mode, user);
    }
    // What the crash-safe path makes of `bytes` for this edit, in a folder root can write.
    std::string AtomicResult(const std::string& bytes, const Edit& e) {
        test::TempFolder scratch;
        const std::string path = scratch.File("tictac.ini");
        test::WriteBytes(path, bytes);
        EXPECT_TRUE(WritePrivateProfileString(e.section, e.key, e.value, path));
        return test::ReadBytes(path);
    }
    static std::vector<std::string> Entries(const std::string& folder) {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder)) {
            names.push_back(entry.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }
    // Runs the write as the ordinary user; the result is what the write returned.
    bool WriteAsUser(const Edit& e, const std::string& path) {
        const std::string fault = test::RunAsOrdinaryUser([&] {
            return WritePrivateProfileString(e.section, e.key, e.value, path) ? "" : "refused";
        });
        EXPECT_TRUE(fault.empty() || fault == "refused") << fault;
        return fault.empty();
    }

    test::TempFolder top;
    test::User user = test::OrdinaryUser();
    test::User root{0, 0};
};

// Issue case 1: a file its owner made read-only stays as it is, though the folder is writable.
TEST_F(Permissions, ReadOnlyFileInWritableFolderIsRefused) {
    const std::string folder = Folder("program");
    Seal(folder, 0755);
    const std::string path = File(folder, kOld, 0444);
    const test::FileFacts before = test::FactsOf(path);
    const std::string fault = test::RunAsOrdinaryUser([&] {
        std::string faults = Check(!WritePrivateProfileString("Options", "Sound", "Off", path),
                                   "the write reported success");
        // A refused write fails silently and leaves the file as it was (checked below), but the
        // choice holds for this run.
        WriteSetting("Options", "Sound", "Off", path);
        return faults + ReadsAs(path, "Sound", "Off");
    });
    EXPECT_EQ(fault, "");
    EXPECT_EQ(test::ReadBytes(path), kOld);
    EXPECT_EQ(test::FactsOf(path), before) << test::Describe(test::FactsOf(path));
    EXPECT_EQ(Entries(folder), std::vector<std::string>{"tictac.ini"});
}

TEST_F(Permissions, ReadOnlyFileInReadOnlyFolderIsRefused) {
    const std::string folder = Folder("program");
    const std::string path = File(folder, kOld, 0444);
    Seal(folder, 0555);
    const test::FileFacts before = test::FactsOf(path);
    EXPECT_FALSE(WriteAsUser(kEdits[0], path));
    EXPECT_EQ(test::ReadBytes(path), kOld);
    EXPECT_EQ(test::FactsOf(path), before);
    EXPECT_EQ(Entries(folder), std::vector<std::string>{"tictac.ini"});
}

TEST_F(Permissions, NoNewFileInReadOnlyFolder) {
    const std::string folder = Folder("program");
    Seal(folder, 0555);
    EXPECT_FALSE(WriteAsUser(kEdits[0], folder + "/tictac.ini"));
    EXPECT_TRUE(Entries(folder).empty());
}

// Issue case 2: a writable file in a folder that takes no new files (a shared program folder)
// is written where it stands, byte for byte what the crash-safe path would write.
class InPlace : public Permissions, public ::testing::WithParamInterface<Edit> {};

TEST_P(InPlace, WritableFileInReadOnlyFolderIsRewrittenInPlace) {
    const Edit& e = GetParam();
    const std::string folder = Folder("program");
    const std::string path = File(folder, kOld, 0640);
    Seal(folder, 0555);
    const test::FileFacts before = test::FactsOf(path);
    ASSERT_TRUE(WriteAsUser(e, path));
    EXPECT_EQ(test::ReadBytes(path), AtomicResult(kOld, e));
    EXPECT_EQ(test::FactsOf(path), before) << "same inode, mode and owner";
    EXPECT_EQ(Entries(folder), std::vector<std::string>{"tictac.ini"}) << "no temporary file";
}

INSTANTIATE_TEST_SUITE_P(Edits, InPlace, ::testing::ValuesIn(kEdits),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Permissions, InPlaceWritesFollowEachOther) {
    const std::string folder = Folder("program");
    const std::string path = File(folder, "", 0644);
    Seal(folder, 0555);
    const std::string fault = test::RunAsOrdinaryUser([&] {
        std::string faults;
        for (const char* value : {"On", "Off", "", "On"}) {
            for (const char* key : {"Sound", "Player", "Random", "Squerpes", "Planned"}) {
                WriteSetting("Options", key, value, path);
                faults += ReadsAs(path, key, value);
            }
        }
        return faults;
    });
    EXPECT_EQ(fault, "");
    EXPECT_EQ(test::ReadBytes(path),
              "[Options]\nSound=On\nPlayer=On\nRandom=On\nSquerpes=On\nPlanned=On\n");
}

// The crash-safe path where the user may replace the file: a new inode with the old mode.
TEST_F(Permissions, WritableFileInWritableFolderIsReplacedKeepingItsMode) {
    const std::string folder = Folder("program");
    Seal(folder, 0755);
    const std::string path = File(folder, kOld, 0604);
    const test::FileFacts before = test::FactsOf(path);
    ASSERT_TRUE(WriteAsUser(kEdits[0], path));
    EXPECT_EQ(test::ReadBytes(path), AtomicResult(kOld, kEdits[0]));
    test::FileFacts after = test::FactsOf(path);
    EXPECT_NE(after.inode, before.inode) << "replaced, not rewritten";
    after.inode = before.inode;
    EXPECT_EQ(after, before) << test::Describe(after);
    EXPECT_EQ(Entries(folder), std::vector<std::string>{"tictac.ini"});
}

// A file of another user that this one may write (mode 0666 in the user's own folder): a
// replacement would give it to the writer, so it is written in place and keeps its owner.
TEST_F(Permissions, FileOfAnotherUserKeepsItsOwner) {
    if (!test::RunningAsRoot()) GTEST_SKIP() << "only root can make a file of another user";
    const std::string folder = Folder("program");
    Seal(folder, 0755);
    const std::string path = File(folder, kOld, 0666, root);
    const test::FileFacts before = test::FactsOf(path);
    ASSERT_TRUE(WriteAsUser(kEdits[2], path));
    EXPECT_EQ(test::ReadBytes(path), AtomicResult(kOld, kEdits[2]));
    EXPECT_EQ(test::FactsOf(path), before) << test::Describe(test::FactsOf(path));
    EXPECT_EQ(Entries(folder), std::vector<std::string>{"tictac.ini"});
}

// The same for a group that is not the writer's to give.
TEST_F(Permissions, GroupTheUserIsNotInIsKept) {
    if (!test::RunningAsRoot()) GTEST_SKIP() << "only root can give a file a foreign group";
    const std::string folder = Folder("program");
    Seal(folder, 0755);
    const std::string path = File(folder, kOld, 0664, {user.uid, 0});
    const test::FileFacts before = test::FactsOf(path);
    ASSERT_TRUE(WriteAsUser(kEdits[1], path));
    EXPECT_EQ(test::ReadBytes(path), AtomicResult(kOld, kEdits[1]));
    EXPECT_EQ(test::FactsOf(path), before) << test::Describe(test::FactsOf(path));
}

// Root may write any file, and gives the replacement the old owner, group and mode.
TEST_F(Permissions, RootKeepsOwnerGroupAndMode) {
    if (!test::RunningAsRoot()) GTEST_SKIP() << "needs root";
    const std::string folder = Folder("program");
    const std::string path = File(folder, kOld, 0444);
    const test::FileFacts before = test::FactsOf(path);
    ASSERT_TRUE(WritePrivateProfileString("Options", "Sound", "Off", path));
    test::FileFacts after = test::FactsOf(path);
    after.inode = before.inode;
    EXPECT_EQ(after, before) << test::Describe(after);
}

// Issue case 3: settings kept in a dotfiles repository and linked. The link stays a link and
// its target is written, under the rules of the target's own file and folder.
class Linked : public Permissions {
protected:
    // The link in a folder of the user's that takes no new files, like a shared program folder.
    std::string LinkTo(const std::string& target) {
        const std::string folder = Folder("program");
        std::string link = folder + "/tictac.ini";
        EXPECT_EQ(::symlink(target.c_str(), link.c_str()), 0);
        test::SetOwner(link, user.uid, user.gid);
        Seal(folder, 0555);
        return link;
    }
    void ExpectLinkKept(const std::string& link, const std::string& target) {
        EXPECT_TRUE(test::FactsOf(link).isLink);
        EXPECT_EQ(fs::read_symlink(link).string(), target);
    }
};

TEST_F(Linked, TargetInWritableFolderIsReplaced) {
    const std::string dotfiles = Folder("dotfiles");
    Seal(dotfiles, 0755);
    const std::string target = File(dotfiles, kOld, 0644);
    const std::string link = LinkTo(target);
    ASSERT_TRUE(WriteAsUser(kEdits[0], link));
    ExpectLinkKept(link, target);
    EXPECT_EQ(test::ReadBytes(target), AtomicResult(kOld, kEdits[0]));
    EXPECT_EQ(Entries(dotfiles), std::vector<std::string>{"tictac.ini"});
}

TEST_F(Linked, TargetInReadOnlyFolderIsRewrittenInPlace) {
    const std::string dotfiles = Folder("dotfiles");
    const std::string target = File(dotfiles, kOld, 0644);
    Seal(dotfiles, 0555);
    const std::string link = LinkTo(target);
    const test::FileFacts before = test::FactsOf(target);
    ASSERT_TRUE(WriteAsUser(kEdits[3], link));
    ExpectLinkKept(link, target);
    EXPECT_EQ(test::ReadBytes(target), AtomicResult(kOld, kEdits[3]));
    EXPECT_EQ(test::FactsOf(target), before);
}

TEST_F(Linked, ReadOnlyTargetIsRefused) {
    const std::string dotfiles = Folder("dotfiles");
    Seal(dotfiles, 0755);
    const std::string target = File(dotfiles, kOld, 0444);
    const std::string link = LinkTo(target);
    EXPECT_FALSE(WriteAsUser(kEdits[0], link));
    ExpectLinkKept(link, target);
    EXPECT_EQ(test::ReadBytes(target), kOld);
    EXPECT_EQ(Entries(dotfiles), std::vector<std::string>{"tictac.ini"});
}

TEST_F(Linked, RelativeChainToAMissingFileMakesTheFile) {
    const std::string dotfiles = Folder("dotfiles");
    const std::string middle = dotfiles + "/middle.ini";
    ASSERT_EQ(::symlink("settings.ini", middle.c_str()), 0); // dangling, relative
    test::SetOwner(middle, user.uid, user.gid);
    Seal(dotfiles, 0755);
    const std::string link = LinkTo("../dotfiles/middle.ini");
    ASSERT_TRUE(WriteAsUser(kEdits[0], link));
    ExpectLinkKept(link, "../dotfiles/middle.ini");
    EXPECT_TRUE(test::FactsOf(middle).isLink);
    EXPECT_EQ(test::ReadBytes(dotfiles + "/settings.ini"), "[Options]\nSound=Off\n");
}

// A link someone else planted in a shared program folder: the kernel follows a link in a
// folder that everybody may write and that has the sticky bit only when it is the follower's or
// the folder owner's, and so does the write. Elsewhere any link is followed.
enum class LinkOwner : std::uint8_t { Player, FolderOwner, Stranger };

struct PlantedLink {
    const char* name;
    mode_t folderMode; // of a folder of root's
    LinkOwner owner;
    bool followed;
};

void PrintTo(const PlantedLink& p, std::ostream* out) { *out << p.name; }

// clang-format off
const PlantedLink kPlantedLinks[] = {
    {"StrangersLinkInStickySharedFolder",  01777, LinkOwner::Stranger,    false},
    {"PlayersLinkInStickySharedFolder",    01777, LinkOwner::Player,      true},
    {"FolderOwnersLinkInStickySharedFolder", 01777, LinkOwner::FolderOwner, true},
    {"StrangersLinkInSharedFolderNoSticky", 00777, LinkOwner::Stranger,    true},
    {"StrangersLinkInStickyGroupFolder",   01775, LinkOwner::Stranger,    true},
};
// clang-format on

class Planted : public Linked, public ::testing::WithParamInterface<PlantedLink> {
protected:
    uid_t OwnerOf(LinkOwner owner) const {
        switch (owner) {
        case LinkOwner::Player: return user.uid;
        case LinkOwner::FolderOwner: return root.uid;
        case LinkOwner::Stranger: break;
        }
        constexpr uid_t kStranger = 4242;
        return user.uid == kStranger ? kStranger + 1 : kStranger;
    }
};

TEST_P(Planted, ALinkInASharedFolderIsFollowedOnlyAsTheKernelWould) {
    if (!test::RunningAsRoot()) GTEST_SKIP() << "only root can make links of other users";
    const PlantedLink& p = GetParam();
    // The player's own file, which the stranger's link points at.
    const std::string home = Folder("home");
    Seal(home, 0755);
    const std::string target = File(home, kOld, 0644);
    const test::FileFacts before = test::FactsOf(target);
    const std::string shared = Folder("shared");
    const std::string link = shared + "/tictac.ini";
    ASSERT_EQ(::symlink(target.c_str(), link.c_str()), 0);
    test::SetOwner(link, OwnerOf(p.owner), OwnerOf(p.owner));
    ASSERT_EQ(::chmod(shared.c_str(), p.folderMode), 0);
    EXPECT_EQ(WriteAsUser(kEdits[0], link), p.followed);
    ExpectLinkKept(link, target);
    if (p.followed) {
        EXPECT_EQ(test::ReadBytes(target), AtomicResult(kOld, kEdits[0]));
    } else {
        EXPECT_EQ(test::ReadBytes(target), kOld);
        EXPECT_EQ(test::FactsOf(target), before) << test::Describe(test::FactsOf(target));
    }
    EXPECT_EQ(Entries(home), std::vector<std::string>{"tictac.ini"});
    EXPECT_EQ(Entries(shared), std::vector<std::string>{"tictac.ini"});
}

INSTANTIATE_TEST_SUITE_P(Owners, Planted, ::testing::ValuesIn(kPlantedLinks),
                         [](const auto& info) { return std::string(info.param.name); });

// A file with a second name is written where it is, so both names show the new value.
TEST_F(Permissions, HardLinkedFileIsWrittenInPlace) {
    const std::string folder = Folder("program");
    Seal(folder, 0755);
    const std::string path = File(folder, kOld, 0644);
    const std::string other = folder + "/backup.ini";
    ASSERT_EQ(::link(path.c_str(), other.c_str()), 0);
    const test::FileFacts before = test::FactsOf(path);
    ASSERT_TRUE(WriteAsUser(kEdits[0], path));
    EXPECT_EQ(test::ReadBytes(other), AtomicResult(kOld, kEdits[0]));
    EXPECT_EQ(test::FactsOf(path), before);
}

} // namespace
} // namespace qtt
