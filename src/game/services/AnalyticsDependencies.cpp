/*
 * Checks the app SDK's dependencies again and again until they are available. OnStart makes the
 * first check, and each failed one books the next. Only a successful check gets as far as the
 * settings for crash reports and the session's length.
 */
#include "game/services/AnalyticsDependencies.h"

#include "engine/assets/Assets.h"
#include "engine/platform/AppSdk.h"
#include "game/Singleton.h"
#include "game/services/AnalyticsEvents.h"

namespace game {
namespace {

constexpr float retrySeconds = 10.0F;

}  // namespace

void AnalyticsDependencies::Describe(Type<AnalyticsDependencies>& type) {
    type.FIELD(analyticsReadyState).OPERATION(CheckDependencies);
}

void AnalyticsDependencies::OnCreate() {
    if (RegisterOrLeave(*this)) Object().KeepAcrossScenes();
}

Task AnalyticsDependencies::CheckDependencies() {
    const DependencyCheck check = Use<AppSdk>().CheckDependencies();
    co_await check;
    analyticsReadyState = check.Result() == DependencyStatus::available;
    if (!analyticsReadyState) {
        // Books a new call 10 seconds after each failure, with no limit on the number of tries.
        CallLater("CheckDependencies", retrySeconds);
        LogError("Could not resolve all dependencies: {}", NameOf(check.Result()));
        co_return;
    }
    Use<AppSdk>().uncaughtExceptionsAreFatal = true;
    Use<FlatAnalytics>().sessionTimeout = analyticsSessionTimeout;
    Log("All dependencies are resolved");
}

}  // namespace game
