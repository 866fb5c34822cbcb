/*
 * Drives coroutine tasks frame by frame through the engine fixture and checks how they finish,
 * fail and are cancelled. The helpers relay and failAfter put extra coroutines between a wait and
 * the test, so results, errors and cancellation have to cross several awaits. Counter ties an
 * endless wait to a component, whose frame count and shared pointer show whether the coroutine has
 * stopped.
 */
#include "engine/runtime/time.h"
#include "engine/scene/scene_object.h"
#include "engine/tasks/combinators.h"
#include "engine/tasks/completion_source.h"
#include "engine/tasks/waits.h"
#include "support/engine_test.h"

#include <thread>

namespace Engine {
namespace {

using ::testing::ElementsAre;
using TaskTest = EngineTest;

template <class T>
Task<T> relay(Task<T> task) {
    co_return co_await task;
}

Task<> failAfter(float seconds, std::string message) {
    co_await Delay(seconds);
    Raise("{}", message);
}

/// Counts frames for ever, in a step of its own that holds `resource`.
struct Counter : Component {
    int Frames = 0;

    Task<> RunAsync(std::shared_ptr<int> resource) { co_await countAsync(std::move(resource)); }

    Task<> countAsync([[maybe_unused]] std::shared_ptr<int> resource) {
        while (true) {
            co_await NextFrame();
            ++Frames;
        }
    }
};

TEST_F(TaskTest, FinishingResumesTheWaiterWithinTheCall) {
    const CompletionSource<int> source;
    const Task<int> outer = relay(relay(source.AsTask()));
    EXPECT_FALSE(outer.IsDone());
    source.Complete(7);
    // The first completion wins, so the result stays 7. No frame runs in between, so both relays
    // must resume inside Complete.
    source.Complete(8);
    EXPECT_EQ(outer.Result(), 7);
}

TEST_F(TaskTest, ATaskEndsWithItsOwnerReleasesItsLocalsAndCancelsItsWaiter) {
    const Ref<Counter> counter = SceneObject::Create("Counter")->Add<Counter>();
    const auto resource = std::make_shared<int>();
    const Task<> waiter = relay(counter->RunAsync(resource));
    counter->Object()->SetActive(false);
    RunFrames(3);
    EXPECT_EQ(counter->Frames, 3);

    counter->Object()->Destroy();
    RunFrames(2);
    // Only the test's own pointer is left, so both RunAsync and countAsync have released their
    // copies.
    EXPECT_EQ(resource.use_count(), 1);
    EXPECT_THROW(waiter.Result(), Cancelled);
}

TEST_F(TaskTest, CancellingATaskStopsTheStepThatItAwaits) {
    const Ref<Counter> counter = SceneObject::Create("Counter")->Add<Counter>();
    const Task<> task = counter->RunAsync({});
    RunFrames();
    task.Cancel();
    RunFrames(2);
    // One frame ran before the cancel and two after it; a count of 1 shows that the awaited
    // countAsync stopped too.
    EXPECT_EQ(counter->Frames, 1);
}

TEST_F(TaskTest, AnOwnerThatEndsWhileItsCoroutineRunsStopsItAtTheNextWait) {
    struct Flow : Owner {
        Task<> RunAsync(int* reached) {
            EndLifetime();
            *reached = 1;
            // The awaited task is already finished, yet the await still ends the coroutine because
            // its owner's lifetime is over, so 2 is not stored.
            co_await Task<>();
            *reached = 2;
        }
    } flow;
    int reached = 0;
    EXPECT_THROW(flow.RunAsync(&reached).Result(), Cancelled);
    EXPECT_EQ(reached, 1);
}

TEST_F(TaskTest, DelaysCountWholeFramesOfTheirOwnClock) {
    Time::SetScale(0.5f);
    // At 60 frames a second, 0.5 s is 30 unscaled frames; at half speed the scaled delay takes 60.
    const Task<> scaled = Delay(0.5f);
    const Task<> unscaled = DelayUnscaled(0.5f);
    RunFrames(29);
    EXPECT_FALSE(unscaled.IsDone());
    RunFrames();
    EXPECT_TRUE(unscaled.IsDone());
    RunFrames(29);
    EXPECT_FALSE(scaled.IsDone());
    RunFrames();
    EXPECT_TRUE(scaled.IsDone());
}

TEST_F(TaskTest, UnobservedFailuresAreLoggedOnceAndCancellationsNever) {
    const CancellationSource source;
    failAfter(0, "dropped").Forget();
    // Holding the task is not observing it: nothing awaits it or asks for its result, so its
    // failure is logged like the forgotten one.
    const Task<> kept = failAfter(0, "kept");
    relay(relay(failAfter(0.1f, "nested"))).Forget();
    relay(Delay(10, source.Token())).Forget();
    source.Cancel();
    RunSeconds(1);
    EXPECT_THAT(Logged.TakeErrors(), ElementsAre("dropped", "kept", "nested"));
}

TEST_F(TaskTest, WhenAnyTakesTheFirstEndingAndDropsTheOtherWaits) {
    int tests = 0;
    // The condition is never true and the failure comes only at 0.5 s, so the second wait wins
    // with index 1. Its condition is not tested after that, which keeps the count at 2.
    const Task<int> race = WhenAny(WaitUntil([&] { return ++tests < 0; }), DelayFrames(2), failAfter(0.5f, "late"));
    const Task<> all = WhenAll(DelayFrames(2), DelayFrames(4));
    RunFrames(3);
    EXPECT_EQ(race.Result(), 1);
    EXPECT_FALSE(all.IsDone());
    RunSeconds(1);
    EXPECT_TRUE(all.HasSucceeded());
    EXPECT_EQ(tests, 2);
    EXPECT_EQ(WhenAny(NextFrame(), Task<>(), Task<>()).Result(), 1);
}

TEST_F(TaskTest, CancellationRunsDownALinkAndNeverUp) {
    const CancellationSource parent;
    const CancellationSource sibling = CancellationSource::LinkedTo({parent.Token()});
    const CancellationToken child = CancellationSource::LinkedTo({parent.Token()}).Token();
    // The linked sources in between are temporaries, so the cancellation has to reach the wait
    // through their tokens alone.
    const Task<> wait = WithCancellation(CompletionSource<>().AsTask(), CancellationSource::LinkedTo({child}).Token());
    sibling.Cancel();
    EXPECT_FALSE(parent.IsCancelled() || wait.IsDone());
    parent.Cancel();
    EXPECT_THROW(wait.Result(), Cancelled);
}

TEST_F(TaskTest, WorkRunsOnAnotherThreadAndItsFailureComesBack) {
    const auto worker = std::make_shared<std::thread::id>();
    const Task<> task = RunOnWorker([worker] {
        *worker = std::this_thread::get_id();
        Raise("on the worker");
    });
    while (!task.IsDone()) {
        RunFrames();
    }
    EXPECT_NE(*worker, std::this_thread::get_id());
    EXPECT_THROW(task.Result(), Error);
}

} // namespace
} // namespace Engine
