/*
 * Checks the services around the game: analytics events, their start-up check, crash reports, deep
 * links and ads. Analytics and crash reports are read back from files in the data folder, ads and
 * links mostly from the log. Where something must outlast the running game, the test calls Restart
 * and looks again. Ad news is fed straight into the SDK's listener, so no ad has to be shown.
 */
#include "engine/platform/AdSdk.h"
#include "engine/platform/Application.h"
#include "support/GameTest.h"

namespace game {
namespace {

using testing::HasSubstr;

class ServicesTest : public GameTest {
protected:
    // A file that does not exist yet reads as empty text, so a test fails on its matcher with a
    // readable message.
    std::string File(std::string_view name) const { return ReadFile(data->Location() / name).value_or(""); }
};

TEST_F(ServicesTest, EachBackEndGetsItsOwnEncoding) {
    struct Case {
        const char* call;
        const char* flat;
        const char* nested;
    };
    // The same call is written in two forms: the flat file has a parameter's name and value side
    // by side, the nested one builds objects inside each other. The last nested text stops before
    // the health, so that its value does not matter.
    const Case cases[] = {
        {"SendLetterEvent Read_Letter 4", R"("Letter_Number","value":4)", R"({"Letter_Number":4})"},
        {"SendPlayerDeathEvent", R"("Killer_Name","value":"Dan")",
         R"({"Level_Name":{"Test Room":{"Killer_Name":"Dan"}}})"},
        {"SendBuyProductEvent Medkit", R"("Level_Name","value":"Test Room")",
         R"({"Level_Name":{"Test Room":{}}})"},
        {"SendRoadEvent Chunk", R"("Total_Score","value":0)",
         R"({"Time":"0:00 - 0:30","Total_Score":0,"Amount_Health":)"},
    };
    // The killer's name is set beforehand because the death event takes it from this field and not
    // from an argument.
    Play(
        "load \"Test Room\"\nexpect events[\"Open_Level_Test Room\"] == 1\nset AnalyticsEvents.killerName "
        "Dan");
    for (const Case& each : cases) {
        Play("call AnalyticsEvents.{}", each.call);
        // The files are not emptied between cases, so each text is searched for in all that has
        // been written so far.
        EXPECT_THAT(File("analytics-flat.jsonl"), HasSubstr(each.flat));
        EXPECT_THAT(File("analytics-nested.jsonl"), HasSubstr(each.nested));
    }
}

TEST_F(ServicesTest, OnTheRoadALevelEventCarriesTheEnginesBand) {
    Play(R"(load Road
            frames 1
            set CarSimpleConfig.engineHealth 55
            call AnalyticsEvents.SendLevelEvent Ended_Level Road_1)");
    // An engine health of 55 falls into the band "40-60", while the event sent on opening the
    // level had ">= 200". Other events may be in the file too, hence the superset.
    EXPECT_THAT(FlatEvents(), testing::IsSupersetOf({R"(Open_Level_Road Amount_Health ">= 200")",
                                                     R"(Ended_Level_Road_1 Amount_Health "40-60")"}));
}

TEST_F(ServicesTest, AnEventsTypeDecidesHowOftenItIsSent) {
    Play("load Menu");
    // Every type is sent twice under its own name. Type 1 arrives once, type 2 both times, types 0
    // and 3 not at all.
    for (const auto& [type, sent] : {std::pair{0, 0}, {1, 1}, {2, 2}, {3, 0}}) {
        Play(R"(call AnalyticsEvents.SendSimpleEvent {0} Type_{0}
                call AnalyticsEvents.SendSimpleEvent {0} Type_{0}
                expect events["Type_{0}"] == {1})",
             type, sent);
    }
    // Type 1 stays unsent after a restart as well, so the fact that it was sent is stored and not
    // just held in memory.
    Restart();
    Play("load Menu\ncall AnalyticsEvents.SendSimpleEvent 1 Type_1\nexpect events[\"Type_1\"] == 0");
}

TEST_F(ServicesTest, TheStartUpCheckRetriesEveryTenSecondsUntilItHolds) {
    // As when the card that holds the data folder is gone, and a file stands at its name.
    const Path folder = data->Location();
    // The suffix is appended to a copy of the path, so folder keeps its name and away is a sibling
    // next to it.
    const Path away = Path(folder) += ".away";
    std::filesystem::rename(folder, away);
    WriteFile(folder, "a file where a folder must go");
    // Within 15 seconds the check runs at about 0 and 10 and fails both times, which are the two
    // failures counted at the end.
    Play("load Menu\nwait 15\nexpect AnalyticsDependencies.analyticsReadyState == false");
    // The file has to go first, since the folder could not take back its name while a file holds
    // it.
    std::filesystem::remove(folder);
    std::filesystem::rename(away, folder);
    // At 19 seconds the folder is back, but the next try is not due before 20, so the state is
    // still false. By 39 it has succeeded, and the single success line shows that checking then
    // ends.
    Play("wait 4\nexpect AnalyticsDependencies.analyticsReadyState == false");
    Play("wait 20\nexpect AnalyticsDependencies.analyticsReadyState == true");
    EXPECT_EQ(log.Count("Could not resolve all dependencies: reportsFolderUnusable"), 2);
    EXPECT_EQ(log.Count("All dependencies are resolved"), 1);
}

TEST_F(ServicesTest, TheTestersExceptionsLeaveACrashReport) {
    Play("load Menu\nframes 1");
    // The first exception is raised by the spawn itself.
    EXPECT_THAT(Try("spawn \"Crash Report Tester\" 0 0 0"), HasSubstr("test exception please ignore"));
    // Sixty frames pass without a fault, and the one after them raises the second exception.
    Play("frames 60");
    EXPECT_NE(Try("frames 1"), "");
    EXPECT_EQ(log.TakeFaults().size(), 2U);
    EXPECT_THAT(File("reports/crashes.jsonl"), HasSubstr("test exception please ignore"));
}

TEST_F(ServicesTest, TheLastDeepLinkIsKeptAcrossScenes) {
    Play("expect ProcessDeepLinkManager.deeplinkURL == \"None\"");
    // The link is an option of the start, so it takes effect with Restart. The second link arrives
    // while the game runs and replaces the first.
    options.deepLink = "vaskor://first";
    Restart();
    Play("load Start\nload Menu\nexpect ProcessDeepLinkManager.deeplinkURL == \"vaskor://first\"");
    GetWorld().Use<Application>().ActivateDeepLink("vaskor://second");
    Play("expect ProcessDeepLinkManager.deeplinkURL == \"vaskor://second\"");
    EXPECT_EQ(log.Count("Deep Link Activated: vaskor://"), 2);
    EXPECT_EQ(log.Count("Store: googlePlay"), 2);
}

TEST_F(ServicesTest, EachAdCallbackLogsItsLineAndOnlyAFinishedRewardedAdGives) {
    Play("load \"Test Room\"\nframes 2");
    // The word "busy" is passed with each piece of news, but the expected lines repeat it for
    // failures only.
    const auto tell = [&](AdType type, AdNews news) { GetWorld().Use<AdSdk>().listener(type, news, "busy"); };
    const struct {
        AdType type;
        AdNews news;
        std::string_view line;
    } cases[] = {
        {AdType::interstitial, AdNews::loaded, "Load Succeeded ADS Interstitial"},
        {AdType::interstitial, AdNews::loadFailed, "Load Failed ADS Interstitial: busy"},
        {AdType::interstitial, AdNews::showFailed, "Show Failed ADS Interstitial: busy"},
        {AdType::interstitial, AdNews::closed, "Closed ADS Interstitial"},
        {AdType::interstitial, AdNews::clicked, "Clicked ADS Interstitial"},
        {AdType::interstitial, AdNews::expired, "Expired ADS Interstitial"},
        {AdType::rewarded, AdNews::loaded, "Load Succeeded ADS Rewarded"},
        {AdType::rewarded, AdNews::loadFailed, "Load Failed ADS Rewarded: busy"},
        {AdType::rewarded, AdNews::shown, "Show Succeeded ADS Rewarded"},
        {AdType::rewarded, AdNews::showFailed, "Show Failed ADS Rewarded: busy"},
        {AdType::rewarded, AdNews::closed, "Closed ADS Rewarded"},
        {AdType::rewarded, AdNews::clicked, "Clicked ADS Rewarded"},
        {AdType::rewarded, AdNews::expired, "Expired ADS Rewarded"},
    };
    // Health 0 and a pending placement make a wrongly given reward visible: after all thirteen
    // cases both must be unchanged.
    Play("set ADS._placementName \"Revive_Player\"\nset PlayerInventory.amountHealth 0");
    for (const auto& [type, news, line] : cases) {
        const int before = log.Count(line);
        tell(type, news);
        EXPECT_EQ(log.Count(line), before + 1) << line;
    }
    Play("expect PlayerInventory.amountHealth == 0\nexpect ADS._placementName == \"Revive_Player\"");

    // An interstitial that was shown uses up the placement but revives nobody, even with the
    // revive placement set.
    tell(AdType::interstitial, AdNews::shown);
    EXPECT_EQ(log.Count("Show Finished ADS Interstitial: Revive_Player"), 1);
    Play("expect PlayerInventory.amountHealth == 0\nexpect ADS._placementName == \"\"");

    // Each finished ad clears the placement, so it is set anew in each round. The revive comes
    // last and brings the health from 0 to 80.
    for (const std::string_view placement : {"Open_Pickup_Door", "Revive_Player"}) {
        Play("set ADS._placementName \"{}\"", placement);
        tell(AdType::rewarded, AdNews::finished);
        EXPECT_EQ(log.Count(fmt::format("Show Finished ADS Rewarded: {}", placement)), 1);
    }
    Play("expect PlayerInventory.amountHealth == 80\nexpect ADS._placementName == \"\"");
    // Without ads a revive is given at once, and a second one in a row only fills up the health.
    Play("call ADSShow.ShowRewarded Revive_Player\nexpect PlayerInventory.amountHealth == 100");
}

}  // namespace
}  // namespace game
