/*
 * Decodes a PNG held in memory into packed RGB pixels. readPng walks the chunks, takes size and
 * format from IHDR and joins the IDAT data, which is inflated in one go. The row filters are then
 * undone in place before the pixels are packed. On failure the width and height may already have
 * changed, while the pixels are still the old ones.
 */
#include "tests/huepal/png_image.h"
#include <zlib.h>

namespace {

std::uint32_t bigEndian(std::string_view bytes, size_t at) {
    std::uint32_t value = 0;
    for (size_t i = 0; i < 4; ++i)
        value = value << 8 | std::uint8_t(bytes[at + i]);
    return value;
}

// Picks the neighbour closest to a + b - c, with ties going to a, then b. For a = 10, b = 20, c =
// 10 the estimate is 20, so b is returned.
int paeth(int a, int b, int c) {
    const int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
}

// Undoes the filter of each row in place; false for an unknown filter type.
bool unfilter(std::vector<std::uint8_t>& data, size_t rowBytes, int height, int channels) {
    for (int y = 0; y < height; ++y) {
        std::uint8_t* row = &data[size_t(y) * (rowBytes + 1)];
        const std::uint8_t* above = y ? row - (rowBytes + 1) : nullptr;
        const int filter = *row++;
        if (above) ++above;
        for (size_t i = 0; i < rowBytes; ++i) {
            // Left and upper neighbours are already restored when they are read, so the order of
            // rows and bytes matters. Neighbours outside the image count as 0.
            const int a = i >= size_t(channels) ? row[i - size_t(channels)] : 0;
            const int b = above ? above[i] : 0;
            const int c = above && i >= size_t(channels) ? above[i - size_t(channels)] : 0;
            const int add = filter == 0   ? 0
                            : filter == 1 ? a
                            : filter == 2 ? b
                            : filter == 3 ? (a + b) / 2
                            : filter == 4 ? paeth(a, b, c)
                                          : -1;
            if (add < 0) return false;
            row[i] = std::uint8_t(row[i] + add);
        }
    }
    return true;
}

} // namespace

bool readPng(std::string_view bytes, TPngImage& image, std::string& reason) {
    if (bytes.size() < 8 || bytes.substr(0, 8) != "\x89PNG\r\n\x1a\n") {
        reason = "no PNG signature";
        return false;
    }
    int channels = 0;
    std::string compressed;
    // A chunk is a 4-byte length, a 4-byte type, the data and a 4-byte checksum, hence 12 bytes
    // besides the data. The checksum is skipped.
    for (size_t at = 8; at + 12 <= bytes.size();) {
        const size_t length = bigEndian(bytes, at);
        const std::string_view type = bytes.substr(at + 4, 4);
        const std::string_view data = bytes.substr(at + 8, length);
        if (type == "IHDR") {
            image.width = int(bigEndian(data, 0));
            image.height = int(bigEndian(data, 4));
            const int depth = data[8], colourType = data[9], interlace = data[12];
            channels = colourType == 2 ? 3 : colourType == 6 ? 4 : 0;
            if (depth != 8 || !channels || interlace) {
                reason = "not 8-bit RGB or RGBA without interlace";
                return false;
            }
        } else if (type == "IDAT") {
            compressed += data;
        }
        at += 12 + length;
    }
    const size_t rowBytes = size_t(image.width) * size_t(channels);
    // Each row has one filter byte in front, so 720 RGB pixels take 2161 bytes.
    std::vector<std::uint8_t> data((rowBytes + 1) * size_t(image.height));
    uLongf size = data.size();
    if (!channels ||
        uncompress(data.data(), &size, reinterpret_cast<const Bytef*>(compressed.data()),
                   compressed.size()) != Z_OK ||
        size != data.size() || !unfilter(data, rowBytes, image.height, channels)) {
        reason = "no image data that this reader takes";
        return false;
    }
    image.pixels.clear();
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            const std::uint8_t* p = &data[size_t(y) * (rowBytes + 1) + 1 + size_t(x * channels)];
            image.pixels.push_back(std::uint32_t(p[0]) << 16 | p[1] << 8 | p[2]);
        }
    return true;
}
