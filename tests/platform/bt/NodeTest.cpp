/*
 * Checks what composite and decorator nodes answer and which children they tick to get there.
 * Scripted children play back fixed answers and count their ticks, and Built puts them under a
 * node chosen by name while keeping pointers to read the counts. One table covers a single tick of
 * a fresh node; the other follows several ticks, to show that a running child is resumed. A last
 * test nests composites by hand.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/bt/AlwaysSucceedNode.h"
#include "platform/bt/Blackboard.h"
#include "platform/bt/InverterNode.h"
#include "platform/bt/SelectorNode.h"
#include "platform/bt/SequenceNode.h"
#include "support/NamedCase.h"

namespace platform::bt {
namespace {

using testsupport::PrintTo;
constexpr Status S = Status::Success;
constexpr Status F = Status::Failure;
constexpr Status R = Status::Running;

// Answers its script one entry a tick, then repeats the last entry.
class ScriptedNode final : public Node {
public:
    explicit ScriptedNode(std::vector<Status> script) : _script(std::move(script)) {}
    Status Tick(Blackboard&) override {
        // The index stops at the last entry: {R, S} answers R, then S, then S again for as long as
        // it is ticked. A script must not be empty, or size() - 1 wraps round and nothing valid is
        // read.
        const Status status = _script[std::min(ticks, _script.size() - 1)];
        ++ticks;
        return status;
    }
    std::string Label() const override { return "Scripted"; }

    // Doubles as the index of the next script entry, so it is raised after the entry is read.
    std::size_t ticks = 0;

private:
    std::vector<Status> _script;
};

// A kind that matches none of the three names gives AlwaysSucceed. The two decorators take the
// first child and drop the rest, so their rows need exactly one script: with none, front() is
// undefined, and with two, Built would keep a pointer to a destroyed child.
std::unique_ptr<Node> Make(const std::string& kind, CompositeNode::ChildList children) {
    if (kind == "Sequence")
        return std::make_unique<SequenceNode>(std::move(children));
    if (kind == "Selector")
        return std::make_unique<SelectorNode>(std::move(children));
    if (kind == "Inverter")
        return std::make_unique<InverterNode>(std::move(children.front()));
    return std::make_unique<AlwaysSucceedNode>(std::move(children.front()));
}

// A node of `kind` over scripted children, which it keeps watch of.
struct Built {
    Built(const std::string& kind, const std::vector<std::vector<Status>>& scripts) {
        CompositeNode::ChildList nodes;
        for (const auto& script : scripts) {
            auto child = std::make_unique<ScriptedNode>(script);
            // The pointer is taken before the move empties `child`. Moving a unique_ptr leaves the
            // object where it is, so the pointer stays good while the node lives.
            children.push_back(child.get());
            nodes.push_back(std::move(child));
        }
        node = Make(kind, std::move(nodes));
    }
    std::vector<std::size_t> Ticks() const {
        std::vector<std::size_t> ticks;
        for (const ScriptedNode* child : children)
            ticks.push_back(child->ticks);
        return ticks;
    }

    std::unique_ptr<Node> node;
    // Not owned: the children belong to `node`, in the order of the scripts.
    std::vector<ScriptedNode*> children;
};

// `children` holds one answer per child and `ticks` the expected count for each, in the same
// order. A count of 0 marks a child that must not be reached.
struct OneTickCase {
    const char* name;
    const char* kind;
    std::vector<Status> children;
    Status expected;
    std::vector<std::size_t> ticks;
};

class NodeOneTick : public testing::TestWithParam<OneTickCase> {};

TEST_P(NodeOneTick, AnswersAndTicksTheChildrenItShould) {
    const OneTickCase& row = GetParam();
    // Each answer becomes a script of one entry: {S, F, S} gives {{S}, {F}, {S}}. The sequence
    // then ticks two children, answers F, and leaves the third at 0.
    std::vector<std::vector<Status>> scripts;
    for (Status status : row.children)
        scripts.push_back({status});
    Built built(row.kind, scripts);
    Blackboard blackboard;
    EXPECT_EQ(built.node->Tick(blackboard), row.expected);
    EXPECT_EQ(built.Ticks(), row.ticks);
}

INSTANTIATE_TEST_SUITE_P(
    Semantics, NodeOneTick,
    testing::Values(OneTickCase{"SequenceOfSuccessesSucceeds", "Sequence", {S, S, S}, S, {1, 1, 1}},
                    OneTickCase{"SequenceStopsAtFirstFailure", "Sequence", {S, F, S}, F, {1, 1, 0}},
                    OneTickCase{"SequenceStopsAtRunningChild", "Sequence", {S, R, S}, R, {1, 1, 0}},
                    OneTickCase{"SelectorStopsAtFirstSuccess", "Selector", {F, S, F}, S, {1, 1, 0}},
                    OneTickCase{"SelectorOfFailuresFails", "Selector", {F, F}, F, {1, 1}},
                    OneTickCase{"SelectorStopsAtRunningChild", "Selector", {F, R, S}, R, {1, 1, 0}},
                    OneTickCase{"InverterTurnsSuccessToFailure", "Inverter", {S}, F, {1}},
                    OneTickCase{"InverterTurnsFailureToSuccess", "Inverter", {F}, S, {1}},
                    OneTickCase{"InverterPassesRunning", "Inverter", {R}, R, {1}},
                    OneTickCase{"AlwaysSucceedTurnsFailureToSuccess", "AlwaysSucceed", {F}, S, {1}},
                    OneTickCase{"AlwaysSucceedKeepsSuccess", "AlwaysSucceed", {S}, S, {1}},
                    OneTickCase{"AlwaysSucceedPassesRunning", "AlwaysSucceed", {R}, R, {1}}),
    [](const auto& info) { return std::string(info.param.name); });

struct ResumeCase {
    const char* name;
    const char* kind;
    std::vector<std::vector<Status>> children;
    // Each tick's answer, and the children's tick counts after it.
    std::vector<Status> answers;
    // Needs one entry for each answer, since both are indexed by the same tick. Counts add up over
    // the ticks and are not reset between them.
    std::vector<std::vector<std::size_t>> ticks;
};

class NodeResume : public testing::TestWithParam<ResumeCase> {};

TEST_P(NodeResume, RunningChildIsResumedWithoutRerunningEarlierChildren) {
    const ResumeCase& row = GetParam();
    Built built(row.kind, row.children);
    Blackboard blackboard;
    for (std::size_t tick = 0; tick < row.answers.size(); ++tick) {
        SCOPED_TRACE("tick " + std::to_string(tick + 1));
        EXPECT_EQ(built.node->Tick(blackboard), row.answers[tick]);
        EXPECT_EQ(built.Ticks(), row.ticks[tick]);
    }
}

// In the first row, tick 1 stops at the second child, which is running: {1, 1, 0}. Tick 2 goes
// straight back to it, gets S and moves on to the third: {1, 2, 1}. Tick 3 runs the first child
// again and meets the second child's last entry, R: {2, 3, 1}. The first child's count staying at
// 1 on tick 2 is the proof of resuming.
INSTANTIATE_TEST_SUITE_P(
    Semantics, NodeResume,
    testing::Values(
        // The third tick is a new run, which starts again from the first child.
        ResumeCase{"SequenceResumesThenRestarts",
                   "Sequence",
                   {{S}, {R, S, R}, {S}},
                   {R, S, R},
                   {{1, 1, 0}, {1, 2, 1}, {2, 3, 1}}},
        ResumeCase{"SequenceFailsFromResumedChild",
                   "Sequence",
                   {{S}, {R, R, F}, {S}},
                   {R, R, F},
                   {{1, 1, 0}, {1, 2, 0}, {1, 3, 0}}},
        ResumeCase{"SelectorResumesThenMovesOn",
                   "Selector",
                   {{F}, {R, F}, {S}},
                   {R, S},
                   {{1, 1, 0}, {1, 2, 1}}},
        ResumeCase{"InverterResumesItsChild", "Inverter", {{R, R, S}}, {R, R, F}, {{1}, {2}, {3}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CompositeNode, NestedRunningChildIsResumedThroughEveryLevel) {
    auto inner = std::make_unique<ScriptedNode>(std::vector<Status>{R, S});
    auto before = std::make_unique<ScriptedNode>(std::vector<Status>{F});
    // Taken before the nodes are moved into the lists; `root` owns them, through the inner
    // sequence in one case, until the end of the test.
    ScriptedNode* innerNode = inner.get();
    ScriptedNode* beforeNode = before.get();
    CompositeNode::ChildList sequence;
    sequence.push_back(std::move(inner));
    CompositeNode::ChildList selector;
    selector.push_back(std::move(before));
    selector.push_back(std::make_unique<SequenceNode>(std::move(sequence)));
    SelectorNode root(std::move(selector));

    Blackboard blackboard;
    EXPECT_EQ(root.Tick(blackboard), R);
    EXPECT_EQ(root.Tick(blackboard), S);
    // The selector did not retry its failed first child on the second tick, but went straight back
    // to the sequence, which ticked its running child a second time.
    EXPECT_EQ(beforeNode->ticks, 1u);
    EXPECT_EQ(innerNode->ticks, 2u);
}

}  // namespace
}  // namespace platform::bt
