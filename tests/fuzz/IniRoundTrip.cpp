#include "IniRoundTrip.h"

#include "settings/PrivateProfile.h"

#include <array>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <string_view>
#include <unistd.h>
#include <vector>

namespace qtt::fuzz {

namespace {

using namespace std::string_literals;

constexpr std::size_t kBuffer = 255;

const std::array<std::string, 3> kSections = {"Options", "options", "Other"};
const std::array<std::string, 6> kKeys = {"Sound", "Player", "Random", "Squerpes", "Planned", "x"};
const std::array<std::string, 8> kValues = {
    "On", "Off", "Human", "Computer", "", "a=b;c", std::string(300, 'v'), "n\0l"s};

// One working folder for the whole run, removed at exit. Thousands of files go through it and
// only their bytes matter, so it lies in memory where the system offers that.
class WorkFolder {
public:
    WorkFolder() {
        std::error_code error;
        const std::filesystem::path base = std::filesystem::is_directory("/dev/shm", error)
                                               ? std::filesystem::path("/dev/shm")
                                               : std::filesystem::temp_directory_path();
        std::string pattern = (base / "qtt-ini-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) std::abort();
        path_ = pattern;
    }
    ~WorkFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    std::string File() const { return path_ + "/tictac.ini"; }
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
    static WorkFolder folder;
    return folder;
}

bool LayDown(const std::string& path, const std::string& bytes) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    const bool ok = ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
    return ::close(fd) == 0 && ok;
}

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
            reads.push_back(GetPrivateProfileString(section, key, "\x01", kBuffer, path));
        }
    }
    return reads;
}

struct Line {
    std::string content;
    std::string lineBreak;
    bool operator==(const Line&) const = default;
};

// Lines as the settings file defines them: LF ends a line, a CR just before it is part of the
// break, any other CR is data.
std::vector<Line> SplitLines(std::string_view bytes) {
    std::vector<Line> lines;
    while (!bytes.empty()) {
        const std::size_t lf = bytes.find('\n');
        Line line{std::string(bytes.substr(0, lf)), ""};
        if (lf != std::string_view::npos) {
            line.lineBreak = "\n";
            if (line.content.ends_with('\r')) {
                line.content.pop_back();
                line.lineBreak = "\r\n";
            }
            bytes.remove_prefix(lf + 1);
        } else {
            bytes = {};
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

bool SameOrBroken(const Line& before, const Line& after) {
    return before == after || (before.lineBreak.empty() && before.content == after.content &&
                               !after.lineBreak.empty());
}

bool SameLinesUpTo(const std::vector<Line>& a, const std::vector<Line>& b, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        const bool lastOfOld = i + 1 == a.size();
        if (!(a[i] == b[i] || (lastOfOld && SameOrBroken(a[i], b[i])))) return false;
    }
    return true;
}

bool IsEntry(const Line& line, const std::string& entry) {
    return line.content == entry && !line.lineBreak.empty();
}

bool ReplacedOneLine(const std::vector<Line>& a, const std::vector<Line>& b,
                     const std::string& entry) {
    if (a.size() != b.size()) return false;
    std::size_t changed = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i] == b[i]) continue;
        ++changed;
        if (b[i].content != entry || b[i].lineBreak != a[i].lineBreak) return false;
    }
    return changed <= 1;
}

bool InsertedOneLine(const std::vector<Line>& a, const std::vector<Line>& b,
                     const std::string& entry) {
    if (b.size() != a.size() + 1) return false;
    for (std::size_t j = 1; j <= a.size(); ++j) {
        if (!IsEntry(b[j], entry) || !SameLinesUpTo(a, b, j)) continue;
        if (std::equal(a.begin() + static_cast<std::ptrdiff_t>(j), a.end(),
                       b.begin() + static_cast<std::ptrdiff_t>(j + 1))) {
            return true;
        }
    }
    return false;
}

bool AppendedSection(const std::vector<Line>& a, const std::vector<Line>& b,
                     const std::string& section, const std::string& entry) {
    if (b.size() != a.size() + 2 || !SameLinesUpTo(a, b, a.size())) return false;
    const Line& header = b[a.size()];
    return header.content == "[" + section + "]" && !header.lineBreak.empty() &&
           IsEntry(b[a.size() + 1], entry);
}

std::string_view WithoutByteOrderMark(std::string_view bytes) {
    if (bytes.starts_with("\xEF\xBB\xBF")) bytes.remove_prefix(3);
    return bytes;
}

std::string EditFault(const std::string& before, const std::string& after,
                      const std::string& section, const std::string& entry) {
    if (before.starts_with("\xEF\xBB\xBF") != after.starts_with("\xEF\xBB\xBF")) {
        return "byte-order mark lost or added";
    }
    const auto a = SplitLines(WithoutByteOrderMark(before));
    const auto b = SplitLines(WithoutByteOrderMark(after));
    if (ReplacedOneLine(a, b, entry) || InsertedOneLine(a, b, entry) ||
        AppendedSection(a, b, section, entry)) {
        return {};
    }
    return "the write changed more than its own line";
}

bool SameName(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) ==
               std::tolower(static_cast<unsigned char>(y));
    });
}

std::string ReadFault(const Reads& before, const Reads& after, const std::string& section,
                      const std::string& key, const std::string& value) {
    std::size_t i = 0;
    for (const auto& s : kSections) {
        for (const auto& k : kKeys) {
            const bool written = SameName(s, section) && SameName(k, key);
            const std::string& expected = written ? value.substr(0, kBuffer - 1) : before[i];
            if (after[i] != expected) {
                return (written ? "written key " : "other key ") + s + "/" + k + " reads wrong";
            }
            ++i;
        }
    }
    return {};
}

} // namespace

std::string CheckRoundTrip(const std::string& bytes, std::uint64_t choice) {
    const std::string path = Folder().File();
    if (!LayDown(path, bytes)) return "cannot lay the file down";
    const Reads before = ReadAll(path);
    const std::string& section = kSections[choice % kSections.size()];
    const std::string& key = kKeys[(choice / kSections.size()) % kKeys.size()];
    const std::string& value = kValues[(choice / kSections.size() / kKeys.size()) % kValues.size()];
    if (!WritePrivateProfileString(section, key, value, path)) return "the write failed";
    if (Folder().EntryCount() != 1) return "a temporary file was left behind";
    const std::string after = LoadBack(path);
    std::string fault = EditFault(bytes, after, section, key + "=" + value);
    if (fault.empty()) fault = ReadFault(before, ReadAll(path), section, key, value);
    return fault;
}

} // namespace qtt::fuzz
