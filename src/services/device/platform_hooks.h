#pragma once

#include "services/device/gdpr_checker.h"

// Hooks for features of other platforms, which have nothing to show on this one.

namespace Pellbrook {

/// Knows only whether a promotion of another game has been asked for.
class CrossPromoManager {
public:
    static bool IsActive() { return Service<CrossPromoManager>()._isActive; }

    static void Show(float /*xPercentage*/, float /*yPercentage*/, float /*widthPercentage*/,
                     float /*heightPercentage*/, float /*rotation*/) {
        if (const Ref<GDPRChecker> checker = GDPRChecker::Instance(); !checker || !checker->GDPRActive) {
            Service<CrossPromoManager>()._isActive = true;
        }
    }

    static void Hide() { Service<CrossPromoManager>()._isActive = false; }

private:
    bool _isActive = false;
};

class UICrossPromo : public Component {
public:
    static bool IsActive() { return false; }
    void Show() const {}
    void Hide() const {}
};

class IOSPlugin : public Component {
public:
    static void LogToiOS(std::string_view /*logString*/, std::string_view /*stackTrace*/, int /*type*/) {}
};

} // namespace Pellbrook
