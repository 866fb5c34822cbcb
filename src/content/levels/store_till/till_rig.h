#pragma once

#include "content/levels/level_kit.h"

namespace Engine {
class CanvasGroup;
}

namespace Pellbrook {
class Emotion;
}

namespace Pellbrook::ConvenienceStore {
class CVSCam;
class CustomerActor;
class MoneyDragTutorial;
} // namespace Pellbrook::ConvenienceStore

namespace Pellbrook::ConvenienceStore::Pos {
class PosSystem;
}

namespace Pellbrook::ConvenienceStore::Inner {
class PaymentGame;
class ChangeGame;
} // namespace Pellbrook::ConvenienceStore::Inner

// The shop's till: a register with its display, an open cash drawer of five pockets, the place where the customer's
// bills are stacked, and the place where the change is laid.

namespace Pellbrook::Content::StoreTill {

/// The mat on the customer's side of the drawer, beside the register: the customer's bills are stacked there, and
/// the change is laid there.
inline const Vec3 ChangePlace{0.24f, 0, -0.34f};
inline const Vec3 PayPlace = ChangePlace;

struct Till {
    Ref<ConvenienceStore::Pos::PosSystem> System;
    /// Each from its place to each pocket, and from each pocket to the change.
    Ref<ConvenienceStore::MoneyDragTutorial> PayHint;
    Ref<ConvenienceStore::MoneyDragTutorial> ChangeHint;
    /// What tells the player where the change goes; shown only while change is given.
    ObjectRef ChangeDirection;
    Ref<CanvasGroup> ChangeAreaMark;
    /// The view of the till, for `VcamRegister`; off.
    Ref<VirtualCamera> RegisterShot;
};

/// The till on the shop's counter. Its origin lies on the counter top; the cashier stands at +Z, the customer at −Z.
/// `hints` is the parent of the overlay on which its hints are drawn.
Till AddTill(Builder at, Builder hints);

/// Models the large parts of what `AddTill` shows. It touches no scene, and may run on a worker thread.
void ReadyTill();

struct TillGames {
    Ref<ConvenienceStore::Inner::PaymentGame> Payment;
    Ref<ConvenienceStore::Inner::ChangeGame> Change;
};

/// The two small games played at the till, on objects of their own under `parent`.
TillGames AddTillGames(Builder parent, const Till& till, Ref<ConvenienceStore::CustomerActor> actor,
                       ObjectRef barcodeScanner, ObjectRef blocker, Ref<Emotion> emotion);

/// Gives the till and its games the shop's camera holder, once that exists.
void ConnectTill(const Till& till, const TillGames& games, Ref<ConvenienceStore::CVSCam> cvsCam);

} // namespace Pellbrook::Content::StoreTill
