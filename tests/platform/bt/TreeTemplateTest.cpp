/*
 * Checks that a description loaded once can produce many trees that share no running state. Tasks
 * are made from their parameters while the template loads, and each Instantiate works from copies
 * of them. The tests watch this through a journal on the blackboard, which shows the order of
 * starts and ends, and through static counters. The counters outlive a test, so a test that reads
 * one sets it to zero first.
 */
#include "platform/bt/TreeTemplate.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/bt/Blackboard.h"
#include "platform/bt/TreeLoadError.h"
#include "platform/bt/TreeLoader.h"

namespace platform::bt {
namespace {

using Journal = std::vector<std::string>;

// Writes "<name> start" when a run begins and "<name> done" when it ends, one tick later.
class Step final : public ActionTask {
public:
    explicit Step(const Parameters& values) : _name(values.String("name")) {}

protected:
    // Does not end the action, so the tick that starts a step answers Running and the next one
    // reaches OnUpdate.
    void OnExecute(Blackboard& blackboard) override {
        blackboard.Get<Journal>("Journal").push_back(_name + " start");
    }
    void OnUpdate(Blackboard& blackboard) override {
        blackboard.Get<Journal>("Journal").push_back(_name + " done");
        EndAction();
    }

private:
    std::string _name;
};

// Counts how often its parameters are read, which only making one from them does.
class Counted final : public ConditionTask {
public:
    // Only the constructor from parameters raises this. The implicit copy constructor does not,
    // which is how copying is told from making.
    static inline int made = 0;
    explicit Counted(const Parameters& values) : _answer(values.Bool("answer")) { ++made; }

protected:
    bool OnCheck(Blackboard&) override { return _answer; }

private:
    bool _answer;
};

TaskRegistry MakeRegistry() {
    TaskRegistry registry;
    registry.Register<Step>("Step", {Parameter::String("name")});
    registry.Register<Counted>("Counted", {Parameter::Bool("answer")});
    // Throws whenever it is called, so a template that names this task cannot be loaded.
    registry.Register("Refused", TaskKind::Action, [](const Parameters&) -> std::unique_ptr<Task> {
        throw std::invalid_argument("never in this tree");
    });
    return registry;
}

TEST(TreeTemplate, EachTreeBuiltFromItKeepsItsOwnState) {
    const TaskRegistry registry = MakeRegistry();
    // The loader is a temporary and is gone after this statement, while the template is still used
    // below; the registry lives until the end of the test.
    const TreeTemplate description = TreeLoader(registry).TemplateFromText(R"(<Tree>
  <Sequence>
    <Action task="Step" name="first"/>
    <Action task="Step" name="second"/>
  </Sequence>
</Tree>)",
                                                                           "ai/steps.xml");
    auto one = description.Instantiate();
    auto other = description.Instantiate();
    Blackboard blackboard;
    // Both trees write to this one journal, so its order shows how their ticks interleave.
    blackboard.Set("Journal", Journal{});

    // The first tick starts "first". The second ends it and starts "second" within the same tick,
    // which is why three ticks write four lines.
    EXPECT_EQ(one->Tick(blackboard), Status::Running);
    EXPECT_EQ(one->Tick(blackboard), Status::Running);
    EXPECT_EQ(other->Tick(blackboard), Status::Running);

    EXPECT_EQ(blackboard.Get<Journal>("Journal"),
              (Journal{"first start", "first done", "second start", "first start"}))
        << "the second tree starts from its first node while the first is on its second";
    EXPECT_EQ(one->fileName(), "ai/steps.xml");
}

TEST(TreeTemplate, TreesCopyTheTasksMadeOnceAtLoad) {
    const TaskRegistry registry = MakeRegistry();
    Counted::made = 0;
    const TreeTemplate description = TreeLoader(registry).TemplateFromText(R"(<Tree>
  <Selector>
    <Condition task="Counted" answer="false"/>
    <Condition task="Counted" answer="true"/>
  </Selector>
</Tree>)",
                                                                           "ai/counted.xml");
    ASSERT_EQ(Counted::made, 2);

    auto tree = description.Instantiate();
    // Dropped at once: it is there so that the count is checked after more than one tree.
    description.Instantiate();
    Blackboard blackboard;

    EXPECT_EQ(Counted::made, 2) << "the trees copy the loaded tasks";
    // The selector fails on the copy that answers false and succeeds on the one that answers true,
    // so both values must have been copied.
    EXPECT_EQ(tree->Tick(blackboard), Status::Success) << "the copies keep their parameters";
}

// Counts its first ticks: a renewed copy initialises again, as a built one does.
class Initialised final : public ConditionTask {
public:
    static inline int inits = 0;

protected:
    // Expected once per tree, on its first tick, so the total equals the number of trees that were
    // ticked.
    void OnInit(Blackboard&) override { ++inits; }
    bool OnCheck(Blackboard&) override { return true; }
};

TEST(TreeTemplate, ATreeMadeFromADestroyedOneStartsAsABuiltOneDoes) {
    TaskRegistry registry = MakeRegistry();
    registry.Register<Initialised>("Initialised");
    const TreeTemplate description = TreeLoader(registry).TemplateFromText(R"(<Tree>
  <Sequence>
    <Condition task="Initialised"/>
    <Inverter>
      <Sequence>
        <Action task="Step" name="first"/>
        <Action task="Step" name="second"/>
      </Sequence>
    </Inverter>
  </Sequence>
</Tree>)",
                                                                           "ai/renewed.xml");
    Initialised::inits = 0;
    Blackboard blackboard;
    blackboard.Set("Journal", Journal{});
    auto stopped = description.Instantiate();
    // Destroyed in the middle of its second action, as a match that ends mid-decision.
    for (int tick = 0; tick < 2; ++tick)
        ASSERT_EQ(stopped->Tick(blackboard), Status::Running);
    // The tree must be gone before the next Instantiate, as the test is about a tree made after
    // another was destroyed.
    stopped.reset();
    // Replaces the lines written by the stopped tree, so that only the renewed one is compared.
    blackboard.Set("Journal", Journal{});

    auto renewed = description.Instantiate();
    EXPECT_EQ(renewed->Tick(blackboard), Status::Running);
    EXPECT_EQ(renewed->Tick(blackboard), Status::Running);
    // The third tick ends "second", so the inner sequence succeeds, the inverter turns that into
    // Failure, and the outer sequence fails with it.
    EXPECT_EQ(renewed->Tick(blackboard), Status::Failure)
        << "the inverter sees the sequence succeed";

    EXPECT_EQ(blackboard.Get<Journal>("Journal"),
              (Journal{"first start", "first done", "second start", "second done"}))
        << "the renewed tree starts from its first node, its actions not running";
    // One for the stopped tree and one for the renewed tree, although they were ticked five times
    // in all.
    EXPECT_EQ(Initialised::inits, 2) << "the renewed condition initialises on its first tick";
}

TEST(TreeTemplate, AFactoryRefusingItsParametersFailsTheLoadAtItsLine) {
    const TaskRegistry registry = MakeRegistry();
    try {
        TreeLoader(registry).TemplateFromText(R"(<Tree>
  <Sequence>
    <Action task="Step" name="first"/>
    <Action task="Refused"/>
  </Sequence>
</Tree>)",
                                              "ai/refused.xml");
        FAIL() << "loaded";
    } catch (const TreeLoadError& error) {
        EXPECT_EQ(std::string(error.what()),
                  "ai/refused.xml:4: task 'Refused': never in this tree");
    }
}

}  // namespace
}  // namespace platform::bt
