// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The pictures the windows show: plain 24-bit bitmaps of exactly the sizes the windows lay out,
// with the features the windows rely on where they rely on them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

namespace {

// Checks the shipped pictures by decoding their bytes directly, without an image library. Files
// are read whole into memory; the BMP tests wrap them in Bitmap, which takes sizes and pixels from
// the header fields, while the icon test reads the PNG header itself. A file that cannot be opened
// reads as empty, so the tests assert a minimum size before they look at any field.
std::vector<std::uint8_t> readFile(const std::string& name) {
    std::ifstream in(std::string(QTT_ASSET_DIR "/") + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Reads from the highest byte down, since BMP fields store the lowest first: 0x36 0x00 0x00 0x00
// gives 54. An offset past the end makes at() throw, which fails the test.
std::uint32_t little(const std::vector<std::uint8_t>& b, std::size_t at, int count) {
    std::uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i) {
        value = (value << 8) | b.at(at + static_cast<std::size_t>(i));
    }
    return value;
}

std::uint32_t big(const std::vector<std::uint8_t>& b, std::size_t at) {
    return (std::uint32_t{b.at(at)} << 24) | (std::uint32_t{b.at(at + 1)} << 16) |
           (std::uint32_t{b.at(at + 2)} << 8) | b.at(at + 3);
}

constexpr std::size_t kHeadersSize = 54; // file header and BITMAPINFOHEADER

// A limit on the brightest channel limits all three, so one comparison can tell that a pixel is
// dark whatever its hue.
struct Rgb {
    int r, g, b;
    int brightest() const { return std::max({r, g, b}); }
};

// A 24-bit bottom-up BMP as the game writes them; pixels addressed from the top left.
class Bitmap {
public:
    explicit Bitmap(std::vector<std::uint8_t> bytes) : bytes_(std::move(bytes)) {}

    int width() const { return static_cast<int>(little(bytes_, 18, 4)); }
    int height() const { return static_cast<int>(little(bytes_, 22, 4)); }
    // BMP rows are padded to a multiple of four bytes: 181 pixels take 543 bytes and are stored in
    // 544, 19 take 57 and are stored in 60.
    std::size_t stride() const {
        return (static_cast<std::size_t>(width()) * 3 + 3) & ~std::size_t{3};
    }
    Rgb at(int x, int y) const {
        // The last row of the picture is stored first, so in a picture 140 high y = 0 is stored
        // row 139 and y = 139 is row 0.
        const std::size_t row = static_cast<std::size_t>(height() - 1 - y);
        const std::size_t offset =
            little(bytes_, 10, 4) + row * stride() + static_cast<std::size_t>(x) * 3;
        // Pixels are stored blue, green, red. x is not compared with the width, so callers must
        // keep it inside the picture.
        return {bytes_.at(offset + 2), bytes_.at(offset + 1), bytes_.at(offset)};
    }
    const std::vector<std::uint8_t>& bytes() const { return bytes_; }

private:
    std::vector<std::uint8_t> bytes_;
};

struct PictureCase {
    const char* name;
    int width;
    int height;
};

// GoogleTest finds this by its name and argument type, and shows the file name in failures in
// place of the struct's raw bytes.
void PrintTo(const PictureCase& picture, std::ostream* out) { *out << picture.name; }

class BitmapFile : public testing::TestWithParam<PictureCase> {};

TEST_P(BitmapFile, IsAnUncompressed24BitBitmapOfItsExactSize) {
    const PictureCase& picture = GetParam();
    const Bitmap bmp(readFile(picture.name));
    const std::vector<std::uint8_t>& b = bmp.bytes();
    // Has to stop the test here: the b[0] and b[1] below are unchecked.
    ASSERT_GE(b.size(), kHeadersSize) << "missing or truncated";
    EXPECT_EQ(b[0], 'B');
    EXPECT_EQ(b[1], 'M');
    EXPECT_EQ(little(b, 2, 4), b.size()) << "file size field";
    EXPECT_EQ(little(b, 14, 4), 40u) << "BITMAPINFOHEADER";
    EXPECT_EQ(bmp.width(), picture.width);
    EXPECT_EQ(bmp.height(), picture.height) << "positive height: rows stored bottom-up";
    EXPECT_EQ(little(b, 26, 2), 1u) << "planes";
    EXPECT_EQ(little(b, 28, 2), 24u) << "bits per pixel";
    EXPECT_EQ(little(b, 30, 4), 0u) << "compression";
    // Pixel offset plus padded rows must account for the whole file, which rules out both missing
    // rows and trailing bytes.
    EXPECT_EQ(b.size(), little(b, 10, 4) + bmp.stride() * static_cast<std::size_t>(picture.height));
}

INSTANTIATE_TEST_SUITE_P(Pictures, BitmapFile,
                         testing::Values(PictureCase{"sniper.bmp", 181, 140},
                                         PictureCase{"flash.bmp", 19, 12},
                                         PictureCase{"target.bmp", 120, 99},
                                         PictureCase{"splash.bmp", 322, 271}),
                         [](const auto& info) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, so the extension goes: "sniper.bmp" becomes "sniper".
                             std::string name = info.param.name;
                             return name.substr(0, name.find('.'));
                         });

// The cut-scene lays the flash at pixel (160, 29) of the scene: the rifle must end just there,
// and the burst must start at the flash's left middle.
TEST(SniperPictures, MuzzleFlashSitsAtTheRifleTip) {
    const Bitmap scene(readFile("sniper.bmp"));
    const Bitmap flash(readFile("flash.bmp"));
    ASSERT_GE(scene.bytes().size(), kHeadersSize);
    ASSERT_GE(flash.bytes().size(), kHeadersSize);
    ASSERT_EQ(scene.width(), 181);
    ASSERT_EQ(flash.width(), 19);

    bool barrelReachesFlash = false;
    // Column 159 is the last one left of the flash. The flash's row 6 falls on scene row 29 + 6 =
    // 35, within this band, and one dark pixel in the band is enough.
    for (int y = 32; y <= 37; ++y) {
        barrelReachesFlash = barrelReachesFlash || scene.at(159, y).brightest() < 40;
    }
    EXPECT_TRUE(barrelReachesFlash) << "no dark barrel just left of the flash";
    EXPECT_GT(scene.at(159, 22).b, scene.at(159, 22).r) << "night sky above the barrel";

    EXPECT_GE(flash.at(0, 6).r, 230);
    EXPECT_GE(flash.at(0, 6).g, 200);
    EXPECT_LT(flash.at(18, 0).brightest(), 80) << "the burst fades out to the right";
}

// The splash window writes two lines of small white text over the bottom of its picture.
TEST(SplashPicture, KeepsTheStripUnderTheTextDark) {
    const Bitmap splash(readFile("splash.bmp"));
    ASSERT_GE(splash.bytes().size(), kHeadersSize);
    ASSERT_EQ(splash.height(), 271);
    int brightest = 0;
    // The bottom 39 rows, 232 to 270; the height asserted above keeps them inside the picture.
    for (int y = 232; y < 271; ++y) {
        for (int x = 0; x < splash.width(); ++x) {
            brightest = std::max(brightest, splash.at(x, y).brightest());
        }
    }
    EXPECT_LT(brightest, 60);
}

TEST(IconFile, IsA256PixelSquarePng) {
    const std::vector<std::uint8_t> png = readFile("icon.png");
    const std::vector<std::uint8_t> signature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // 33 bytes hold the 8-byte signature and the whole IHDR chunk: length 4, type 4, data 13,
    // checksum 4. Width and height open that data, at 16 and 20, stored highest byte first.
    ASSERT_GE(png.size(), 33u);
    EXPECT_TRUE(std::equal(signature.begin(), signature.end(), png.begin()));
    EXPECT_EQ(std::string(png.begin() + 12, png.begin() + 16), "IHDR");
    EXPECT_EQ(big(png, 16), 256u);
    EXPECT_EQ(big(png, 20), 256u);
}

} // namespace
