/*
 * Checks that regrouping merges quads of one texture only where the drawing order does not matter.
 */
#include "engine/renderer/Regroup.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Regroup, QuadsOfATextureJoinUnlessOneWouldSlipUnderAnother) {
    const auto picture = std::make_shared<const Texture>(Texture::Filled(1, 1, Texel(0)));
    // The untextured quad covers x 2 to 3. A last quad from 4 to 5 may be drawn before it, but one
    // from 2.5 to 3.5 overlaps it and must stay on top.
    for (const auto& [lastLeft, batches] : {std::pair{4.0F, 2U}, {2.5F, 3U}}) {
        DrawList list;
        const auto add = [&](const std::shared_ptr<const Texture>& texture, float x) {
            list.AddQuad(texture, {{{{x, 0, 0}}, {{x, 1, 0}}, {{x + 1, 1, 0}}, {{x + 1, 0, 0}}}});
        };
        add(picture, 0);
        add(nullptr, 2);
        add(picture, lastLeft);
        DrawList regrouped;
        Regroup(list, regrouped);
        EXPECT_EQ(regrouped.Batches().size(), batches);
        EXPECT_EQ(regrouped.Vertices().size(), list.Vertices().size());
    }
}

}  // namespace
}  // namespace engine
