#pragma once

#include "engine/ui/TouchArea.h"

namespace engine {

/// Is clicked by a finger that lands on it and lifts over it.
class Button : public TouchArea {
public:
    static void Describe(Type<Button>& type);

private:
    void OnRelease(bool tapped) override;

    Event onClick;
};

}  // namespace engine
