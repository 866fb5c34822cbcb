/*
 * Checks a typed amount against a total, digit by digit, and then plays the payment. Init must
 * come first, as it fills the digit arrays and labels the keys; Play then subscribes to the keys.
 * Each digit shuts the keys off, is judged against the next open slot, and turns them on again
 * after its colour effect. Once the paid line equals the total only Enter is live, and pressing it
 * leads through the swipe to OnCompleted.
 */
#include "shop/store/creditcard/credit_card_system.h"

#include "engine/animation/clip_player.h"
#include "engine/render/camera.h"
#include "engine/runtime/random.h"
#include "engine/ui/rect_transform.h"

namespace Pellbrook::ConvenienceStore::CreditCard {
namespace {

constexpr float ColorSeconds = 0.25f;
constexpr float JudgedPause = 0.15f;
constexpr float AfterSwipe = 0.3f;
/// When the lines give way to the message in the swipe.
constexpr float SwipeMessageAt = 0.55f;

} // namespace

std::vector<char> CreditCardSystem::ToCharArray(int number) {
    std::vector<char> digits;
    // A negative number counts as 0, so there is at least one digit: 120 gives '1', '2', '0' and
    // -5 gives '0'. SetGameNumber relies on this when it writes to the front slot.
    for (const char digit : std::to_string(std::max(number, 0))) {
        digits.push_back(digit);
    }
    return digits;
}

void CreditCardSystem::Init(int total) {
    _isSuccess = false;
    _card->Object()->SetActive(false);
    _total.Init("Total : ", ToCharArray(total));
    _paid.Init("Paid : ", ToCharArray(0));
    _success.Init("Transaction\nCompleted!");
    // AddRange takes a span of the base reference, which a vector of PushNumber references can't
    // provide, so the references are converted into a new vector.
    std::vector<Ref<IPushButton>> keys(_pushNumbers.begin(), _pushNumbers.end());
    BtnDirector.AddRange(keys);
    BtnDirector.Add(_pushEnter);
    _enterText.Init("Enter");
    SetGameNumber(total);
    SetBtnNumber(total);
}

void CreditCardSystem::ShowCard() {
    _card->Object()->SetActive(true);
}

void CreditCardSystem::SetGameNumber(int total) {
    PayTotal = ToCharArray(total);
    PushNumbers.assign(PayTotal.size(), '\0');
    PushNumbers.front() = '0';
}

void CreditCardSystem::SetBtnNumber(int total) {
    std::vector<int> digits;
    for (const char digit : ToCharArray(total)) {
        if (digits.size() < _pushNumbers.size()) {
            digits.push_back(digit - '0');
        }
    }
    // Every other key bears a digit of its own, so that only the total's own digits may repeat.
    while (digits.size() < _pushNumbers.size()) {
        const int drawn = Random().Range(0, static_cast<int>(Numbers.size()));
        if (std::ranges::find(digits, drawn) == digits.end()) {
            digits.push_back(drawn);
        }
    }
    // Sorting by a random number paired with each digit shuffles them, and repeated digits stay
    // separate entries.
    std::vector<std::pair<std::uint64_t, int>> shuffled;
    for (const int digit : digits) {
        shuffled.emplace_back(Random().Bits(), digit);
    }
    std::ranges::sort(shuffled);
    for (std::size_t key = 0; key < _pushNumbers.size(); ++key) {
        _pushNumbers[key]->SetNumber(Numbers.at(static_cast<std::size_t>(shuffled[key].second)));
    }
}

void CreditCardSystem::EnablePushEvent() {
    // Clearing first keeps a key from being subscribed twice, which would judge one press as two
    // digits.
    DisablePushEvent();
    // A total of 0 matches the paid line from the start, so Enter is live at once and no digit is
    // asked for.
    if (_total.ToInt() == _paid.ToInt()) {
        _pushSubscriptions.push_back(_pushEnter->OnPush.Subscribe(this, [this] { OnPushEnter(); }));
        return;
    }
    for (const Ref<PushNumber>& key : _pushNumbers) {
        _pushSubscriptions.push_back(key->OnPush.Subscribe(this, [this](char num) { OnPushNumber(num).Forget(); }));
    }
}

void CreditCardSystem::DisablePushEvent() {
    for (Subscription& subscription : _pushSubscriptions) {
        subscription.Dispose();
    }
    _pushSubscriptions.clear();
}

std::pair<int, std::size_t> CreditCardSystem::CheckNumber(char num) const {
    for (std::size_t slot = 0; slot < PushNumbers.size(); ++slot) {
        // A typed '0' must differ from an open slot, hence NUL after the first. For 105 with '1'
        // typed, slot 1 is NUL and expects '0'; once that is typed, slot 2 is next.
        const char untyped = slot == 0 ? '0' : '\0';
        if (PushNumbers[slot] == untyped) {
            return {num == PayTotal[slot] ? 1 : -1, slot};
        }
    }
    return {0, PushNumbers.size()};
}

Task<> CreditCardSystem::OnPushNumber(char num) {
    // The keys stay dead until the effect is over, so a second press can't be judged against a
    // slot that is still being shown or taken back.
    DisablePushEvent();
    const auto [result, slot] = CheckNumber(num);
    if (result == 1) {
        PushNumbers[slot] = num;
        _paid.SetValue(PushNumbers);
        co_await _paid.ChangeColorSuccess(ColorSeconds);
        co_await Delay(JudgedPause);
        if (PushNumbers == PayTotal) {
            OnPushNumberComplete.Emit();
        }
    } else if (result == -1) {
        PushNumbers[slot] = num;
        _paid.SetValue(PushNumbers);
        co_await _paid.ChangeColorFaild(ColorSeconds);
        co_await Delay(JudgedPause);
        co_await _paid.ChangeColorDefault(ColorSeconds);
        // The wrong digit was stored only to be seen; restoring the open mark lets the next press
        // judge the same slot.
        PushNumbers[slot] = slot == 0 ? '0' : '\0';
        _paid.SetValue(PushNumbers);
    }
    EnablePushEvent();
}

void CreditCardSystem::OnPushEnter() {
    if (_total.ToInt() == _paid.ToInt()) {
        Success().Forget();
    }
}

Task<> CreditCardSystem::Success() {
    // Set before the first wait, so that a hint still pending in the game sees the payment and
    // stays away.
    _isSuccess = true;
    DisablePushEvent();
    _pushEnter->Success();
    co_await _paid.ChangeColorSuccess(ColorSeconds);
    co_await Delay(JudgedPause);
    OnPreCardSlash.Emit();
    co_await _card->Play(_cardSlash).At(SwipeMessageAt, this, [this] {
        _total.Hide();
        _paid.Hide();
        _success.Show();
    });
    co_await Delay(AfterSwipe);
    OnCompleted.Emit();
}

Vec2 CreditCardSystem::OverKey(ObjectRef key, Ref<RectTransform> content, Ref<Camera> camera) const {
    const Vec3 screen = camera->WorldToScreen(key->Position());
    const ObjectRef parent = content->Object()->Parent();
    // The result is in the space of the content's parent, as the caller uses it for an anchored
    // position. Without a parent rectangle the raw screen point is returned, and a failed
    // conversion gives the origin.
    const Ref<RectTransform> space = parent ? parent->Get<RectTransform>() : Ref<RectTransform>();
    if (!space) {
        return {screen.x, screen.y};
    }
    return space->FromScreen({screen.x, screen.y}).value_or(Vec2{});
}

Vec2 CreditCardSystem::GetNumberPosition(Ref<RectTransform> content, Ref<Camera> camera) const {
    const char first = PayTotal.empty() ? '0' : PayTotal.front();
    for (const Ref<PushNumber>& key : _pushNumbers) {
        if (key->Num == first) {
            return OverKey(key->Object(), content, camera);
        }
    }
    return OverKey(_pushEnter->Object(), content, camera);
}

Vec2 CreditCardSystem::GetEnterPosition(Ref<RectTransform> content, Ref<Camera> camera) const {
    return OverKey(_pushEnter->Object(), content, camera);
}

} // namespace Pellbrook::ConvenienceStore::CreditCard
