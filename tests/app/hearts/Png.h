#pragma once

#include <SDL.h>
#include <SDL_image.h>

#include <string>

// The colours of a PNG's pixels, 0 to 255 each. loaded() is false for a file that is
// missing or not a PNG.
class Png {
public:
    explicit Png(const std::string& path) {
        if (SDL_Surface* loaded = IMG_Load(path.c_str())) {
            _surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB888, 0);
            SDL_FreeSurface(loaded);
        }
    }
    ~Png() { SDL_FreeSurface(_surface); }
    Png(const Png&) = delete;
    Png& operator=(const Png&) = delete;

    bool loaded() const { return _surface != nullptr; }
    int width() const { return _surface->w; }
    int height() const { return _surface->h; }
    int Red(int x, int y) const { return (Pixel(x, y) >> 16) & 0xff; }
    int Green(int x, int y) const { return (Pixel(x, y) >> 8) & 0xff; }
    int Blue(int x, int y) const { return Pixel(x, y) & 0xff; }

private:
    Uint32 Pixel(int x, int y) const {
        return static_cast<const Uint32*>(_surface->pixels)[y * _surface->pitch / 4 + x];
    }
    SDL_Surface* _surface = nullptr;
};
