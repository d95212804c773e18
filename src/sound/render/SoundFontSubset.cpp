// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sound/render/SoundFontSubset.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <map>
#include <string>

namespace qtt {

namespace {

constexpr std::uint32_t kLargestPresetLists = 64u << 20;

std::uint32_t Le32(const std::uint8_t* p) {
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
std::uint16_t Le16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }

void PutLe32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}
void SetLe16(std::uint8_t* p, std::uint16_t v) {
    p[0] = static_cast<std::uint8_t>(v);
    p[1] = static_cast<std::uint8_t>(v >> 8);
}

bool ReadAt(std::istream& in, std::uint64_t offset, std::uint8_t* to, std::size_t count) {
    in.clear();
    in.seekg(static_cast<std::streamoff>(offset));
    in.read(reinterpret_cast<char*>(to), static_cast<std::streamsize>(count));
    return in.gcount() == static_cast<std::streamsize>(count);
}

// Record sizes of the preset tables: headers, bags (zones), modulators and generators.
constexpr std::size_t kHeader = 38;
constexpr std::size_t kBag = 4;
constexpr std::size_t kModulator = 10;
constexpr std::size_t kGenerator = 4;

// The sub-chunks of "pdta", each a table of fixed-size records ending in a terminal record.
struct Table {
    const char* tag;
    std::size_t recordSize;
};
constexpr std::array<Table, 9> kTables{{{"phdr", kHeader},
                                        {"pbag", kBag},
                                        {"pmod", kModulator},
                                        {"pgen", kGenerator},
                                        {"inst", 22},
                                        {"ibag", 4},
                                        {"imod", 10},
                                        {"igen", 4},
                                        {"shdr", 46}}};

using Records = std::vector<std::uint8_t>;

// The tables of "pdta" by tag; empty when one is missing or not a whole number of records.
std::optional<std::map<std::string, Records>> SplitTables(const std::vector<std::uint8_t>& pdta) {
    std::map<std::string, Records> tables;
    std::size_t at = 4; // after the "pdta" list type
    while (pdta.size() - at >= 8) {
        const std::string tag(reinterpret_cast<const char*>(&pdta[at]), 4);
        const std::uint32_t size = Le32(&pdta[at + 4]);
        at += 8;
        if (size > pdta.size() - at) return std::nullopt;
        tables[tag].assign(pdta.begin() + at, pdta.begin() + at + size);
        at += size + (size & 1);
    }
    for (const Table& table : kTables) {
        const auto found = tables.find(table.tag);
        if (found == tables.end() || found->second.size() % table.recordSize != 0 ||
            found->second.size() < table.recordSize)
            return std::nullopt;
    }
    return tables;
}

// Index field of record `i` of a table of bags, preset headers and so on.
std::uint16_t IndexOf(const Records& table, std::size_t recordSize, std::size_t i,
                      std::size_t fieldOffset) {
    return Le16(&table[i * recordSize + fieldOffset]);
}

// New preset headers, bags, modulators and generators holding only the wanted presets, their
// indices renumbered; the terminal records keep their place at the end of each table.
std::optional<std::array<Records, 4>> KeepPresets(const std::map<std::string, Records>& tables,
                                                  const std::set<MidiPreset>& wanted) {
    const Records& phdr = tables.at("phdr");
    const Records& pbag = tables.at("pbag");
    const Records& pmod = tables.at("pmod");
    const Records& pgen = tables.at("pgen");
    const std::size_t presets = phdr.size() / kHeader - 1;
    const std::size_t bags = pbag.size() / kBag - 1;
    const std::size_t mods = pmod.size() / kModulator - 1;
    const std::size_t gens = pgen.size() / kGenerator - 1;

    Records newPhdr, newPbag, newPmod, newPgen;
    auto append = [](Records& to, const Records& from, std::size_t size, std::size_t first,
                     std::size_t last) {
        to.insert(to.end(), from.begin() + first * size, from.begin() + last * size);
    };
    for (std::size_t p = 0; p < presets; ++p) {
        const std::uint16_t program = IndexOf(phdr, kHeader, p, 20);
        const std::uint16_t bank = IndexOf(phdr, kHeader, p, 22);
        const std::size_t firstBag = IndexOf(phdr, kHeader, p, 24);
        const std::size_t endBag = IndexOf(phdr, kHeader, p + 1, 24);
        if (firstBag > endBag || endBag > bags) return std::nullopt;
        // Every preset's zones must hold together, wanted or not: a broken file is refused
        // whole, as FluidSynth would refuse it, not mended by leaving the broken part out.
        for (std::size_t b = firstBag; b < endBag; ++b) {
            const std::size_t endGen = IndexOf(pbag, kBag, b + 1, 0);
            const std::size_t endMod = IndexOf(pbag, kBag, b + 1, 2);
            if (IndexOf(pbag, kBag, b, 0) > endGen || endGen > gens ||
                IndexOf(pbag, kBag, b, 2) > endMod || endMod > mods)
                return std::nullopt;
        }
        if (!wanted.contains({bank, program})) continue;

        const std::size_t header = newPhdr.size();
        append(newPhdr, phdr, kHeader, p, p + 1);
        SetLe16(&newPhdr[header + 24], static_cast<std::uint16_t>(newPbag.size() / kBag));
        for (std::size_t b = firstBag; b < endBag; ++b) {
            const std::size_t firstGen = IndexOf(pbag, kBag, b, 0);
            const std::size_t endGen = IndexOf(pbag, kBag, b + 1, 0);
            const std::size_t firstMod = IndexOf(pbag, kBag, b, 2);
            const std::size_t endMod = IndexOf(pbag, kBag, b + 1, 2);
            const std::size_t bag = newPbag.size();
            append(newPbag, pbag, kBag, b, b + 1);
            SetLe16(&newPbag[bag], static_cast<std::uint16_t>(newPgen.size() / kGenerator));
            SetLe16(&newPbag[bag + 2], static_cast<std::uint16_t>(newPmod.size() / kModulator));
            append(newPgen, pgen, kGenerator, firstGen, endGen);
            append(newPmod, pmod, kModulator, firstMod, endMod);
        }
    }
    // Terminal records: the end-of-presets header and bag point just past the new tables.
    const std::size_t header = newPhdr.size();
    append(newPhdr, phdr, kHeader, presets, presets + 1);
    SetLe16(&newPhdr[header + 24], static_cast<std::uint16_t>(newPbag.size() / kBag));
    const std::size_t bag = newPbag.size();
    append(newPbag, pbag, kBag, bags, bags + 1);
    SetLe16(&newPbag[bag], static_cast<std::uint16_t>(newPgen.size() / kGenerator));
    SetLe16(&newPbag[bag + 2], static_cast<std::uint16_t>(newPmod.size() / kModulator));
    append(newPgen, pgen, kGenerator, gens, gens + 1);
    append(newPmod, pmod, kModulator, mods, mods + 1);
    return std::array<Records, 4>{newPhdr, newPbag, newPmod, newPgen};
}

} // namespace

std::optional<SoundFontView> SubsetSoundFont(std::istream& file,
                                             const std::set<MidiPreset>& wanted) {
    std::array<std::uint8_t, 12> riff{};
    if (!ReadAt(file, 0, riff.data(), riff.size())) return std::nullopt;
    if (std::memcmp(riff.data(), "RIFF", 4) != 0 || std::memcmp(riff.data() + 8, "sfbk", 4) != 0)
        return std::nullopt;
    const std::uint64_t fileEnd = 8 + static_cast<std::uint64_t>(Le32(riff.data() + 4));

    // Find the preset lists among the top-level chunks; they must come last.
    std::uint64_t at = 12;
    std::optional<std::uint64_t> listsAt;
    std::uint32_t listsSize = 0;
    while (at + 12 <= fileEnd) {
        std::array<std::uint8_t, 12> chunk{};
        if (!ReadAt(file, at, chunk.data(), chunk.size())) return std::nullopt;
        const std::uint32_t size = Le32(chunk.data() + 4);
        const std::uint64_t next = at + 8 + size + (size & 1);
        if (std::memcmp(chunk.data(), "LIST", 4) == 0 &&
            std::memcmp(chunk.data() + 8, "pdta", 4) == 0) {
            if (next < fileEnd) return std::nullopt;
            listsAt = at;
            listsSize = size;
        }
        at = next;
    }
    if (!listsAt || listsSize > kLargestPresetLists || *listsAt + 8 + listsSize > fileEnd)
        return std::nullopt;

    std::vector<std::uint8_t> pdta(listsSize);
    if (!ReadAt(file, *listsAt + 8, pdta.data(), pdta.size())) return std::nullopt;
    const auto tables = SplitTables(pdta);
    if (!tables) return std::nullopt;
    const auto kept = KeepPresets(*tables, wanted);
    if (!kept) return std::nullopt;

    // The lists in the order the format gives them, the new preset tables first.
    std::vector<std::uint8_t> body{'p', 'd', 't', 'a'};
    for (std::size_t i = 0; i < kTables.size(); ++i) {
        const Records& records = i < kept->size() ? (*kept)[i] : tables->at(kTables[i].tag);
        body.insert(body.end(), kTables[i].tag, kTables[i].tag + 4);
        PutLe32(body, static_cast<std::uint32_t>(records.size()));
        body.insert(body.end(), records.begin(), records.end());
    }
    SoundFontView view;
    view.keptBytes = *listsAt;
    view.presetLists = {'L', 'I', 'S', 'T'};
    PutLe32(view.presetLists, static_cast<std::uint32_t>(body.size()));
    view.presetLists.insert(view.presetLists.end(), body.begin(), body.end());
    view.riffSize = static_cast<std::uint32_t>(view.keptBytes + view.presetLists.size() - 8);
    return view;
}

} // namespace qtt
