/*
 * Checks the roadmap by turning its nodes into a string with one character each, which is compared
 * with the expected path. SetHead places the marker on the completed day, and a showing moves it
 * to the next. ShowFor reads the path just before the player goes on, then checks that the screen
 * closes.
 */
#include "day/screens/screens_test.h"
#include "day/screens/ui_roadmap_node.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"

namespace Pellbrook {
namespace {

class RoadmapTest : public ScreensTest {
protected:
    RoadmapTest() {
        StartScreens();
        Roadmap = UIManager::GetUIRoadmap();
    }

    /// A letter for each node: 'x' for a tick, 'o' for a picture, '@' for the marker, '.' for nothing.
    std::string Path() const {
        const Vec2 marker = Roadmap->_faceIcon->Rectangle()->AnchoredPosition();
        std::string path;
        for (const Ref<UIRoadmapNode>& node : Roadmap->_nodes) {
            // The tick is tested first, so a node that has both a tick and the marker reads as 'x'
            // and the marker shows up as missing.
            if (node->_checkMarkGroup->Alpha() > 0) {
                path += 'x';
            } else if (glm::distance(marker, node->AnchoredPosition()) < 1) {
                path += '@';
            } else {
                path += node->_icon->Alpha() > 0 ? 'o' : '.';
            }
        }
        return path;
    }

    static std::string PathAt(std::size_t node) {
        // PathAt(2) is "xx@" followed by pictures. The node must be below Count, as the unsigned
        // subtraction would wrap otherwise.
        return std::string(node, 'x') + '@' + std::string(UIRoadmap::Count - node - 1, 'o');
    }

    /// Gives the path as it is when the player goes on.
    std::string ShowFor(float seconds) {
        const Task<> shown = Roadmap->ShowAsync();
        RunSeconds(seconds);
        const std::string path = Path();
        EXPECT_TRUE(TapButton("RoadmapNext"));
        RunSeconds(MotionTime);
        EXPECT_TRUE(shown.HasSucceeded());
        EXPECT_FALSE(Roadmap->Object()->IsActive());
        return path;
    }

    Ref<UIRoadmap> Roadmap;
};

TEST_F(RoadmapTest, MovesOnFromTheCompletedDayFromItsVeryFirstShowing) {
    // Going from 28 back to 0 shows that ticks from a longer path are cleared.
    for (const int head : {0, 1, 28, 0}) {
        Roadmap->SetHead(head);
        EXPECT_EQ(Path(), PathAt(head));
        EXPECT_EQ(ShowFor(2.5f), PathAt(head + 1));
    }
}

TEST_F(RoadmapTest, TheLastDayStartsThePathAfreshAndStandsStill) {
    Roadmap->SetHead(28);
    Roadmap->SetHead(29);
    // Setting the last day leaves the path as it was; it starts afresh only when shown, and the
    // marker then stays on the first node.
    EXPECT_EQ(Path(), PathAt(28));
    EXPECT_EQ(ShowFor(2.5f), PathAt(0));
    // Path gives '@' for this node whether or not it has a picture, so the picture needs a check
    // of its own.
    EXPECT_GT(Roadmap->_nodes[0]->_icon->Alpha(), 0) << "the day to come under the marker is blank";
    EXPECT_ANY_THROW(Roadmap->SetHead(-1));
}

TEST_F(RoadmapTest, ClosingItInMidMotionLeavesNoMarkOnTheNextShowing) {
    Roadmap->SetHead(3);
    // Half a second is too short for the motion to end, so the tick on node 3 may be caught at
    // some other size.
    ShowFor(0.5f);
    Roadmap->SetHead(4);
    EXPECT_EQ(ShowFor(2.5f), PathAt(5));
    EXPECT_EQ(Roadmap->_nodes[3]->_checkMarkGroup->Object()->LocalScale(), Vec3(1));
}

TEST_F(RoadmapTest, ANodeShowsTheFirstPictureThatNamesIt) {
    const SpritePtr first = Roadmap->_icons[0].Sprite;
    // The two entries for node 2 need different pictures, or the check could not tell which one
    // was used.
    const auto other = std::ranges::find_if(Roadmap->_icons, [&](const auto& icon) { return icon.Sprite != first; });
    ASSERT_NE(other, Roadmap->_icons.end());
    const SpritePtr second = other->Sprite;
    Roadmap->_icons = {{2, first}, {2, second}};
    Roadmap->SetHead(0);
    EXPECT_THAT(Path(), testing::StartsWith("@.o."));
    EXPECT_EQ(Roadmap->_nodes[2]->_icon->GetSprite(), first);
}

} // namespace
} // namespace Pellbrook
