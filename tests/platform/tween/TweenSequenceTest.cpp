/*
 * Tests sequences, which place tweens, pauses and callbacks on one timeline and play them as a
 * single tween. The tests build a sequence, step frames of 0.1 s, and then compare either the
 * value after each frame or the journal, where Note records which callback ran in which frame.
 * Together they cover order, looping, nesting, killing, early completion and refused changes.
 */
#include "platform/tween/TweenSequence.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TweenFixture.h"
#include "platform/core/Log.h"
#include "platform/tween/Tweens.h"

using platform::LoopType;
using platform::Tween;
using platform::Tweens;
using platform::TweenSequence;
using Journal = std::vector<std::string>;

namespace {

class TweenSequenceTest : public tweentest::TweenFixture {
protected:
    // Values of `value` after each of `frames` frames.
    std::vector<float> Trace(int frames) {
        std::vector<float> values;
        for (int i = 0; i < frames; ++i) {
            Step(1);
            values.push_back(value);
        }
        return values;
    }

    void ExpectTrace(int frames, const std::vector<float>& expected) {
        const std::vector<float> values = Trace(frames);
        // Stops here on a length mismatch, because the loop below indexes both vectors.
        ASSERT_EQ(values.size(), expected.size());
        for (std::size_t i = 0; i < values.size(); ++i)
            EXPECT_NEAR(values[i], expected[i], 1e-4f) << "after frame " << i + 1;
    }

    float other = 0.0f;
    Tween TweenOther(float end, float duration) {
        return Tweens::To<float>([this] { return other; }, [this](float v) { other = v; }, end,
                                 duration)
            .SetEase(platform::Ease::Linear);
    }
};

// Append puts A at 0 to 0.2 s and Join starts B with it. The interval moves the end to 0.3 s,
// where the callback sits. The inserted C runs from 0.1 to 0.4 s and so sets the length of the
// whole sequence. B and "early" share frame 1, and B, which starts first, is noted first.
TEST_F(TweenSequenceTest, PartsAndCallbacksRunInTimelineOrder) {
    Tweens::NewSequence()
        .Append(TweenValue(1.0f, 0.2f).OnComplete(Note("A")))
        .Join(TweenOther(1.0f, 0.1f).OnComplete(Note("B")))
        .AppendInterval(0.1f)
        .AppendCallback(Note("callback"))
        .Insert(0.1f, TweenValue(1.0f, 0.3f).SetDelay(0.0f).OnComplete(Note("C")))
        .InsertCallback(0.05f, Note("early"))
        .OnComplete(Note("sequence"));
    Step(6);
    EXPECT_EQ(journal, (Journal{"B@1", "early@1", "A@2", "callback@3", "C@4", "sequence@4"}));
}

// The second part must read 1, left by the first. Had it read its start while the sequence was
// being built, it would run from 0 to 0.
TEST_F(TweenSequenceTest, PartReadsItsStartValueWhenReached) {
    Tweens::NewSequence().Append(TweenValue(1.0f, 0.2f)).Append(TweenValue(0.0f, 0.2f));
    ExpectTrace(5, {0.5f, 1.0f, 0.5f, 0.0f, 0.0f});
}

TEST_F(TweenSequenceTest, RestartLoopsRewindTheValuesAndRunTheCallbacksAgain) {
    Tweens::NewSequence()
        .Append(TweenValue(1.0f, 0.2f))
        .AppendCallback(Note("lap"))
        .SetLoops(2, LoopType::Restart)
        .OnComplete(Note("done"));
    // Frame 2 shows 0, not 1, because the next pass rewinds the value within the frame that ends
    // the first. The last pass has no successor and stays on 1.
    ExpectTrace(5, {0.5f, 0.0f, 0.5f, 1.0f, 1.0f});
    EXPECT_EQ(journal, (Journal{"lap@2", "lap@4", "done@4"}));
}

TEST_F(TweenSequenceTest, EveryForwardPassRunsTheCallbacksItReaches) {
    for (LoopType type : {LoopType::Restart, LoopType::Yoyo}) {
        SCOPED_TRACE(type == LoopType::Restart ? "restart" : "back and forth");
        journal.clear();
        TweenSequence inner = Tweens::NewSequence().AppendCallback(Note("inner"));
        // Inside the outer sequence the delay still counts, so the inner callback comes 0.1 s into
        // each forward pass.
        inner.SetDelay(0.1f);
        Tweens::NewSequence()
            .AppendCallback(Note("start"))
            .Append(inner)
            .AppendInterval(0.1f)
            .SetLoops(3, type);
        Step(7);
        // The frame count runs on from one loop type to the next, so expected frames are counted
        // from the start of this round.
        const int first = platform::Time::frameCount() - 7;
        const auto at = [first](const char* what, int frame) {
            return std::string(what) + "@" + std::to_string(first + frame);
        };
        // Passes are 0.2 s: the callbacks fire in the first and the third passes, and in
        // the second too unless it runs backwards.
        if (type == LoopType::Restart)
            EXPECT_EQ(journal, (Journal{at("start", 1), at("inner", 1), at("start", 2),
                                        at("inner", 3), at("start", 4), at("inner", 5)}));
        else
            EXPECT_EQ(journal,
                      (Journal{at("start", 1), at("inner", 1), at("start", 4), at("inner", 5)}));
    }
}

// On the way back the second part has to return to 1 before the first part takes over and goes
// down to 0. The ninth frame shows that nothing moves after the end.
TEST_F(TweenSequenceTest, BackAndForthPlaysThePartsBackwardsInReverseOrder) {
    Tweens::NewSequence()
        .Append(TweenValue(1.0f, 0.2f))
        .Append(TweenValue(2.0f, 0.2f))
        .SetLoops(2, LoopType::Yoyo);
    ExpectTrace(9, {0.5f, 1.0f, 1.5f, 2.0f, 1.5f, 1.0f, 0.5f, 0.0f, 0.0f});
}

// Losing a part must not shift the timeline: the joined tween still reaches 1, and the end
// callback still comes at 0.4 s, in the fourth of five frames. The lost part's own callback never
// runs.
TEST_F(TweenSequenceTest, PartWhoseTargetGoesAwayIsSkippedAndTheRestPlayOn) {
    for (bool destroy : {false, true}) {
        SCOPED_TRACE(destroy ? "destroyed" : "killed");
        journal.clear();
        value = other = 0.0f;
        platform::GameObject& card = scene.CreateGameObject("card");
        Tweens::NewSequence()
            .Append(TweenValue(1.0f, 0.4f).SetTarget(card).OnComplete(Note("card")))
            .Join(TweenOther(1.0f, 0.4f))
            .AppendCallback(Note("end"));
        Step(1);
        EXPECT_TRUE(Tweens::IsTweening(card));
        if (destroy)
            platform::Destroy(card);
        else
            EXPECT_EQ(Tweens::Kill(card), 1);
        Step(4);
        // Kill acts at once, after one frame of four, which leaves 0.25. Destroy takes effect at
        // the end of the next frame, so the part moves once more, to 0.5.
        EXPECT_NEAR(value, destroy ? 0.5f : 0.25f, 1e-4f);
        EXPECT_EQ(other, 1.0f);
        EXPECT_EQ(journal, (Journal{"end@" + std::to_string(platform::Time::frameCount() - 1)}));
    }
}

TEST_F(TweenSequenceTest, CallbackThatKillsTheSequenceStopsTheLaterParts) {
    TweenSequence sequence = Tweens::NewSequence();
    // The callback holds a reference to the local handle, which therefore has to outlive the
    // frames stepped below.
    sequence.AppendCallback([&sequence] { sequence.Kill(); })
        .Append(TweenValue(1.0f, 0.2f))
        .OnComplete(Note("done"));
    Step(3);
    EXPECT_EQ(value, 0.0f);
    EXPECT_TRUE(journal.empty());
}

// "first" ran in frame 1 and must not run again. Complete runs the rest before it returns, so they
// carry the same frame number.
TEST_F(TweenSequenceTest, CompleteRunsEveryRemainingCallbackInOrder) {
    TweenSequence sequence = Tweens::NewSequence()
                                 .AppendCallback(Note("first"))
                                 .Append(TweenValue(3.0f, 1.0f).OnComplete(Note("part")))
                                 .AppendCallback(Note("last"));
    sequence.OnComplete(Note("done"));
    Step(1);
    sequence.Complete();
    EXPECT_EQ(value, 3.0f);
    EXPECT_EQ(journal, (Journal{"first@1", "part@1", "last@1", "done@1"}));
}

// Both refusals log an error and leave things as they were, without throwing. The rejected tween
// keeps running by itself and reaches 0.2 after two frames of its one second.
TEST_F(TweenSequenceTest, RefusesPartsOnceStartedAndTweensThatHaveStarted) {
    platform::LogCapture log;
    Tween started = TweenOther(1.0f, 1.0f);
    TweenSequence sequence = Tweens::NewSequence().Append(TweenValue(1.0f, 1.0f));
    Step(1);
    TweenSequence fresh = Tweens::NewSequence();
    fresh.Append(started);
    sequence.Append(TweenValue(2.0f, 1.0f));
    EXPECT_EQ(log.Texts(platform::LogLevel::Error),
              (Journal{"Only a tween that has not started and is in no sequence can join one",
                       "A tween sequence cannot change once it has started"}));
    Step(1);
    EXPECT_NEAR(other, 0.2f, 1e-4f);  // still its own tween
}

// A part without an end would leave the sequence without one too, so it is cut to one pass and the
// sequence completes after 0.2 s.
TEST_F(TweenSequenceTest, EndlessPartPlaysOnceWithAWarning) {
    platform::LogCapture log;
    Tweens::NewSequence().Append(TweenValue(1.0f, 0.2f).SetLoops(-1)).OnComplete(Note("done"));
    Step(3);
    EXPECT_EQ(log.Texts(platform::LogLevel::Warning),
              (Journal{"An endless tween put in a sequence plays once"}));
    EXPECT_EQ(journal, (Journal{"done@2"}));
}

}  // namespace
