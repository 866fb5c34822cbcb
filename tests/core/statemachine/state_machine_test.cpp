/*
 * Checks the order in which the two state machines run their actions, and how they treat misuse.
 * Actions append words to Trace, which is then compared as a whole, so a missing, extra or
 * misplaced call shows. A plain ChangeState is only a request that the next Update carries out;
 * with true as second argument the change starts at once.
 */
#include "core/statemachine/simple_state_machine.h"
#include "core/statemachine/simple_state_machine_async.h"
#include "support/engine_test.h"

namespace Pellbrook {
namespace {

using ::testing::ElementsAre;
using ::testing::ThrowsMessage;

enum class Step { A, B, C };

struct StateMachineTest : EngineTest {
    auto Note(const char* what) {
        // Takes any arguments, so the same note fits enter, update, exit and transition actions.
        return [this, what](auto...) { Trace += what; };
    }

    std::string Trace;
    // Has to be declared before Steps, which takes its token from here.
    CancellationSource Source;
    SimpleStateMachineAsync<Step> Steps{Source.Token()};
};

TEST_F(StateMachineTest, AChangeAwaitsExitTransitionAndEnterBeforeTheNewStateIsCurrent) {
    const CompletionSource<> entered;
    Steps.RegisterAction(Step::A, Note("enterA "), Note("a "), Note("exitA "));
    Steps.RegisterAction(Step::B, [&] { return entered.AsTask(); }, Note("b "));
    Steps.RegisterState(Step::C, nullptr);
    Steps.RegisterTransitionAction(Step::A, Step::A, Note("never "));
    Steps.RegisterTransitionAction(Step::A, Step::B, Note("AtoB "));
    Steps.ChangeState(Step::A);
    Steps.Update(0);
    Steps.ChangeState(Step::B);
    Steps.Update(0);
    // Asked for while the enter action of B is still waiting: the request is kept, and the Update
    // after it runs no action at all.
    Steps.ChangeState(Step::C);
    Steps.Update(0);
    EXPECT_EQ(Trace, "enterA a exitA AtoB ");
    EXPECT_EQ(Steps.State(), Step::A);
    // Finishes the change right here, without an Update; the kept request for C is carried out by
    // the next one.
    entered.Complete();
    EXPECT_EQ(Steps.State(), Step::B);
    Steps.Update(0);
    EXPECT_EQ(Steps.State(), Step::C);
}

TEST_F(StateMachineTest, AmongNestedImmediateChangesTheLastToFinishWins) {
    Task<> innerEnter;
    // Starts a change inside a change. With nothing to wait for, B is done before this action
    // returns, so A finishes last and stays.
    Steps.RegisterAction(Step::A, [this] { Steps.ChangeState(Step::B, true); });
    Steps.RegisterAction(Step::B, [&] { return innerEnter; });
    Steps.ChangeState(Step::A, true);
    EXPECT_EQ(Steps.State(), Step::A);

    // Now B waits for a frame while A finishes, so the last word is B's.
    innerEnter = NextFrame();
    Steps.ChangeState(Step::A, true);
    RunFrames();
    EXPECT_EQ(Steps.State(), Step::B);
}

TEST_F(StateMachineTest, MisuseIsRaisedAndAFailedChangeIsLogged) {
    Steps.RegisterAction(Step::A, {}, Note("a "), Note("exitA "));
    EXPECT_THAT([&] { Steps.RegisterAction(Step::A); }, ThrowsMessage<Error>("State is already exists. state=A"));
    Steps.ChangeState(Step::A, true);
    Steps.ChangeState(Step::C);
    // The request for C is still open, and an immediate change may not push it aside.
    EXPECT_THAT([&] { Steps.ChangeState(Step::B, true); },
                ThrowsMessage<Error>("Can not Change State. Duplicate request. state=B"));
    // The exit action runs before C is looked up, and the failure goes to the log instead of the
    // caller.
    Steps.Update(0);
    EXPECT_EQ(Trace, "exitA ");
    EXPECT_THAT(Logged.TakeErrors(), ElementsAre("State not found. state=C"));

    Steps.ChangeState(Step::A, true);
    Source.Cancel();
    // After the cancellation an Update does nothing, so no "a " is added.
    Steps.Update(0);
    EXPECT_EQ(Trace, "exitA ");
    EXPECT_THAT([&] { Steps.ChangeState(Step::A); }, ThrowsMessage<Error>("Already cancelled"));
}

TEST_F(StateMachineTest, TheSynchronousMachineTakesTheLastRequest) {
    SimpleStateMachine<Step> machine;
    machine.RegisterAction(Step::A, Note("enterA "), Note("a "), Note("exitA "));
    machine.ChangeState(Step::B);
    // Replaces the request for B, which was never registered and would have raised an error.
    machine.ChangeState(Step::A);
    machine.Update(0);
    machine.ChangeState(Step::C);
    // Unlike the asynchronous machine, this one raises the error out of Update, again after the
    // exit action has run.
    EXPECT_THAT([&] { machine.Update(0); }, ThrowsMessage<Error>("State not found. state=C"));
    EXPECT_EQ(Trace, "enterA a exitA ");
}

} // namespace
} // namespace Pellbrook
