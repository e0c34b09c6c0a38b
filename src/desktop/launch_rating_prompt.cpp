/*
 * Counts launches in a store and shows the rating alert once the count reaches the launch noted
 * there. Each showing moves that launch on, and a final answer ends the asking for good.
 */
#include "desktop/launch_rating_prompt.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "platform/services.h"

namespace desktop {
namespace {

// In the order of the labels given to `showAlert`, whose button index is compared with these.
enum Button : std::size_t { Rate, Remind, Cancel };

/// The counts stop here rather than wrap around, which would put the prompt out of reach.
constexpr std::int64_t MOST = std::numeric_limits<std::int32_t>::max();

std::int64_t numberAt(const nlohmann::json& record, const char* key, std::int64_t missing) {
  const auto value = record.find(key);
  if (value == record.end() || !value->is_number_integer()) return missing;
  // Tested as unsigned first, since a value above the signed 64-bit range would turn negative in
  // the conversion below.
  if (value->is_number_unsigned() && value->get<std::uint64_t>() > MOST) return MOST;
  return std::min(value->get<std::int64_t>(), MOST);
}

/// A launch `pause` launches after `launch`.
std::int64_t after(std::int64_t launch, std::int64_t pause) {
  // With `launch` 3 and `pause` 2 the result is 6: launches 4 and 5 go by unasked.
  return std::min(launch + 1 + pause, MOST);
}

}  // namespace

void LaunchRatingPrompt::onLaunch() {
  if (!setup_) return;
  const Setup& setup = *setup_;
  platform::Store& store = platform::services().stores->open(setup.appId + ".rating");
  nlohmann::json& record = store.data();
  if (record.contains("answer")) return;

  const std::int64_t launch = std::min(numberAt(record, "launches", 0) + 1, MOST);
  const bool due = launch >= numberAt(record, "askAtLaunch", setup.firstLaunch);
  record["launches"] = launch;
  // Saved before the alert opens, so a prompt that is never answered counts as dismissed.
  if (due) record["askAtLaunch"] = after(launch, setup.pauseAfterDismissal);
  store.flush();
  if (!due) return;

  platform::services().dialogs->showAlert(
      {setup.title, setup.message, {setup.rateLabel, setup.remindLabel, setup.cancelLabel}},
      [setup, launch, &store](std::size_t button) {
        if (button == Remind) {
          store.data()["askAtLaunch"] = after(launch, setup.pauseAfterRemind);
        } else {
          store.data()["answer"] = button == Rate ? "rated" : "declined";
        }
        store.flush();
        if (button == Rate) platform::services().links->open(setup.reviewLink);
      });
}

}  // namespace desktop
