// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "IniRoundTrip.h"

#include "IniChecks.h"
#include "settings/IniEditPlan.h"
#include "settings/IniScanner.h"
#include "settings/PrivateProfile.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <unistd.h>
#include <utility>
#include <vector>

namespace qtt::fuzz {

namespace {

// One working folder for the whole run, removed at exit. Thousands of files go through it and
// only their bytes matter, so it lies in memory where the system offers that.
class WorkFolder {
public:
    WorkFolder() {
        std::error_code error;
        // With an error code, a missing /dev/shm gives false instead of an exception.
        const std::filesystem::path base = std::filesystem::is_directory("/dev/shm", error)
                                               ? std::filesystem::path("/dev/shm")
                                               : std::filesystem::temp_directory_path();
        std::string pattern = (base / "qtt-ini-XXXXXX").string();
        // mkdtemp writes the final name over the X characters in `pattern`, hence the mutable
        // data. Without a folder no file check can run.
        if (::mkdtemp(pattern.data()) == nullptr) std::abort();
        path_ = pattern;
    }
    ~WorkFolder() {
        // A destructor must not throw, so a failed removal is passed over.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    std::string File() const { return path_ + "/tictac.ini"; }
    std::string Copy() const { return path_ + "/copy.ini"; }
    // Counts whatever lies in the folder, so a leftover under any name is noticed.
    std::size_t EntryCount() const {
        std::size_t count = 0;
        for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(path_)) {
            ++count;
        }
        return count;
    }

private:
    std::string path_;
};

WorkFolder& Folder() {
    // Made at the first call, so a run that uses only the memory check creates no folder.
    static WorkFolder folder;
    return folder;
}

bool LayDown(const std::string& path, const std::string& bytes) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    // A short write counts as a failure, since a truncated file would test other bytes than the
    // input.
    const bool ok = ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
    // close stands first so that the descriptor is released even when the write failed.
    return ::close(fd) == 0 && ok;
}

// A file that cannot be opened gives the empty text, as an empty file does.
std::string LoadBack(const std::string& path) {
    std::string bytes;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    char chunk[65536];
    for (ssize_t n; fd >= 0 && (n = ::read(fd, chunk, sizeof chunk)) > 0;) {
        bytes.append(chunk, static_cast<std::size_t>(n));
    }
    if (fd >= 0) ::close(fd);
    return bytes;
}

using Reads = std::vector<std::string>;

Reads ReadAll(const std::string& path) {
    Reads reads;
    for (const auto& section : kSections) {
        for (const auto& key : kKeys) {
            // The default "\x01" stands for a missing key, so that it differs from a key with an
            // empty value. The order, sections outside and keys inside, is the one ReadFault
            // counts through.
            reads.push_back(GetPrivateProfileString(section, key, "\x01", kBuffer, path));
        }
    }
    return reads;
}

std::string ReadFault(const Reads& before, const Reads& after, const std::string& section,
                      const std::string& key, const std::string& value) {
    std::size_t i = 0;
    for (const auto& s : kSections) {
        for (const auto& k : kKeys) {
            // Names match whatever their case, so a write to "Options" must show under "options"
            // too.
            const bool written = SameName(s, section) && SameName(k, key);
            // The 300-character value is expected back as its first 254. Both branches yield a
            // temporary string, which the reference keeps alive to the end of the block.
            const std::string& expected = written ? value.substr(0, kBuffer - 1) : before[i];
            if (after[i] != expected) {
                return (written ? "written key " : "other key ") + s + "/" + k + " reads wrong";
            }
            ++i;
        }
    }
    return {};
}

// The in-place path on a copy of the old file: plan from the open file, rewrite it there.
std::string InPlaceFault(const std::string& bytes, const WriteChoice& w,
                         const std::string& atomic) {
    const std::string copy = Folder().Copy();
    if (!LayDown(copy, bytes)) return "cannot lay the copy down";
    // Opened for both, as the plan reads through the same descriptor that the rewrite then
    // changes.
    const int fd = ::open(copy.c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0) return "cannot open the copy";
    const auto plan = ini::PlanKeyWrite(fd, w.section, w.key, w.value);
    // Without a plan the rewrite is not tried, and both cases give the same fault.
    const bool written = plan && ini::RewriteInPlace(*plan, fd);
    ::close(fd);
    if (!written) return "the write in place failed";
    const std::string inPlace = LoadBack(copy);
    ::unlink(copy.c_str());
    // `atomic` holds the bytes that the ordinary write produced from the same old file. The copy
    // is already gone, so the next round trip again finds a single entry in the folder.
    return inPlace == atomic ? "" : "the write in place gave other bytes";
}

// Where the reader is cut into pieces, and how much of a value it keeps.
constexpr std::array<std::size_t, 10> kChunks = {1, 2, 3, 4, 5, 7, 16, 64, 4096, ini::kReadChunk};
// The first cap is the game's own 254; 300 keeps even the longest value of kValues whole.
constexpr std::array<std::size_t, 5> kCaps = {kBuffer - 1, 0, 1, 3, 300};

std::string Quoted(std::string_view bytes) {
    std::string text = "\"";
    // The unsigned type keeps bytes from 128 up positive, so that they print as two hex digits and
    // fit the small buffer.
    for (const unsigned char c : bytes.substr(0, 80)) {
        char escaped[8];
        std::snprintf(escaped, sizeof escaped, c >= 32 && c < 127 ? "%c" : "\\x%02x", c);
        text += escaped;
    }
    return text + (bytes.size() > 80 ? "...\"" : "\"");
}

// The reader over the pieces, held against the reference, for one section and key; what it
// read goes to `value`.
std::string CheckedRead(std::string_view file, const std::string& section, const std::string& key,
                        std::size_t cap, std::size_t chunk, std::optional<std::string>& value) {
    value = ini::FindValueInBytes(file, {section, key, cap}, chunk);
    const auto rules = ReferenceValue(file, section, key, cap);
    // Compares optionals, so a missing key and an empty value count as different.
    if (value == rules) return {};
    return section + "/" + key + " reads " + (value ? Quoted(*value) : "nothing") +
           ", the rules say " + (rules ? Quoted(*rules) : "nothing");
}

} // namespace

std::string CheckRoundTrip(const std::string& bytes, std::uint64_t choice) {
    const std::string path = Folder().File();
    if (!LayDown(path, bytes)) return "cannot lay the file down";
    // These reads must come before the write, as they are the yardstick for the keys it should
    // leave alone.
    const Reads before = ReadAll(path);
    const WriteChoice w = ChooseWrite(choice);
    if (!WritePrivateProfileString(w.section, w.key, w.value, path)) return "the write failed";
    // Must come before InPlaceFault, which lays a second file in the folder.
    if (Folder().EntryCount() != 1) return "a temporary file was left behind";
    const std::string after = LoadBack(path);
    std::string fault = EditFault(bytes, after, w.section, w.key + "=" + w.value);
    // Each later check runs only while no fault is known, so the first one found is reported.
    if (fault.empty()) fault = ReadFault(before, ReadAll(path), w.section, w.key, w.value);
    if (fault.empty()) fault = InPlaceFault(bytes, w, after);
    return fault;
}

std::string CheckMemoryRoundTrip(std::string_view input) {
    const auto byte = [input](std::size_t i) {
        // Missing bytes count as 0, so inputs shorter than three bytes still choose something
        // valid.
        return i < input.size() ? static_cast<unsigned char>(input[i]) : 0u;
    };
    // substr throws when the start lies past the end, so short inputs are held to an empty file.
    const std::string_view file = input.substr(std::min<std::size_t>(input.size(), 3));
    // One byte gives both choices. For 37: 37 % 10 = 7 picks pieces of 64 bytes, and 37 / 10 = 3
    // picks the cap of 3.
    const std::size_t chunk = kChunks[byte(0) % kChunks.size()];
    const std::size_t cap = kCaps[(byte(0) / kChunks.size()) % kCaps.size()];
    const WriteChoice w = ChooseWrite(byte(1));
    // Besides the written key, one other: of the same section, or of another section.
    const unsigned look = byte(2);
    const std::string& otherKey = kKeys[(look / 2) % kKeys.size()];
    const std::string& otherSection = kSections[(look / 2 / kKeys.size()) % kSections.size()];
    // An odd third byte takes another key in the written section, an even one the written key in
    // another section. For 9: 9 / 2 = 4 picks "Planned". The second pair can still name the
    // written key, perhaps in another case, which the loop at the end allows for.
    const std::array<std::pair<const std::string&, const std::string&>, 2> looks = {
        {{w.section, w.key}, {look % 2 ? w.section : otherSection, look % 2 ? otherKey : w.key}}};

    // The reader runs on the old file for the written key and on the new one for both; the
    // reference, cheap and not instrumented, covers the rest.
    std::array<std::optional<std::string>, looks.size()> before;
    std::string fault = CheckedRead(file, w.section, w.key, cap, chunk, before[0]);
    if (!fault.empty()) return "before the write: " + fault;
    before[1] = ReferenceValue(file, looks[1].first, looks[1].second, cap);

    // The plan is made with the same piece size as the reads, so key lines cut at awkward places
    // are tried here as well.
    const ini::EditPlan plan = ini::PlanKeyWriteInBytes(file, w.section, w.key, w.value, chunk);
    const auto after = ini::EditedBytes(plan, file);
    if (!after) return "the plan copies past the end of the file";
    const auto tail = ini::PlanTailInBytes(plan, file);
    // The tail replaces everything from its offset on, so the old bytes before it plus the tail
    // must equal the new file. The offset is tested first because substr throws beyond the end.
    if (!tail || tail->offset > file.size() ||
        std::string(file.substr(0, tail->offset)) + tail->bytes != *after) {
        return "the edit in place differs from the new file";
    }
    // Comes before the reads below, so damage to other lines is reported as such and not as a
    // wrong value.
    fault = EditFault(std::string(file), *after, w.section, w.key + "=" + w.value);
    if (!fault.empty()) return fault;

    for (std::size_t i = 0; i < looks.size(); ++i) {
        const auto& [section, key] = looks[i];
        std::optional<std::string> read;
        fault = CheckedRead(*after, section, key, cap, chunk, read);
        if (!fault.empty()) return "after the write: " + fault;
        const bool written = SameName(section, w.section) && SameName(key, w.key);
        // The written key must read as its new value under the same cap, and as an empty text for
        // a cap of 0. Another key must match its earlier reading, including having been absent.
        if (read != (written ? std::optional(w.value.substr(0, cap)) : before[i])) {
            return "after the write: " + section + "/" + key +
                   (written ? " does not read as written" : " changed");
        }
    }
    return {};
}

} // namespace qtt::fuzz
