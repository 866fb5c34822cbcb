/*
 * Goes through the icon enums and checks that each name leads to a picture with something drawn on
 * it, so a new enumerator without a picture fails here.
 */
#include "content/ui/icons.h"

#include "core/game.h"
#include "engine/assets/assets.h"
#include "support/engine_test.h"

namespace Pellbrook::Content {
namespace {

using IconsTest = EngineTest;

void expectPicture(const SpritePtr& sprite, const std::string& name) {
    // Ends only this helper, so the caller's loop goes on and reports the other missing pictures
    // too.
    ASSERT_TRUE(sprite) << name;
    const Bitmap picture = sprite->Pixels();
    const std::span<const Pixel> pixels = picture.Pixels();
    // More than a tenth of the pixels must be fully opaque: of 4096, at least 410.
    EXPECT_GT(std::ranges::count(pixels, 255, &Pixel::a), std::ssize(pixels) / 10) << name;
}

TEST_F(IconsTest, EveryNameHasAPicture) {
    Icons::Register();
    for (const Icon icon : EnumValues<Icon>()) {
        expectPicture(Icons::Get(icon), EnumName(icon));
    }
    for (const JobIcon icon : EnumValues<JobIcon>()) {
        expectPicture(Icons::Get(icon), EnumName(icon));
    }
    for (const EmotionType type : EnumValues<EmotionType>()) {
        expectPicture(Icons::Emote(type), EnumName(type));
    }
    for (const EmojiType type : EnumValues<EmojiType>()) {
        if (type != EmojiType::None) {
            expectPicture(Assets::Load<Sprite>("Emoji/Emoji" + EnumName(type)), EnumName(type));
        }
    }
    EXPECT_THROW(DrawIconFile("absent", 16), ContentError);
}

} // namespace
} // namespace Pellbrook::Content
