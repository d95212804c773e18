// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TempFolder.h"
#include "settings/IniScanner.h"
#include "settings/PrivateProfile.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <optional>
#include <random>
#include <string>
#include <unistd.h>
#include <vector>

namespace qtt {
namespace {

using namespace std::string_literals;

// Random settings files built from lines whose meaning is known as they are made, so the
// expected reads and the expected bytes after a write follow from the model and not from
// parsing the file again.

constexpr std::uint32_t kBaseSeed = 4242;
constexpr int kFiles = 3000;
constexpr std::size_t kCap = 254;

const std::vector<std::string> kKeys = {"Sound", "Player", "Random", "Squerpes", "Planned"};

enum class Role : std::uint8_t { Blank, Other, Header, Key };

struct ModelLine {
    std::string content;
    std::string lineBreak;
    Role role = Role::Other;
    bool wantedHeader = false; // a header of the section "Options"
    int key = -1;              // index in kKeys of a key line that counts
    std::string value;         // what that key line reads as, before cutting
};

struct Model {
    std::vector<ModelLine> lines;

    std::string Bytes() const {
        std::string bytes;
        for (const auto& line : lines) bytes += line.content + line.lineBreak;
        return bytes;
    }
};

class Generator {
public:
    explicit Generator(std::uint32_t seed) : random_(seed) {}

    Model MakeFile() {
        Model model;
        lineBreak_ = Pick<std::string>({"\n", "\r\n", ""}); // "" mixes both
        for (int i = Below(3); i > 0; --i) model.lines.push_back(BodyLine());
        for (int section = Below(6); section > 0; --section) {
            model.lines.push_back(HeaderLine());
            for (int i = Below(7); i > 0; --i) model.lines.push_back(BodyLine());
        }
        if (Chance(0.05)) {
            model.lines.push_back({"end\r", "", Role::Other}); // a CR that no LF follows
        } else if (!model.lines.empty() && !model.lines.back().content.empty() && Chance(0.3)) {
            model.lines.back().lineBreak.clear();
        }
        if (Chance(0.2)) {
            if (model.lines.empty()) model.lines.push_back({"", LineBreak(), Role::Blank});
            model.lines.front().content.insert(0, "\xEF\xBB\xBF");
        }
        return model;
    }

    // A value that reads back unchanged when written bare; one to write holds no CR.
    std::string PlainValue(bool forWriting = false) {
        std::string value = Bytes(Chance(0.1) ? Below(300) : Below(12), "\"=;[] \t");
        while (!value.empty() && IsEdgeBlank(value.front())) value.erase(0, 1);
        while (!value.empty() && IsEdgeBlank(value.back())) value.pop_back();
        if (value.ends_with('\r')) value.back() = 'r';
        if (forWriting) std::replace(value.begin(), value.end(), '\r', 'r');
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value += 'x';
        return value;
    }

    std::string KeySpelling(int key) { return Recase(kKeys[static_cast<std::size_t>(key)]); }
    std::string SectionSpelling() { return Pick<std::string>({"Options", "OPTIONS", "options"}); }
    int AnyKey() { return Below(static_cast<int>(kKeys.size())); }
    std::size_t ChunkSize() { return 1 + static_cast<std::size_t>(Below(9)); }

private:
    static bool IsEdgeBlank(char c) { return c == ' ' || c == '\t'; }

    ModelLine HeaderLine() {
        const bool wanted = Chance(0.5);
        const std::string name =
            wanted ? Blanks() + SectionSpelling() + Blanks()
                   : Pick<std::string>({"Other", "Options2", "Option", "Opt ions", "", "Opt]ions"});
        const std::string tail = Pick<std::string>({"", "", " ; note", "x"});
        return {Blanks() + "[" + name + "]" + tail, LineBreak(), Role::Header, wanted};
    }

    ModelLine BodyLine() {
        switch (Below(6)) {
        case 0: return {Pick<std::string>({"", " ", "\t \t"}), LineBreak(), Role::Blank};
        case 1:
            return {Blanks() + Pick<std::string>({";Sound=On", "# Player=Human", ";", "#"}),
                    LineBreak(), Role::Other};
        case 2:
            return {Pick<std::string>({"Sound On", "ju\0nk"s, "x\ry", "[Options", "Sounds=On",
                                       "Soun=On", "So und=On", "=On"}),
                    LineBreak(), Role::Other};
        default: return KeyLine();
        }
    }

    ModelLine KeyLine() {
        const int key = AnyKey();
        const bool quoted = Chance(0.3);
        std::string value = quoted ? Bytes(Below(10), "\" \t=") : PlainValue();
        const std::string shown = quoted ? "\"" + value + "\"" : value;
        const std::string content =
            Blanks() + KeySpelling(key) + Blanks() + "=" + Blanks() + shown + Blanks();
        return {content, LineBreak(), Role::Key, false, key, value};
    }

    // Random bytes of every kind a hand-edited or damaged file may hold, but no LF, and no CR
    // at the end where it would join the line break.
    std::string Bytes(int length, const std::string& extra) {
        static const std::string letters = "abcXYZ019\0\r\x80\xE9\xFF"s;
        const std::string alphabet = letters + extra;
        std::string bytes;
        for (int i = 0; i < length; ++i)
            bytes += alphabet[static_cast<std::size_t>(Below(static_cast<int>(alphabet.size())))];
        if (!bytes.empty() && bytes.back() == '\r') bytes.back() = 'r';
        return bytes;
    }

    std::string Recase(const std::string& name) {
        std::string spelled = name;
        for (char& c : spelled) {
            if (Chance(0.3))
                c = static_cast<char>(std::isupper(c) ? std::tolower(c) : std::toupper(c));
        }
        return spelled;
    }

    std::string Blanks() { return Pick<std::string>({"", "", "", " ", "\t", "  \t "}); }
    std::string LineBreak() {
        return lineBreak_.empty() ? Pick<std::string>({"\n", "\r\n"}) : lineBreak_;
    }

    template <typename T> T Pick(std::initializer_list<T> choices) {
        return *(choices.begin() + Below(static_cast<int>(choices.size())));
    }
    int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
    bool Chance(double p) { return std::bernoulli_distribution(p)(random_); }

    std::mt19937 random_;
    std::string lineBreak_;
};

bool IsBlankLine(const ModelLine& line) { return line.role == Role::Blank; }

// What a reader must find for each key: the first counting line of a wanted section.
std::vector<std::optional<std::string>> ExpectedReads(const Model& model) {
    std::vector<std::optional<std::string>> reads(kKeys.size());
    bool inWanted = false;
    for (const auto& line : model.lines) {
        if (line.role == Role::Header) inWanted = line.wantedHeader;
        if (line.role != Role::Key || !inWanted) continue;
        auto& read = reads[static_cast<std::size_t>(line.key)];
        if (!read) read = line.value.substr(0, kCap);
    }
    return reads;
}

std::string FileBreak(const Model& model) {
    for (const auto& line : model.lines) {
        if (!line.lineBreak.empty()) return line.lineBreak;
    }
    return "\n";
}

// A line with no bytes but a byte-order mark is no line at all, and gets no break.
void BreakIfUnbroken(ModelLine& line, const std::string& fileBreak) {
    if (!line.lineBreak.empty() || line.content.empty() || line.content == "\xEF\xBB\xBF") return;
    line.lineBreak = line.content.ends_with('\r') ? "\r\n" : fileBreak;
}

// The file after setting `key` to `value`, edited on the model's lines.
Model ExpectedAfterWrite(Model model, const std::string& section, const std::string& keyName,
                         int key, const std::string& value) {
    const std::string fileBreak = FileBreak(model);
    const ModelLine entry{keyName + "=" + value, fileBreak, Role::Key, false, key, value};
    bool inWanted = false;
    std::optional<std::size_t> firstHeader;
    std::optional<std::size_t> tail;
    for (std::size_t i = 0; i < model.lines.size(); ++i) {
        const ModelLine& line = model.lines[i];
        if (line.role == Role::Header) {
            inWanted = line.wantedHeader;
            if (firstHeader && !tail) tail = i; // marks the end of the first wanted section
            if (inWanted && !firstHeader) firstHeader = i;
        }
        if (inWanted && line.role == Role::Key && line.key == key) {
            model.lines[i].content = entry.content;
            model.lines[i].value = value;
            return model;
        }
    }
    if (firstHeader) {
        std::size_t last = *firstHeader;
        for (std::size_t i = *firstHeader + 1; i < tail.value_or(model.lines.size()); ++i) {
            if (!IsBlankLine(model.lines[i])) last = i;
        }
        BreakIfUnbroken(model.lines[last], fileBreak);
        model.lines.insert(model.lines.begin() + static_cast<std::ptrdiff_t>(last + 1), entry);
        return model;
    }
    if (!model.lines.empty()) BreakIfUnbroken(model.lines.back(), fileBreak);
    model.lines.push_back({"[" + section + "]", fileBreak, Role::Header, true});
    model.lines.push_back(entry);
    return model;
}

std::optional<std::string> ReadInPieces(const std::string& path, const std::string& key,
                                        std::size_t chunk) {
    const int fd = ::open(path.c_str(), O_RDONLY);
    if (fd < 0) return std::nullopt;
    auto value = ini::FindValue(fd, {"Options", key, kCap}, chunk);
    ::close(fd);
    return value;
}

// Every key through the public routine, and one of them, chosen at random, read in small
// pieces so that line breaks and names fall across piece boundaries.
void ExpectReads(Generator& generator, const std::string& path, const Model& model) {
    const auto expected = ExpectedReads(model);
    for (std::size_t k = 0; k < kKeys.size(); ++k) {
        const std::string spelled = generator.KeySpelling(static_cast<int>(k));
        EXPECT_EQ(GetPrivateProfileString("Options", spelled, "", 255, path),
                  expected[k].value_or(""))
            << "key " << kKeys[k];
    }
    const int k = generator.AnyKey();
    const std::size_t chunk = generator.ChunkSize();
    EXPECT_EQ(ReadInPieces(path, generator.KeySpelling(k), chunk),
              expected[static_cast<std::size_t>(k)])
        << "key " << kKeys[static_cast<std::size_t>(k)] << " in pieces of " << chunk;
}

TEST(PrivateProfileProperty, RandomFilesReadAsMadeAndWritesTouchOnlyTheirLine) {
    test::TempFolder folder(test::MemoryFolderOrDefault());
    const std::string path = folder.File("tictac.ini");
    for (int file = 0; file < kFiles; ++file) {
        const std::uint32_t seed = kBaseSeed + static_cast<std::uint32_t>(file);
        SCOPED_TRACE("seed " + std::to_string(seed));
        Generator generator(seed);
        const Model before = generator.MakeFile();
        test::WriteBytes(path, before.Bytes());
        ExpectReads(generator, path, before);

        const int key = generator.AnyKey();
        const std::string keyName = generator.KeySpelling(key);
        const std::string section = generator.SectionSpelling();
        const std::string value = generator.PlainValue(true);
        ASSERT_TRUE(WritePrivateProfileString(section, keyName, value, path));
        const Model after = ExpectedAfterWrite(before, section, keyName, key, value);
        ASSERT_EQ(test::ReadBytes(path), after.Bytes());
        ExpectReads(generator, path, after);
        if (HasFailure()) break; // one seed to chase is enough
    }
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"tictac.ini"});
}

} // namespace
} // namespace qtt
