/*
 * Checks when the money hint takes its figure away: a touch must have come since it was shown, and
 * the lock time of half a second must have passed. A bare panel is built for each test and judged
 * by which of its figures are active.
 */
#include "engine/input/pointer.h"
#include "shop/store/money_drag_tutorial.h"
#include "support/engine_test.h"

namespace Pellbrook::ConvenienceStore {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

struct MoneyDragTutorialTest : EngineTest {
    MoneyDragTutorialTest() {
        const ObjectTemplate panel("Hint", [](Builder root) {
            MoneyDragTutorialFields fields{._lockTime = 0.5f};
            // The figures are the panel's first children and are made in order, so a figure's
            // sibling index equals the number given to Show.
            std::ranges::generate(fields._figures, [&] { return root.Child("Figure").Object(); });
            root.Add<MoneyDragTutorial>(fields);
        });
        Hint = panel.Instantiate()->Get<MoneyDragTutorial>();
    }

    void Tap() {
        // Press and release fall into the same frame, which must still count as a touch.
        Pointer::Push({Touch::Kind::Down, {}});
        Pointer::Lift();
        RunFrames();
    }

    std::vector<int> ShownFigures() const {
        std::vector<int> shown;
        for (const ObjectRef& figure : Hint->_figures) {
            if (figure->IsActiveInHierarchy()) {
                shown.push_back(figure->SiblingIndex());
            }
        }
        return shown;
    }

    Ref<MoneyDragTutorial> Hint;
};

TEST_F(MoneyDragTutorialTest, KeepsItsFigureUntilATouchHasComeAndTheLockTimeHasPassed) {
    Hint->Show(0);
    // Ignored, since figure 0 is still up. The early tap is remembered: at 0.4 seconds the figure
    // stays, and at 0.6 it is gone.
    Hint->Show(2);
    Tap();
    RunSeconds(0.4f);
    EXPECT_THAT(ShownFigures(), ElementsAre(0));
    RunSeconds(0.2f);
    EXPECT_THAT(ShownFigures(), IsEmpty());

    Hint->Show(2);
    RunSeconds(2);
    EXPECT_THAT(ShownFigures(), ElementsAre(2)) << "the earlier touch no longer counts";
    // The lock time is long over by now, so this touch closes the hint at once.
    Tap();
    EXPECT_FALSE(Hint->IsShow());
}

TEST_F(MoneyDragTutorialTest, StaysWhateverTheTouchesWhenItDoesNotCloseByItself) {
    Hint->IsAutoClose = false;
    Hint->Show(4);
    Tap();
    RunSeconds(1);
    Tap();
    EXPECT_THAT(ShownFigures(), ElementsAre(4));
}

} // namespace
} // namespace Pellbrook::ConvenienceStore
