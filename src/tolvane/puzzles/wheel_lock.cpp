/*
 * Steps wheels through their symbols and compares the whole setting with the code. hook reads the
 * starting setting from the views; from then on the setting kept in Combination leads, and each
 * turn draws it onto the wheels and their copies. The button handlers share one Live, which keeps
 * the lock and its rules alive.
 */
#include "tolvane/puzzles/wheel_lock.h"

#include <memory>

#include "tolvane/fx_sounds.h"

namespace tolvane {
namespace {

void showSymbol(View& wheel, char symbol, std::string_view alphabet) {
  // Frames count from 1 and alphabet positions from 0: with DIGITS, '3' is frame 4.
  if (wheel.frameCount() > 1) return wheel.setFrame(static_cast<int>(alphabet.find(symbol)) + 1);
  if (auto* field = dynamic_cast<TextField*>(&wheel)) return field->setText({symbol});
  for (const auto& part : wheel.children()) showSymbol(*part, symbol, alphabet);
}

}  // namespace

void Combination::turn(int wheel) {
  char& symbol = setting.at(wheel);
  // For an unknown symbol find gives npos, and adding 1 wraps that to 0.
  symbol = alphabet[(alphabet.find(symbol) + 1) % alphabet.size()];
}

char symbolOn(const View& wheel, std::string_view alphabet) {
  if (wheel.frameCount() > 1) return alphabet.at(wheel.frame() - 1);
  if (const auto* field = dynamic_cast<const TextField*>(&wheel)) return field->text()[0];
  for (const auto& part : wheel.children()) {
    if (const char symbol = symbolOn(*part, alphabet)) return symbol;
  }
  return '\0';
}

void hook(WheelLock lock) {
  struct Live {
    WheelLock lock;
    Combination rules;

    void turn(int wheel) {
      rules.turn(wheel);
      for (const Views& set : lock.copies)
        showSymbol(set[wheel], rules.setting[wheel], rules.alphabet);
      FXSounds::doPlay(lock.sound);
      if (!rules.solved()) return;
      // Unhooked before the callback, so no later press can disturb the solved setting or report
      // it twice.
      lock.buttons.unhook();
      if (lock.solved) lock.solved();
    }
  };

  Combination rules{std::string(lock.alphabet), lock.code, {}};
  for (const View* wheel : lock.wheels) rules.setting += symbolOn(*wheel, lock.alphabet);
  if (lock.buttons.size() == 0) lock.buttons = lock.wheels;
  // The wheels join the copies, so turn redraws them in the same loop.
  lock.copies.push_back(lock.wheels);

  const auto live = std::make_shared<Live>(Live{std::move(lock), std::move(rules)});
  for (int wheel = 0; wheel < live->lock.wheels.size(); ++wheel) {
    hook(live->lock.buttons[wheel], live->lock.trigger, [live, wheel] { live->turn(wheel); });
  }
}

}  // namespace tolvane
