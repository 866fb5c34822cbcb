/*
 * Asks for the coffee's kind and then its size, both on the same three tablet buttons. Each
 * question's coroutine checks every frame whether onButton() has stored a pick, then has react()
 * show the customer's emotion, whose callback sets the next state: play asks for the size, success
 * ends the game. _orderPhase decides which question a press answers, and _buttonInvalid drops
 * presses that follow a pick.
 */
#include "shop/store/inner/pre_drink_game.h"

#include "core/actors/customer_message.h"
#include "core/actors/emotion.h"
#include "core/localization/localization_manager.h"
#include "engine/runtime/time.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "services/device/haptics.h"
#include "shop/store/customer_actor.h"
#include "shop/store/cvs_cam.h"

namespace Pellbrook::ConvenienceStore::Inner {
namespace {

// A kind without a case of its own, NONE included, gets the espresso text, so a game without a
// record words its order that way.
std::string kindKey(DrinkKind kind) {
    switch (kind) {
    case DrinkKind::AMERICANO:
        return "CVS_DRINK_KIND_AMERICANO";
    case DrinkKind::CAPPUCINO:
        return "CVS_DRINK_KIND_CAPPUCINO";
    default:
        return "CVS_DRINK_KIND_ESPRESSO";
    }
}

std::string sizeKey(DrinkSize size) {
    switch (size) {
    case DrinkSize::L:
        return "CVS_DRINK_LARGE";
    case DrinkSize::M:
        return "CVS_DRINK_MEDIUM";
    case DrinkSize::S:
        return "CVS_DRINK_SMALL";
    case DrinkSize::NONE:
        return "";
    }
    return "";
}

/// The localised sentence with its one blank filled by another localised text. The empty key fills in nothing.
std::string sentence(const std::string& key, const std::string& blankKey) {
    // Only the first mark is filled: "{0} or {0}" with "tea" becomes "tea or {0}". A text without
    // the mark comes back unchanged.
    std::string text = Localize(key);
    const std::string blank = blankKey.empty() ? "" : Localize(blankKey);
    if (const std::size_t at = text.find("{0}"); at != std::string::npos) {
        text.replace(at, 3, blank);
    }
    return text;
}

} // namespace

void PreDrinkGame::OnCreate() {
    for (std::size_t index = 0; index < TabletButtons; ++index) {
        // The index is captured by value, since the loop's variable is gone by the time a button
        // is clicked.
        _tabletButton[index]->Object()->Get<Button>()->OnClick.Subscribe(this, [this, index] { onButton(index); });
    }
}

void PreDrinkGame::OnStartState() {
    _cm->Show(EmojiType::Coffee);
    _oderTablet->SetActive(true);
    _oderCanvas->SetActive(true);
    // Nothing needs enabling here: _buttonInvalid starts out false, so the first question can be
    // answered while its panels are still growing.
    popIn(false);
    const DrinkKind ordered = Data ? Data->DrinkKind() : DrinkKind::NONE;
    _oderText->SetText(sentence("CVS_DRINK_ORDER_KIND", kindKey(ordered)));
    _tabletTitleText->SetText(Localize("CVS_DRINK_COFFEE"));
    showChoices(_drinkKindKeys, _kindIcon, static_cast<int>(ordered));
    if (Data) {
        _actor->ShowModel(Data->CustomerSkin());
    }
    askKindAsync().Forget();
}

Task<> PreDrinkGame::askKindAsync() {
    _sizeOderText->SetText(EnumName(Data ? Data->DrinkSize() : DrinkSize::NONE));
    _cvsCam->SetDrinkCustomerCam(false, {});
    while (true) {
        GreenImageAnim();
        if (_drinkKind != DrinkKind::NONE) {
            break;
        }
        co_await NextFrame();
    }
    // Must change before the buttons accept presses again, or the size pick would be stored as a
    // kind and askSizeAsync() would keep waiting.
    ++_orderPhase;
    react(Data && _drinkKind == Data->DrinkKind(), GameState::Kind::Play);
}

Task<> PreDrinkGame::askSizeAsync() {
    const DrinkSize ordered = Data ? Data->DrinkSize() : DrinkSize::NONE;
    _oderText->SetText(sentence("CVS_DRINK_ORDER_SIZE", sizeKey(ordered)));
    _tabletTitleText->SetText(Localize("CVS_DRINK_SIZE"));
    showChoices(_drinkSizeKeys, _sizeIcon, static_cast<int>(ordered));
    popIn(true);
    while (true) {
        GreenImageAnim();
        if (_drinkSize != DrinkSize::NONE) {
            break;
        }
        co_await NextFrame();
    }
    _oderCanvas->SetActive(false);
    react(Data && _drinkSize == Data->DrinkSize(), GameState::Kind::Success);
    co_await NextFrame();
}

void PreDrinkGame::GreenImageAnim() const {
    const auto t = static_cast<float>(Time::UnscaledNow());
    // The sine moves the scale between 0.08 and 0.10, so a glow never grows past RestScale; one
    // pulse takes 2π/5, about 1.26 seconds.
    const float scale = RestScale + 0.01f * std::sin(5 * t) - 0.01f;
    for (const Ref<Image>& glow : _greenImage) {
        glow->Object()->SetLocalScale(scale);
    }
}

void PreDrinkGame::onButton(std::size_t index) {
    if (_buttonInvalid) {
        return;
    }
    _buttonInvalid = true;
    Haptics::Play(HapticPattern::MediumImpact);
    if (_orderPhase != 0) {
        // Both casts rely on the enumerators following the button order from 0 to 2, with NONE
        // outside that range; a pick equal to NONE would leave the question waiting.
        _drinkSize = static_cast<DrinkSize>(index);
    } else {
        _drinkKind = static_cast<DrinkKind>(index);
    }
    const ObjectRef button = _tabletButton[index]->Object();
    Sequence(this)
        .Append(Tween::Scale(button, PressScale, PressSeconds))
        .Append(Tween::Scale(button, RestScale, PressSeconds));
}

void PreDrinkGame::popIn(bool livensButtons) {
    for (const Ref<RectTransform>& panel : _uiTrans) {
        panel->Object()->SetLocalScale(0);
        const Tween pop = Tween::Scale(panel->Object(), 1, PopInSeconds);
        if (livensButtons) {
            // Each panel clears the same flag, so the first to finish brings the buttons back.
            // Until then the press that answered the kind keeps them blocked.
            pop.OnComplete(this, [this] { _buttonInvalid = false; });
        }
    }
}

void PreDrinkGame::showChoices(const std::array<std::string, TabletButtons>& keys,
                               const std::array<std::shared_ptr<const Sprite>, TabletButtons>& icons, int rightAnswer) {
    for (std::size_t index = 0; index < TabletButtons; ++index) {
        _tabletButtonUnder[index]->SetText(Localize(keys[index]));
        _tabletButton[index]->SetSprite(icons[index]);
        // An answer outside 0 to 2 matches no button and leaves all the glows off.
        _greenImage[index]->SetEnabled(static_cast<int>(index) == rightAnswer);
    }
}

void PreDrinkGame::react(bool isRight, GameState::Kind next) {
    _emotion->SetScreenPoint(_cvsCam->MainCamera(), _actor->GetFacePoint());
    // The state moves on in the emotion's callback, to the same next state for a right and a wrong
    // pick.
    _emotion->Play(isRight ? EmotionType::Smile : EmotionType::Angly, [this, next] { State.SetNext(next); });
}

} // namespace Pellbrook::ConvenienceStore::Inner
