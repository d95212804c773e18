// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bmp_file.h"

#include <QFile>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace {

// Writes an image as an uncompressed 24-bit BMP file. writeBmp24 converts the picture to a known
// pixel layout, then putHeaders and putPixels append to one byte buffer that goes to disk in a
// single write. Both take the row length from rowStride, so the sizes in the headers match the
// pixel data that follows.
constexpr std::uint32_t kFileHeaderSize = 14;
constexpr std::uint32_t kInfoHeaderSize = 40;
// 96 / 0.0254 = 3779.5, rounded up.
constexpr std::int32_t kPixelsPerMetre = 3780; // 96 dots per inch

// BMP numbers are little-endian, so the low byte goes first whatever the host's byte order: 24
// becomes 18 00 in hex.
void put16(std::vector<char>& out, std::uint16_t v) {
    out.push_back(static_cast<char>(v & 0xff));
    out.push_back(static_cast<char>(v >> 8));
}

void put32(std::vector<char>& out, std::uint32_t v) {
    for (int shift = 0; shift < 32; shift += 8) {
        out.push_back(static_cast<char>((v >> shift) & 0xff));
    }
}

// Each row is padded to a multiple of four bytes.
std::uint32_t rowStride(int width) { return (static_cast<std::uint32_t>(width) * 3 + 3) & ~3u; }

// A 2 by 2 image has rows of 6 bytes padded to 8, so 16 pixel bytes; they start at offset 54 and
// the file size is 70.
void putHeaders(std::vector<char>& out, int width, int height) {
    const std::uint32_t pixelBytes = rowStride(width) * static_cast<std::uint32_t>(height);
    const std::uint32_t offset = kFileHeaderSize + kInfoHeaderSize;
    out.push_back('B');
    out.push_back('M');
    put32(out, offset + pixelBytes);
    put32(out, 0); // reserved
    put32(out, offset);
    put32(out, kInfoHeaderSize);
    put32(out, static_cast<std::uint32_t>(width));
    put32(out, static_cast<std::uint32_t>(height)); // positive: rows stored bottom-up
    put16(out, 1);                                  // planes
    put16(out, 24);                                 // bits per pixel
    put32(out, 0);                                  // BI_RGB, no compression
    put32(out, pixelBytes);
    put32(out, static_cast<std::uint32_t>(kPixelsPerMetre));
    put32(out, static_cast<std::uint32_t>(kPixelsPerMetre));
    put32(out, 0); // colours used
    put32(out, 0); // important colours
}

void putPixels(std::vector<char>& out, const QImage& rgb) {
    // Width 2 needs 8 - 6 = 2 filler bytes a row, width 4 needs none.
    const std::uint32_t padding =
        rowStride(rgb.width()) - static_cast<std::uint32_t>(rgb.width()) * 3;
    // Goes from the last row up, to agree with the positive height in the header; the two must
    // change together or the picture turns upside down.
    for (int y = rgb.height() - 1; y >= 0; --y) {
        // QImage pads its own rows too, so each row's address is asked for instead of computed
        // from the width.
        const uchar* line = rgb.constScanLine(y);
        for (int x = 0; x < rgb.width(); ++x) {
            // Format_RGB888 holds R, G, B; the file wants B, G, R.
            const uchar* pixel = line + static_cast<std::ptrdiff_t>(x) * 3;
            out.push_back(static_cast<char>(pixel[2]));
            out.push_back(static_cast<char>(pixel[1]));
            out.push_back(static_cast<char>(pixel[0]));
        }
        out.insert(out.end(), padding, '\0');
    }
}

} // namespace

bool writeBmp24(const QImage& image, const QString& path) {
    // A fixed layout lets putPixels rely on three bytes a pixel; any alpha channel is dropped. A
    // null image yields just the 54 header bytes.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    std::vector<char> bytes;
    putHeaders(bytes, rgb.width(), rgb.height());
    putPixels(bytes, rgb);

    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        return false;
    }
    // A short write counts as failure, as does a file that cannot be opened.
    return file.write(bytes.data(), static_cast<qint64>(bytes.size())) ==
           static_cast<qint64>(bytes.size());
}
