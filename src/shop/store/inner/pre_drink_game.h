#pragma once

#include "shop/store/inner/inner_game.h"

namespace Engine {
class Image;
class RectTransform;
class Sprite;
class Text;
} // namespace Engine

namespace Pellbrook {
class CustomerMessage;
class Emotion;
} // namespace Pellbrook

namespace Pellbrook::ConvenienceStore {
class CustomerActor;
}

namespace Pellbrook::ConvenienceStore::Inner {

/// The tablet's three buttons, in order.
inline constexpr std::size_t TabletButtons = 3;

struct PreDrinkGameFields {
    Ref<CustomerActor> _actor;
    Ref<CustomerMessage> _cm;
    /// The cup size on the order board.
    Ref<Text> _sizeOderText;
    Ref<Emotion> _emotion;
    ObjectRef _oderTablet;
    /// The customer's speech panel.
    ObjectRef _oderCanvas;
    Ref<Text> _oderText;
    /// One glow for each button; the right answer's glows.
    std::array<Ref<Image>, TabletButtons> _greenImage;
    Ref<Text> _tabletTitleText;
    std::array<Ref<Text>, TabletButtons> _tabletButtonUnder;
    std::array<std::string, TabletButtons> _drinkKindKeys;
    std::array<std::string, TabletButtons> _drinkSizeKeys;
    /// The panels that pop in at each question; at least one.
    std::vector<Ref<RectTransform>> _uiTrans;
    /// Each carries the `Button` that answers the question.
    std::array<Ref<Image>, TabletButtons> _tabletButton;
    std::array<std::shared_ptr<const Sprite>, TabletButtons> _kindIcon;
    std::array<std::shared_ptr<const Sprite>, TabletButtons> _sizeIcon;
};

/// The customer orders a coffee; the player picks its kind and then its size on the tablet. A wrong pick displeases
/// the customer, and the order goes on.
class PreDrinkGame : public Authored<PreDrinkGameFields, InnerGame> {
public:
    static constexpr float PopInSeconds = 0.5f;
    static constexpr float PressScale = 0.13f;
    static constexpr float RestScale = 0.1f;
    static constexpr float PressSeconds = 0.25f;

    /// The answers to the two questions.
    void OnSizeS() { onButton(0); }
    void OnSizeM() { onButton(1); }
    void OnSizeL() { onButton(2); }

    /// Lets the glows pulse; called in every frame of both questions.
    void GreenImageAnim() const;

    Pellbrook::DrinkKind PickedKind() const { return _drinkKind; }
    Pellbrook::DrinkSize PickedSize() const { return _drinkSize; }
    bool IsButtonInvalid() const { return _buttonInvalid; }

protected:
    void OnCreate() override;
    void OnStartState() override;
    void OnPlayState() override { askSizeAsync().Forget(); }
    void OnSuccessState() override { GameEnd(true); }

private:
    void onButton(std::size_t index);
    void popIn(bool livensButtons);
    void showChoices(const std::array<std::string, TabletButtons>& keys,
                     const std::array<std::shared_ptr<const Sprite>, TabletButtons>& icons, int rightAnswer);
    void react(bool isRight, GameState::Kind next);
    Task<> askKindAsync();
    Task<> askSizeAsync();

    Pellbrook::DrinkSize _drinkSize = DrinkSize::NONE;
    Pellbrook::DrinkKind _drinkKind = DrinkKind::NONE;
    int _orderPhase = 0;
    bool _buttonInvalid = false;
};

} // namespace Pellbrook::ConvenienceStore::Inner
