#pragma once

#include <cstddef>
#include <new>

#include "platform/bt/NodePool.h"

namespace platform::bt {

// Base of what trees are made of, nodes and tasks: `new` takes them from NodePool and
// `delete` gives them back, since every match builds its bots' trees again.
class PooledObject {
public:
    static void* operator new(std::size_t size) { return NodePool::Allocate(size); }
    static void operator delete(void* block, std::size_t size) { NodePool::Release(block, size); }
    // Over-aligned types, which the pool does not serve, use the heap.
    static void* operator new(std::size_t size, std::align_val_t alignment) {
        return ::operator new(size, alignment);
    }
    // The unsized form: clang does not declare the global sized one by default.
    static void operator delete(void* block, std::size_t, std::align_val_t alignment) {
        ::operator delete(block, alignment);
    }

protected:
    PooledObject() = default;
    ~PooledObject() = default;
};

}  // namespace platform::bt
