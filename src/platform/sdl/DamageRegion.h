#pragma once

#include <vector>

namespace platform {

// A rectangle of whole pixels: left and top in, right and bottom out.
struct PixelBox {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    bool IsEmpty() const { return right <= left || bottom <= top; }
    bool Intersects(const PixelBox& other) const;
    bool Contains(const PixelBox& other) const;
    long long Area() const;
    // The smallest box holding both.
    PixelBox Union(const PixelBox& other) const;
    PixelBox Intersection(const PixelBox& other) const;

    friend bool operator==(const PixelBox&, const PixelBox&) = default;
};

// The part of a frame to draw again, as boxes that do not overlap, so no pixel is drawn
// twice. Boxes added over others merge into the box around them.
class DamageRegion {
public:
    // Boxes are cut to `screen`.
    explicit DamageRegion(PixelBox screen) : _screen(screen) {}

    // Adds the box (an empty one, or one off the screen, adds nothing).
    void Add(PixelBox box);
    // Grows the region until none of `whole` is cut by it: each is either inside a box or
    // clear of all of them, for pictures that must be drawn whole.
    void Cover(const std::vector<PixelBox>& whole);
    const std::vector<PixelBox>& boxes() const { return _boxes; }
    long long Area() const;

private:
    PixelBox _screen;
    std::vector<PixelBox> _boxes;
};

}  // namespace platform
