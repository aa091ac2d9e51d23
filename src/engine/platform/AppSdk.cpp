/*
 * Answers dependency checks at the start of the next frame and appends crash records to a journal.
 * The copy of a check that a caller gets shares its state with the one in `pending`, so filling
 * that state in OnFrameBegin answers the caller too.
 */
#include "engine/platform/AppSdk.h"

#include <nlohmann/json.hpp>

#include "engine/base/Errors.h"
#include "engine/platform/Application.h"

namespace engine {
namespace {

constexpr std::size_t longestDescription = 2000;

}  // namespace

DependencyStatus DependencyCheck::Result() const {
    if (!IsDone()) throw Fault("the dependency check is not done yet");
    return state->result;
}

AppSdk::AppSdk(const Clock& worldClock, Path reportsFile)
    : clock(worldClock),
      reports(std::move(reportsFile), true),
      faultListener([this](LogLevel level, std::string_view line) {
          if (level == LogLevel::fault) ReportUncaught(line);
      }) {}

DependencyCheck AppSdk::CheckDependencies() {
    DependencyCheck& check = pending.emplace_back();
    check.state = std::make_shared<DependencyCheck::State>();
    // The flag lives inside the shared state, so a waiting caller still has it after `pending` is
    // cleared.
    check.done = {check.state, &check.state->done};
    return check;
}

void AppSdk::ReportUncaught(std::string_view description) {
    // Compares the uncut text, and only with the last one reported: A, A, B, A leaves three
    // records.
    if (!uncaughtExceptionsAreFatal || description == lastReported) return;
    lastReported = description;
    reports.Append({{"exception", description.substr(0, longestDescription)},
                    {"fatal", true},
                    {"version", Application::Version()},
                    {"frame", clock.frame}});
}

void AppSdk::OnFrameBegin() {
    for (const DependencyCheck& check : pending) {
        *check.state = {.done = true,
                        .result = reports.Prepare() ? DependencyStatus::available
                                                    : DependencyStatus::reportsFolderUnusable};
    }
    pending.clear();
}

}  // namespace engine
