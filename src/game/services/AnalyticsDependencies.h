#pragma once

#include "game/Prelude.h"

namespace game {

/// Asks until the app SDK can run, and then switches crash reports on. It lasts for the whole run.
class AnalyticsDependencies : public Component {
public:
    static inline Ref<AnalyticsDependencies> instance;
    static void Describe(Type<AnalyticsDependencies>& type);

private:
    void OnCreate() override;
    void OnStart() override { CheckDependencies(); }

    Task CheckDependencies();

    bool analyticsReadyState = false;
};

}  // namespace game
