#pragma once

namespace Pellbrook {

/// The picture in a customer's speech bubble. Its key is "Emoji/Emoji" and the enumerator's name.
enum class EmojiType {
    None,
    Axe,
    Banana,
    Battery,
    DollarBag,
    Explosion,
    Gasoline,
    Glitter,
    ShoppingCart,
    Soap,
    Spanner,
    Sponge,
    Thunder,
    WadOfBills,
    Wheel,
    Coffee,
    Parking,
    Delivery,
    CarWindClean,
};

/// How a customer feels. The icon's name is "E_" and the enumerator's name.
enum class EmotionType { Angly, Like, Mmm, Smile, Star, Wink, Crying };

} // namespace Pellbrook
