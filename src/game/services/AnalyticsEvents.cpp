/*
 * Sends the game's events to two analytics services, one that takes a flat list of parameters and
 * one that takes nested maps. Most events go through SendToBoth, which gives both the same
 * parameters; a death and a purchase go through SendUnderLevel, which files them below the level's
 * name for the nested service. The values come from this component's fields, and the level and
 * road events call GetParameters before they read them.
 */
#include "game/services/AnalyticsEvents.h"

#include "engine/assets/Assets.h"
#include "engine/platform/Preferences.h"
#include "game/Car/CarSimpleConfig.h"
#include "game/Singleton.h"
#include "game/core/Functions.h"
#include "game/core/Inventory/PlayerInventory.h"

namespace game {

void AnalyticsEvents::Describe(Type<AnalyticsEvents>& type) {
    type.FIELD(levelName).FIELD(amountHealth).FIELD(time).FIELD(totalScore).FIELD(killerName);
    type.FIELD(amountMoney).FIELD(targetTask).FIELD(hintItemName);
    type.OPERATION(SendLevelEvent).OPERATION(SendSimpleEvent).OPERATION(SaveEvent).OPERATION(SendItemEvent);
    type.OPERATION(SendObjectEvent).OPERATION(SendLetterEvent).OPERATION(SendEnemyEvent);
    type.OPERATION(SendPlayerDeathEvent).OPERATION(SendRoadEvent).OPERATION(SendBuyProductEvent);
    type.OPERATION(SendNewGameEvent).OPERATION(RateStarsEvent);
}

void AnalyticsEvents::OnCreate() { RegisterOrLeave(*this); }

void AnalyticsEvents::OnStart() {
    // Has to be set before the call below, which reads the field as well as its argument.
    levelName = Functions::instance->currentLevelName;
    SendLevelEvent("Open_Level", levelName);
}

void AnalyticsEvents::SendLevelEvent(const std::string& eventName, const std::string& eventLevelName) {
    // The field levelName decides whose GetParameters is called: the car's on the road, the
    // inventory's on foot, and neither in the menu. The argument eventLevelName only forms the end
    // of the event's name.
    const bool onFoot = levelName != levels::road && levelName != levels::menu;
    if (levelName == levels::road && CarSimpleConfig::instance) CarSimpleConfig::instance->GetParameters();
    if (onFoot && PlayerInventory::instance) PlayerInventory::instance->GetParameters();
    SendToBoth(eventName + "_" + eventLevelName, {{"Amount_Health", amountHealth}});
}

// An eventType other than these two sends nothing. For oncePerInstall, a preference stored under
// the event's own name marks it as sent, so no other setting may use that name as its key.
void AnalyticsEvents::SendSimpleEvent(int eventType, const std::string& eventName) {
    if (eventType == everyTime) {
        SendToBoth(eventName);
    } else if (eventType == oncePerInstall && !Use<Preferences>().GetString(eventName)) {
        SendToBoth(eventName);
        SaveEvent(eventName);
    }
}

void AnalyticsEvents::SaveEvent(const std::string& eventName) {
    // The value only repeats the key, since SendSimpleEvent asks no more than whether there is
    // one.
    Use<Preferences>().SetString(eventName, eventName);
}

void AnalyticsEvents::SendItemEvent(const std::string& eventName, const std::string& itemName) {
    SendToBoth(eventName, {{"Item_Name", itemName}});
}

void AnalyticsEvents::SendObjectEvent(const std::string& eventName, const std::string& objectName) {
    SendToBoth(eventName, {{"Object_Name", objectName}});
}

void AnalyticsEvents::SendLetterEvent(const std::string& eventName, int letterNumber) {
    SendToBoth(eventName, {{"Letter_Number", letterNumber}});
}

void AnalyticsEvents::SendEnemyEvent(const std::string& eventName, const std::string& enemyName) {
    SendToBoth(eventName, {{"Enemy_Name", enemyName}});
}

void AnalyticsEvents::SendPlayerDeathEvent() {
    SendUnderLevel("Player_Death", {"Killer_Name", killerName}, {{"Killer_Name", killerName}});
}

void AnalyticsEvents::SendRoadEvent(const std::string& eventName) {
    if (CarSimpleConfig::instance) CarSimpleConfig::instance->GetParameters();
    SendToBoth(eventName, {{"Time", time},
                           {"Total_Score", totalScore},
                           {"Amount_Health", amountHealth},
                           {"Amount_Money", amountMoney}});
}

void AnalyticsEvents::SendBuyProductEvent(const std::string& productName) {
    // The flat service gets the level as a plain parameter. The nested one gets it as a key with
    // an empty map below it, as there is nothing more to tell.
    SendUnderLevel("Buy_Product_" + productName, {"Level_Name", levelName}, {});
}

void AnalyticsEvents::SendNewGameEvent() {
    constexpr std::string_view eventName = "Start_New_Game";
    auto& first = Use<FlatAnalytics>();
    // AnalyticsDependencies sets the same timeout, but only after its check has succeeded, which
    // may be later than this.
    first.sessionTimeout = analyticsSessionTimeout;
    first.Send(eventName);
    auto& second = Use<NestedAnalytics>();
    second.PauseSession();
    second.ResumeSession();
    second.Send(eventName);
}

void AnalyticsEvents::SendToBoth(const std::string& eventName, const NestedMap& parameters) const {
    std::vector<FlatParameter> flat;
    for (const auto& [name, value] : parameters) {
        if (const auto* text = std::get_if<std::string>(&value)) {
            flat.push_back({name, *text});
        } else {
            // What isn't text must be a std::int32_t here, as std::get throws on any other type.
            // Parameters given to SendToBoth must therefore not hold a further NestedMap.
            flat.push_back({name, std::get<std::int32_t>(value)});
        }
    }
    Use<FlatAnalytics>().Send(eventName, flat);
    Use<NestedAnalytics>().Send(eventName, parameters);
}

void AnalyticsEvents::SendUnderLevel(const std::string& eventName, const FlatParameter& flat,
                                     NestedMap nested) const {
    Use<FlatAnalytics>().Send(eventName, {flat});
    // The level's name becomes a key of its own. For a death in level A by killer B the path is
    // Level_Name, A, Killer_Name, B, while the flat service gets only Killer_Name with B.
    Use<NestedAnalytics>().Send(eventName, {{"Level_Name", NestedMap{{levelName, std::move(nested)}}}});
}

}  // namespace game
