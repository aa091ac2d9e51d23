/*
 * Keeps the letters' texts as compile-time constants and writes the requested one to the letter
 * label in the current language. The numbered wrappers of the class pass 1 to 6 to
 * `LetterMessage`, which turns the number into an index. No clip is played on this path and no
 * remark is counted.
 */
#include <array>

#include "game/level/PlayerMessage.h"

namespace game {
namespace {

// A letter's number is its position plus one, so moving or inserting an entry changes what the
// numbered calls show: number 4, the note to Dan, sits at index 3. Add new letters at the end and
// raise the size with them, since a seventh entry does not fit an array of six. Each entry gives
// the Russian text first and the English second. Neighbouring literals are joined with nothing
// between them, so a piece that breaks off in mid-paragraph has to end with its own space.
constexpr std::array<Phrase, 6> letters{{
    {"Скорей бы лето! Интересно, какое оно?\n\nСнеговик.",
     "Hurry summer! I wonder what it is like?\n\nSnowman."},

    {"Я так долго добиралась до дроска, и вот стою у автомобильного лифта. Зову, стучу — никто не отвечает. "
     "Похоже, лифт мне не спустят.\n\n"
     "Очень холодно. Машина увязла в снегу, а зомби всё ближе, я уже слышу их шаги.\n\n"
     "Не могу поверить, что в Дроске 24 не осталось ни одной живой души. Неужели вот так всё и "
     "закончится?\n\n"
     "Ева.",
     "I came such a long way to reach the drosk, and here I stand at the car elevator. I call, I knock, and "
     "nobody answers. It seems they won't lower it for me.\n\n"
     "It is so cold. My car is stuck in the snow, and the zombies are getting closer. I can hear their "
     "steps.\n\n"
     "I can't believe that nobody is left alive in Vaskor 24. Is this really how it all ends?\n\n"
     "Eve."},

    {"Сообщение от разработчика:\n\n"
     "Если вы хотите опробовать всё оружие демоверсии и заодно поддержать разработчика, откройте этот кейс, "
     "посмотрев короткую рекламу.\n\n"
     "Спасибо за поддержку и приятной игры!\n\n"
     "С уважением,\n\nBrannoc Quellan.",
     "Message from the developer:\n\n"
     "If you would like to try all the weapons of the demo and support the developer too, you can open this "
     "case by watching a short advertisement.\n\n"
     "Thank you for your support, and have a nice game!\n\n"
     "Best regards,\n\nBrannoc Quellan."},

    {"Дэн, дело плохо. Надо уезжать, пока не поздно.\n\n"
     "Не забудь канистру с бензином в подсобке и кейс с оружием на этом столе. А я рискну сходить в дроск: "
     "в дороге понадобятся ещё припасы.\n\n"
     "Не задерживайся, времени у нас мало.\n\n"
     "Старший смены.",
     "Dan, things are bad. We have to leave before it is too late.\n\n"
     "Don't forget the gasoline canister in the utility room and the weapons case on this table. I'll risk "
     "going into the drosk: we need more supplies for the road.\n\n"
     "Be quick about it, we have little time.\n\n"
     "Head of Security."},

    {"Сообщение от разработчика:\n\n"
     "Здесь явно потребуется огнемёт, который будет добавлен в игру в одном из будущих обновлений.\n\n"
     "С уважением,\n\nBrannoc Quellan.",
     "Message from the developer:\n\n"
     "This will obviously require a flamethrower, which will be added to the game in one of the future "
     "updates.\n\n"
     "Best regards,\n\nBrannoc Quellan."},

    {"Питание перешло в аварийный режим, и изнутри дверь больше не открыть.\n\n"
     "Я ранен и долго не протяну. А ведь зашёл только за канистрой.\n\n"
     "Надеюсь, старший смены за мной вернётся.\n\n"
     "Прошло два часа. Я готов разнести здесь всё. Кажется, я превращаюсь...\n\n"
     "Дэн.",
     "The power has switched to emergency mode, and the door no longer opens from the inside.\n\n"
     "I am wounded and won't last long. And I only came for the canister.\n\n"
     "I hope the head of security comes back for me.\n\n"
     "Two hours now. I am ready to smash everything in here. I think I am turning...\n\n"
     "Dan."},
}};

}  // namespace

void PlayerMessage::LetterMessage(int letterNumber) {
    // Numbers such as 0 and 7 leave the label with its earlier text. `std::ssize` is signed, so
    // the comparison with an `int` mixes no signed and unsigned values.
    if (letterNumber < 1 || letterNumber > std::ssize(letters)) return;
    // The check above keeps the index between 0 and 5, which `operator[]` does not test itself.
    // Subtracting before the cast keeps the arithmetic signed.
    letters[static_cast<std::size_t>(letterNumber - 1)].ShowOn(*letterMessageText);
}

}  // namespace game
