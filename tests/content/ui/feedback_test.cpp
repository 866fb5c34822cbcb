/*
 * Plays the emotes and the customer's message bubble and checks what can be seen at chosen
 * moments. Each fixture instantiates its overlay and finds the component in it; the tests then
 * start an animation, let engine time pass and look at icons, particles and scale. The emote times
 * are fractions of the clip's length, so they hold if the clip is made longer or shorter. Bubble
 * tests that expect a picture call Icons::Register first.
 */
#include "content/ui/feedback.h"

#include "content/ui/icons.h"
#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "support/engine_test.h"

namespace Pellbrook::Content {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

class EmotionTest : public EngineTest {
protected:
    // Members are initialised in the order they are declared, and each of these three reads the
    // one before it, so the order must stay.
    Builder Root = ObjectTemplate("Level", [](Builder root) { EmoteOverlay(root); }).Instantiate();
    Ref<Emotion> Emote = Root->GetInChildren<Emotion>();
    float ClipTime = Emote->_emote->Length;

    std::string shownEffects() const {
        std::string names;
        for (const auto& effect : Root->GetAllInChildren<ParticleSystem>()) {
            // An effect that is found but has no particles adds "(empty)", so a comparison with ""
            // also fails for an effect that was left switched on with nothing to show.
            names += effect->ParticleCount() > 0 ? effect->Object()->Name : "(empty)";
        }
        return names;
    }
};

TEST_F(EmotionTest, EachKindShowsItsIconAndEffectAndEndsHidden) {
    using enum EmotionType;
    const std::map<EmotionType, std::string> effects{{Angly, "Anger"}, {Like, "Hearts"}, {Mmm, ""},   {Smile, "Hearts"},
                                                     {Star, "Stars"},  {Wink, "Stars"},  {Crying, ""}};
    EXPECT_FALSE(Emote->_icon->IsEnabled());
    for (const auto& [type, effect] : effects) {
        SCOPED_TRACE(EnumName(type));
        // At speed 2 the clip takes half its length: the effect shows after the first quarter, and
        // after the second the task is done and all is hidden.
        const Task<> played = Emote->Play(type, 2).AsTask();
        RunFrames(2);
        EXPECT_TRUE(Emote->_icon->IsEnabled());
        EXPECT_EQ(Emote->_icon->GetSprite(), Icons::Emote(type));
        EXPECT_EQ(shownEffects(), "");
        RunSeconds(ClipTime / 4);
        EXPECT_EQ(shownEffects(), effect);
        RunSeconds(ClipTime / 4);
        EXPECT_TRUE(played.HasSucceeded());
        EXPECT_FALSE(Emote->_icon->IsEnabled());
        EXPECT_EQ(shownEffects(), "");
    }
}

TEST_F(EmotionTest, ASecondEmoteReplacesTheFirstAndBothCallBackAtItsEnd) {
    int calls = 0;
    Emote->Play(EmotionType::Star, [&] { ++calls; });
    RunSeconds(ClipTime / 2);
    Emote->Play(EmotionType::Angly, [&] { ++calls; });
    // The first emote would have ended by now, 0.5 + 0.7 = 1.2 clips after its start, yet neither
    // callback has run. Another 0.4 brings the second emote to 1.1 clips, past its end, and both
    // are called.
    RunSeconds(ClipTime * 0.7f);
    EXPECT_EQ(shownEffects(), "Anger");
    EXPECT_EQ(calls, 0);
    RunSeconds(ClipTime * 0.4f);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(shownEffects(), "");
}

TEST_F(EmotionTest, StandsOverAScenePointWhereverItsLevelIs) {
    Root.At({40, 0, 7}).Turned({0, 90, 0});
    const auto camera = Root.Child("Camera").Add<Camera>();
    const Vec3 face = Root->ToWorld({0.5f, 1, 5});
    RunFrames();
    Emote->SetScreenPoint(camera, face);
    EXPECT_LT(glm::distance(Vec2(Emote->Contents()->Object()->Position()), Vec2(camera->WorldToScreen(face))), 0.1f);
}

class CustomerMessageTest : public EngineTest {
protected:
    Builder Root = ObjectTemplate("Car", [](Builder root) { MessageBubble(root); }).Instantiate();
    // The bubble starts out inactive, and a plain search would not find it.
    Ref<CustomerMessage> Bubble = Root->GetInChildren<CustomerMessage>(Search::IncludeInactive);

    float scale() const { return Bubble->_scaleTransform->LocalScale().x; }
    bool isShown() const { return Bubble->Object()->IsActive(); }
};

TEST_F(CustomerMessageTest, PopsUpAndPulsesAndASecondShowEndsTheFirstOnesTweens) {
    Icons::Register();
    EXPECT_FALSE(isShown());
    // The waits break off the animation at different stages. A tween left over from the show
    // before would push the scale above 0.35 just after the new one starts.
    for (const float timeShown : {0.2f, 0.5f, 1.3f, 1.0f}) {
        Bubble->Show(EmojiType::Coffee);
        RunFrames(2);
        EXPECT_TRUE(isShown());
        EXPECT_LT(scale(), 0.35f);
        RunSeconds(timeShown);
    }
    EXPECT_EQ(Bubble->_emojiImage->GetSprite(), Icons::Emoji(EmojiType::Coffee));
    EXPECT_NEAR(scale(), 1.1f, 0.015f);
    RunSeconds(0.5f);
    EXPECT_NEAR(scale(), 1, 0.015f);
    Bubble->Show(EmojiType::None);
    EXPECT_FALSE(isShown());
}

TEST_F(CustomerMessageTest, HiddenOrDestroyedWhileLoadingItStaysSo) {
    Icons::Register();
    Bubble->Show(EmojiType::Wheel);
    Bubble->Hide();
    RunSeconds(1);
    EXPECT_FALSE(isShown());

    Bubble->Show(EmojiType::Wheel);
    RunFrames(3);
    // Here the bubble is switched off from outside while a second picture is on its way, without
    // Hide being called.
    Bubble->Show(EmojiType::Soap);
    Bubble->Object()->SetActive(false);
    RunSeconds(1);
    EXPECT_FALSE(isShown());

    Bubble->Show(EmojiType::Wheel);
    Root->Destroy();
    RunSeconds(1);
    EXPECT_FALSE(Bubble);
}

TEST_F(CustomerMessageTest, AMissingPictureIsLoggedAndShowsNothing) {
    // Axe is registered but yields no sprite, while Soap is not registered at all, since this test
    // leaves out Icons::Register. The two cases log different errors, and neither may open the
    // bubble.
    Assets::Register<Sprite>("Emoji/EmojiAxe", [] { return SpritePtr(); });
    Bubble->Show(EmojiType::Axe);
    RunFrames(3);
    Bubble->Show(EmojiType::Soap);
    RunFrames(3);
    EXPECT_THAT(Logged.TakeErrors(), ElementsAre("Emoji not found.Axe", HasSubstr("Emoji/EmojiSoap")));
    EXPECT_FALSE(isShown());
}

} // namespace
} // namespace Pellbrook::Content
