/*
 * Shows a picture in a bubble that pops up and then pulses. Loading runs as a task, which a new
 * request, hiding or disabling cancels, so that a late picture neither replaces a newer choice nor
 * reopens a hidden bubble.
 */
#include "core/actors/customer_message.h"

#include "engine/ui/image.h"

namespace Pellbrook {
namespace {

constexpr float PopTime = 0.5f;
constexpr float PulseTime = 0.5f;
constexpr float PulseScale = 1.1f;

} // namespace

void CustomerMessage::Show(EmojiType emojiType) {
    if (emojiType == EmojiType::None) {
        Hide();
        return;
    }
    _showing.Cancel();
    _showing = showAsync(emojiType);
}

void CustomerMessage::Hide() {
    _showing.Cancel();
    _scaleTween.Kill();
    Object()->SetActive(false);
}

void CustomerMessage::OnDisable() {
    _showing.Cancel();
    _handle.reset();
}

Task<> CustomerMessage::showAsync(EmojiType emojiType) {
    const AssetHandle<Sprite> picture = co_await Assets::LoadAsync<Sprite>("Emoji/Emoji" + EnumName(emojiType));
    if (!picture) {
        Log::Error("Emoji not found.{}", EnumName(emojiType));
        co_return;
    }
    // The member keeps the picture loaded after this task has ended; OnDisable lets it go.
    _handle = picture;
    _emojiImage->SetSprite(picture);
    Object()->SetActive(true);

    // A pulse left from the previous picture would go on driving the same scale.
    _scaleTween.Kill();
    _scaleTransform->SetLocalScale(0);
    // Grows from 0 to 1, and then swings between 1 and 1.1, half a second each way.
    _scaleTween = Tween::Scale(_scaleTransform, 1, PopTime).Eased(Ease::OutBack).OnComplete(this, [this] {
        _scaleTween = Tween::Scale(_scaleTransform, PulseScale, PulseTime)
                          .Eased(Ease::Linear)
                          .Loops(Tween::Forever, LoopMode::BackAndForth);
    });
}

} // namespace Pellbrook
