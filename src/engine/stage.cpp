/*
 * Turns the host's pointer and key calls into view events, drags and signals, and gathers the
 * sprites of a frame. A press keeps the chain of views under the pointer, innermost first; the
 * release finds a new chain, and only views in both are tapped. At most one drag runs beside this,
 * and letGo ends it together with the press.
 */
#include "engine/stage.h"

#include <algorithm>
#include <utility>

namespace engine {

double Perspective::focalLength() const {
  // At the default 55 degrees this is 480 / tan(27.5 degrees), about 922 units.
  return Stage::WIDTH / 2 / std::tan(toRadians(fieldOfView / 2));
}

void Stage::press(Point position) {
  const Dispatch dispatch;
  // A press that follows another without a release ends the earlier one as interrupted.
  letGo(true);
  pointer_ = position;
  const Chain chain = chainUnderPointer();
  pressedChain_ = chain;
  for (const auto& view : chain) view->held_ = true;
  bubble(chain, &View::pressed_);
}

void Stage::move(Point position) {
  const Dispatch dispatch;
  pointer_ = position;
  if (drag_ && !drag_->owner.expired()) {
    drag_->drag.previous = std::exchange(drag_->drag.position, position);
    // Calls go through a copy, because the listener may begin or end a drag and so replace `drag_`
    // while it runs.
    const ActiveDrag active = *drag_;
    active.listeners.move(active.drag);
  }
  pointerMoved.emit(position);
}

void Stage::release() {
  const Dispatch dispatch;
  // Found before letGo runs the drag's end listener, which may move views about.
  Chain chain = chainUnderPointer();
  const Chain pressedOn = letGo(false);
  bubble(chain, &View::released_);
  pointerReleased.emit(pointer_);

  // The tap goes to the views that were under both the press and the release.
  std::erase_if(chain, [&](const Ref<View>& view) {
    return !view || std::ranges::find(pressedOn, view.get(), &Ref<View>::get) == pressedOn.end();
  });
  bubble(chain, &View::tapped_);
}

void Stage::leave() {
  const Dispatch dispatch;
  letGo(true);
  pointerLeft.emit();
}

bool Stage::pressKey(Key key) {
  leave();  // A key may put up a dialog, which would swallow the release.
  KeyEvent event{key};
  keyDown.emit(event);
  return event.defaultPrevented;
}

void Stage::deactivate() {
  leave();
  deactivated.emit();
}

View* Stage::viewAt(Point position) {
  if (!AREA.contains(position)) return nullptr;
  View* above = overlay_.viewAt(position, position);
  return above != nullptr ? above : View::viewAt(position, position);
}

void Stage::beginDrag(const Owner& owner, DragListeners listeners) {
  const ActiveDrag active{owner.lifetime(), std::move(listeners), {pointer_, pointer_, pointer_}};
  drag_ = active;
  active.listeners.begin(active.drag);
}

Stage::Chain Stage::chainUnderPointer() {
  Chain chain;
  for (View* view = viewAt(pointer_); view != nullptr; view = view->parent())
    chain.emplace_back(*view);
  return chain;
}

void Stage::bubble(const Chain& chain, Signal<const PointerEvent&> View::*signal) const {
  // The event needs a target, so if the innermost view is gone, its ancestors hear nothing either.
  if (chain.empty() || !chain.front()) return;
  const PointerEvent event{*chain.front(), pointer_};
  for (const auto& view : chain) {
    if (view) (*view.*signal).emit(event);
  }
}

Stage::Chain Stage::letGo(bool interrupted) {
  // Both members are emptied before the end listener runs, so a drag that it begins is kept.
  Chain chain = std::exchange(pressedChain_, {});
  for (const auto& view : chain) {
    if (view) view->held_ = false;
  }
  if (auto ended = std::exchange(drag_, std::nullopt); ended && !ended->owner.expired()) {
    ended->drag.interrupted = interrupted;
    ended->listeners.end(ended->drag);
  }
  return chain;
}

DrawList Stage::frame() const {
  DrawList list = record();
  // Recorded last, so that it lies on top.
  overlay_.recordInto(list, {});
  return list;
}

void Stage::expect(const View& view) {
  std::erase_if(expected_, [](const auto& picture) { return picture.expired(); });
  std::vector<PicturePtr> pictures;
  view.collectPictures(pictures);
  expected_.insert(expected_.end(), pictures.begin(), pictures.end());
}

PicturePtr Stage::takeExpectedPicture() {
  PicturePtr picture;
  while (!picture && !expected_.empty()) {
    picture = expected_.front().lock();
    expected_.pop_front();
  }
  return picture;
}

}  // namespace engine
