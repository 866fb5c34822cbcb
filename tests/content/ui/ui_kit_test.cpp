/*
 * Builds single pieces of the UI kit on a bare scene and checks how they behave: a button's tick,
 * a balloon's pivot, a hint that follows an object, and the font language.
 */
#include "content/ui/ui_kit.h"

#include "content/ui/hints.h"
#include "engine/input/pointer.h"
#include "engine/render/camera.h"
#include "engine/text/fonts.h"
#include "engine/ui/ui_queries.h"
#include "support/engine_test.h"

namespace Pellbrook::Content {
namespace {

using UiKitTest = EngineTest;

TEST_F(UiKitTest, AButtonTicksOnceForAClickAlsoAfterBeingShownAgain) {
    const UiBuilder screen = OverlayCanvas(SceneObject::Create("Screen"));
    const Ref<Button> button =
        GlossyButton(screen.Child("Go").Place({0, 0}, ButtonSizes::Large), {.LabelKey = "LOADING"});
    // Shown, hidden and shown again: if each showing hooked up the tick anew, the one click below
    // would rumble twice.
    for (const bool isShown : {true, false, true}) {
        screen->SetActive(isShown);
        RunFrames(2);
    }
    Pointer::Push({Touch::Kind::Down, TapPoint(*button).value()});
    Pointer::Lift();
    RunFrames();
    EXPECT_EQ(Machine.Rumbles.size(), 1U);
}

TEST_F(UiKitTest, ABalloonStaysInPlaceAndTurnsAboutTheTipOfItsTail) {
    const UiBuilder screen = OverlayCanvas(SceneObject::Create("Screen"));
    const UiBuilder balloon = Balloon(screen.Child("Balloon").Place(Anchor::BottomLeft, {500, 500}, {400, 200}), 50);
    // Centred on (500, 500) and 400 by 200 in size, the balloon begins at (300, 400). Its position
    // is its pivot, the tip of the tail: 50 right of the centre and 76 below the lower edge.
    EXPECT_LT(glm::distance(balloon.Get<RectTransform>()->WorldArea().Min, Vec2(300, 400)), 0.01f);
    EXPECT_LT(glm::distance(balloon->Position(), Vec3(550, 324, 0)), 0.01f);
}

TEST_F(UiKitTest, TheHintHandFollowsAnObjectOfTheScene) {
    const Builder level = SceneObject::Create("Level");
    const Ref<Camera> camera = level.Child("Camera").At({0, 0, -5}).Add<Camera>();
    const Builder key = level.Child("Key");
    const Hint hint = TapHint(level, "", key);
    hint.Controller->Show();
    // Moved after Show, so a hand that was placed only once would miss it.
    key.At({0.4f, -0.7f, 0});
    RunFrames();
    const Vec2 finger = hint.Content->Object()->FindDescendant("Finger")->Position();
    EXPECT_LT(glm::distance(finger, Vec2(camera->WorldToScreen(key->Position()))), 0.01f);
}

TEST_F(UiKitTest, LetterFormsFollowTheLanguageOfTheTexts) {
    Machine.Locale = "zh_HK";
    // Looking up a text is what applies the locale to the fonts, so the locale must be set first.
    Localize("LOADING");
    EXPECT_EQ(Fonts::Current().Language, "zh-TW");
}

} // namespace
} // namespace Pellbrook::Content
