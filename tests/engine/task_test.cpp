/*
 * Checks when tasks resume, how they end and where their failures go. Small coroutines wait on
 * delays, frames, completion sources or worker jobs, while the tests move time on with RunFrames
 * and RunSeconds and then look at counters and task results. A routine can finish with a result or
 * an exception, or be ended from outside, in which case it has no outcome at all.
 */
#include "engine/async/task.h"

#include <thread>

#include "engine/async/scheduler.h"
#include "engine/async/worker.h"
#include "engine/core/time.h"
#include "engine/scene/scene.h"
#include "support/app_test.h"

using testing::ElementsAre;

namespace {

/// Its routines hold a scope that writes to the component when it is released.
class Waiter : public Component {
public:
    Task<> WaitFor(Task<> task, std::shared_ptr<int> resumes) {
        // A shared_ptr given a deleter calls it even for a null pointer, so the flag is set as
        // soon as the coroutine's locals are destroyed. That writes to the component, which must
        // still exist then.
        const std::shared_ptr<void> scope(nullptr, [this](void*) { scopeReleased = true; });
        co_await task;
        ++*resumes;
    }
    bool scopeReleased = false;
};

template <class T>
Task<> Collect(Task<T> task, std::vector<T>* results) {
    results->push_back(co_await task);
}

// The message is taken by value because the coroutine uses it after the delay, when the caller's
// temporary is gone.
Task<> FailAfter(double seconds, std::string message) {
    co_await Delay(seconds);
    throw std::runtime_error(message);
}

Task<> CountFrames(const Lifetime* owner, int* frames) {
    co_await EndWith(*owner);
    // The count rises only after a resume, so it equals the number of frames the routine has lived
    // through.
    for (;; ++*frames) co_await NextFrame();
}

using TaskTest = EngineTest;

TEST_F(TaskTest, ASourceResumesAllWaitersInsideTheCallAndKeepsItsFirstResult) {
    const CompletionSource<int> source;
    std::vector<int> results;
    Collect(source.GetTask(), &results).Forget();
    Collect(source.GetTask(), &results).Forget();
    EXPECT_TRUE(source.SetResult(1));
    EXPECT_FALSE(source.SetResult(2));
    // A task that already has its result does not wait, so the third value arrives within this
    // call, and it is the first result, not the refused 2.
    Collect(source.GetTask(), &results).Forget();
    EXPECT_THAT(results, ElementsAre(1, 1, 1));
}

TEST_F(TaskTest, ARoutineSurvivesDeactivationButEndsWithItsOwnerAndSoDoesItsAwaiter) {
    const auto resumes = std::make_shared<int>(0);
    Waiter& inner = Scene::Create("inner").Add<Waiter>();
    Waiter& outer = Scene::Create("outer").Add<Waiter>();
    inner.WaitFor(Delay(0.1), resumes).Forget();
    inner.GetObject().SetActive(false);
    RunSeconds(0.1);
    EXPECT_EQ(*resumes, 1);

    const Task<> chain = outer.WaitFor(inner.WaitFor(Delay(0.1), resumes), resumes);
    // The inner routine can never answer now, so the outer one is ended too, although its own
    // component is still alive.
    inner.GetObject().Destroy();
    RunSeconds(1);
    EXPECT_EQ(*resumes, 1);
    EXPECT_TRUE(outer.scopeReleased);
    EXPECT_TRUE(chain.IsDone() && !chain.HasOutcome());
}

TEST_F(TaskTest, ARoutineEndsWithARenewedLifetimeACancelOrTheRun) {
    Lifetime showing;
    Lifetime other;
    int renewed = 0;
    int cancelled = 0;
    CountFrames(&showing, &renewed).Forget();
    const Task<> task = CountFrames(&other, &cancelled);
    RunFrames(2);
    showing.Renew();
    task.Cancel();
    RunFrames(2);
    EXPECT_EQ(renewed, 2);
    EXPECT_EQ(cancelled, 2);

    const auto token = std::make_shared<int>();
    // Nothing will ever complete this source. The routine holds a copy of the token, so a use
    // count of 1 after Quit shows that its frame was released.
    Scene::Create("a").Add<Waiter>().WaitFor(CompletionSource<>().GetTask(), token).Forget();
    Quit();
    EXPECT_EQ(token.use_count(), 1);
}

TEST_F(TaskTest, AFailureGoesToTheAwaiterOrElseToTheLog) {
    const Task<> joined = WhenAll({FailAfter(0.2, "first"), FailAfter(0.1, "second"), Delay(0.5)});
    FailAfter(0.1, "forgotten").Forget();
    RunSeconds(0.4);
    // Both failures have happened by 0.4 seconds, but the group waits for its slowest member at
    // 0.5. It then reports the first failure in argument order, not the earliest in time, and the
    // other one is not logged.
    EXPECT_FALSE(joined.IsDone());
    RunSeconds(0.1);
    EXPECT_THAT([&] { joined.Result(); },
                testing::ThrowsMessage<std::runtime_error>(testing::StrEq("first")));
    EXPECT_THAT(TakeLoggedExceptions(), ElementsAre("forgotten"));
}

TEST_F(TaskTest, OnlyScaledDelaysStopWithTheTimeScale) {
    Time::SetScale(0);
    const Task<> scaled = Delay(1);
    const Task<> late = WithTimeout(scaled, 2);
    const Task<> inTime = WithTimeout(DelayUnscaled(1), 2);
    RunSeconds(2);
    EXPECT_THROW(late.Result(), TimeoutError);
    EXPECT_NO_THROW(inTime.Result());

    Time::SetScale(2);
    // At double speed the delay of 1 takes half a second, which is 30 frames. Its timeout ran out
    // earlier without cancelling it.
    RunFrames(29);
    EXPECT_FALSE(scaled.IsDone());
    RunFrames();
    EXPECT_TRUE(scaled.IsDone());
}

TEST_F(TaskTest, AWorkerJobAnswersInALaterFrame) {
    const Task<std::thread::id> job = Worker::Run([] { return std::this_thread::get_id(); });
    const Task<> failing = Worker::Run([] { throw std::out_of_range("job"); });
    Worker::WaitUntilIdle();
    // The job has finished on its thread, but its result is handed over only during a frame.
    EXPECT_FALSE(job.IsDone());
    RunFrames();
    EXPECT_NE(job.Result(), std::this_thread::get_id());
    EXPECT_THROW(failing.Result(), std::out_of_range);
}

}  // namespace
