/*
 * Drives the asynchronous helpers (thread switches, waits, timeouts, semaphore, counter, loader,
 * scopes and the event queue) from a single test thread. Tasks start when called, and the tests
 * then step frames or seconds and look at whether each task is pending, finished, failed or
 * cancelled. IsDone is also true for a cancelled task, while HasOutcome is not, and Result
 * rethrows a failure. Most tests use the fixture that registers the main thread first.
 */
#include <future>

#include "engine/core/time.h"
#include "engine/scene/scene.h"
#include "foundation/async/async_counter.h"
#include "foundation/async/async_loader.h"
#include "foundation/async/async_semaphore.h"
#include "foundation/async/scope_counter.h"
#include "foundation/async/task_extensions.h"
#include "foundation/events/game_events_loop.h"
#include "foundation/foundation_test.h"

using testing::ElementsAre;

namespace {

using AsyncTest = FoundationTest;

// The base counts separately for each derived type and calls these two hooks at the edges. The
// text is static and is not cleared, so a second test using this type would see the calls of the
// first.
struct CountedScope : ScopeCounter<CountedScope> {
    static inline std::string calls;
    static void FirstCreated() { calls += "first "; }
    static void LastDisposed() { calls += "last "; }
};

// Has no hooks, and its open scope must not disturb the count of CountedScope.
struct OtherScope : ScopeCounter<OtherScope> {};

// Gives its slot back and at once asks again, ending with the slot held. The semaphore has to
// outlive the task.
Task<> TakeTwice(AsyncSemaphore* semaphore) {
    co_await semaphore->WaitAsync();
    semaphore->Release();
    co_await semaphore->WaitAsync();
}

Task<int> AnswerAfter(float seconds, int answer) {
    co_await AsyncUtils::WaitForSeconds(seconds);
    // A negative answer stands for failure, thrown only after the wait, so callers see it through
    // the task.
    if (answer < 0) throw std::runtime_error("no answer");
    co_return answer;
}

// Uses EngineTest because the constructor of FoundationTest would already register the main
// thread.
TEST_F(EngineTest, MainThreadIsUnknownBeforeTheStartUp) {
    EXPECT_FALSE(AsyncUtils::IsMainThread(true));
    EXPECT_EQ(FailureOf([] { AsyncUtils::IsMainThread(); }),
              "AsyncUtils.InitOnMainThread() was never called");
    // Profiling must not break its caller: the same error is logged here instead of thrown.
    ProfilingUtils::ProfileSection("early").Dispose();
    EXPECT_EQ(TimesLogged("SpanDescriptor.ProfileSection() threw an error: AsyncUtils"), 1);
}

TEST_F(AsyncTest, WorkRunsOffTheMainThreadOnlyWhenAsked) {
    const auto onMain = [] { return AsyncUtils::AssertMainThread("x", true); };
    // With false the work runs in place on the calling thread, so the result is there without a
    // frame.
    EXPECT_TRUE(AsyncUtils::RunOnThreadPool(onMain, false).Result());

    bool cameBack = false;
    const Task<bool> work = AsyncUtils::RunOnThreadPool(onMain, true, "job");
    const Task<> failing = AsyncUtils::RunOnThreadPool([&] {
        AsyncUtils::SwitchToMainThread([&] { cameBack = AsyncUtils::IsMainThread(); });
        throw std::runtime_error("broken");
    });
    // Gives the pool work and the callback sent to the main thread the chance to finish; before
    // this, cameBack is still false.
    RunFrames();
    EXPECT_FALSE(work.Result());
    EXPECT_TRUE(cameBack);
    EXPECT_EQ(FailureOf([&] { failing.Result(); }), "broken");
    // Only the pooled call logs this; the earlier one ran on the main thread.
    EXPECT_EQ(TimesLogged("Operation x was executed from outside the main thread"), 1);
    EXPECT_THAT(*ProfilingUtils::FlushSections(),
                ElementsAre(testing::Key("job"), testing::Key("job.Inner.wf")));
}

TEST_F(AsyncTest, OnlyScaledWaitsStopWithTheTimeScale) {
    EXPECT_TRUE(AsyncUtils::DelayRealtimeMs(0, true).IsDone());
    EXPECT_TRUE(AsyncUtils::DelayRealtimeSec(1e-8f).IsDone());
    Time::SetScale(0);
    const Task<> scaled = AsyncUtils::WaitForSeconds(0.5f);
    const Task<> unscaled = AsyncUtils::WaitForSecondsUnscaled(1);
    // At 60 frames a second, 59 frames fall just short of the one-second wait and the next one
    // completes it.
    RunFrames(59);
    EXPECT_FALSE(unscaled.IsDone());
    RunFrames();
    EXPECT_TRUE(unscaled.IsDone());
    EXPECT_FALSE(scaled.IsDone());
}

TEST_F(AsyncTest, LoopsYieldByTheFrame) {
    RunFrames(2);
    EXPECT_FALSE(AsyncUtils::YieldEveryMs().IsDone());
    RunFrames();
    EXPECT_TRUE(AsyncUtils::YieldEveryMs().IsDone());

    std::vector<float> times;
    const Task<> loop =
        AsyncUtils::YieldingLoopWhile(*this, [&](const AsyncUtils::YieldingLoopContext& context) {
            times.push_back(context.RealtimeSinceLoopStart);
            // True only for iteration 0, so the loop body runs twice, one frame apart, and then
            // ends.
            return context.IterationId < 1;
        });
    RunFrames(5);
    EXPECT_TRUE(loop.HasOutcome());
    EXPECT_THAT(times, ElementsAre(0, testing::FloatNear(1 / 60.0f, 0.002f)));
}

TEST_F(AsyncTest, TimeoutsFailOrCancel) {
    std::promise<void> signal;
    const auto handle = signal.get_future().share();
    const Task<> impatient = TaskExtensions::AsTask(handle, 0.5f);
    const Task<> patient = TaskExtensions::AsTask(handle);
    // The limit here is in milliseconds, whereas AsTask above takes seconds. The answer needs two
    // seconds and so comes too late.
    const Task<int> late = TaskExtensions::WithTimeout(AnswerAfter(2, 1), 500);
    RunSeconds(1);
    signal.set_value();
    RunFrames();
    // Done without an outcome means cancelled: AsTask gives up quietly, while WithTimeout fails
    // with an error.
    EXPECT_TRUE(impatient.IsDone() && !impatient.HasOutcome());
    EXPECT_TRUE(patient.HasOutcome());
    EXPECT_THROW(late.Result(), TimeoutError);
}

TEST_F(AsyncTest, SemaphoreHandsItsSlotToTheOldestWaiter) {
    // The single slot starts out taken, so both tasks below have to queue.
    AsyncSemaphore semaphore(1, 1);
    const Task<> first = semaphore.WaitAsync();
    const Task<> greedy = TakeTwice(&semaphore);
    semaphore.Release();
    EXPECT_TRUE(first.IsDone());
    EXPECT_FALSE(greedy.IsDone());

    // Now greedy gets the slot, releases it and, with nobody else waiting, takes it again, all
    // within this call. One slot therefore remains taken.
    semaphore.Release();
    EXPECT_TRUE(greedy.IsDone());
    EXPECT_EQ(semaphore.TakenCount(), 1);
    semaphore.Release();
    // One release too many must not push the count below zero.
    semaphore.Release();
    EXPECT_EQ(semaphore.TakenCount(), 0);
}

TEST_F(AsyncTest, CounterOpensAtItsCapacity) {
    AsyncCounter counter(2);
    const Task<> wait = counter.WaitCapacityAsync();
    counter.Increase();
    EXPECT_FALSE(wait.IsDone());
    counter.Increase();
    EXPECT_TRUE(wait.IsDone());
    // A capacity of 0 is reached from the start.
    EXPECT_TRUE(AsyncCounter(0).WaitCapacityAsync().IsDone());
}

TEST_F(AsyncTest, LoaderLoadsOnceWhateverTheOutcome) {
    int loads = 0;
    AsyncLoader<int> good([&] { return AnswerAfter(0.1f, 40 + ++loads); });
    const auto first = good.WaitForResult();
    const auto second = good.WaitForResult();
    // Shares the counter with the good loader: that one made it 1 and answered 41, this one makes
    // it 2 and asks for -2, which throws.
    AsyncLoader<int> bad([&] { return AnswerAfter(0.1f, -++loads); });
    bad.RequestValue();
    RunSeconds(0.2);

    EXPECT_TRUE(first.Result().IsFirstRead);
    EXPECT_FALSE(second.Result().IsFirstRead);
    EXPECT_EQ(second.Result().Value, 41);
    EXPECT_TRUE(bad.IsLoadComplete());
    // Waiting again after a failure repeats the stored error and does not load anew, so the count
    // stays at 2.
    EXPECT_EQ(FailureOf([&] { bad.WaitForValue().Result(); }), "no answer");
    EXPECT_EQ(loads, 2);
}

TEST(ScopeCounterTest, ScopesCountPerTypeAndReleaseOnce) {
    const OtherScope other;
    {
        CountedScope first;
        CountedScope second;
        // The move hands over the claim, so the emptied second releases nothing. Of two claims,
        // disposing first (twice, counted once) leaves one.
        const CountedScope moved = std::move(second);
        first.Dispose();
        first.Dispose();
        EXPECT_EQ(CountedScope::Count(), 1);
        EXPECT_EQ(CountedScope::calls, "first ");
    }
    EXPECT_EQ(CountedScope::calls, "first last ");
    EXPECT_EQ(CountedScope::Count(), 0);
}

TEST_F(AsyncTest, GameEventsRunInTurnPastFailuresAndTimeouts) {
    // Events run one at a time in the order queued, and the first one blocks the rest for 2.5
    // seconds before it fails.
    auto& loop = Scene::Create("Events").Add<GameEventsLoop>();
    const CompletionSource<> popupClosed;
    const auto failing =
        loop.EnqueueOperationWithResult<int>("failing", [] { return AnswerAfter(2.5f, -1); });
    // May wait at most two seconds for its turn, which it exceeds behind the failing event.
    const auto stale = loop.EnqueueOperation("stale", [] { return Task<>(); }, 2);
    const auto abandoned = loop.EnqueueOperation("abandoned", [&] { return popupClosed.GetTask(); });
    const auto answer = loop.EnqueueOperationWithResult<int>("answer", [] { return CompletedTask(5); })
                            ->WaitForEndWithResult();

    RunSeconds(2.2);
    EXPECT_EQ(stale->WaitForStart().Result().ResultType, StartResultType::RelevanceTimedOut);
    EXPECT_EQ(TimesLogged("Game Event 'stale' timed out"), 1);
    EXPECT_FALSE(abandoned->WaitForStart().IsDone());

    RunSeconds(0.5);
    EXPECT_EQ(failing->WaitForEnd().Result().ResultType, EndResultType::Failed);
    // The failed event passes the turn on without delay, skipping the stale one; both times are
    // the same stamp.
    EXPECT_EQ(abandoned->StartedUnscaledTime, failing->EndedUnscaledTime);
    // Cancelling what the event waits for ends it, which lets the last one run.
    popupClosed.Cancel();
    RunFrames(2);
    EXPECT_EQ(answer.Result().ResultType, EndResultType::Ended);
    EXPECT_EQ(answer.Result().ResultValue, 5);
}

}  // namespace
