/*
 * Shows a balloon for a set time, its background image jumping about during the first half and
 * still during the second. ShowTween makes the object visible at the call itself, then chains the
 * shake, a wait and the hiding. The shake's points are all drawn beforehand, so the running tween
 * just interpolates between fixed places.
 */
#include "shop/robbery/speech_balloon.h"

#include "engine/runtime/random.h"
#include "engine/ui/rect_transform.h"

namespace Pellbrook::Robbery {
namespace {

/// Degrees by which each shake may turn away from the one before.
constexpr float Randomness = 90;

} // namespace

void SpeechBalloon::OnFirstFrame() {
    Object()->SetActive(false);
}

Tween SpeechBalloon::ShowTween(float seconds) {
    Object()->SetActive(true);
    return Sequence(this).Append(shake(seconds / 2)).Wait(seconds / 2).Call([this] { Object()->SetActive(false); });
}

/// Jumps about its rest place, less and less, and comes back to it.
Tween SpeechBalloon::shake(float seconds) {
    const Ref<RectTransform> target = _backgroundImage;
    const Vec2 rest = target->AnchoredPosition();
    // Rounding could give no shakes at all, hence the floor of one: 10 a second makes 5 in 0.5
    // seconds, but 0 in 0.04, which becomes 1.
    const int shakes = std::max(1, static_cast<int>(std::lround(static_cast<float>(_vibrato) * seconds)));
    auto points = std::make_shared<std::vector<Vec2>>();
    float heading = Random().Range(0.0f, 360.0f);
    for (int index = 0; index < shakes; ++index) {
        // Turns by 90 to 270 degrees, so a jump never goes on in much the same direction as the
        // last.
        heading += Random().Range(180 - Randomness, 180 + Randomness);
        // With 5 shakes and a strength of 100 the reaches are 100, 80, 60, 40 and 20.
        const float reach = _strength * (1 - static_cast<float>(index) / static_cast<float>(shakes));
        const float radians = glm::radians(heading);
        points->push_back(rest + Vec2(std::cos(radians), std::sin(radians)) * reach);
    }
    points->push_back(rest);
    return Tween::Value<float>(target, 0, static_cast<float>(shakes), seconds,
                               [target, points](float step) {
                                   const auto index = static_cast<std::size_t>(step);
                                   const Vec2 from = index == 0 ? points->back() : (*points)[index - 1];
                                   const Vec2 to = (*points)[std::min(index, points->size() - 1)];
                                   target->SetAnchoredPosition(glm::mix(from, to, step - std::floor(step)));
                               })
        .Eased(Ease::Linear);
}

} // namespace Pellbrook::Robbery
