/*
 * Plays the game in several window sizes and languages and checks that the animated hint hand
 * covers no words. HintHandTest waits for a hand, then steps frame by frame; in each frame
 * coveredWords compares the shown hands with the visible texts. Both are turned into screen quads
 * by onScreen, and overlap decides whether they meet. Longer words or a taller window move the
 * texts, so one layout alone would prove little.
 */
#include "engine/runtime/preferences.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_queries.h"
#include "sdk/local/local_ad_mediation.h"
#include "support/day_test.h"

namespace Pellbrook::Playtest {
namespace {

using Quad = std::array<Vec2, 4>;

Quad onScreen(const RectTransform& rect, const Rect& area) {
    Quad corners;
    // The corners go round the rectangle, since overlap takes neighbouring entries as edges.
    const std::array fractions{Anchor::BottomLeft, Anchor::BottomRight, Anchor::TopRight, Anchor::TopLeft};
    for (std::size_t index = 0; index < corners.size(); ++index) {
        // A corner that cannot be projected goes far off the screen. If all four fail, the quad is
        // a single point, and overlap reports nothing for it.
        corners[index] = rect.ToScreen(area.Min + area.Size() * fractions[index]).value_or(Vec2(-1e6f));
    }
    return corners;
}

/// The box of a text's words, not of its rectangle.
Quad wordsOf(Text& text) {
    const Ref<RectTransform> rect = text.Object()->Get<RectTransform>();
    const Rect box = rect->Area();
    const Vec2 extent = text.Layout().Extent;
    const TextFormat& format = text._style.Format;
    // Starts from centred text and moves it only for other alignments. In a box from 0 to 100,
    // words 40 wide begin at 30 when centred, at 0 on the left and at 60 on the right. The y axis
    // points up, so text at the top hangs from Max.y.
    Vec2 min = box.Center() - extent / 2.0f;
    if (format.Align == TextAlign::Left) {
        min.x = box.Min.x;
    } else if (format.Align == TextAlign::Right) {
        min.x = box.Max.x - extent.x;
    }
    if (format.Vertical == VerticalAlign::Top) {
        min.y = box.Max.y - extent.y;
    } else if (format.Vertical == VerticalAlign::Bottom) {
        min.y = box.Min.y;
    }
    return onScreen(*rect, {min, min + extent});
}

/// Two convex quads overlap unless an edge of one of them separates them.
bool overlap(const Quad& one, const Quad& other) {
    for (const Quad* quad : {&one, &other}) {
        for (std::size_t index = 0; index < quad->size(); ++index) {
            const Vec2 edge = (*quad)[(index + 1) % quad->size()] - (*quad)[index];
            // The normal keeps the edge's length, as both quads are projected on the same one and
            // only the order of the results counts. An edge of no length projects everything to 0,
            // which reads as separated.
            const Vec2 normal(-edge.y, edge.x);
            const auto spread = [&](const Quad& points) {
                float low = std::numeric_limits<float>::max();
                // lowest() and not min(), which for a float is the smallest positive value and
                // would be wrong for negative projections.
                float high = std::numeric_limits<float>::lowest();
                for (const Vec2& point : points) {
                    low = std::min(low, glm::dot(point, normal));
                    high = std::max(high, glm::dot(point, normal));
                }
                return std::pair(low, high);
            };
            const auto [lowOne, highOne] = spread(one);
            const auto [lowOther, highOther] = spread(other);
            // Quads that merely touch count as apart.
            if (highOne <= lowOther || highOther <= lowOne) {
                return false;
            }
        }
    }
    return true;
}

std::vector<Ref<RectTransform>> shownHands() {
    std::vector<Ref<RectTransform>> hands;
    for (const Ref<RectTransform>& rect : Scene::FindAll<RectTransform>()) {
        if (rect->Object()->Name == "Hand" && rect->Object()->IsActiveInHierarchy()) {
            hands.push_back(rect);
        }
    }
    return hands;
}

bool isCaption(const Text& text) {
    // Starts at the text's own object, so a text that is itself named "Caption" counts too.
    for (ObjectRef object = text.Object(); object; object = object->Parent()) {
        if (object->Name == "Caption") {
            return true;
        }
    }
    return false;
}

/// The words on the screen that a shown hint hand covers, as "hand over words". A hint's own caption does not count.
std::vector<std::string> coveredWords() {
    std::vector<std::string> covered;
    for (const Ref<Text>& text : VisibleTexts()) {
        for (const Ref<RectTransform>& hand : shownHands()) {
            if (!isCaption(*text) && overlap(onScreen(*hand, hand->Area()), wordsOf(*text))) {
                covered.push_back("hand over " + text->GetText());
            }
        }
    }
    return covered;
}

struct HintHandCase {
    Vec2i WindowSize;
    std::string Locale;
};

// GoogleTest finds this through the argument's type, so it must stay in the namespace of
// HintHandCase.
void PrintTo(const HintHandCase& each, std::ostream* out) {
    *out << fmt::format("{}x{} in {}", each.WindowSize.x, each.WindowSize.y, each.Locale);
}

class HintHandTest : public DayTest, public ::testing::WithParamInterface<HintHandCase> {
protected:
    /// Looks at every frame of a round of the hand's gesture.
    std::vector<std::string> CoveredWhileItPlays() {
        std::vector<std::string> covered;
        // An ASSERT cannot be used in a function that returns a value. If no hand shows, this
        // records the failure and the loop finds nothing covered.
        EXPECT_TRUE(Game->WaitUntil([] { return !shownHands().empty(); }, 5)) << "a hand shows";
        // Looks before it steps, so the frame in which the hand appeared is checked too, and stops
        // at the first frame with covered words, which are enough for the message.
        for (int frame = 0; frame < 70 && covered.empty(); ++frame) {
            covered = coveredWords();
            Game->Step();
        }
        return covered;
    }
};

TEST_P(HintHandTest, OnTheUpgradeDayTheHandLeavesTheCardsAndTheStartButtonReadable) {
    Launch = {.WindowSize = GetParam().WindowSize, .Locale = GetParam().Locale};
    StartDays({DayOf({{"IsUpgradeDay", true}})}, 2);
    ASSERT_TRUE(Game->PlayUntilState("UpgradeDay"));
    EXPECT_THAT(CoveredWhileItPlays(), ::testing::IsEmpty());
}

TEST_P(HintHandTest, TheHandThatShowsAHesitantDriverTheFuelLeavesTheFuelsNamesInView) {
    // The consent form that a first start opens in some regions lies over the level, which plays on beneath it.
    Start({.WindowSize = GetParam().WindowSize, .Locale = GetParam().Locale, .Level = "ComingRegular"},
          [] { Preferences::Set(Sdk::LocalAdMediation::ConsentKey, Sdk::LocalAdMediation::ConsentDenied); });
    EXPECT_THAT(CoveredWhileItPlays(), ::testing::IsEmpty());
}

// Two window heights with three languages each give six runs of every test above.
INSTANTIATE_TEST_SUITE_P(ScreensAndLanguages, HintHandTest,
                         ::testing::Values(HintHandCase{{540, 960}, "en"}, HintHandCase{{540, 960}, "de"},
                                           HintHandCase{{540, 960}, "ja"}, HintHandCase{{540, 1260}, "en"},
                                           HintHandCase{{540, 1260}, "de"}, HintHandCase{{540, 1260}, "ja"}),
                         [](const auto& info) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names and wants each to be unique; the first becomes "540x960_en".
                             return fmt::format("{}x{}_{}", info.param.WindowSize.x, info.param.WindowSize.y,
                                                info.param.Locale);
                         });

} // namespace
} // namespace Pellbrook::Playtest
