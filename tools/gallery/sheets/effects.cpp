/*
 * Draws the game's effects at successive moments, so that their course can be judged from still
 * pictures. World effects have a scene each; the emotes share one, and the screen confetti has
 * another. Time moves only through the studio's Run, so the intervals given here decide which
 * moment a picture shows.
 */
#include "content/effects/effects.h"

#include "content/palette.h"
#include "content/ui/feedback.h"
#include "content/ui/icons.h"
#include "engine/ui/ui_builder.h"
#include "gallery/sheets.h"
#include "gallery/studio.h"

namespace Pellbrook::Gallery {
namespace {

using namespace Content;

// An effect to show: the function that builds it, where it stands and how fast its pictures follow
// each other. Effects that change quickly need a short interval, slow ones a longer one.
struct Exhibit {
    Effects::Effect (*Build)(Builder, const Effects::Options&);
    Vec3 Position;
    float Interval = 0.2f; ///< Seconds from one picture to the next.
};

void drawWorldEffects(Studio& studio) {
    constexpr int PicturesEach = 3;
    const Vec3 air(0, 1, 0);
    const Vec3 ground(0, 0.02f, 0);
    const std::vector<Exhibit> exhibits{{Effects::Sparkle, air},
                                        {Effects::Stars, air},
                                        {Effects::Hearts, air},
                                        {Effects::Anger, air},
                                        {Effects::Confetti, ground, 0.4f},
                                        {Effects::Beacon, ground, 0.6f},
                                        {Effects::Smoke, ground, 0.6f},
                                        {Effects::Sparks, air, 0.1f},
                                        {Effects::Bump, air, 0.1f},
                                        {Effects::DustPuff, ground},
                                        {Effects::Foam, air, 0.5f},
                                        {Effects::WaterJet, {-1, 1, 0}},
                                        {Effects::Splash, ground, 0.15f},
                                        {Effects::Pour, air},
                                        {Effects::Ripples, ground, 0.3f}};
    std::vector<Bitmap> pictures;
    for (const Exhibit& exhibit : exhibits) {
        const Builder scene = studio.NewScene();
        studio.AddFloor(Palette::Lot);
        exhibit.Build(scene.Child("Effect").At(exhibit.Position).Turned({0, 55, 0}), {})->Play();
        for (int picture = 0; picture < PicturesEach; ++picture) {
            // Time runs before the shot, so the first picture is already one interval in:
            // Confetti, at 0.4, is shown after 0.4, 0.8 and 1.2 seconds.
            studio.Run(exhibit.Interval);
            pictures.push_back(studio.Shoot({.Target = {0, 0.9f, 0}, .Distance = 5}, {220, 220}));
        }
    }
    // Nine pictures to a row, so three effects stand side by side; the 15 effects fill five rows.
    studio.Save("effects", Studio::Tile(pictures, 3 * PicturesEach));
}

void drawScreenEffects(Studio& studio) {
    const Orbit view{.Target = {0, 1, 0}};
    const Vec2i size(405, 720);
    Builder scene = studio.NewScene();
    studio.AddFloor(Palette::Lot);
    MessageBubble(scene)->Show(EmojiType::Gasoline);
    const Ref<Emotion> emote = EmoteOverlay(scene);
    std::vector<Bitmap> pictures;
    for (const EmotionType type : {EmotionType::Like, EmotionType::Star, EmotionType::Angly, EmotionType::Crying}) {
        emote->Play(type);
        // The emote is shot 0.55 seconds after it starts. The further second after the shot gives
        // it time to pass before the next one plays on the same overlay.
        studio.Run(0.55f);
        pictures.push_back(studio.Shoot(view, size));
        studio.Run(1);
    }

    scene = studio.NewScene();
    studio.AddFloor(Palette::Navy);
    const Builder screen = OverlayCanvas(scene.Child("Screen"));
    Effects::ScreenConfetti(screen.Child("Confetti"))->Play();
    // The intervals add up, as the confetti is not restarted: the pictures show it 0.2, 0.8, 2 and
    // 3.8 seconds after its start.
    for (const float interval : {0.2f, 0.6f, 1.2f, 1.8f}) {
        studio.Run(interval);
        pictures.push_back(studio.Shoot(view, size));
    }
    // The four emotes make the first row and the four confetti pictures the second.
    studio.Save("feedback", Studio::Tile(pictures, 4));
}

} // namespace

void DrawEffects(Studio& studio) {
    Icons::Register();
    drawWorldEffects(studio);
    drawScreenEffects(studio);
}

} // namespace Pellbrook::Gallery
