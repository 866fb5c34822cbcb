/*
 * Races competitors that the tests end by hand and checks who wins, what the result holds and
 * whose token is cancelled. A Runner keeps the token its factory was given, so a test can look at
 * it after the race.
 */
#include "core/helpers/when_any_with_cancellation.h"

#include "support/engine_test.h"

namespace Pellbrook {
namespace {

/// A competitor that the test ends by hand.
template <class T>
struct Runner {
    CompletionSource<T> End;
    CancellationToken Token;

    // The factory holds a pointer to this Runner, which must therefore outlive the race. The task
    // ends either through End or through the token.
    auto Factory() {
        return [this](CancellationToken ct) {
            Token = ct;
            return WithCancellation(End.AsTask(), ct);
        };
    }
};

class TaskRaceTest : public EngineTest {
protected:
    Runner<int> First;
    Runner<int> Second;
    CancellationSource Caller;

    auto Race() { return WhenAnyWithCancellation(First.Factory(), Second.Factory(), Caller.Token()); }
};

TEST_F(TaskRaceTest, TheFirstToEndWinsAndEveryCompetitorIsCancelled) {
    const auto race = Race();
    EXPECT_FALSE(race.IsDone());
    Second.End.Complete(7);
    // The pair is the winner's place among the arguments, counted from 0, and its value.
    EXPECT_EQ(race.Result(), std::pair(1, 7));
    EXPECT_TRUE(First.Token.IsCancelled());
    EXPECT_TRUE(Second.Token.IsCancelled());
    // Cancelling the competitors must not reach back to the caller's source, which may serve other
    // work.
    EXPECT_FALSE(Caller.IsCancelled());
}

TEST_F(TaskRaceTest, OfThoseThatHaveEndedAlreadyTheEarliestArgumentWins) {
    // Second ends first, but both are done before the race starts, so the order of the arguments
    // decides and not that of time.
    Second.End.Complete(2);
    First.End.Complete(1);
    EXPECT_EQ(Race().Result(), std::pair(0, 1));
}

TEST_F(TaskRaceTest, MixedResultsFillOnlyTheWinnersSlot) {
    Runner<std::string> words;
    words.End.Complete("won");
    Second.End.Complete(5);
    const auto race = WhenAnyWithCancellation(First.Factory(), words.Factory(), Second.Factory(), Caller.Token());
    // After the winner's index comes one slot for each competitor. Second had also ended, with 5,
    // but its slot keeps the default 0.
    EXPECT_EQ(race.Result(), std::tuple(1, 0, std::string("won"), 0));
}

TEST_F(TaskRaceTest, AResultAgainstNoneTellsWhichSideWon) {
    // A competitor without a value has no slot, so the result is a flag and a value: true if the
    // one with a value won, false with a default if the delay did.
    const auto timeOut = [](CancellationToken ct) { return Delay(1, ct); };
    const auto inTime = WhenAnyWithCancellation(First.Factory(), timeOut, Caller.Token());
    const auto late = WhenAnyWithCancellation(Second.Factory(), timeOut, Caller.Token());
    First.End.Complete(3);
    RunSeconds(1.1f);
    EXPECT_EQ(inTime.Result(), std::pair(true, 3));
    EXPECT_EQ(late.Result(), std::pair(false, 0));
}

TEST_F(TaskRaceTest, OnlyTheCallersOwnCancellationGivesTheDefaultResult) {
    const auto race = Race();
    Caller.Cancel();
    // A win of the first competitor with 0 would look the same, so a caller must ask its own token
    // which of the two happened.
    EXPECT_EQ(race.Result(), std::pair(0, 0));

    // A cancelled source stays cancelled, so the next race needs a new one. This time a competitor
    // cancels itself, which is thrown and not turned into a default.
    Caller = {};
    const auto abandoned = Race();
    Second.End.Cancel();
    EXPECT_THROW(abandoned.Result(), Cancelled);
}

TEST_F(TaskRaceTest, AFailureEndsTheRaceAndLeavesTheOthersToTheCaller) {
    const auto race = Race();
    Second.End.Fail(std::make_exception_ptr(std::out_of_range("lost")));
    EXPECT_THROW(race.Result(), std::out_of_range);
    // Unlike a win, a failure does not cancel the rest. They stay linked to the caller's token,
    // which can still stop them.
    EXPECT_FALSE(First.Token.IsCancelled());
    Caller.Cancel();
    EXPECT_TRUE(First.Token.IsCancelled());
}

} // namespace
} // namespace Pellbrook
