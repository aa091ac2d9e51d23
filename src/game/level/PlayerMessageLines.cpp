/*
 * Holds Martin's thirteen spoken lines and decides whether a requested one may sound now. The
 * wrappers in the class pass a fixed number to `Say`, and that number picks the text here and the
 * clip in both language lists, so all three must keep the same order. `ShowPlayerMessage` then
 * does the showing and playing; a caller that goes to it directly skips the test for a sounding
 * clip.
 */
#include <array>

#include "game/level/PlayerMessage.h"

namespace game {
namespace {

/// What becomes of a line while another still sounds.
enum class Manner : std::uint8_t { interrupts, yields };
using enum Manner;

// The text is kept without the speaker's name, which `Say` puts in front.
struct Line {
    Manner manner;
    Phrase text;
};

// The colour tag closes after the name, so only the name is green, and the trailing space parts it
// from the line.
constexpr Phrase speaker{"<color=green>Мартин:</color> ", "<color=green>Martin:</color> "};

/// In the order of their clips.
constexpr std::array<Line, 13> lines{{
    {interrupts,
     {"Дроск 24, приём! Меня зовут Мартин Данвей. Я боец специального назначения и скоро буду у вас. Как "
      "слышно? Приём...",
      "Vaskor 24, respond! My name is Martin Dunvey. I am a special forces soldier and will be with you "
      "soon. Can you hear me? Respond..."}},
    {interrupts, {"А это ещё кто?!", "Who the hell is this?!"}},
    {yields, {"Дверь заклинило. Может, ломом попробовать?", "The door is jammed. Maybe try with a crowbar?"}},
    {interrupts,
     {"Кто это был? Может быть, призрак? В любом случае, без тачки я отсюда не выберусь. Чёртов Дроск 24! "
      "Пойду узнаю, что там.",
      "Who was that? Maybe a ghost? Anyway, I won't get out of here without a car. Damn Vaskor 24! I'll go "
      "find out what's there."}},
    {yields,
     {"Хм, электросеть в аварийном режиме. Где-то должен быть генератор.",
      "Hmm, the power grid is in emergency mode. There must be a generator somewhere."}},
    {yields, {"Да, здесь нужна лопата.", "Yes, this requires a shovel."}},
    {yields,
     {"Похоже, это комната охраны. Но где все?",
      "Looks like this is a security room. But where is everyone?"}},
    {yields,
     {"Так, компьютер охраны. Поищу диск с паролем от дроска.",
      "The security computer. I'll look for a disk with the password for the drosk."}},
    {yields,
     {"Ворота под электронным замком. Нужна ID карта.",
      "The gate is electronically locked. I need an ID card."}},
    {yields,
     {"В генераторе нет бензина. Канистра должна быть в кирпичной подсобке.",
      "There is no gasoline in the generator. The canister should be in the brick utility room."}},
    {yields,
     {"Отлично, электропитание есть! Скоро узнаю, что произошло в Дроске 24.",
      "Great, there is power! I'll soon find out what happened in Vaskor 24."}},
    {yields, {"Итак, добро пожаловать в Дроск 24.", "All right, welcome to Vaskor 24."}},
    {yields, {"Чтооо!? Этого ещё не хватало!", "Whaaat!? That's the last thing I need!"}},
}};

}  // namespace

void PlayerMessage::Say(std::size_t lineNumber) {
    // `at` throws `std::out_of_range` for a number above 12, before the clip lists are indexed
    // with it.
    const auto& [manner, text] = lines.at(lineNumber);
    if (manner == yields && messageSound->IsPlaying()) return;
    // Both languages are built, since `Voice` chooses between them later. The temporary strings
    // live until the call returns.
    ShowPlayerMessage(std::string(speaker.ru).append(text.ru), std::string(speaker.en).append(text.en),
                      martinMessageRUClips[lineNumber], martinMessageENClips[lineNumber]);
}

}  // namespace game
