#pragma once

#include "core/actors/car_skin.h"
#include "core/actors/customer_skin.h"
#include "core/actors/emoji_type.h"

namespace Pellbrook {

class CustomerMessage;

struct CustomerCarFields {
    Ref<CustomerSkin> _customerSkin;
    Ref<CarSkin> _carSkin;
    Ref<CustomerMessage> _customerMessage;
};

/// A customer seated in a vehicle, with a speech bubble.
class CustomerCar : public Authored<CustomerCarFields> {
public:
    /// The car that the visitor or an earlier level has handed on; without one, `own`, which is switched on.
    static Ref<CustomerCar> HandedOnOr(Ref<CustomerCar> own);

    Ref<Pellbrook::CustomerSkin> CustomerSkin() const { return _customerSkin; }
    Ref<Pellbrook::CarSkin> CarSkin() const { return _carSkin; }
    Pellbrook::CustomerSkinId CustomerSkinId() const { return _customerSkin->CustomerSkinId(); }
    Pellbrook::CarSkinId CarSkinId() const { return _carSkin->CarSkinId(); }
    bool IsMotorcycle() const { return IsMotorcycleSkin(CarSkinId()); }

    /// Changes both models and seats the customer.
    void ChangeSkin(Pellbrook::CustomerSkinId customerSkinId, Pellbrook::CarSkinId carSkinId);
    /// Without a vehicle the customer stays where they are.
    void RefreshCustomerPosition();

    /// `None` hides the bubble.
    void PlayMessage(EmojiType emojiType);
    void AlignMessageWithCar();
    void AlignMessageWithCustomer();
};

} // namespace Pellbrook
