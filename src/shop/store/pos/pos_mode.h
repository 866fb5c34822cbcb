#pragma once

#include "shop/store/pos/pos_view.h"

namespace Pellbrook::ConvenienceStore {
class CustomerActor;
class MoneyDragTutorial;
} // namespace Pellbrook::ConvenienceStore

namespace Pellbrook::ConvenienceStore::Pos {

/// How the till is used. The card terminal is a device of its own, so no one starts the till in `Card`.
enum class PosMode { Pay, Change, Card };

/// A mode of the till.
class IPosController {
public:
    virtual ~IPosController() = default;
    virtual bool IsComplete() const = 0;
    /// Starts it, with the customer at the till.
    virtual void Run(Ref<CustomerActor> customer) = 0;
};

/// What both modes share: a progress from not started (−1) through starting (0) and playing (1) to complete (2), each
/// step taken a frame after it was set, and a play routine advanced by the till's every-frame stream.
class PosModeBase : public Owner, public IPosController {
public:
    enum class State { Start, Play, Finish };

    PosModeBase(PosView view, AdditionalFeatures features, Ref<MoneyDragTutorial> tutorial);

    PosView View;
    AdditionalFeatures Features;
    Ref<MoneyDragTutorial> Tutorial;
    Ref<CustomerActor> Customer;
    ReactiveProperty<int> Progress{-1};

    bool IsComplete() const override { return _isComplete; }
    void Run(Ref<CustomerActor> customer) override;
    /// It neither advances nor reacts any more.
    void Dispose() { EndLifetime(); }

protected:
    virtual void OnStart() = 0;
    virtual Task<> PlayRoutine() = 0;

    /// Waits for the customer's paying gesture to end, doing `payEvent` as the hand is held out.
    Task<> CustomerPays(std::function<void()> payEvent);

private:
    void OnProgress(int value);
    void Step();

    Subscription ProgressDispozable;
    Subscription UpdateDispozable;
    std::optional<Task<>> PlayTask;
    bool _isComplete = false;
};

} // namespace Pellbrook::ConvenienceStore::Pos
