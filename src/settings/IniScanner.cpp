// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settings/IniScanner.h"

#include "paths/FileHandle.h"

#include <algorithm>
#include <vector>

namespace qtt::ini {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Cuts the byte stream into lines and hands each to the parser and then to the handler.
class LineSplitter {
public:
    LineSplitter(const SearchTarget& target, const LineHandler& onLine)
        : parser_(target.section, target.key, target.valueCap), onLine_(onLine) {
        parser_.Start(false);
    }

    // The first bytes of the file, held back until a byte-order mark could be told apart.
    bool ConsumeHead(std::string_view head) {
        if (head.starts_with(kByteOrderMark)) {
            head.remove_prefix(kByteOrderMark.size());
            offset_ = line_.start = kByteOrderMark.size();
        }
        return Consume(head);
    }

    // False once the handler has asked to stop.
    bool Consume(std::string_view data) {
        while (!data.empty()) {
            if (pendingCr_ && !ResolvePendingCr(data)) return false;
            const std::size_t lf = data.find('\n');
            std::string_view content = data.substr(0, lf);
            const bool endsWithCr = content.ends_with('\r');
            if (endsWithCr) content.remove_suffix(1);
            FeedContent(content);
            if (lf == std::string_view::npos) {
                pendingCr_ = endsWithCr; // the next chunk tells what this CR is
                return true;
            }
            if (!EndLine(offset_, endsWithCr ? 2 : 1)) return false;
            data.remove_prefix(lf + 1);
        }
        return true;
    }

    void Finish() {
        if (pendingCr_) {
            pendingCr_ = false;
            FeedContent("\r");
        }
        if (offset_ > line_.start) EndLine(offset_, 0); // a last line with no line break
    }

private:
    // A CR that ended the previous chunk: half of a line break when an LF follows, else data.
    bool ResolvePendingCr(std::string_view& data) {
        pendingCr_ = false;
        if (!data.starts_with('\n')) {
            FeedContent("\r");
            return true;
        }
        data.remove_prefix(1);
        return EndLine(offset_, 2);
    }

    void FeedContent(std::string_view content) {
        if (content.empty()) return;
        parser_.Feed(content);
        lastByte_ = content.back();
        offset_ += content.size();
    }

    // `contentEnd` is where the line break starts; `breakLength` bytes of it follow.
    bool EndLine(std::uint64_t contentEnd, std::uint64_t breakLength) {
        parser_.Finish();
        line_.contentEnd = contentEnd;
        line_.end = contentEnd + breakLength;
        line_.kind = parser_.Kind();
        line_.isWanted = parser_.IsWanted();
        line_.endsWithCr = contentEnd > line_.start && lastByte_ == '\r';
        if (line_.kind == LineKind::Header) inWantedSection_ = line_.isWanted;
        line_.inWantedSection = inWantedSection_;
        line_.value =
            line_.isWanted && line_.kind == LineKind::Key ? parser_.Value() : std::string();
        const bool goOn = onLine_(line_);
        offset_ = line_.start = line_.end;
        lastByte_ = 0;
        parser_.Start(inWantedSection_);
        return goOn;
    }

    LineParser parser_;
    const LineHandler& onLine_;
    LineInfo line_;
    std::uint64_t offset_ = 0; // of the next byte not yet handed to the parser
    bool pendingCr_ = false;   // the byte at offset_ is a CR held back
    char lastByte_ = 0;
    bool inWantedSection_ = false;
};

// Runs the splitter over the chunks that `next` hands out: it sets its argument to the next
// chunk and returns 1, or returns 0 at the end and -1 on a read error.
template <typename NextChunk>
bool Scan(const SearchTarget& target, const LineHandler& onLine, NextChunk&& next) {
    LineSplitter splitter(target, onLine);
    std::string head;
    bool headDone = false;
    for (;;) {
        std::string_view data;
        const int got = next(data);
        if (got < 0) return false;
        if (got == 0) break;
        if (!headDone) {
            head.append(data);
            if (head.size() < kByteOrderMark.size()) continue;
            headDone = true;
            if (!splitter.ConsumeHead(head)) return true;
            continue;
        }
        if (!splitter.Consume(data)) return true;
    }
    if (!headDone && !splitter.ConsumeHead(head)) return true;
    splitter.Finish();
    return true;
}

std::optional<std::string> TakeFirstValue(const SearchTarget& target, const auto& scan) {
    std::optional<std::string> found;
    const LineHandler takeFirst = [&found](const LineInfo& line) {
        if (line.kind != LineKind::Key || !line.isWanted) return true;
        found = line.value;
        return false;
    };
    if (!scan(target, takeFirst)) return std::nullopt;
    return found;
}

} // namespace

bool ScanLines(int fd, const SearchTarget& target, const LineHandler& onLine,
               std::size_t chunkSize) {
    std::vector<char> buffer(std::max<std::size_t>(chunkSize, 1));
    return Scan(target, onLine, [fd, &buffer](std::string_view& data) {
        const ssize_t n = ReadSome(fd, buffer.data(), buffer.size());
        if (n <= 0) return n < 0 ? -1 : 0;
        data = {buffer.data(), static_cast<std::size_t>(n)};
        return 1;
    });
}

bool ScanBytes(std::string_view bytes, const SearchTarget& target, const LineHandler& onLine,
               std::size_t chunkSize) {
    const std::size_t chunk = std::max<std::size_t>(chunkSize, 1);
    return Scan(target, onLine, [&bytes, chunk](std::string_view& data) {
        if (bytes.empty()) return 0;
        data = bytes.substr(0, chunk);
        bytes.remove_prefix(data.size());
        return 1;
    });
}

std::optional<std::string> FindValue(int fd, const SearchTarget& target, std::size_t chunkSize) {
    return TakeFirstValue(target, [fd, chunkSize](const SearchTarget& t, const LineHandler& on) {
        return ScanLines(fd, t, on, chunkSize);
    });
}

std::optional<std::string> FindValueInBytes(std::string_view bytes, const SearchTarget& target,
                                            std::size_t chunkSize) {
    return TakeFirstValue(target, [bytes, chunkSize](const SearchTarget& t, const LineHandler& on) {
        return ScanBytes(bytes, t, on, chunkSize);
    });
}

} // namespace qtt::ini
