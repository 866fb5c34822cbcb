/*
 * Checks when streams of ints deliver values, when they end and what happens if subscribers change
 * midway. `Record` subscribes for the one `Listener` and writes what arrives into `Heard`, with -1
 * for the end of a stream, so a test reads the whole course from one list.
 */
#include "engine/reactive/reactive_property.h"
#include "engine/scene/scene_object.h"
#include "support/engine_test.h"

namespace Engine {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

struct ObservableTest : EngineTest {
    Subscription Record(const Observable<int>& stream) {
        return stream.Subscribe(
            Listener, [this](int value) { Heard.push_back(value); }, [this] { Heard.push_back(-1); });
    }

    ObjectRef Listener = SceneObject::Create("Listener");
    std::vector<int> Heard;
};

TEST_F(ObservableTest, DelayedValuesAllArriveInOrderUnlessTheListenerIsGone) {
    ReactiveProperty<int> property(1);
    Record(property.DelayFrame());
    for (const int value : {2, 2, 3}) {
        property.Set(value);
    }
    EXPECT_THAT(Heard, IsEmpty());
    // Three values are still waiting at this point and do arrive; 4, set a frame later, does not.
    // The repeated 2 was never passed on.
    Listener->Destroy();
    RunFrames();
    property.Set(4);
    RunFrames();
    EXPECT_THAT(Heard, ElementsAre(1, 2, 3));
}

TEST_F(ObservableTest, ListenersAndTheSourceMayChangeDuringADispatch) {
    auto subject = std::make_unique<Subject<int>>();
    Subscription removed;
    subject->Subscribe(Listener, [&](int value) {
        removed.Dispose();
        Record(*subject);
        if (value == 3) {
            subject.reset();
        }
        Raise("careless");
    });
    removed = Record(*subject);
    // On 1 the recorder is removed before its turn, and the one added waits for the next value. It
    // hears 2. On 3 the subject goes before the recorders are reached, so 3 must come last here.
    for (const int value : {1, 2, 3}) {
        subject->Emit(value);
    }
    EXPECT_THAT(Heard, ElementsAre(2));
    EXPECT_EQ(Logged.TakeErrors().size(), 3);
}

TEST_F(ObservableTest, OperatorsCompose) {
    Subject<int> left;
    Subject<int> right;
    Record(left.Merge(right).Where([](int value) { return value > 1; }).First());
    left.Emit(1);
    right.Emit(2);
    left.Emit(3);
    EXPECT_THAT(Heard, ElementsAre(2, -1));
    EXPECT_FALSE(left.HasSubscribers() || right.HasSubscribers());
}

TEST_F(ObservableTest, ThrottlePassesTheFirstValueOfEachPeriod) {
    Subject<int> clicks;
    Record(clicks.Throttle(1));
    // Clicks fall at 0, 0.4, 0.8, 1.2 and 1.6 seconds. Click 3 is the first after the period that
    // click 0 opened.
    for (int click = 0; click < 5; ++click) {
        clicks.Emit(click);
        RunSeconds(0.4f);
    }
    EXPECT_THAT(Heard, ElementsAre(0, 3));
}

TEST_F(ObservableTest, AWaitForAValueEndsWithTheValueTheTokenOrTheSource) {
    auto subject = std::make_unique<Subject<int>>();
    const CancellationSource source;
    const Task<int> answered = subject->FirstAsync();
    subject->Emit(5);
    EXPECT_EQ(answered.Result(), 5);
    EXPECT_FALSE(subject->HasSubscribers());

    const Task<int> abandoned = subject->FirstAsync(source.Token());
    const Task<int> orphaned = subject->FirstAsync();
    // Ends only the wait that was given the token; the other lasts until the subject is destroyed.
    source.Cancel();
    EXPECT_THROW(abandoned.Result(), Cancelled);
    subject.reset();
    EXPECT_THROW(orphaned.Result(), Cancelled);
}

} // namespace
} // namespace Engine
