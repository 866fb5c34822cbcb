#pragma once

#include "shop/store/inner/inner_game.h"

namespace Engine {
class RectTransform;
}

namespace Pellbrook {
class UITutorialControllerV2;
}

namespace Pellbrook::ConvenienceStore {
class CustomerActor;
}

namespace Pellbrook::ConvenienceStore::CreditCard {
class CreditCardSystem;
}

namespace Pellbrook::ConvenienceStore::Inner {

struct CreditCardGameFields {
    Ref<CreditCard::CreditCardSystem> _cardSystem;
    Ref<CustomerActor> _actor;
    /// The hint's content, placed over the key to press.
    Ref<RectTransform> _tutorialContent;
    Ref<UITutorialControllerV2> _tutorial;
    /// Hidden while the card is paid; it may be empty.
    ObjectRef _sizeBoard;
};

/// The customer pays by card: the player types the total on the terminal and presses Enter, and the card is swiped.
class CreditCardGame : public Authored<CreditCardGameFields, InnerGame> {
protected:
    void OnStartState() override;
    void OnPlayState() override { OnPlayAsync().Forget(); }
    void OnSuccessState() override { OnSuccessAsync().Forget(); }

private:
    Task<> OnPlayAsync();
    Task<> OnPushNumberFinished();
    Task<> OnSuccessAsync();
    void ShowHintAt(Vec2 point);
};

} // namespace Pellbrook::ConvenienceStore::Inner
