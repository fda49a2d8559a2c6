#include "platform/bt/NodePool.h"

#include <array>
#include <new>

namespace platform::bt {

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kKeepBlocks = false;
#elif defined(__has_feature)
constexpr bool kKeepBlocks = !__has_feature(address_sanitizer);
#else
constexpr bool kKeepBlocks = true;
#endif

constexpr std::size_t kClassWidth = 16;
constexpr std::size_t kClassCount = NodePool::LargestPooledSize / kClassWidth;

struct FreeBlock {
    FreeBlock* next;
};

// Plain pointers, zero before any code runs and never destroyed: trees held by statics
// release their nodes at exit, after other statics may be gone.
std::array<FreeBlock*, kClassCount> g_freeBlocks{};

bool IsPooled(std::size_t size) {
    return kKeepBlocks && size > 0 && size <= NodePool::LargestPooledSize;
}

std::size_t ClassOf(std::size_t size) {
    return (size - 1) / kClassWidth;
}

}  // namespace

void* NodePool::Allocate(std::size_t size) {
    if (!IsPooled(size))
        return ::operator new(size);
    FreeBlock*& head = g_freeBlocks[ClassOf(size)];
    if (head == nullptr)
        return ::operator new((ClassOf(size) + 1) * kClassWidth);
    FreeBlock* block = head;
    head = block->next;
    return block;
}

void NodePool::Release(void* block, std::size_t size) {
    if (block == nullptr)
        return;
    if (!IsPooled(size)) {
        ::operator delete(block);
        return;
    }
    FreeBlock*& head = g_freeBlocks[ClassOf(size)];
    head = new (block) FreeBlock{head};
}

bool NodePool::KeepsBlocks() {
    return kKeepBlocks;
}

}  // namespace platform::bt
