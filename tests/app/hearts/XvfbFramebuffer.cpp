/*
 * Reads a whole XWD dump into memory, checks its header, and serves pixels or a PNG from that one
 * copy. The constructor sets width and height last, after the size and depth checks, so a rejected
 * file leaves both at zero. Pixel and SavePng do not check anything themselves, so loaded() has to
 * be true before either is called.
 */
#include "XvfbFramebuffer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <fstream>
#include <iterator>

namespace {

// The header's fields that are read, by index of its 32-bit words.
constexpr int kHeaderSize = 0;
constexpr int kWidth = 4;
constexpr int kHeight = 5;
constexpr int kBitsPerPixel = 11;
constexpr int kBytesPerLine = 12;
constexpr int kColourCount = 19;
constexpr std::size_t kHeaderWords = 25;
constexpr std::size_t kColourEntrySize = 12;

}  // namespace

XvfbFramebuffer::XvfbFramebuffer(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    _bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (_bytes.size() < kHeaderWords * 4)
        return;
    const auto field = [this](int index) {
        std::uint32_t value = 0;
        // The first byte ends up highest: 00 00 00 20 gives 32 on a machine of either byte order.
        for (int i = 0; i < 4; ++i)
            value = value << 8 | static_cast<unsigned char>(_bytes[index * 4 + i]);
        return value;
    };
    _bytesPerLine = static_cast<int>(field(kBytesPerLine));
    // With a 160-byte header and 256 colours the pixels start at 160 + 256 * 12 = 3232.
    _offset = field(kHeaderSize) + field(kColourCount) * kColourEntrySize;
    const auto height = static_cast<int>(field(kHeight));
    if (field(kBitsPerPixel) != 32 ||
        _offset + static_cast<std::size_t>(_bytesPerLine) * height > _bytes.size())
        return;
    _width = static_cast<int>(field(kWidth));
    _height = height;
}

std::uint32_t XvfbFramebuffer::Pixel(int x, int y) const {
    const std::size_t at =
        _offset + static_cast<std::size_t>(y) * _bytesPerLine + static_cast<std::size_t>(x) * 4;
    // The bytes lie blue, green, red: 33 22 11 reads as 0x112233.
    return static_cast<std::uint32_t>(static_cast<unsigned char>(_bytes[at + 2])) << 16 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(_bytes[at + 1])) << 8 |
           static_cast<unsigned char>(_bytes[at]);
}

bool XvfbFramebuffer::SavePng(const std::string& path) const {
    // The surface borrows the pixels, so freeing it leaves _bytes intact.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<char*>(_bytes.data() + _offset), _width,
                                           _height, 32, _bytesPerLine, SDL_PIXELFORMAT_RGB888);
    const bool saved = surface != nullptr && IMG_SavePNG(surface, path.c_str()) == 0;
    SDL_FreeSurface(surface);
    return saved;
}
