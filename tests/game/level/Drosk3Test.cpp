#include "support/GameTest.h"

namespace game {
namespace {

class Drosk3 : public GameTest {};

// A scan reports its door once and its scanner once; the holders of the cure are no power sockets.
TEST_F(Drosk3, EachThingUsedIsReportedOnceUnderItsOwnName) {
    Play(ReadFile(WALKTHROUGHS "/drosk-3.play").value());
    std::vector<std::string> objects;
    std::ranges::copy_if(FlatEvents(), std::back_inserter(objects), [](const std::string& event) {
        return event.find("_Object ") != std::string::npos;
    });
    std::vector<std::string> expected;
    for (const int door : {15, 11, 14, 13, 16, 17, 12, 18, 19})
        expected.push_back(fmt::format(R"(Open_Object Object_Name "Door_{}")", door));
    for (const int scanner : {1, 2})
        expected.push_back(fmt::format(R"(Activated_Object Object_Name "Fingerprint_Scanner_{}")", scanner));
    expected.emplace_back(R"(Entered_Object Object_Name "Room_19")");
    EXPECT_THAT(objects, testing::UnorderedElementsAreArray(expected));
}

}  // namespace
}  // namespace game
