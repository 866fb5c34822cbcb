/*
 * Rethrows a stored failure so that catch clauses can sort it by type, with the specific types
 * ahead of `std::exception`.
 */
#include "engine/scene/owner_scope.h"

#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/runtime/application.h"
#include "engine/tasks/cancellation.h"

namespace Engine {

void ReportFailure(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const Cancelled&) {
        return;
    } catch (const ContentError& error) {
        // With no application running there is no run to abort, so the error is only logged.
        if (Application::IsRunning()) {
            Application::Current().Abort(error.what());
        } else {
            Log::Error("{}", error.what());
        }
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
    } catch (...) {
        Log::Error("A failure of an unknown kind");
    }
}

} // namespace Engine
