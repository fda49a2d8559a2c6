/*
 * Collects the changed parts of a frame as separate boxes cut to the screen. Add merges whatever
 * overlaps, and Cover then enlarges the result through Add, so the boxes stay disjoint and Area
 * can simply sum them.
 */
#include "platform/sdl/DamageRegion.h"

#include <algorithm>

namespace platform {

// Boxes that only share an edge do not intersect, as right and bottom lie outside.
bool PixelBox::Intersects(const PixelBox& other) const {
    return !IsEmpty() && !other.IsEmpty() && left < other.right && other.left < right &&
           top < other.bottom && other.top < bottom;
}

bool PixelBox::Contains(const PixelBox& other) const {
    return left <= other.left && top <= other.top && other.right <= right && other.bottom <= bottom;
}

long long PixelBox::Area() const {
    return IsEmpty() ? 0 : static_cast<long long>(right - left) * (bottom - top);
}

PixelBox PixelBox::Union(const PixelBox& other) const {
    if (IsEmpty())
        return other;
    if (other.IsEmpty())
        return *this;
    return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
            std::max(bottom, other.bottom)};
}

// Boxes that miss each other give an inverted box, which IsEmpty reports as empty.
PixelBox PixelBox::Intersection(const PixelBox& other) const {
    return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
            std::min(bottom, other.bottom)};
}

void DamageRegion::Add(PixelBox box) {
    box = box.Intersection(_screen);
    if (box.IsEmpty())
        return;
    // The grown box may now reach boxes that the first one missed.
    for (bool merged = true; merged;) {
        merged = false;
        for (auto other = _boxes.begin(); other != _boxes.end(); ++other) {
            if (other->Intersects(box)) {
                box = box.Union(*other);
                _boxes.erase(other);
                merged = true;
                break;
            }
        }
    }
    _boxes.push_back(box);
}

// Repeats because growing for one picture may cut another. It ends, since each Add covers more
// pixels or joins boxes within the screen.
void DamageRegion::Cover(const std::vector<PixelBox>& whole) {
    for (bool grown = true; grown;) {
        grown = false;
        for (const PixelBox& picture : whole) {
            const PixelBox shown = picture.Intersection(_screen);
            const bool cut =
                std::any_of(_boxes.begin(), _boxes.end(), [&shown](const PixelBox& box) {
                    return box.Intersects(shown) && !box.Contains(shown);
                });
            if (cut) {
                Add(shown);
                grown = true;
            }
        }
    }
}

long long DamageRegion::Area() const {
    long long area = 0;
    for (const PixelBox& box : _boxes)
        area += box.Area();
    return area;
}

}  // namespace platform
