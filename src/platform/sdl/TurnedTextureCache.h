#pragma once

#include <map>

#include "platform/sdl/Texture.h"

struct SDL_FRect;
struct SDL_Renderer;

namespace platform {

// Turned copies of textures for the software renderer, which turns a picture pixel by
// pixel, through temporary surfaces, on every draw: far dearer than a straight copy. A
// picture drawn at the same size and angle in two frames running (a fanned card, even one
// sliding across the table) is turned once into a copy of its own, then blitted upright.
// The copy holds exactly the pixels the renderer's turn gives, so the frame is the same
// to the pixel. Copies not drawn during kKeepFrames frames are let go.
class TurnedTextureCache {
public:
    // Frames that draw only what changed may leave a still card out for a while.
    static constexpr long kKeepFrames = 60;

    explicit TurnedTextureCache(SDL_Renderer* renderer);

    // Draws `texture` as SDL_RenderCopyExF does: stretched over `rect`, turned `angle`
    // degrees clockwise about its centre, mirrored left to right when asked, with the
    // texture's colour and alpha modulation.
    void Draw(const Texture& texture, const SDL_FRect& rect, double angle, bool mirrored);
    // Ends a drawn frame: forgets the copies not drawn lately, and the sightings of
    // pictures it did not draw.
    void EndFrame();
    // Forgets every copy (their pictures go with a reset renderer or repainted art).
    void Clear();
    std::size_t size() const { return _copies.size(); }

private:
    struct Key {
        const void* texture;
        float width;
        float height;
        double angle;
        bool mirrored;

        friend auto operator<=>(const Key&, const Key&) = default;
    };
    struct Copy {
        Texture texture;
        // Where the turned picture's rectangle sits in the copy, before the turn.
        int left = 0;
        int top = 0;
        long lastUse = 0;
    };

    // Turns the texture into a new copy; empty when the renderer cannot make one.
    Copy MakeCopy(const Texture& texture, const SDL_FRect& rect, double angle, bool mirrored);

    SDL_Renderer* _renderer;
    std::map<Key, Copy> _copies;
    // Drawn straight, and the frame when: a second frame running makes a copy.
    std::map<Key, long> _sightings;
    long _frame = 0;
};

}  // namespace platform
