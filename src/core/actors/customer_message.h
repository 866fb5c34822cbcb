#pragma once

#include "core/actors/emoji_type.h"
#include "core/game.h"
#include "engine/assets/assets.h"
#include "engine/tween/tween.h"

namespace Engine {
class Image;
class Sprite;
} // namespace Engine

namespace Pellbrook {

struct CustomerMessageFields {
    Ref<Image> _emojiImage;
    ObjectRef _scaleTransform; ///< The part that pops and pulses.
};

/// A speech bubble in the scene, with a picture of what the customer asks for. It starts hidden.
class CustomerMessage : public Authored<CustomerMessageFields> {
public:
    /// Loads the picture and then pops up, in place of whatever it showed or was about to show. `None` hides it.
    void Show(EmojiType emojiType);

    /// It stays hidden, also when a picture was still loading.
    void Hide();

private:
    void OnCreate() override { Object()->SetActive(false); }
    void OnDisable() override;

    Task<> showAsync(EmojiType emojiType);

    AssetHandle<Sprite> _handle;
    Task<> _showing;
    Tween _scaleTween;
};

} // namespace Pellbrook
