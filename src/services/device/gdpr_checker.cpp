/*
 * Creates the one consent checker on demand and relays the mediation SDK's form events as its own.
 * Its own events hide and show the banner, so a dialog that emits them directly has the same
 * effect.
 */
#include "services/device/gdpr_checker.h"

#include "sdk/ad_mediation.h"
#include "sdk/providers.h"
#include "services/ads/ad_manager.h"

namespace Pellbrook {
namespace {

struct CheckerOfRun {
    Ref<GDPRChecker> Instance;
    bool IsQuitting = false;
};

} // namespace

Ref<GDPRChecker> GDPRChecker::Instance() {
    CheckerOfRun& run = Service<CheckerOfRun>();
    // Keeps a late call during shutdown from creating a new object after the old one is destroyed.
    if (run.IsQuitting) {
        return {};
    }
    if (!run.Instance) {
        const ObjectRef object = SceneObject::Create("GDPRChecker");
        object->KeepAcrossScenes();
        run.Instance = object->Add<GDPRChecker>();
    }
    return run.Instance;
}

void GDPRChecker::OnCreate() {
    VexleyGDPROpen.Subscribe(this, [] { AdManager::Instance().HideBanner(); });
    VexleyGDPRClose.Subscribe(this, [] { AdManager::Instance().ShowBanner(); });
    const Sdk::AdMediation& mediation = *Sdk::Providers::Current().Ads;
    mediation.ConsentFormOpened.Subscribe(this, [this] {
        // Set before the event goes out, so that subscribers already see the new state.
        GDPRActive = true;
        VexleyGDPROpen.Emit();
    });
    mediation.ConsentFormClosed.Subscribe(this, [this] {
        GDPRActive = false;
        VexleyGDPRClose.Emit();
    });
}

void GDPRChecker::OnDestroy() {
    Service<CheckerOfRun>().IsQuitting = true;
}

} // namespace Pellbrook
