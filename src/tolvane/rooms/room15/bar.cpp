#include "tolvane/rooms/room15/bar.h"

namespace tolvane::room15 {
namespace {

constexpr double LIFT = 30;

}  // namespace

void Glass::pour(const std::string& bottle) {
  if (drink.empty()) {
    drink = bottle;
  } else if ((drink == "red" && bottle == "blue") || (drink == "blue" && bottle == "red")) {
    drink = "purple";
  } else {
    drink = drink == "purple" && bottle == "white" ? "pink" : "fail";
  }
}

CloseupRoom15_4::CloseupRoom15_4() {
  for (const auto& each : child("bottles").children()) {
    View* bottle = each.get();
    bottle->onTap([this, bottle] { liftBottle(bottle == curBottle_ ? nullptr : bottle); });
  }
  onTap("glassBtn", [this] { tapGlass(); });
  zoomIn("glassDone", "nomer");
}

void CloseupRoom15_4::liftBottle(View* bottle) {
  if (curBottle_ != nullptr) curBottle_->setY(curBottle_->y() + LIFT);
  curBottle_ = bottle;
  if (curBottle_ != nullptr) curBottle_->setY(curBottle_->y() - LIFT);
}

void CloseupRoom15_4::tapGlass() {
  if (glass_.spoilt()) {
    glass_ = {};
  } else if (curBottle_ != nullptr) {
    glass_.pour(curBottle_->name());
    liftBottle(nullptr);
  } else {
    return;
  }
  FXSounds::doPlay("Water12");
  showDrink();
  if (glass_.finished()) serve();
}

void CloseupRoom15_4::showDrink() const {
  for (const View* drinks : mirrored("drinks")) {
    for (const auto& drink : drinks->children()) drink->setVisible(drink->name() == glass_.drink);
  }
}

void CloseupRoom15_4::serve() const {
  for (const auto& bottle : child("bottles").children()) bottle->unhook();
  child("glassBtn").hide();
  after(1s, [this] {
    mirrored("glassDone").show();
    FXSounds::doPlay("HeavySlide");
  });
}

}  // namespace tolvane::room15
