#include "settings/IniEditPlan.h"

#include "settings/FileHandle.h"
#include "settings/IniScanner.h"

#include <algorithm>
#include <vector>

namespace qtt::ini {

namespace {

// Follows the scan and remembers where the edit goes.
class KeyWritePlanner {
public:
    bool OnLine(const LineInfo& line) {
        if (lineBreak_.empty() && line.BreakLength() > 0) {
            lineBreak_ = line.BreakLength() == 2 ? "\r\n" : "\n";
        }
        lastLine_ = line;
        if (line.kind == LineKind::Header) {
            inFirstSection_ = line.isWanted && !sectionTail_;
            if (inFirstSection_) sectionTail_ = line;
        } else if (inFirstSection_ && line.kind != LineKind::Blank) {
            sectionTail_ = line;
        }
        if (line.kind == LineKind::Key && line.isWanted) {
            keyLine_ = line;
            return false; // the rest of the file is copied untouched
        }
        return true;
    }

    EditPlan Plan(std::string_view section, std::string_view key, std::string_view value) const {
        std::string entry = std::string(key) + "=" + std::string(value);
        if (keyLine_) {
            return {{0, keyLine_->start, std::move(entry)}, {keyLine_->contentEnd, kToEnd, {}}};
        }
        const std::string lineBreak = LineBreak();
        if (sectionTail_) {
            const LineInfo& tail = *sectionTail_;
            return {{0, tail.end, BreakAfter(tail) + entry + lineBreak}, {tail.end, kToEnd, {}}};
        }
        std::string added = lastLine_ ? BreakAfter(*lastLine_) : std::string();
        added += "[" + std::string(section) + "]" + lineBreak + entry + lineBreak;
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

} // namespace

std::optional<EditPlan> PlanKeyWrite(int fd, std::string_view section, std::string_view key,
                                     std::string_view value) {
    KeyWritePlanner planner;
    const SearchTarget target{section, key, 0};
    const auto onLine = [&planner](const LineInfo& line) { return planner.OnLine(line); };
    if (fd >= 0 && !ScanLines(fd, target, onLine)) return std::nullopt;
    return planner.Plan(section, key, value);
}

bool WriteEditedFile(const EditPlan& plan, int fd, int out) {
    return std::all_of(plan.begin(), plan.end(), [fd, out](const EditPiece& piece) {
        return CopyRange(fd, piece.copyFrom, piece.copyTo, out) && WriteAll(out, piece.text);
    });
}

} // namespace qtt::ini
