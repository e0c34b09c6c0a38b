/*
 * Shows alerts and share sheets one at a time on a panel over the stage. Both kinds become a
 * dialog in a queue whose front is the one on screen; the others wait without a view. A tap on a
 * button, or a caller's answer(), takes the front dialog off, presents the next and then runs the
 * callback. The queue and the panel must change together, which is why enqueue() and dismiss()
 * alone alter them.
 */
#include "desktop/window_dialogs.h"

#include <SDL.h>

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/engine.h"
#include "engine/text_field.h"
#include "orvel/utils/location_util.h"
#include "orvel/utils/log.h"
#include "orvel/utils/text.h"

namespace desktop {
namespace {

// The room that the artwork leaves for each text.
constexpr engine::Point TITLE_ROOM{500, 60};
constexpr engine::Point MESSAGE_ROOM{540, 136};
constexpr engine::Point LABEL_ROOM{150, 40};
constexpr double BUTTON_PITCH = 199;

/// More than this cannot be read on the panel, and the share text may come from the server.
constexpr std::size_t MAX_SHOWN_BYTES = 480;

// Line breaks and tabs become spaces, so a message of several lines is shown as running text.
std::string displayable(std::string text) {
  if (text.size() > MAX_SHOWN_BYTES)
    text = std::string(orvel::beginning(text, MAX_SHOWN_BYTES)) + "...";
  std::ranges::replace_if(
      text, [](unsigned char c) { return c < ' '; }, ' ');
  return text;
}

/// Shrinks the text about its origin when it needs more than `room`.
void setFitted(engine::TextField& field, const std::string& text, engine::Point room) {
  field.setText(displayable(text));
  const engine::Rect size = field.localBounds();
  // The tightest limit wins: a title of 1000 x 40 in a room of 500 x 60 gets the scale 0.5. Text
  // that fits stays at 1, and empty bounds are skipped because they would mean dividing by zero.
  if (!size.empty()) field.setScale(std::min({1.0, room.x / size.width, room.y / size.height}));
}

std::vector<std::string> copyAndCloseLabels() {
  // The order matters: showShareSheet() takes button 0 to be the copying one, in every language.
  const orvel::Localized<std::vector<std::string>> labels{.en{"Copy", "Close"},
                                                          .cn{"复制", "关闭"},
                                                          .tw{"複製", "關閉"},
                                                          .ru{"Копировать", "Закрыть"},
                                                          .it{"Copia", "Chiudi"}};
  return labels.current();
}

void copyToClipboard(const std::string& text) {
  if (SDL_SetClipboardText(text.c_str()) != 0) orvel::Log::plain("Cannot copy:", SDL_GetError());
}

}  // namespace

WindowDialogs::WindowDialogs(Copier copy) : copy_(copy ? std::move(copy) : copyToClipboard) {
  setName("dialogs");
}

void WindowDialogs::showAlert(platform::Alert alert, Answer answer) {
  // The empty tab text hides the tab; only share sheets pass one.
  enqueue({std::move(alert), {}, std::move(answer)});
}

void WindowDialogs::showShareSheet(const std::string& title, const std::string& text,
                                   const std::string& prompt) {
  // The callback keeps its own full copy of the text, so what is copied is not the shortened form
  // on the panel.
  enqueue({{title, text, copyAndCloseLabels()}, prompt, [this, text](std::size_t button) {
             if (button == 0) copy_(text);
           }});
}

std::optional<platform::Alert> WindowDialogs::current() const {
  if (queue_.empty()) return std::nullopt;
  return queue_.front().alert;
}

void WindowDialogs::answer(std::size_t button) {
  // Both checks come before any change, so a bad answer leaves the dialog open.
  if (queue_.empty()) throw std::out_of_range("no alert is open");
  if (button >= queue_.front().alert.buttons.size()) {
    throw std::out_of_range("the alert has no such button");
  }
  const engine::Dispatch dispatch;
  // The callback is moved out because dismiss() destroys the queue entry that holds it. It runs
  // last, so it already finds the next dialog in front and can queue another.
  const Answer answer = std::move(queue_.front().answer);
  dismiss();
  if (answer) answer(button);
}

// Closes the front dialog without running its callback. False means that there was none.
bool WindowDialogs::dismiss() {
  if (queue_.empty()) return false;
  queue_.pop_front();
  removeChildren();
  if (!queue_.empty()) present(queue_.front());
  return true;
}

void WindowDialogs::enqueue(Dialog dialog) {
  queue_.push_back(std::move(dialog));
  // A size of 1 means that nothing was open. Otherwise the new dialog waits for dismiss() to reach
  // it.
  if (queue_.size() == 1) present(queue_.front());
}

void WindowDialogs::present(const Dialog& dialog) {
  engine::Engine::stage().leave();  // A drag under way must not go on beneath the dialog.

  View& panel = make("Dialog");
  // The hit area is the whole stage, not just the panel, so taps beside the dialog do not reach
  // the game.
  panel.setHitArea(engine::Stage::AREA);
  setFitted(panel.textField("title"), dialog.alert.title, TITLE_ROOM);
  setFitted(panel.textField("message"), dialog.alert.message, MESSAGE_ROOM);
  panel.child("tab").setVisible(!dialog.tab.empty());
  setFitted(panel.textField("tab/label"), dialog.tab, LABEL_ROOM);

  const std::vector<std::string>& labels = dialog.alert.buttons;
  // Centres the row on its parent's origin: two buttons stand at -99.5 and 99.5, three at -199, 0
  // and 199.
  const double middle = (static_cast<double>(labels.size()) - 1) / 2;
  for (std::size_t index = 0; index < labels.size(); ++index) {
    View& button = panel.child("buttons").make("DialogButton");
    button.setName("button" + std::to_string(index));
    button.setX((static_cast<double>(index) - middle) * BUTTON_PITCH);
    setFitted(button.textField("label"), labels[index], LABEL_ROOM);
    button.onTap([this, index] { answer(index); });
  }
}

}  // namespace desktop
