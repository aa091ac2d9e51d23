#pragma once

#include <vector>

#include "engine/base/Log.h"
#include "engine/platform/Journal.h"
#include "engine/world/Clock.h"
#include "engine/world/Routine.h"

namespace engine {

/// `NameOf` spells these.
enum class DependencyStatus : std::uint8_t { available, reportsFolderUnusable };

/// A question to the `AppSdk`. Name it, await it, then read its result.
class DependencyCheck : public Signal {
public:
    /// Raises a `Fault` until the check is done.
    DependencyStatus Result() const;

private:
    friend class AppSdk;

    struct State {
        bool done = false;
        DependencyStatus result = DependencyStatus::available;
    };

    std::shared_ptr<State> state;
};

/// What stands behind analytics and crash reports. All it depends on is a folder for the reports.
class AppSdk final : public Service {
public:
    AppSdk(const Clock& worldClock, Path reportsFile);

    /// Mends what it can, and answers at the start of the next frame.
    DependencyCheck CheckDependencies();

    /// Leaves a report if uncaught exceptions are fatal. Faults in callbacks come here by themselves; hosts
    /// add the exception that ends the program. One that repeats, as every frame, is reported once.
    void ReportUncaught(std::string_view description);

    bool uncaughtExceptionsAreFatal = false;

private:
    void OnFrameBegin() override;

    const Clock& clock;
    Journal reports;
    std::string lastReported;
    std::vector<DependencyCheck> pending;
    LogListener faultListener;
};

}  // namespace engine
