#pragma once

#include "shop/store/inner/inner_game.h"

namespace Engine {
class Canvas;
class MeshRenderer;
class ParticleSystem;
} // namespace Engine

namespace Pellbrook {
class CustomerMessage;
class Emotion;
class UITutorialControllerV2;
} // namespace Pellbrook

namespace Pellbrook::ConvenienceStore {
class CustomerActor;
}

namespace Pellbrook::ConvenienceStore::Pos {
class PosDisplay;
}

namespace Pellbrook::ConvenienceStore::Inner {

struct DrinkGameFields {
    Ref<CustomerActor> _actor;
    /// The till display, which shows the price at the end.
    Ref<Pos::PosDisplay> _display;
    /// The hold-to-pour hint.
    Ref<UITutorialControllerV2> _tutorial;
    Ref<Emotion> _emotion;
    Ref<Canvas> _changeDirection;
    /// The coffee's surface in the cup, moved and scaled with the fill; it is authored full.
    ObjectRef _coffUp;
    /// The surface's pose in the empty cup.
    ObjectRef _coffDown;
    /// The coffee inside the cup.
    ObjectRef _inCoff;
    Ref<ParticleSystem> _coffPS;
    Ref<ParticleSystem> _coffWavePS;
    ObjectRef _coffCup;
    /// Where the cup is handed to the customer.
    ObjectRef _watasuPos;
    /// Switched off at the start.
    std::vector<ObjectRef> _unactiveObj;
    Ref<CustomerMessage> _cm;
    /// The fill mark on the cup.
    Ref<MeshRenderer> _lineMeshRenderer;
    ObjectRef _drinkSizeObj;
    ObjectRef _creditCardObj;
};

/// The player holds a finger down to pour the coffee; from the half-full mark on a release ends the pour, and at full
/// it stops by itself. The cup is then handed to the customer.
class DrinkGame : public Authored<DrinkGameFields, InnerGame> {
public:
    /// Of a cup, per second of holding.
    static constexpr float PourRate = 0.2f;
    /// The fill from which a release ends the pour, and the fill mark shows it.
    static constexpr float EnoughFill = 0.5f;
    static constexpr Color MarkAtEnough{0, 1, 0, 1};
    static constexpr float HandOverSeconds = 2;
    static constexpr float HintLockSeconds = 0.25f;

    /// The fill, from 0 for the empty cup; the last step may take it a little past 1.
    float CoffRatio() const { return _coffRatio; }

protected:
    void OnStartState() override;
    void OnPlayState() override { pourAsync().Forget(); }
    void OnSuccessState() override;

private:
    Task<> startAsync();
    Task<> pourAsync();
    void pour();
    void stopStream();
    Task<> handOverAsync();

    float _coffRatio = 0;
    Vec3 _coffUpPosMax;
    Vec3 _coffUpScaleMax;
};

} // namespace Pellbrook::ConvenienceStore::Inner
