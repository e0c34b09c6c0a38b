// Everything that the narrator says.
#pragma once

#include <array>
#include <string_view>

namespace tolvane::narration {

// `auto` makes each of these a pointer to a literal, which lives as long as the program, so a
// string_view of it can be kept. Adjacent literals join without a gap: the space after "let me"
// has to stay inside the quotes.
constexpr auto WELCOME =
    "Welcome to Earth, little one! Life is one tight spot after another to escape from. So let me "
    "show you how.";
constexpr auto ZOOM_IN = "Tap on a thing to get a closer look.";
// "Again" counts on an earlier tap, the one that brought the closer look.
constexpr auto TAKE_IT = "Good! Now tap again to take it.";
// The words do not say which button is meant, so something on the screen has to point at it while
// they show.
constexpr auto GO_BACK = "Now press this button to get back to the whole room.";
constexpr auto LOOK_AROUND = "Let's see what else we can find.";
// Names both the tool and its target, so it fits only where the hammer is already held and the toy
// is within reach.
constexpr auto USE_IT = "Select the hammer and use it on the toy. Break it!";
// The inventory joins two types at a press, so a thing made of three parts takes two rounds, the
// second with the result of the first.
constexpr auto COMBINE =
    "Two things, or even more, can be combined into a better one. Go on, try it.";
constexpr auto FAREWELL = "Well done! I think you can manage by yourself from now on.";

// The game's title is written into the sentence, so a change of title has to be made here too.
constexpr auto LIKE_THIS_GAME = "Do you like this game, the Velmora? If you do, tell the others!";
// Only the question is here; the text offers no answers to choose from.
constexpr auto LAST_QUESTION = "Now tell me - were you a good person or not?";

/// By room number.
constexpr std::array<std::string_view, 21> PREMISES{
    "",
    "",
    "One small mural, and your parents lock you in your room. Critics! Can you get out?",
    "All the others are out playing, and you are grounded. Was it worth it? Go and join them!",
    "No homework again? Now you are kept after school. Show them how clever you really are!",
    "The bullies have locked you in the janitor's room. Get out before you smell of mop!",
    "It is long past your bedtime. The police are at the door! Break out before they break in.",
    "Your first job, and it comes with fries! Get out of this kitchen while you still have dreams.",
    "You are the last soldier left in the truck. It is about to explode! Do step outside.",
    "Here you are, on top of the Eiffel Tower! Lovely view, isn't it? Now find your way down.",
    "The cake is here and the guests are here, but love never came. Will you slip away in time?",
    "Another whole day in front of the monitor. Is this what you grew up for? Make your exit!",
    "Your plane is about to crash! Yes, I know you paid for the whole flight. Get off early.",
    "You survived the crash! And then the natives caught you. Better not stay for dinner.",
    "You are one step from safety in your own country. Get off this ship before they find you!",
    "After all that, you get yourself locked in a club? Well, I trust you to find the way out.",
    "What a beautiful apartment you have! A pity that nobody knows the way out. Can you find it?",
    "It is big money now, or the rest of your life in jail. Which will it be? Get out of that "
    "vault!",
    "Your car is sinking, and you never did learn to breathe water. Think fast, or you will drown!",
    "Peace on Earth, until your family comes back. You love them dearly! Now escape, and quickly.",
    "So here you are, old friend, at your final escape. Have you one last push left in you?",
};

}  // namespace tolvane::narration
