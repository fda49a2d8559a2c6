#pragma once

#include <string>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace platform {

// Owns one SDL texture; moves, never copies. An empty texture draws nothing.
class Texture {
public:
    Texture() = default;
    explicit Texture(SDL_Texture* texture);
    ~Texture();
    Texture(Texture&& other) noexcept;
    Texture& operator=(Texture&& other) noexcept;
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    // A PNG (or any format SDL_image reads); empty, with an error logged, on failure.
    static Texture Load(SDL_Renderer* renderer, const std::string& path);
    // Empty, with an error logged, on failure. Does not take the surface.
    static Texture FromSurface(SDL_Renderer* renderer, SDL_Surface* surface);
    // A transparent texture the renderer can draw into.
    static Texture CreateTarget(SDL_Renderer* renderer, int width, int height);

    SDL_Texture* get() const { return _texture; }
    explicit operator bool() const { return _texture != nullptr; }
    int width() const { return _width; }
    int height() const { return _height; }

private:
    SDL_Texture* _texture = nullptr;
    int _width = 0;
    int _height = 0;
};

}  // namespace platform
