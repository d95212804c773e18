// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settings/IniEditPlan.h"

#include "paths/FileHandle.h"
#include "settings/IniScanner.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace qtt::ini {

namespace {

// Follows the scan and remembers where the edit goes.
class KeyWritePlanner {
public:
    // Takes the lines in file order, and its result tells the scan whether to go on. Until a
    // wanted key line turns up it only keeps the fallback places, since that key line may still
    // come in a later section of the same name.
    bool OnLine(const LineInfo& line) {
        // The first line that has a break settles the style for the whole edit, so in a file with
        // mixed breaks the later ones have no say.
        if (lineBreak_.empty() && line.BreakLength() > 0) {
            lineBreak_ = line.BreakLength() == 2 ? "\r\n" : "\n";
        }
        lastLine_ = line;
        if (line.kind == LineKind::Header) {
            // sectionTail_ doubles as the mark that a wanted section was already met: a second
            // header of that name leaves inFirstSection_ false. The test must therefore come
            // before sectionTail_ is set.
            inFirstSection_ = line.isWanted && !sectionTail_;
            if (inFirstSection_) sectionTail_ = line;
        } else if (inFirstSection_ && line.kind != LineKind::Blank) {
            // Blank lines do not move the tail, so a new key lands above the empty lines that part
            // this section from the next one.
            sectionTail_ = line;
        }
        if (line.kind == LineKind::Key && line.isWanted) {
            keyLine_ = line;
            return false; // the rest of the file is copied untouched
        }
        return true;
    }

    // Picks the place in falling order: the key's own line, the first wanted section, the end of
    // the file. Without a scan no line is remembered, and the plan is just a header and the entry.
    EditPlan Plan(std::string_view section, std::string_view key, std::string_view value) const {
        std::string entry = std::string(key) + "=" + std::string(value);
        if (keyLine_) {
            // The gap between the two pieces is the old line without its break. In "[a]\nk=1\n",
            // setting k to 2 copies bytes 0 to 4, writes "k=2", then copies from byte 7, where the
            // old "\n" stands.
            return {{0, keyLine_->start, std::move(entry)}, {keyLine_->contentEnd, kToEnd, {}}};
        }
        const std::string lineBreak = LineBreak();
        if (sectionTail_) {
            const LineInfo& tail = *sectionTail_;
            // Here no byte is dropped: both pieces meet at tail.end. For "[a]\nx=1\n\n[b]\n" that
            // is byte 8, so "k=2\n" goes in before the empty line.
            return {{0, tail.end, BreakAfter(tail) + entry + lineBreak}, {tail.end, kToEnd, {}}};
        }
        std::string added = lastLine_ ? BreakAfter(*lastLine_) : std::string();
        added += "[" + std::string(section) + "]" + lineBreak + entry + lineBreak;
        // For an old file "x=1" with no break at its end, the added text is "\n[s]\nk=v\n", so the
        // header does not run on from the old line.
        return {{0, kToEnd, std::move(added)}};
    }

private:
    std::string LineBreak() const { return lineBreak_.empty() ? "\n" : lineBreak_; }

    // The break an unbroken last line needs before anything can follow it. After a trailing
    // CR only a full CRLF keeps that CR as the data it was.
    std::string BreakAfter(const LineInfo& line) const {
        if (line.BreakLength() > 0) return {};
        return line.endsWithCr ? "\r\n" : LineBreak();
    }

    std::string lineBreak_;
    std::optional<LineInfo> lastLine_;
    std::optional<LineInfo> sectionTail_; // last non-blank line of the first wanted section
    std::optional<LineInfo> keyLine_;
    bool inFirstSection_ = false;
};

// Streams the range in chunks, so a large old file is not held in memory. With `to` at kToEnd the
// loop ends on a read of zero bytes, not on the bound.
bool CopyRange(int fd, std::uint64_t from, std::uint64_t to, int out) {
    if (fd < 0) return true;
    std::vector<char> buffer(kReadChunk);
    while (from < to) {
        const std::size_t want =
            static_cast<std::size_t>(std::min<std::uint64_t>(buffer.size(), to - from));
        const ssize_t n = ReadSomeAt(fd, buffer.data(), want, static_cast<off_t>(from));
        if (n < 0) return false;
        if (n == 0) return to == kToEnd; // a file that shrank under us is not copied half
        if (!WriteAll(out, {buffer.data(), static_cast<std::size_t>(n)})) return false;
        from += static_cast<std::uint64_t>(n);
    }
    return true;
}

// Appends the old bytes from `from` to `to` (kToEnd: to the end) to `out`, under the same rule
// as CopyRange: an old file that ends before `to` fails the edit.
bool AppendRange(int fd, std::uint64_t from, std::uint64_t to, std::string& out) {
    if (fd < 0) return true;
    while (from < to) {
        const std::size_t want =
            static_cast<std::size_t>(std::min<std::uint64_t>(kReadChunk, to - from));
        const std::size_t at = out.size();
        out.resize(at + want);
        const ssize_t n = ReadSomeAt(fd, out.data() + at, want, static_cast<off_t>(from));
        // Cuts the buffer back to what was really read. This comes before the error check so that
        // a failed or short read leaves no zero filler in `out`.
        out.resize(at + static_cast<std::size_t>(std::max<ssize_t>(n, 0)));
        if (n < 0) return false;
        if (n == 0) return to == kToEnd;
        from += static_cast<std::uint64_t>(n);
    }
    return true;
}

bool AppendRange(std::string_view old, std::uint64_t from, std::uint64_t to, std::string& out) {
    if (to != kToEnd && to > old.size()) return false;
    const std::uint64_t end = std::min<std::uint64_t>(to, old.size());
    // The test is needed as well as the clipping: with `from` past the end, `end - from` would
    // wrap around and substr would throw.
    if (from < end) out.append(old.substr(from, end - from));
    return true;
}

// The old bytes before the first piece's text stay where they are; the rest is built here.
template <typename Append>
std::optional<TailEdit> BuildTail(const EditPlan& plan, std::uint64_t oldSize,
                                  const Append& append) {
    TailEdit edit;
    std::size_t next = 0;
    // Only a first piece that copies from byte 0 lets old bytes stay put. With any other plan the
    // offset stays 0 and the whole file is built in `bytes`.
    if (!plan.empty() && plan.front().copyFrom == 0) {
        const std::uint64_t kept = std::min(plan.front().copyTo, oldSize);
        if (plan.front().copyTo != kToEnd && kept < plan.front().copyTo) return std::nullopt;
        edit.offset = kept;
        edit.bytes = plan.front().text;
        next = 1;
    }
    // The later ranges are gathered into memory, because writing the tail in place may overwrite
    // the very bytes they come from.
    for (; next < plan.size(); ++next) {
        if (!append(plan[next].copyFrom, plan[next].copyTo, edit.bytes)) return std::nullopt;
        edit.bytes += plan[next].text;
    }
    return edit;
}

std::optional<TailEdit> PlanTailOfSize(const EditPlan& plan, int fd, std::uint64_t size) {
    return BuildTail(plan, size, [fd](std::uint64_t from, std::uint64_t to, std::string& out) {
        return AppendRange(fd, from, to, out);
    });
}

// Write errors that mean the disk or a limit has no room: worth failing before any byte moves.
bool IsNoRoom(int error) { return error == ENOSPC || error == EDQUOT || error == EFBIG; }

} // namespace

// An unreadable file gives nothing rather than a plan from a partial scan, which could add a key
// that already stands further down.
std::optional<EditPlan> PlanKeyWrite(int fd, std::string_view section, std::string_view key,
                                     std::string_view value) {
    KeyWritePlanner planner;
    const SearchTarget target{section, key, 0};
    // The planner is captured by reference, since what it remembers must outlive the scan for Plan
    // to use.
    const auto onLine = [&planner](const LineInfo& line) { return planner.OnLine(line); };
    if (fd >= 0 && !ScanLines(fd, target, onLine)) return std::nullopt;
    return planner.Plan(section, key, value);
}

EditPlan PlanKeyWriteInBytes(std::string_view old, std::string_view section, std::string_view key,
                             std::string_view value, std::size_t chunkSize) {
    KeyWritePlanner planner;
    const SearchTarget target{section, key, 0};
    const auto onLine = [&planner](const LineInfo& line) { return planner.OnLine(line); };
    ScanBytes(old, target, onLine, chunkSize);
    return planner.Plan(section, key, value);
}

bool WriteEditedFile(const EditPlan& plan, int fd, int out) {
    // Each piece copies before it writes its text, and the first failure stops the rest, so `out`
    // may then hold a part of the file.
    return std::all_of(plan.begin(), plan.end(), [fd, out](const EditPiece& piece) {
        return CopyRange(fd, piece.copyFrom, piece.copyTo, out) && WriteAll(out, piece.text);
    });
}

std::optional<std::string> EditedBytes(const EditPlan& plan, std::string_view old) {
    std::string bytes;
    for (const EditPiece& piece : plan) {
        if (!AppendRange(old, piece.copyFrom, piece.copyTo, bytes)) return std::nullopt;
        bytes += piece.text;
    }
    return bytes;
}

std::optional<TailEdit> PlanTailInBytes(const EditPlan& plan, std::string_view old) {
    return BuildTail(plan, old.size(),
                     [old](std::uint64_t from, std::uint64_t to, std::string& out) {
                         return AppendRange(old, from, to, out);
                     });
}

// All that can fail without harm comes first: the file check, reading the tail and reserving room.
// From the first write on, a failure may leave the file changed.
bool RewriteInPlace(const EditPlan& plan, int fd) {
    struct stat info{};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) return false;
    const auto oldSize = static_cast<std::uint64_t>(info.st_size);
    const auto tail = PlanTailOfSize(plan, fd, oldSize);
    if (!tail) return false;
    const std::uint64_t newSize = tail->offset + tail->bytes.size();
    // FALLOC_FL_KEEP_SIZE leaves the visible length alone, so giving up here does not change the
    // content. Other errors, such as a filesystem without fallocate, are passed over and the write
    // is tried anyway.
    if (newSize > oldSize &&
        ::fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, static_cast<off_t>(newSize)) != 0 &&
        IsNoRoom(errno)) {
        return false;
    }
    // The cut follows the write and matters when the file shrinks: going from 8 bytes to 7 would
    // otherwise leave the last old byte behind. The sync comes last so that it covers both.
    return WriteAllAt(fd, tail->bytes, static_cast<off_t>(tail->offset)) &&
           ::ftruncate(fd, static_cast<off_t>(newSize)) == 0 && ::fsync(fd) == 0;
}

} // namespace qtt::ini
