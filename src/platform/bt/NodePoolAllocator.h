#pragma once

#include <cstddef>

#include "platform/bt/NodePool.h"

namespace platform::bt {

// A standard allocator over NodePool, for the lists trees keep (a composite's children),
// which are built and freed with the trees.
template <class T>
struct NodePoolAllocator {
    using value_type = T;

    NodePoolAllocator() = default;
    template <class U>
    NodePoolAllocator(const NodePoolAllocator<U>&) {}

    T* allocate(std::size_t count) {
        return static_cast<T*>(NodePool::Allocate(count * sizeof(T)));
    }
    void deallocate(T* block, std::size_t count) { NodePool::Release(block, count * sizeof(T)); }

    template <class U>
    bool operator==(const NodePoolAllocator<U>&) const {
        return true;
    }
};

}  // namespace platform::bt
