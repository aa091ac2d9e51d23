/*
 * Counts frames down and throws a runtime error each time the count has run out.
 */
#include "game/services/CrashReportTester.h"

#include <stdexcept>

#include "engine/assets/Assets.h"

namespace game {
namespace {

constexpr int quietFrames = 60;

}  // namespace

void CrashReportTester::Describe(Type<CrashReportTester>& type) { type.FIELD(framesUntilException); }

void CrashReportTester::OnFrame() {
    if (framesUntilException >= 1) {
        --framesUntilException;
        return;
    }
    // Must come before the throw, since nothing after it runs. With 60, the next 60 frames only
    // count down.
    framesUntilException = quietFrames;
    throw std::runtime_error("test exception please ignore");
}

}  // namespace game
