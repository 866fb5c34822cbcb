/*
 * Checks the small helpers for sequences, streams, ranges, vectors and components on plain values.
 * Most need no simulated time; only the removal of a component takes a frame to show.
 */
#include "core/helpers/component_extensions.h"
#include "core/helpers/enumerable_extensions.h"
#include "core/helpers/observable_extensions.h"
#include "core/helpers/range_float.h"
#include "core/helpers/vector_extensions.h"
#include "support/engine_test.h"

#include <forward_list>

namespace Pellbrook {
namespace {

using namespace IEnumerableExtensions;
using ::testing::ElementsAre;
using ValueHelpersTest = EngineTest;

TEST_F(ValueHelpersTest, RepeatGoesRoundAndEndsOnlyWhenEmpty) {
    // Repeat has no end for a source with elements, so the break is what stops the loop. With an
    // empty source the loop body never runs and the result is empty.
    const auto firstFive = [](const std::vector<int>& source) {
        std::vector<int> taken;
        for (const int value : Repeat(source)) {
            if (taken.push_back(value); taken.size() == 5) {
                break;
            }
        }
        return taken;
    };
    EXPECT_THAT(firstFive({1, 2}), ElementsAre(1, 2, 1, 2, 1));
    EXPECT_TRUE(IsEmpty(firstFive({})));
    EXPECT_TRUE(IsNullOrEmpty(std::optional<std::string>()) && !IsNullOrEmpty(std::string("a")));
}

TEST_F(ValueHelpersTest, ShuffleAndSampleReachEveryOutcome) {
    std::set<std::vector<int>> orders;
    std::set<int> samples;
    // If the six orders are equally likely, 100 draws miss one of them with a chance of about 6 ×
    // (5/6)^100, less than one in ten million.
    for (int draw = 0; draw < 100; ++draw) {
        orders.insert(Shuffle(std::vector{1, 2, 3}));
        // A forward_list knows neither its size nor random access, so Sample has to manage with
        // walking it from the front.
        samples.insert(
            {IEnumerableExtensions::Sample(std::vector{1, 2}), IEnumerableExtensions::Sample(std::forward_list{3, 4})});
    }
    EXPECT_EQ(orders.size(), 6);
    EXPECT_THAT(samples, ElementsAre(1, 2, 3, 4));
    EXPECT_THROW(IEnumerableExtensions::Sample(std::vector<int>()), Error);
}

TEST_F(ValueHelpersTest, AStreamCancelsItsTokenByAValueOrByItsEnd) {
    Subject<> stream;
    const CancellationToken byValue = IObservableExtensions::ToCancellationToken(stream);
    // With false a value leaves the token alone, and only the end of the stream cancels it.
    const CancellationToken byEnd = IObservableExtensions::ToCancellationToken(stream, false);
    stream.Emit();
    EXPECT_TRUE(byValue.IsCancelled() && !byEnd.IsCancelled());
    stream.Complete();
    EXPECT_TRUE(byEnd.IsCancelled());
}

TEST_F(ValueHelpersTest, RangesVectorsAndComponents) {
    using enum RangeFloat::Boundary;
    EXPECT_TRUE(RangeFloat(1, 1).Contains(1));
    // A range of one point holds that point only if both ends are included; leaving out either one
    // empties it.
    EXPECT_FALSE(RangeFloat(1, 1).Contains(1, NotInclude, Include));
    EXPECT_THROW(RangeFloat(2, 1), Error);
    // X puts in a value and Z applies a function: (1, 2, 3) becomes (7, 2, 3) and then (7, 2, -3).
    EXPECT_EQ(VectorExtensions::Z(VectorExtensions::X(Vec3i(1, 2, 3), 7), [](int z) { return -z; }), Vec3i(7, 2, -3));

    const Ref<Component> first = SceneObject::Create("Object")->Add<Component>();
    const Ref<Component> added = ComponentExtensions::AddComponent(first, ComponentExtensions::TypeOf<TouchDirector>);
    EXPECT_EQ(added, ComponentExtensions::GetOrAddComponent<TouchDirector>(first));
    // Only the component goes, not the object it sits on, so the reference first stays valid while
    // added turns false after the frame.
    ComponentExtensions::Destroy(added);
    RunFrames();
    EXPECT_TRUE(first && !added);
}

} // namespace
} // namespace Pellbrook
