#pragma once

#include <cstddef>

namespace platform::bt {

// Where the nodes and tasks of trees live. Every match builds each bot's tree again
// and tears it down at its end, some thousand small objects a match, so freed blocks
// are kept by size and handed out again rather than going back to the heap.
// - Blocks up to LargestPooledSize bytes come in classes of 16 bytes; larger ones are
//   plain heap blocks.
// - Kept blocks are never given back: the pool grows to the most trees alive at once.
// - Sanitizer builds use the heap for every block, so freed nodes stay checked.
// - Main thread only, like the trees themselves.
class NodePool {
public:
    static constexpr std::size_t LargestPooledSize = 512;

    NodePool() = delete;

    static void* Allocate(std::size_t size);
    // `size` is the size the block was allocated with.
    static void Release(void* block, std::size_t size);
    // False in sanitizer builds, where every block comes from the heap.
    static bool KeepsBlocks();
};

}  // namespace platform::bt
