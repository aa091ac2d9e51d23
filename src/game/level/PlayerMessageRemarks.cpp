/*
 * Gives each fixed remark its text in Russian and English and hands the pair to `Remark`, which
 * writes the HUD label and counts it. None of them plays a sound or checks whether one is playing,
 * so a new remark replaces the previous text at once. The full backpack message also goes to the
 * label for spoken lines.
 */
#include "game/level/PlayerMessage.h"

namespace game {

void PlayerMessage::InventoryMessage() {
    // Named because two labels need the same phrase.
    constexpr Phrase full{"Мой рюкзак переполнен. Нужно что-то выложить либо увеличить рюкзак.",
                          "My backpack is full. I need to lay out something or increase the backpack."};
    Remark(full);
    // Written directly, so it is counted only once, by `Remark`, and neither resets nor triggers
    // the box for spoken lines. That label is shared: the next spoken line overwrites this text.
    full.ShowOn(*playerMessageFEText);
}

// Here and below the Russian text comes first; swapped texts would still compile and appear in the
// wrong language.
void PlayerMessage::RadioMessage1() {
    Remark({"Радио не включается, нужно найти батарейку.",
            "The radio won't turn on, I need to find a battery."});
}

void PlayerMessage::RadioMessage3() {
    Remark({"Отлично, надеюсь получиться поймать сигнал.", "Great, I hope to get a signal."});
}

void PlayerMessage::ZombieMessage1() {
    Remark({"Что за звук из другой комнаты?", "What's the sound from the other room?"});
}

void PlayerMessage::ZombieMessage2() {
    Remark({"Вот чёрт! Как ты здесь оказался?", "Damn it! How did you get here?"});
}

void PlayerMessage::ToolBoxMessage() {
    Remark({"Не получается открыть руками этот заржавевший ящик. Может ломом попробовать?",
            "I can't open this rusty box with my hands. Maybe try a crowbar?"});
}

void PlayerMessage::CarTrunkMessage() {
    Remark({"Не получается открыть руками этот заржавевший багажник. Может ломом попробовать?",
            "I can't open this rusty trunk with my hands. Maybe try a crowbar?"});
}

void PlayerMessage::LockMessage1() { Remark({"Нужен ключ.", "Need a key."}); }

void PlayerMessage::LockMessage2() {
    Remark({"Не могу открыть замок без ключа. Нужно его отстрелить.",
            "I can't open the lock without the key. I have to shoot it off."});
}

void PlayerMessage::DoorMessage3() {
    Remark({"Дверь заперта, нужно найти ключ.", "The door is locked, you need to find the key."});
}

void PlayerMessage::DoorMessage4() {
    // The comma after the second literal parts the languages. Without it, all four pieces would
    // join into the Russian text.
    Remark(
        {"Дверь с электронным замком. Наверняка нужно ввести правильный пароль на панели справа, чтобы "
         "открыть эту дверь.",
         "Door with electronic lock. Surely you need to enter the correct password on the panel on the right "
         "to open this door."});
}

void PlayerMessage::Door6Message() {
    Remark({"Дверь заперта. Нужен ключ.", "The door is locked. Need a key."});
}

void PlayerMessage::WrongKeyMessage() { Remark({"Этот ключ не подходит.", "This key does not fit."}); }

void PlayerMessage::ChestKeyMessage() {
    Remark({"Сундук закрыт на замок. Где-то должен быть ключ.",
            "The chest is locked. There must be a key somewhere."});
}

void PlayerMessage::NoHintMessage() { Remark({"Нет доступных подсказок.", "There are no hints available."}); }

// The first letter of this name is the Cyrillic С, as in the declaration and in `Describe`, so a
// search or call typed with a Latin C does not match it.
void PlayerMessage::СhainsawMessage() {
    Remark({"Эти доски можно распилить бензопилой.", "These boards can be sawn with a chainsaw."});
}

}  // namespace game
