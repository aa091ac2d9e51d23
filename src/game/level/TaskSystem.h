#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/Prelude.h"

namespace game {

/// The objectives of a level that writes them as data. The HUD shows the first that is not done, with up to
/// three additional tasks.
class TaskSystem : public Component {
public:
    static inline Ref<TaskSystem> instance;
    static void Describe(Type<TaskSystem>& type);

    struct MainTasks {
        static void Describe(Type<MainTasks>& type);

        std::string mainTaskRU;
        std::string mainTaskEN;
        bool mainTaskCompleted = false;
        List<std::string> additionalTasksRU;
        List<std::string> additionalTasksEN;
        List<bool> additionalTasksCompleted;  ///< Its length is the number of additional tasks.
    };

    void UpdateTasksText();
    /// A task other than the shown one is only recorded, and skipped when its turn comes.
    void MainTaskCompleted(int completedMainTaskNumber);
    void AdditionalTaskCompleted(int mainTaskNumber, int completedAdditionalTaskNumber);

    int currentMainTaskNumber = 0;
    List<MainTasks> mainTasks;

private:
    static constexpr int slotCount = 3;

    void Validate() const override;
    void OnCreate() override { instance = *this; }
    void OnStart() override;

    Routine MainTaskNotCompletedPlay();
    Routine AdditionalTaskNotCompletedPlay(int notCompletedAdditionalTaskNumber);

    Label& SlotText(int slot) const;
    /// Does nothing for a number that no slot has.
    void ShowSlot(int slot, bool completed) const;

    Ref<Label> mainTaskText;
    Ref<Label> additionaltask1Text;  ///< The parent of each is the slot that is shown or hidden.
    Ref<Label> additionaltask2Text;
    Ref<Label> additionaltask3Text;
    Ref<Image> mainTaskPanelImage;
    Ref<Image> additionalTask1PanelImage;
    Ref<Image> additionalTask2PanelImage;
    Ref<Image> additionalTask3PanelImage;
    Asset<Texture> taskCompletedSprite;
    Asset<Texture> taskNotCompletedSprite;
};

}  // namespace game
