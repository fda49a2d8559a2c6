/*
 * Finds which items two draw lists have in common, in order, and flags them on both sides. Between
 * hashes every item once, strips the equal items at both ends, and runs a
 * longest-common-subsequence table over the middle that is left. Matches need not be adjacent, but
 * they never cross, which keeps the drawing order of the kept items the same in both lists.
 */
#include "platform/ui/DrawListDiff.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <variant>

namespace platform {

namespace {

void Mix(std::size_t& hash, std::size_t value) {
    // Shifting the running hash into each step makes the result depend on order, so the same
    // numbers in different fields usually hash differently.
    hash ^= value + 0x9e3779b97f4a7c15ull + (hash << 6) + (hash >> 2);
}

void Mix(std::size_t& hash, float value) {
    Mix(hash, static_cast<std::size_t>(std::bit_cast<std::uint32_t>(value)));
}

void Mix(std::size_t& hash, const Color& color) {
    for (const float channel : {color.r, color.g, color.b, color.a})
        Mix(hash, channel);
}

std::size_t HashOf(const DrawSprite& sprite) {
    std::size_t hash = std::hash<std::string>{}(sprite.sprite);
    for (const Vector2& corner : sprite.corners) {
        Mix(hash, corner.x);
        Mix(hash, corner.y);
    }
    Mix(hash, sprite.tint);
    return hash;
}

std::size_t HashOf(const DrawText& text) {
    std::size_t hash = std::hash<std::string>{}(text.text);
    for (const float value :
         {text.rect.x, text.rect.y, text.rect.width, text.rect.height, text.fontSize})
        Mix(hash, value);
    Mix(hash, text.color);
    // Doubling leaves the lowest bit free for bold, so each pair of alignment and weight gives its
    // own number: alignment 3 gives 6 plain and 7 bold.
    Mix(hash, static_cast<std::size_t>(text.alignment) * 2 + (text.bold ? 1 : 0));
    return hash;
}

// Hashes tell most unequal items apart without comparing their strings.
std::vector<std::size_t> Hashes(const DrawList& list) {
    std::vector<std::size_t> hashes;
    hashes.reserve(list.items.size());
    for (const DrawItem& item : list.items) {
        const std::size_t kind = item.index();
        // The variant index goes in so that a sprite and a text are less likely to share a hash.
        hashes.push_back(std::visit([](const auto& drawn) { return HashOf(drawn); }, item) ^ kind);
    }
    return hashes;
}

}  // namespace

DrawListDiff DrawListDiff::Between(const DrawList& before, const DrawList& after) {
    const std::size_t rows = before.items.size();
    const std::size_t columns = after.items.size();
    DrawListDiff diff{std::vector<bool>(rows, false), std::vector<bool>(columns, false)};
    const std::vector<std::size_t> hashesBefore = Hashes(before);
    const std::vector<std::size_t> hashesAfter = Hashes(after);
    const auto same = [&](std::size_t i, std::size_t j) {
        // Equal hashes can be a coincidence, so the full comparison still decides. It is skipped
        // when the hashes differ.
        return hashesBefore[i] == hashesAfter[j] && before.items[i] == after.items[j];
    };
    // Most frames change a few items in the middle: the equal ends need no search.
    std::size_t first = 0;
    while (first < rows && first < columns && same(first, first)) {
        diff.keptBefore[first] = true;
        diff.keptAfter[first] = true;
        ++first;
    }
    std::size_t endBefore = rows;
    std::size_t endAfter = columns;
    // Stopping at `first` keeps an item from being matched twice. With one A before and two after,
    // the front loop takes the only earlier A and this loop does not run.
    while (endBefore > first && endAfter > first && same(endBefore - 1, endAfter - 1)) {
        diff.keptBefore[--endBefore] = true;
        diff.keptAfter[--endAfter] = true;
    }
    const std::size_t height = endBefore - first;
    const std::size_t width = endAfter - first;
    // The table grows with the product of the two middles: 1024 by 1024 is still compared, 1025 by
    // 1024 is not. Past the limit the middle stays flagged as changed, while the equal ends found
    // above remain kept.
    if (static_cast<long long>(height) * static_cast<long long>(width) > kMaxPairs)
        return diff;
    // length[r][c]: the longest common run of the middles from row r and column c on.
    const std::size_t stride = width + 1;
    // One extra row and column of zeros stand for an exhausted list, so the fill needs no bounds
    // checks.
    std::vector<int> length((height + 1) * stride, 0);
    // Filled from the last row and column backwards, because each cell reads the ones below, to
    // the right and diagonally after it.
    for (std::size_t r = height; r-- > 0;) {
        for (std::size_t c = width; c-- > 0;) {
            length[r * stride + c] =
                same(first + r, first + c)
                    ? length[(r + 1) * stride + c + 1] + 1
                    : std::max(length[(r + 1) * stride + c], length[r * stride + c + 1]);
        }
    }
    std::size_t r = 0;
    std::size_t c = 0;
    // Follows the table from the start, taking matches and otherwise stepping to the side with the
    // longer rest. A tie skips the earlier list's item: for A, B before and B, A after, A is
    // passed over and B is kept.
    while (r < height && c < width) {
        if (same(first + r, first + c)) {
            diff.keptBefore[first + r++] = true;
            diff.keptAfter[first + c++] = true;
        } else if (length[(r + 1) * stride + c] >= length[r * stride + c + 1]) {
            ++r;
        } else {
            ++c;
        }
    }
    return diff;
}

}  // namespace platform
