/*
 * Checks the platform services mainly by the files they leave in a temporary data folder:
 * analytics events, crash reports and the reports folder itself. The fixture sets up the platform
 * over that folder and loads a scene with one Client, which awaits dependency checks, raises
 * faults and owns a deep link listener. Time moves with the frames a test runs, so session numbers
 * and seconds can be compared exactly.
 */
#include <algorithm>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/platform/Analytics.h"
#include "engine/platform/AppSdk.h"
#include "engine/platform/Application.h"
#include "engine/platform/FullDisk.h"
#include "support/Stage.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class Client : public Component {
public:
    static void Describe(Type<Client>& /*type*/) {}

    Task Check() {
        const DependencyCheck check = Use<AppSdk>().CheckDependencies();
        co_await check;
        answer = NameOf(check.Result());
    }

    // Stays empty until the first check has finished, and keeps the previous answer while a later
    // one is pending.
    std::string answer;
};

class PlatformServices : public Stage {
protected:
    PlatformServices() {
        AddPlatform(world, {.dataFolder = data.Location()});
        world.classes.COMPONENT(Client);
        LoadScene("- {name: Client, Client: {}}");
    }

    std::string Read(std::string_view file) const { return ReadFile(data.Location() / file).value_or(""); }

    TemporaryFolder data;
};

TEST_F(PlatformServices, FlatEventsKeepTheirOrderAndWidthAndASilenceEndsTheSession) {
    auto& analytics = world.Use<FlatAnalytics>();
    analytics.sessionTimeout = std::chrono::seconds(2);
    // The values sit at edges: a line break that must be escaped to keep the event on one line, a
    // byte that is not valid UTF-8 and comes back as U+FFFD, and a number too large for 32 bits.
    analytics.Send("Road", {{"Time", "0:30\n\xff"}, {"Score", 5'000'000'000}, {"Money", -4}});
    // Three seconds of silence exceed the timeout of two, so the next event opens session 2. Its
    // second is still 3, because seconds do not restart with a session.
    RunFor(3);
    analytics.Send("Road");
    EXPECT_EQ(Read("analytics-flat.jsonl"),
              R"({"event":"Road","session":1,"second":0,"parameters":[{"name":"Time","value":"0:30\n)"
              "\uFFFD"
              R"("},{"name":"Score","value":5000000000},{"name":"Money","value":-4}]}
{"event":"Road","session":2,"second":3,"parameters":[]}
)");
    EXPECT_EQ(analytics.Count("Road"), 2);
    EXPECT_EQ(world.Use<NestedAnalytics>().Count("Road"), 0);
}

TEST_F(PlatformServices, NestedEventsKeepTheirShapeAndResumingBeginsASession) {
    auto& analytics = world.Use<NestedAnalytics>();
    analytics.ResumeSession();
    analytics.Send("Buy", {{"Level_Name", NestedMap{{"Drosk 3", NestedMap{}}}}, {"Amount", 4}});
    analytics.PauseSession();
    // Resuming after the pause moves on to session 2, whereas the resume before the first event
    // left that event in session 1.
    analytics.ResumeSession();
    analytics.Send("New");
    EXPECT_EQ(Read("analytics-nested.jsonl"),
              R"({"event":"Buy","session":1,"second":0,"parameters":{"Level_Name":{"Drosk 3":{}},"Amount":4}}
{"event":"New","session":2,"second":0,"parameters":{}}
)");
}

TEST_F(PlatformServices, TimeAwayCountsTowardsTheFlatSessionAndTheEventsSecondsButNotRealTime) {
    auto& flat = world.Use<FlatAnalytics>();
    auto& nested = world.Use<NestedAnalytics>();
    flat.sessionTimeout = std::chrono::minutes(10);
    const auto sendBoth = [&](std::string_view event) {
        flat.Send(event);
        nested.Send(event);
    };
    const auto away = [&](float seconds) {
        world.EnterBackground();
        world.RunFrame(seconds);
    };
    world.RunFrame(1);
    sendBoth("Left");
    away(300);
    sendBoth("Back");
    EXPECT_EQ(flat.Session(), 1);
    away(700);
    sendBoth("Long");
    EXPECT_EQ(flat.Session(), 2);
    // Play and time away add up to the silence.
    world.RunFrame(400);
    // Neither 400 seconds of play nor 300 away passes the limit of 600 alone, but the 700 since
    // the last event do.
    away(300);
    sendBoth("Both");
    EXPECT_EQ(flat.Session(), 3);
    // The same silences leave the nested session at 1, since nothing here calls ResumeSession.
    EXPECT_EQ(nested.Session(), 1);
    // The frames back from the background each counted as long as the one before them went.
    EXPECT_DOUBLE_EQ(world.clock.realTime, 1 + 1 + 1 + 400 + 400);
    EXPECT_DOUBLE_EQ(world.clock.wallTime, 1 + 300 + 700 + 400 + 300);
    EXPECT_EQ(Read("analytics-nested.jsonl"),
              R"({"event":"Left","session":1,"second":1,"parameters":{}}
{"event":"Back","session":1,"second":301,"parameters":{}}
{"event":"Long","session":1,"second":1001,"parameters":{}}
{"event":"Both","session":1,"second":1701,"parameters":{}}
)");
}

TEST_F(PlatformServices, EventFilesStayBoundedAndHoldWholeLinesOnly) {
    auto& analytics = world.Use<FlatAnalytics>();
    analytics.Send("First");
    const std::string first = Read("analytics-flat.jsonl");
    {
        // Ten bytes past the first line are too few for the next event, so a line written in part
        // would show as extra bytes. The inner scope ends the shortage before more events are
        // sent.
        const FullDisk full(first.size() + 10);
        analytics.Send("Dropped");
    }
    EXPECT_EQ(Read("analytics-flat.jsonl"), first);

    for (int i = 0; i < 100; ++i) analytics.Send("Long", {{"Text", std::string(10'000, 'x')}});
    analytics.Send("Last");
    std::uintmax_t total = 0;
    for (const auto& file : fs::directory_iterator(data.Location())) total += file.file_size();
    EXPECT_LE(total, 2 * Journal::largestSize);
    EXPECT_NE(Read("analytics-flat.jsonl").find("Last"), std::string::npos);
}

TEST_F(PlatformServices, TheDependencyCheckAnswersLaterMendsTheReportsFolderAndFailsWhileItCannotBeMade) {
    auto& client = Get<Client>("Client");
    const Path reports = data.Location() / "reports";
    // A plain file takes the name that the reports folder needs; the check must move it aside with
    // its contents kept.
    WriteFile(reports, "in the way");
    client.Check();
    EXPECT_EQ(client.answer, "");
    RunFrames();
    EXPECT_EQ(client.answer, "available");
    EXPECT_TRUE(fs::is_directory(reports));
    EXPECT_EQ(Read("reports.damaged-1"), "in the way");

    // As when the card that holds the data folder is gone, and a file stands at its name.
    const Path away = Path(data.Location()) += ".away";
    fs::rename(data.Location(), away);
    WriteFile(data.Location(), "in the way");
    client.Check();
    RunFrames();
    EXPECT_EQ(client.answer, "reportsFolderUnusable");

    // The file has to go first, because a directory cannot be renamed onto a plain file.
    fs::remove(data.Location());
    fs::rename(away, data.Location());
    client.Check();
    RunFrames();
    EXPECT_EQ(client.answer, "available");
}

TEST_F(PlatformServices, FaultsLeaveCrashReportsOnlyOnceTheyAreFatal) {
    const auto raise = [&](const char* message) {
        Get<Client>("Client").Guard([&] { throw Fault("{}", message); });
    };
    raise("early");
    world.Use<AppSdk>().uncaughtExceptionsAreFatal = true;
    LogError("handled");
    raise("late");
    raise("late");
    EXPECT_EQ(log.TakeFaults().size(), 3);
    const std::string reports = Read("reports/crashes.jsonl");
    EXPECT_TRUE(reports.starts_with(R"({"exception":"Client:Client: late","fatal":true)")) << reports;
    // One line for four messages: "early" came before faults were fatal, "handled" was only
    // logged, and the second "late" repeats the first.
    EXPECT_EQ(std::ranges::count(reports, '\n'), 1);
}

TEST_F(PlatformServices, CrashReportsStayBoundedAndKeepTheNewest) {
    world.Use<AppSdk>().uncaughtExceptionsAreFatal = true;
    const std::string longest(2100, 'x');
    constexpr int faults = 300;
    for (int i = 0; i < faults; ++i) {
        // The number makes each fault different, since a repeated one adds no line of its own.
        Get<Client>("Client").Guard([&] { throw Fault("{} {}", i, longest); });
    }
    EXPECT_EQ(log.TakeFaults().size(), faults);
    std::uintmax_t total = 0;
    for (const auto& file : fs::directory_iterator(data.Location() / "reports")) total += file.file_size();
    EXPECT_LE(total, 2 * Journal::largestSize);
    EXPECT_GT(total, Journal::largestSize);

    std::istringstream lines(Read("reports/crashes.jsonl"));
    std::string line;
    std::string last;
    while (std::getline(lines, line)) {
        const auto report = nlohmann::json::parse(line);
        EXPECT_EQ(report["exception"].get<std::string>().size(), 2000);
        // The prefix "Client:Client: " takes 15 characters, the number 299 three and " x" two,
        // which makes 20.
        last = report["exception"].get<std::string>().substr(0, 20);
    }
    EXPECT_EQ(last, fmt::format("Client:Client: {} x", faults - 1));
}

TEST_F(PlatformServices, DeepLinksReachOnlyListenersThatStillLive) {
    auto& application = world.Use<Application>();
    std::vector<std::string> heard;
    application.ListenForDeepLinks(Get<Client>("Client"),
                                   [&](const std::string& url) { heard.push_back(url); });
    application.ActivateDeepLink("game://first");
    // Loading another scene removes Client, the listener's owner, so the second link must not
    // reach the lambda.
    LoadScene("- name: Other");
    application.ActivateDeepLink("game://second");
    EXPECT_EQ(heard, std::vector<std::string>{"game://first"});
}

}  // namespace
}  // namespace engine
