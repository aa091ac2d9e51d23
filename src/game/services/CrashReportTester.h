#pragma once

#include "game/Prelude.h"

namespace game {

/// Throws on its first frame and on every 61st after, to try the crash reports with.
class CrashReportTester : public Component {
public:
    static void Describe(Type<CrashReportTester>& type);

private:
    void OnStart() override { framesUntilException = 0; }
    void OnFrame() override;

    int framesUntilException = 0;
};

}  // namespace game
