// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The SoundFont view that lists only some presets: built from small made-up SoundFonts, then
// read back by FluidSynth from the system's General MIDI set.
#include "sound/render/SoundFontSubset.h"
#include "OptionalAssert.h"
#include "sound/common/MidiFile.h"
#include "sound/player/SoundFont.h"
#include "sound/render/SoundFontLoader.h"
#include "sound/render/Synthesizer.h"

#include <fluidsynth.h>
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace qtt {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Appends the low 16 bits of `v`, low byte first; higher bits are dropped. The table builders
// below rest on this order and width.
void Le16(Bytes& out, std::uint32_t v) {
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}
// The low half goes out first, so the four bytes stay in little-endian order as well.
void Le32(Bytes& out, std::uint32_t v) {
    Le16(out, v & 0xFFFF);
    Le16(out, v >> 16);
}
// Starts at the last byte and shifts each earlier one in below it: {0x02, 0x01} gives 1, then
// 0x0102. `at()` makes an index that points past a table throw, which fails the test instead of
// reading foreign memory.
std::uint32_t ReadLe(const Bytes& in, std::size_t at, int bytes) {
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | in.at(at + i);
    return v;
}
// The field is 20 bytes whatever the name: shorter names are filled up with zeros, longer ones are
// cut and then have no terminating zero.
void Name(Bytes& out, const std::string& name) {
    for (std::size_t i = 0; i < 20; ++i) out.push_back(i < name.size() ? name[i] : 0);
}
// The size field counts the body alone. The zero that brings an odd body to an even length is
// written after it but not counted.
Bytes Chunk(const std::string& tag, const Bytes& body) {
    Bytes chunk(tag.begin(), tag.end());
    Le32(chunk, static_cast<std::uint32_t>(body.size()));
    chunk.insert(chunk.end(), body.begin(), body.end());
    if (body.size() % 2) chunk.push_back(0);
    return chunk;
}
// The list's type is the first four bytes of the body, so the size that Chunk writes includes it.
Bytes List(const std::string& type, const std::vector<Bytes>& chunks) {
    Bytes body(type.begin(), type.end());
    for (const Bytes& c : chunks) body.insert(body.end(), c.begin(), c.end());
    return Chunk("LIST", body);
}

// A preset of the made-up fonts: its bank, program and, per zone, the instrument it names.
struct FakePreset {
    int bank;
    int program;
    std::vector<int> zoneInstruments;
};

// The preset tables of a made-up font. Each zone has one generator naming its instrument and
// one modulator whose amount is that instrument too, so that a mix-up of indices shows.
std::map<std::string, Bytes> PresetTables(const std::vector<FakePreset>& presets) {
    std::map<std::string, Bytes> t;
    // The zones written so far, over all presets. With one generator and one modulator a zone, the
    // same number is the next index into pbag, pgen and pmod alike.
    int bags = 0;
    for (const FakePreset& p : presets) {
        Name(t["phdr"], "preset");
        Le16(t["phdr"], p.program);
        Le16(t["phdr"], p.bank);
        // The header tells only where its zones begin; they end where the next header's begin. For
        // kFont the headers hold 0, 2, 3, 6 and 7.
        Le16(t["phdr"], bags);
        for (int i = 0; i < 3; ++i) Le32(t["phdr"], 0);
        for (const int instrument : p.zoneInstruments) {
            Le16(t["pbag"], bags);
            Le16(t["pbag"], bags);
            Le16(t["pgen"], 41); // instrument
            Le16(t["pgen"], instrument);
            // Five fields of two bytes make a record of 10, with the instrument at offset 4, where
            // PresetsOf looks for it.
            for (const int field : {0x0502, 48, instrument, 0, 0}) Le16(t["pmod"], field);
            ++bags;
        }
    }
    // The terminal records close the last preset and the last zone, whose ends are read from the
    // record that follows. For kFont, the terminal header and both indices of the terminal bag
    // hold 9.
    Name(t["phdr"], "EOP");
    for (int field : {0, 0, bags}) Le16(t["phdr"], field);
    for (int i = 0; i < 3; ++i) Le32(t["phdr"], 0);
    Le16(t["pbag"], bags);
    Le16(t["pbag"], bags);
    t["pgen"].resize(t["pgen"].size() + 4);
    t["pmod"].resize(t["pmod"].size() + 10);
    return t;
}

// The instrument and sample tables stand as they are; only their bytes matter here.
std::map<std::string, Bytes> OtherTables() {
    std::map<std::string, Bytes> t;
    Name(t["inst"], "EOI");
    Le16(t["inst"], 0);
    t["ibag"] = Bytes(4, 0);
    t["imod"] = Bytes(10, 0);
    t["igen"] = Bytes(4, 0);
    Name(t["shdr"], "EOS");
    // The 26 bytes after the name get a pattern rather than zeros, so a table written anew instead
    // of copied would differ.
    t["shdr"].resize(46, 0x5A);
    return t;
}

// The order of the tables in the file. Walking the map instead would sort them by tag and put ibag
// first.
const char* const kOrder[] = {"phdr", "pbag", "pmod", "pgen", "inst",
                              "ibag", "imod", "igen", "shdr"};

// A tag missing from `tables` is left out of the file, and `after` lands behind the preset lists
// but inside the RIFF chunk. The sizes are computed from what is really there, so a font broken
// through its tables still has chunks of the right length.
Bytes FontFile(std::map<std::string, Bytes> tables, const Bytes& after = {}) {
    std::vector<Bytes> lists;
    for (const char* tag : kOrder)
        if (tables.contains(tag)) lists.push_back(Chunk(tag, tables[tag]));
    Bytes body{'s', 'f', 'b', 'k'};
    for (const Bytes& part :
         {List("INFO", {Chunk("ifil", {2, 0, 1, 0})}), List("sdta", {Chunk("smpl", Bytes(100, 7))}),
          List("pdta", lists), after}) {
        body.insert(body.end(), part.begin(), part.end());
    }
    return Chunk("RIFF", body);
}

// The two sets of tags have none in common, so the merge moves each table over and overwrites
// none.
std::map<std::string, Bytes> AllTables(const std::vector<FakePreset>& presets) {
    auto tables = PresetTables(presets);
    tables.merge(OtherTables());
    return tables;
}

// The file FluidSynth would read through the view.
Bytes ViewedBytes(const Bytes& original, const SoundFontView& view) {
    Bytes file(original.begin(), original.begin() + static_cast<std::ptrdiff_t>(view.keptBytes));
    // Bytes 4 to 7 hold the RIFF size, just after the tag. The kept part still has the original's,
    // which no longer fits once the preset lists are replaced.
    for (int i = 0; i < 4; ++i) file[4 + i] = static_cast<std::uint8_t>(view.riffSize >> (8 * i));
    file.insert(file.end(), view.presetLists.begin(), view.presetLists.end());
    return file;
}

// The stream ends with this call, so the tests work from what the view itself holds and from the
// font's bytes, which ViewedBytes takes separately.
std::optional<SoundFontView> Subset(const Bytes& font, const std::set<MidiPreset>& wanted) {
    std::istringstream in(std::string(font.begin(), font.end()));
    return SubsetSoundFont(in, wanted);
}

// Reads the presets back from a view's preset lists, following every index as a player would.
std::vector<FakePreset> PresetsOf(const SoundFontView& view) {
    const Bytes& lists = view.presetLists;
    std::map<std::string, Bytes> t;
    // The first 12 bytes are the LIST tag, its size and the list's type. No pad byte is skipped
    // between tables: records of 38, 4, 10, 22 and 46 bytes keep each table's length even.
    for (std::size_t at = 12; at + 8 <= lists.size();) {
        const std::string tag(lists.begin() + at, lists.begin() + at + 4);
        const std::uint32_t size = ReadLe(lists, at + 4, 4);
        t[tag] = Bytes(lists.begin() + at + 8, lists.begin() + at + 8 + size);
        at += 8 + size;
    }
    std::vector<FakePreset> presets;
    // The terminal header is no preset: two presets take 3 * 38 = 114 bytes, and 114 / 38 - 1 = 2.
    const std::size_t count = t["phdr"].size() / 38 - 1;
    for (std::size_t p = 0; p < count; ++p) {
        FakePreset preset{static_cast<int>(ReadLe(t["phdr"], p * 38 + 22, 2)),
                          static_cast<int>(ReadLe(t["phdr"], p * 38 + 20, 2)),
                          {}};
        // The next header's bag index ends this preset's zones, and for the last preset that is
        // the terminal header's. Presets of three and two zones, packed in order, start at 0 and
        // 3, and the terminal header holds 5.
        for (std::size_t b = ReadLe(t["phdr"], p * 38 + 24, 2);
             b < ReadLe(t["phdr"], (p + 1) * 38 + 24, 2); ++b) {
            const std::uint32_t gen = ReadLe(t["pbag"], b * 4, 2);
            const std::uint32_t mod = ReadLe(t["pbag"], b * 4 + 2, 2);
            EXPECT_EQ(ReadLe(t["pbag"], (b + 1) * 4, 2), gen + 1) << "one generator a zone";
            EXPECT_EQ(ReadLe(t["pbag"], (b + 1) * 4 + 2, 2), mod + 1) << "one modulator a zone";
            const int instrument = static_cast<int>(ReadLe(t["pgen"], gen * 4 + 2, 2));
            // The generator and the modulator of a zone were given the same instrument, so a view
            // that renumbers one table differently from the other fails here.
            EXPECT_EQ(static_cast<int>(ReadLe(t["pmod"], mod * 10 + 4, 2)), instrument);
            preset.zoneInstruments.push_back(instrument);
        }
        presets.push_back(preset);
    }
    // Each table has one record a zone and a terminal one, so the counts agree only if the zones
    // of dropped presets are gone from both.
    EXPECT_EQ(t["pbag"].size() / 4 - 1, t["pgen"].size() / 4 - 1) << "terminal bag at the end";
    for (const char* tag : {"inst", "ibag", "imod", "igen", "shdr"})
        EXPECT_EQ(t[tag], OtherTables()[tag]) << tag << " is kept as it was";
    return presets;
}

// Lets EXPECT_EQ compare whole vectors of presets.
bool operator==(const FakePreset& a, const FakePreset& b) {
    return a.bank == b.bank && a.program == b.program && a.zoneInstruments == b.zoneInstruments;
}
// gtest finds this by the argument's namespace and prints it on failure.
void PrintTo(const FakePreset& p, std::ostream* out) {
    *out << p.bank << ":" << p.program << " zones " << testing::PrintToString(p.zoneInstruments);
}

// No two zones share an instrument, so a zone taken from the wrong preset shows. Program 38 is in
// banks 0 and 8 and program 0 in banks 0 and 128, so choosing by program alone would list too
// many. The zone counts differ, which keeps bag indices apart from preset indices.
const std::vector<FakePreset> kFont{
    {0, 0, {1, 2}}, {0, 11, {3}}, {0, 38, {4, 5, 6}}, {8, 38, {7}}, {128, 0, {8, 9}}};

TEST(SoundFontSubsetTest, ListsOnlyTheWantedPresetsWithTheirOwnZones) {
    const Bytes font = FontFile(AllTables(kFont));
    // 0:99 is not in the font; it is expected to be passed over without failing the rest.
    const auto view = Subset(font, {{0, 38}, {128, 0}, {0, 99}});
    ASSERT_HAS_VALUE(view);

    EXPECT_EQ(PresetsOf(*view), (std::vector<FakePreset>{kFont[2], kFont[4]}));
    const Bytes viewed = ViewedBytes(font, *view);
    // A RIFF size leaves out the 8 bytes of the tag and the size itself.
    EXPECT_EQ(view->riffSize, viewed.size() - 8);
    // The comparison starts at 8 because the size before it is meant to differ.
    EXPECT_TRUE(std::equal(font.begin() + 8,
                           font.begin() + static_cast<std::ptrdiff_t>(view->keptBytes),
                           viewed.begin() + 8))
        << "information and samples are read from the file as they are";
}

// Only terminal records are expected here: a phdr of 38 bytes, which PresetsOf counts as 38 / 38 -
// 1 = 0 presets.
TEST(SoundFontSubsetTest, WithNothingWantedTheListsStillEndProperly) {
    const auto view = Subset(FontFile(AllTables(kFont)), {});
    ASSERT_HAS_VALUE(view);
    EXPECT_TRUE(PresetsOf(*view).empty());
}

// `name` becomes part of the test's name, so it may hold only letters, digits and underscores.
// `make` builds the font when its test runs.
struct BrokenFont {
    const char* name;
    std::function<Bytes()> make;
};

void PrintTo(const BrokenFont& c, std::ostream* out) { *out << c.name; }

class SoundFontSubsetRefusesTest : public testing::TestWithParam<BrokenFont> {};

TEST_P(SoundFontSubsetRefusesTest, LeavesTheFileWhole) {
    // Both presets are in kFont, so for the fonts made from it a refusal comes from the damage and
    // not from an unmet wish.
    EXPECT_FALSE(Subset(GetParam().make(), {{0, 0}, {0, 11}}));
}

// Works on its own copy of the tables and changes just the one under `tag`; FontFile then writes
// sizes that fit the changed table.
std::map<std::string, Bytes> With(std::map<std::string, Bytes> tables, const std::string& tag,
                                  const std::function<void(Bytes&)>& change) {
    change(tables[tag]);
    return tables;
}

INSTANTIATE_TEST_SUITE_P(
    Fonts, SoundFontSubsetRefusesTest,
    testing::Values(BrokenFont{"Empty", [] { return Bytes{}; }},
                    BrokenFont{"NotASoundFont",
                               [] {
                                   // A well-formed RIFF chunk whose type is WAVE instead of sfbk.
                                   return Chunk("RIFF", {'W', 'A', 'V', 'E', 'f', 'm', 't', ' ', 0,
                                                         0, 0, 0});
                               }},
                    BrokenFont{"PresetListsNotLast",
                               [] { return FontFile(AllTables(kFont), List("INFO", {})); }},
                    BrokenFont{"NoSampleHeaders",
                               [] {
                                   auto tables = AllTables(kFont);
                                   tables.erase("shdr");
                                   return FontFile(tables);
                               }},
                    BrokenFont{"BagsNotWholeRecords",
                               [] {
                                   // Ten bags of 4 bytes make 40; with 42 the chunk's size is
                                   // still right, but the last record is half a one.
                                   return FontFile(With(AllTables(kFont), "pbag",
                                                        [](Bytes& t) { t.resize(t.size() + 2); }));
                               }},
                    BrokenFont{"PresetBagsPastTheEnd",
                               [] {
                                   return FontFile(With(AllTables(kFont), "phdr", [](Bytes& t) {
                                       // The terminal header follows five others, so its bag index
                                       // is at 5 * 38 + 24 = 214. The low byte turns 9 into 255,
                                       // far beyond the ten bags.
                                       t[kFont.size() * 38 + 24] =
                                           0xFF; // the terminal header's bag index
                                   }));
                               }},
                    BrokenFont{"BagGeneratorsPastTheEnd",
                               [] {
                                   return FontFile(With(AllTables(kFont), "pbag", [](Bytes& t) {
                                       // The terminal bag begins 4 bytes before the end, and its
                                       // generator index goes from 9 to 255 while pgen has ten
                                       // records.
                                       t[t.size() - 4] = 0xFF; // the terminal bag's generator index
                                   }));
                               }},
                    BrokenFont{"CutShort",
                               [] {
                                   Bytes font = FontFile(AllTables(kFont));
                                   // Cuts into the 46 bytes of the sample headers at the end,
                                   // while the sizes of the RIFF chunk, the list and the table
                                   // still promise them whole.
                                   font.resize(font.size() - 30);
                                   return font;
                               }}),
    [](const auto& info) { return std::string(info.param.name); });

// Through FluidSynth, with the system's General MIDI SoundFont.
class SoundFontLoaderTest : public testing::Test {
protected:
    void SetUp() override {
        const auto path = FindGeneralMidiSoundFont();
        // Skipping returns from SetUp before anything is created, but TearDown still runs and
        // finds the null pointers.
        if (!path) GTEST_SKIP() << "no General MIDI SoundFont on this machine";
        path_ = *path;
        settings_ = new_fluid_settings();
        // FluidSynth then reads a preset's samples when the preset is selected, not along with the
        // font, so the playing test reads through the view after the load has returned.
        fluid_settings_setint(settings_, "synth.dynamic-sample-loading", 1);
        synth_ = new_fluid_synth(settings_);
        AddPresetSubsetLoader(settings_, synth_);
    }
    void TearDown() override {
        // The synthesizer goes first, as it uses the settings it was created with.
        if (synth_) delete_fluid_synth(synth_);
        if (settings_) delete_fluid_settings(settings_);
    }

    // Asks FluidSynth itself what the font lists. The id must be that of a loaded font, which the
    // caller asserts first.
    std::set<MidiPreset> PresetsIn(int id) {
        std::set<MidiPreset> presets;
        fluid_sfont_t* font = fluid_synth_get_sfont_by_id(synth_, id);
        fluid_sfont_iteration_start(font);
        while (fluid_preset_t* preset = fluid_sfont_iteration_next(font))
            presets.insert({fluid_preset_get_banknum(preset), fluid_preset_get_num(preset)});
        return presets;
    }

    std::string path_;
    fluid_settings_t* settings_ = nullptr;
    fluid_synth_t* synth_ = nullptr;
};

TEST_F(SoundFontLoaderTest, FluidSynthSeesOnlyTheWantedPresetsAndPlaysThem) {
    // 5:5 is asked for but not expected back: a wanted preset that the font lacks does not make
    // the load fail.
    const int id = LoadSoundFontPresets(synth_, path_, {{0, 11}, {128, 0}, {0, 127}, {5, 5}});
    ASSERT_NE(id, FLUID_FAILED);
    EXPECT_EQ(PresetsIn(id), (std::set<MidiPreset>{{0, 11}, {128, 0}, {0, 127}}));

    // Names the font, bank and program outright, so that the note cannot fall to another preset.
    ASSERT_EQ(fluid_synth_program_select(synth_, 0, id, 0, 11), FLUID_OK);
    fluid_synth_noteon(synth_, 0, 72, 120);
    std::vector<float> left(4096), right(4096);
    // Fills separate left and right buffers with 4096 frames, about 93 ms at FluidSynth's default
    // rate of 44100, enough for the attack to be heard.
    fluid_synth_write_float(synth_, 4096, left.data(), 0, 1, right.data(), 0, 1);
    float peak = 0;
    for (const float s : left) peak = std::max(peak, std::abs(s));
    EXPECT_GT(peak, 0.01f) << "the instrument's samples are read through the view";
}

TEST_F(SoundFontLoaderTest, AFileThatIsNoSoundFontIsRefused) {
    // The text begins with a real RIFF tag, so the first four bytes alone do not give the file
    // away.
    const std::string notAFont = testing::TempDir() + "not-a-font.sf2";
    FILE* file = std::fopen(notAFont.c_str(), "wb");
    std::fputs("RIFF but nothing more", file);
    // Closing writes out the buffered text, which must be on disk before the load reads it.
    std::fclose(file);
    EXPECT_EQ(LoadSoundFontPresets(synth_, notAFont, {{0, 0}}), FLUID_FAILED);
    EXPECT_EQ(LoadSoundFontPresets(synth_, testing::TempDir() + "missing.sf2", {{0, 0}}),
              FLUID_FAILED);
}

TEST(SynthesizerTest, HoldsOnlyThePiecesInstruments) {
    const auto soundFont = FindGeneralMidiSoundFont();
    if (!soundFont) GTEST_SKIP() << "no General MIDI SoundFont on this machine";
    Synthesizer synth;
    ASSERT_EQ(synth.Load(*soundFont, {{0, 11}, {0, 38}}), 0);
    // Index 0 is the top of the synthesizer's stack of fonts, where the font loaded last is found.
    fluid_sfont_t* font = fluid_synth_get_sfont(synth.Get(), 0);
    ASSERT_NE(font, nullptr);
    EXPECT_NE(fluid_sfont_get_preset(font, 0, 11), nullptr);
    EXPECT_NE(fluid_sfont_get_preset(font, 0, 38), nullptr);
    // General MIDI has a piano at 0:0, so its absence shows that the list was narrowed to the two
    // presets asked for.
    EXPECT_EQ(fluid_sfont_get_preset(font, 0, 0), nullptr);
}

} // namespace
} // namespace qtt
