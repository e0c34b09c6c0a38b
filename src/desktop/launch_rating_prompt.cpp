#include "desktop/launch_rating_prompt.h"

#include <cstdint>

#include "platform/services.h"

namespace desktop {
namespace {

enum Button : std::size_t { Rate, Remind, Cancel };

std::int64_t numberAt(const nlohmann::json& record, const char* key, int missing) {
  const auto value = record.find(key);
  return value != record.end() && value->is_number_integer() ? value->get<int>() : missing;
}

}  // namespace

void LaunchRatingPrompt::onLaunch() {
  if (!setup_) return;
  const Setup& setup = *setup_;
  platform::Store& store = platform::services().stores->open(setup.appId + ".rating");
  nlohmann::json& record = store.data();
  if (record.contains("answer")) return;

  const std::int64_t launch = numberAt(record, "launches", 0) + 1;
  const bool due = launch >= numberAt(record, "askAtLaunch", setup.firstLaunch);
  record["launches"] = launch;
  if (due) record["askAtLaunch"] = launch + 1 + setup.pauseAfterDismissal;
  store.flush();
  if (!due) return;

  platform::services().dialogs->showAlert(
      {setup.title, setup.message, {setup.rateLabel, setup.remindLabel, setup.cancelLabel}},
      [setup, launch, &store](std::size_t button) {
        if (button == Remind) {
          store.data()["askAtLaunch"] = launch + 1 + setup.pauseAfterRemind;
        } else {
          store.data()["answer"] = button == Rate ? "rated" : "declined";
        }
        store.flush();
        if (button == Rate) platform::services().links->open(setup.reviewLink);
      });
}

}  // namespace desktop
