#pragma once

#include "engine/animation/clip.h"
#include "shop/store/creditcard/amount_text.h"
#include "shop/store/creditcard/push_key.h"

namespace Engine {
class ClipPlayer;
class RectTransform;
} // namespace Engine

namespace Pellbrook::ConvenienceStore::CreditCard {

struct CreditCardSystemFields {
    AmountText _total;
    AmountText _paid;
    SuccessText _success;
    /// No more than ten, and at least as many as the longest total has digits.
    std::vector<Ref<PushNumber>> _pushNumbers;
    EnterText _enterText;
    Ref<PushEnter> _pushEnter;
    Ref<ClipPlayer> _card;
    ClipPtr _cardSlash;
};

/// The card terminal: the player types the total on a shuffled keypad, presses Enter, and the card is swiped.
class CreditCardSystem : public Authored<CreditCardSystemFields> {
public:
    static constexpr std::array<char, 10> Numbers{'0', '1', '2', '3', '4', '5', '6', '7', '8', '9'};

    /// The whole total has been typed.
    Subject<> OnPushNumberComplete;
    Subject<> OnCompleted;
    /// The card is about to be swiped.
    Subject<> OnPreCardSlash;

    PushBtnDirector BtnDirector;
    /// The digits of the total, the most significant first.
    std::vector<char> PayTotal;
    /// Those typed so far. Slot 0 holds '0' and every other slot NUL while untyped.
    std::vector<char> PushNumbers;

    bool IsSuccess() const { return _isSuccess; }

    void Init(int total);
    /// Makes the keys live: the digits, or only Enter once the paid line reads the total.
    void Play() { EnablePushEvent(); }
    void ShowCard();

    /// Over the first key that bears the total's first digit, in the space of `content`'s parent.
    Vec2 GetNumberPosition(Ref<RectTransform> content, Ref<Camera> camera) const;
    /// Over Enter, in the same space.
    Vec2 GetEnterPosition(Ref<RectTransform> content, Ref<Camera> camera) const;

    static std::vector<char> ToCharArray(int number);

    /// The judgement of a digit: 1 right, −1 wrong, 0 when all are typed; and the slot that it judged.
    std::pair<int, std::size_t> CheckNumber(char num) const;

private:
    void SetGameNumber(int total);
    void SetBtnNumber(int total);
    void EnablePushEvent();
    void DisablePushEvent();
    void OnPushEnter();

    Task<> OnPushNumber(char num);
    Task<> Success();
    Vec2 OverKey(ObjectRef key, Ref<RectTransform> content, Ref<Camera> camera) const;

    std::vector<Subscription> _pushSubscriptions;
    bool _isSuccess = false;
};

} // namespace Pellbrook::ConvenienceStore::CreditCard
