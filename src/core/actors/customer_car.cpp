/*
 * Joins a customer model, a vehicle model and a speech bubble, and passes each request on to the
 * one concerned. The vehicle's root supplies the points by which the customer and the bubble are
 * placed, so a vehicle has to be shown before either is aligned with it.
 */
#include "core/actors/customer_car.h"

#include "core/actors/customer_message.h"
#include "core/level/global_object_manager.h"

namespace Pellbrook {
namespace {

const Vec3 MessageOverCustomer{0, 1.2f, 0.2f};

} // namespace

Ref<CustomerCar> CustomerCar::HandedOnOr(Ref<CustomerCar> own) {
    if (const ObjectRef handedOn = GlobalObjectManager::Instance().GetTransform(GlobalObjectName::CustomerCar)) {
        // `own` is then left as it is, and is not switched on.
        return handedOn->Get<CustomerCar>();
    }
    own->Object()->SetActive(true);
    return own;
}

void CustomerCar::ChangeSkin(Pellbrook::CustomerSkinId customerSkinId, Pellbrook::CarSkinId carSkinId) {
    _customerSkin->ChangeSkin(customerSkinId);
    _carSkin->ChangeSkin(carSkinId);
    // Comes after the vehicle change, since the seat belongs to the vehicle's model.
    RefreshCustomerPosition();
}

void CustomerCar::RefreshCustomerPosition() {
    if (const Ref<CarSkinRoot> car = _carSkin->CarSkinRoot()) {
        // A seat point at height 0.9 puts the customer's origin at 0.4.
        _customerSkin->Object()->SetPosition(car->SeatPoint() - Axis::Up * Pellbrook::CustomerSkin::WaistHeight);
    }
}

void CustomerCar::PlayMessage(EmojiType emojiType) {
    _customerMessage->Show(emojiType);
}

void CustomerCar::AlignMessageWithCar() {
    const Ref<CarSkinRoot> car = _carSkin->CarSkinRoot();
    _customerMessage->Object()->SetLocalPosition(car ? car->MessagePoint() : Vec3());
}

void CustomerCar::AlignMessageWithCustomer() {
    _customerMessage->Object()->SetLocalPosition(MessageOverCustomer);
}

} // namespace Pellbrook
