#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// One reading of the screen that Xvfb keeps in its framebuffer file (-fbdir): an XWD
// image of 24-bit colour in 32-bit pixels of the server's byte order, after a
// big-endian header and the colour table.
class XvfbFramebuffer {
public:
    explicit XvfbFramebuffer(const std::string& path);

    // False when the file is missing, cut short or not 32 bits a pixel.
    bool loaded() const { return _width > 0; }
    int width() const { return _width; }
    int height() const { return _height; }
    // 0xRRGGBB.
    std::uint32_t Pixel(int x, int y) const;
    bool SavePng(const std::string& path) const;

private:
    std::string _bytes;
    int _width = 0;
    int _height = 0;
    int _bytesPerLine = 0;
    std::size_t _offset = 0;
};
