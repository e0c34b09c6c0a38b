// drive: the whole app without a window. One command a line in, one line of JSON out.
#include <CLI/CLI.hpp>
#include <iostream>
#include <nlohmann/json.hpp>

#include "play/session.h"

namespace {

constexpr auto COMMANDS = R"(Commands, in the coordinates of the 960 x 540 stage:
  tap X Y, press X Y, move X Y, release
  key back, key menu, background, foreground, answer I
  wait MS      step the clock
  shot FILE    write what the player would see as a PNG
  state        the room, items, alert, sounds, links and all that can be tapped
  solve        finish the current room from where it stands, and list the commands used;
               an error names the step that could not be taken)";

// Turns an exception into an ordinary answer, so that a failed command does not end the run.
nlohmann::json answerTo(const std::string& command, play::Session& session) try {
  return session.answer(command);
} catch (const std::exception& error) {
  return {{"error", error.what()}};
}

}  // namespace

int main(int argc, char** argv) try {
  play::Options options;
  CLI::App app("Plays the game by commands on standard input.", "drive");
  app.footer(COMMANDS);
  app.add_option("--room", options.room, "Start in that room")->check(CLI::Range(1, 20));
  app.add_option("--seed", options.seed, "The seed of all chance");
  app.add_option("--data", options.data,
                 "Where saves are kept (default: a fresh temporary folder)");
  app.add_option("--device", options.device, "desktop, android, iphone or ipad");
  app.add_option("--language", options.language, "The interface language");
  app.add_option("--server", options.server, "The promotion server");
  // Returns from main at a wrong option or a request for help, before a session is made.
  CLI11_PARSE(app, argc, argv);

  play::Session session(options);
  // The exit request is tested before reading, so the loop does not wait for another line once the
  // app wants to close.
  for (std::string line; !session.host().exitRequested() && std::getline(std::cin, line);) {
    // Indent -1 keeps the answer on one line, and endl flushes it for a caller that waits. Invalid
    // UTF-8 is replaced because dump would otherwise throw outside answerTo and end the program.
    std::cout
        << answerTo(line, session).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)
        << std::endl;
  }
  return 0;
} catch (const std::exception& error) {
  // Gets what fails outside a command, such as making the session.
  std::cerr << "drive: " << error.what() << '\n';
  return 1;
}
