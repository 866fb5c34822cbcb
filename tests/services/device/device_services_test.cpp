/*
 * Exercises the device services on the simulated machine: reminders planned when the app is
 * paused, the review prompt and haptic pulses. The reminder tests move the clock, pause the app
 * and read the notification file back; the others look at what the machine recorded.
 */
#include "engine/runtime/preferences.h"
#include "sdk/local/local_notification_center.h"
#include "sdk/providers.h"
#include "services/device/haptics.h"
#include "services/device/native_utils.h"
#include "services/device/notification_manager.h"
#include "support/services_test.h"

namespace Pellbrook {
namespace {

using namespace testing;
using namespace std::chrono_literals;

class Device : public ServicesTest {
protected:
    nlohmann::json Reminders() const {
        // The file may still be being written, so reading it without this wait could give old or
        // partial content. The cast throws if another kind of center is installed.
        dynamic_cast<const Sdk::LocalNotificationCenter&>(*Sdk::Providers::Current().Notifications).WaitUntilWritten();
        return nlohmann::json::parse(ReadFile(Files.Path() / "notifications.json").value());
    }

    void StartNotifications() {
        Restart();
        Start();
        // Initialized twice on purpose for the check: a second set of reminders would upset the
        // counts.
        NotificationManager::Initialize();
        NotificationManager::Initialize();
    }
};

TEST_F(Device, RemindersForTheRestOfTheFirstWeekExistOnlyInTheBackground) {
    const WallTime installed = Machine.Now += 10h;
    StartNotifications();
    // The app is installed on 1 January at 10:00 and has one reminder a day, at 10:00 from the 2nd
    // to the 8th. After 73 h it is 11:00 on the 4th, which leaves the 5th to the 8th, so four. At
    // exactly 168 h the last one still counts.
    const std::tuple<std::chrono::minutes, std::size_t, const char*> cases[] = {
        {5min, 7, "2026-01-02T10:00:00Z"},
        {73h, 4, "2026-01-05T10:00:00Z"},
        {168h, 1, "2026-01-08T10:00:00Z"},
        {169h, 0, ""},
    };
    for (const auto& [elapsed, count, firstTime] : cases) {
        Machine.Now = installed + elapsed;
        App->SetPaused(true);
        ASSERT_EQ(Reminders().size(), count);
        if (count > 0) {
            EXPECT_EQ(Reminders()[0]["fireTime"], firstTime);
            EXPECT_EQ(Reminders()[0]["title"], "🚗Customers are waiting!");
        }
        App->SetPaused(false);
        EXPECT_EQ(Reminders().size(), 0u);
    }
}

TEST_F(Device, TheReferenceTimeOutlastsTheRunUnlessItCannotBeRead) {
    StartNotifications();
    App->SetPaused(true);
    Machine.Now += 48h;
    StartNotifications();
    // The reminders planned by the paused run are gone once the app is started again.
    EXPECT_EQ(Reminders().size(), 0u);
    EXPECT_EQ(Preferences::Get("corvane_install_time"), "2026-01-01T00:00:00Z");

    // A wrong format, a day that does not exist and a well-formed date far ahead are all replaced
    // by the current time, two days after the first start.
    for (const char* unreadable : {"1.1.2026 10:00", "2026-02-31T00:00:00Z", "9999-01-01T00:00:00Z"}) {
        Preferences::Set("corvane_install_time", unreadable);
        StartNotifications();
        EXPECT_EQ(Preferences::Get("corvane_install_time"), "2026-01-03T00:00:00Z") << unreadable;
    }
}

TEST_F(Device, TheReviewPromptOpensTheStoreOnlyForItsFirstButton) {
    Start();
    std::vector<bool> answers;
    const auto ask = [&] {
        NativeUtils::OpenReviewDialog("", "Title", "Message", "Yes", "No",
                                      [&](bool isYes) { answers.push_back(isYes); });
        RunSeconds(1);
    };
    ask();
    Tap({540, 1010}); // on the panel itself
    ASSERT_TRUE(TapButton("ReviewNo"));
    ask();
    // A tap outside the panel closes it without an answer, so three prompts give two answers.
    Tap({20, 20});
    EXPECT_THAT(ReachableButtons(), IsEmpty());
    EXPECT_THAT(Machine.OpenedUrls, IsEmpty());
    ask();
    ASSERT_TRUE(TapButton("ReviewYes"));
    EXPECT_THAT(answers, ElementsAre(false, true));
    EXPECT_THAT(Machine.OpenedUrls, ElementsAre(HasSubstr("/store/")));
}

TEST_F(Device, TheHapticsSwitchGovernsEveryPulse) {
    Haptics::Play(HapticPattern::Success);
    Haptics::SetEnabled(false);
    Haptics::Play(HapticPattern::Failure);
    EXPECT_THAT(Machine.Rumbles, ElementsAre(Haptics::PulseOf(HapticPattern::Success).Strength));
}

} // namespace
} // namespace Pellbrook
