/*
 * Checks the pool that node memory comes from: a released block goes to the next request of its
 * size class, and blocks held together do not overlap. Allocate and Release need no pool object,
 * so each test gives back what it took, with the size it asked for.
 */
#include "platform/bt/NodePool.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "platform/bt/SequenceNode.h"

namespace platform::bt {
namespace {

class NodePoolTest : public testing::Test {
protected:
    void SetUp() override {
        // Reuse of an address can be expected only where released blocks are kept. A skip in SetUp
        // also keeps the test body from running.
        if (!NodePool::KeepsBlocks())
            GTEST_SKIP() << "sanitizer builds take every block from the heap";
    }
};

TEST_F(NodePoolTest, AReleasedBlockServesTheNextRequestOfItsSizeClassOnly) {
    struct Case {
        std::size_t released;
        std::size_t requested;
        bool reused;
    };
    // With classes 16 bytes apart, 17 and 24 both fall in 17 to 32 and share blocks, while 40
    // falls in 33 to 48.
    const Case cases[] = {
        {24, 24, true},     // the same size
        {24, 17, true},     // the same 16-byte class
        {24, 40, false},    // a larger class
        {40, 24, false},    // a smaller class
        {512, 500, true},   // the largest class
        {600, 600, false},  // beyond the pool: heap blocks
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.released << " then " << c.requested);
        void* released = NodePool::Allocate(c.released);
        NodePool::Release(released, c.released);
        void* next = NodePool::Allocate(c.requested);
        // The heap may hand a large block out again: only pooled classes are checked.
        if (c.reused) {
            EXPECT_EQ(next, released);
        } else if (c.released <= NodePool::LargestPooledSize) {
            EXPECT_NE(next, released);
        }
        NodePool::Release(next, c.requested);
    }
}

TEST_F(NodePoolTest, BlocksOfAClassAreDistinctWhileHeldAndWritableToTheirFullSize) {
    constexpr std::size_t kSize = 72;
    std::vector<void*> held;
    for (int i = 0; i < 100; ++i) {
        void* block = NodePool::Allocate(kSize);
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(block) % alignof(std::max_align_t), 0u);
        // Fills each block with its own index. The check waits until all 100 are held, so an
        // overlap would show as a changed last byte.
        std::memset(block, i, kSize);
        held.push_back(block);
    }
    for (int i = 0; i < 100; ++i)
        EXPECT_EQ(static_cast<unsigned char*>(held[i])[kSize - 1], static_cast<unsigned char>(i));
    for (void* block : held)
        NodePool::Release(block, kSize);
}

TEST_F(NodePoolTest, ANodeDeletedGivesItsBlockToTheNextNodeOfItsSize) {
    auto first = std::make_unique<SequenceNode>(CompositeNode::ChildList{});
    // Kept as an address to compare with; it is not read through after the reset.
    const void* block = first.get();
    first.reset();
    const auto second = std::make_unique<SequenceNode>(CompositeNode::ChildList{});
    EXPECT_EQ(second.get(), block);
}

}  // namespace
}  // namespace platform::bt
