/*
 * Checks how an action turns its hooks into a status per tick, and how a condition answers at
 * once. An action's first tick runs OnExecute and later ones OnUpdate, until something ends the
 * run and the next tick begins a new one. Small subclasses stand in for real tasks: one takes its
 * hooks from lambdas, one family forbids ending by hand, and a condition counts its
 * initialisations.
 */
#include "platform/bt/ActionTask.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/bt/Blackboard.h"
#include "platform/bt/ConditionTask.h"
#include "platform/core/Log.h"

namespace platform::bt {
namespace {

constexpr Status S = Status::Success;
constexpr Status F = Status::Failure;
constexpr Status R = Status::Running;

// Runs `onExecute` on the first tick of a run and `onUpdate` on later ones.
class ScriptedAction : public ActionTask {
public:
    // Both hooks do nothing by default, which leaves a run going. The using declaration below
    // makes the EndAction overloads public, so that lambdas outside the class can call them.
    std::function<void(ScriptedAction&)> onExecute = [](ScriptedAction&) {};
    std::function<void(ScriptedAction&)> onUpdate = [](ScriptedAction&) {};
    using ActionTask::EndAction;

protected:
    void OnExecute(Blackboard&) override { onExecute(*this); }
    void OnUpdate(Blackboard&) override { onUpdate(*this); }
};

TEST(ActionTask, EachWayOfEndingGivesItsResult) {
    struct Case {
        const char* name;
        std::function<void(ScriptedAction&)> end;
        Status expected;
    };
    // Ending inside OnExecute must already decide the first tick. An empty optional counts as
    // failure, not as still running.
    const Case cases[] = {
        {"no argument", [](ScriptedAction& a) { a.EndAction(); }, S},
        {"true", [](ScriptedAction& a) { a.EndAction(true); }, S},
        {"false", [](ScriptedAction& a) { a.EndAction(false); }, F},
        {"optional true", [](ScriptedAction& a) { a.EndAction(std::optional<bool>(true)); }, S},
        {"no answer", [](ScriptedAction& a) { a.EndAction(std::optional<bool>()); }, F},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        ScriptedAction action;
        action.onExecute = row.end;
        Blackboard blackboard;
        EXPECT_EQ(action.Tick(blackboard), row.expected);
    }
}

TEST(ActionTask, ActionNotEndedRunsAcrossTicksUntilItEnds) {
    int executes = 0;
    int updates = 0;
    ScriptedAction action;
    action.onExecute = [&](ScriptedAction&) { ++executes; };
    action.onUpdate = [&](ScriptedAction& self) {
        if (++updates == 2)
            self.EndAction(false);
    };
    Blackboard blackboard;
    // The first tick calls only OnExecute, the next two only OnUpdate, and the second update ends
    // the run with a failure. The fourth tick executes again, hence two of each.
    EXPECT_EQ(action.Tick(blackboard), R);
    EXPECT_EQ(action.Tick(blackboard), R);
    EXPECT_EQ(action.Tick(blackboard), F);
    // The next tick is a new run.
    EXPECT_EQ(action.Tick(blackboard), R);
    EXPECT_EQ(executes, 2);
    EXPECT_EQ(updates, 2);
}

// A family base that refuses manual ending and ends each run itself, in the step it starts.
class RestrictedAction : public ActionTask {
public:
    bool result = true;

protected:
    virtual void RestrictedExecute() = 0;
    void OnExecute(Blackboard&) override {
        // Set again for every run, so a failure reported in one run does not carry over to the
        // next.
        result = true;
        RestrictedExecute();
        // Ends the run without going through the EndAction overloads, which are overridden here
        // and would merely log an error.
        FinishAction(result);
    }
    // Every overload is overridden, since one left out would still end the run through the base
    // class.
    void EndAction() override { Refuse(); }
    void EndAction(bool) override { Refuse(); }
    void EndAction(std::optional<bool>) override { Refuse(); }

private:
    static void Refuse() { Log::Error("end it yourself"); }
};

class EndsManually final : public RestrictedAction {
    void RestrictedExecute() override { EndAction(false); }
};

class ReportsFailure final : public RestrictedAction {
    void RestrictedExecute() override { result = false; }
};

TEST(ActionTask, BaseCanRefuseManualEndingAndEndRunsItself) {
    LogCapture capture;
    Blackboard blackboard;
    EndsManually manual;
    // The refused EndAction(false) changes nothing but the log: the run goes on, and the untouched
    // result of true makes it a success.
    EXPECT_EQ(manual.Tick(blackboard), S);
    EXPECT_EQ(capture.Texts(LogLevel::Error), std::vector<std::string>{"end it yourself"});
    ReportsFailure failing;
    EXPECT_EQ(failing.Tick(blackboard), F);
}

class CountingCondition final : public ConditionTask {
public:
    int initialisations = 0;
    bool answer = true;

protected:
    void OnInit(Blackboard&) override { ++initialisations; }
    bool OnCheck(Blackboard&) override { return answer; }
};

TEST(ConditionTask, AnswersInOneTickAndInitialisesOnce) {
    CountingCondition condition;
    Blackboard blackboard;
    EXPECT_EQ(condition.Tick(blackboard), S);
    condition.answer = false;
    EXPECT_EQ(condition.Tick(blackboard), F);
    // Two ticks were made, so initialisation belongs to the task's lifetime and not to each check.
    EXPECT_EQ(condition.initialisations, 1);
}

}  // namespace
}  // namespace platform::bt
