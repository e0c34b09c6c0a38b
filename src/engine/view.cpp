/*
 * Builds trees of views from artwork nodes, then places, animates, hit-tests and draws them.
 * Building goes depth first: a view is filled with its children, then placed by its own node, and
 * its parent's current frame poses it. Playback and tweens only change the placement, which
 * drawing and hit tests read afresh each time. Drawing walks the children from bottom to top and
 * hit tests from top to bottom, so that the view seen on top is the first to be hit. Views point
 * into the artwork without owning it, so the nodes must outlive them.
 */
#include "engine/view.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/clock.h"
#include "engine/engine.h"
#include "engine/library.h"
#include "engine/stage.h"
#include "engine/text_field.h"

namespace engine {
namespace {

/// The look of a held button that has no "pressed" child of its own.
constexpr Color HELD_TINT{0.82F, 0.78F, 0.84F};
constexpr Point HELD_SHIFT{0, 2};

// The pose at `frame`, between the keys on either side; outside their range the nearest key holds.
// The keys must be sorted by frame and not empty. With keys at 1 and 11, frame 6 gives 5 / 10 =
// 0.5, which the later key's ease then bends.
Keyframe keyAt(const std::vector<Keyframe>& keys, int frame) {
  const auto next = std::ranges::lower_bound(keys, frame, {}, &Keyframe::frame);
  if (next == keys.begin()) return keys.front();
  if (next == keys.end()) return keys.back();
  const Keyframe& from = *std::prev(next);
  const double t = eased(next->ease, 1.0 * (frame - from.frame) / (next->frame - from.frame));
  return {frame,
          from.offset + (next->offset - from.offset) * t,
          std::lerp(from.rotation, next->rotation, t),
          std::lerp(from.scaleX, next->scaleX, t),
          std::lerp(from.scaleY, next->scaleY, t),
          std::lerp(from.alpha, next->alpha, t)};
}

// One bit for each property that is set, x highest and alpha lowest: x with alpha gives 10001 in
// binary. Two poses share a property when the AND of their bits is not zero.
unsigned propertiesOf(const Pose& pose) {
  unsigned bits = 0;
  for (const auto& property : {pose.x, pose.y, pose.rotation, pose.scale, pose.alpha}) {
    bits = bits << 1 | (property ? 1 : 0);
  }
  return bits;
}

}  // namespace

// Stands in where a view has no artwork, so `art_` and `placed_` can be read without a null check.
const ArtNode View::NO_ART;

View::View(const std::string& symbol) : name_(symbol), symbol_(symbol) {
  const ArtNode& node = Engine::library().symbol(symbol);
  fill(node);
  takesInput_ = node.takesInput;
}

View::~View() = default;

// --- Building from artwork

std::unique_ptr<View> View::build(const ArtNode& node) {
  std::unique_ptr<View> view;
  if (!node.instanceOf.empty()) {
    view = Library::create(node.instanceOf);
  } else {
    if (node.picture) {
      view = std::make_unique<Image>(*node.picture);
    } else if (node.text) {
      view = std::make_unique<TextField>(node.text->style, node.text->text);
      // Input is taken all over the box that the artwork declares, even where the letters do not
      // reach.
      view->hitArea_ = node.bounds;
    } else {
      view = std::make_unique<View>();
    }
    view->fill(node);
  }
  view->place(node);
  return view;
}

void View::fill(const ArtNode& node) {
  art_ = &node;
  mask_ = node.mask;
  // The children must be attached before showFrame, which poses them for the first frame.
  for (const ArtNode& part : node.children) attach(build(part));
  showFrame(1);
  if (node.ending == ArtNode::Ending::Loop) play();
}

void View::place(const ArtNode& node) {
  placed_ = &node;
  name_ = node.name;
  placement_ = node.placement;
  tint_ = node.tint;
  // The artwork can hide a view or close it to input, but cannot undo what the view's own
  // construction has switched off.
  visible_ = visible_ && node.visible;
  takesInput_ = takesInput_ && node.takesInput;
}

// --- The tree

std::string View::path() const {
  const std::string above = parent_ != nullptr ? parent_->path() : "";
  return above.empty() || name_.empty() ? above + name_ : above + "/" + name_;
}

bool View::contains(const View& other) const {
  return &other == this || (other.parent_ != nullptr && contains(*other.parent_));
}

// Depth first, from the bottom child up. The first child with the right name settles the search:
// if the rest of the path is not found in it, a later sibling of the same name is not tried.
View* View::find(std::string_view path) const {
  const std::size_t slash = path.find('/');
  for (const auto& view : children_) {
    if (view->name_.empty()) {  // Unnamed groups have no part in a path.
      if (View* found = view->find(path)) return found;
    } else if (view->name_ == path.substr(0, slash)) {
      return slash == std::string_view::npos ? view.get() : view->find(path.substr(slash + 1));
    }
  }
  return nullptr;
}

View& View::child(std::string_view path) const {
  View* found = find(path);
  if (found == nullptr) failAbout(path, "is missing");
  return *found;
}

View& View::child(std::string_view prefix, int number) const {
  return child(std::string(prefix) + std::to_string(number));
}

TextField& View::textField(std::string_view path) const { return child<TextField>(path); }

std::vector<View*> View::numbered(std::string_view prefix, int first, int last) const {
  std::vector<View*> views;
  for (int number = first; number <= last; ++number) views.push_back(&child(prefix, number));
  return views;
}

// Climbs to the nearest view made from a symbol, lengthening the path on the way, so that the
// message names a symbol and the path within it.
void View::failAbout(std::string_view path, std::string_view problem) const {
  if (symbol_.empty() && parent_ != nullptr)
    parent_->failAbout(name_ + "/" + std::string(path), problem);
  throw std::runtime_error("the child \"" + std::string(path) + "\" of " + symbol_ + " " +
                           std::string(problem));
}

void View::attach(std::unique_ptr<View> view) {
  view->parent_ = this;
  children_.push_back(std::move(view));
}

// The view must have a parent. Its pointer is moved out before the slot is erased, or erasing
// would destroy the view.
std::unique_ptr<View> View::detach() {
  auto& siblings = parent_->children_;
  const auto slot = siblings.begin() + depth();
  std::unique_ptr<View> self = std::move(*slot);
  siblings.erase(slot);
  parent_ = nullptr;
  return self;
}

void View::adopt(View& view) { attach(view.detach()); }

void View::remove() {
  if (parent_ == nullptr) return;
  // Lifetimes end throughout the subtree before the view leaves the tree; a view without a parent
  // is left as it is.
  endLifetimes();
  Dispatch::bury(detach());
}

void View::removeChildren() {
  while (!children_.empty()) children_.back()->remove();
}

void View::endLifetimes() {
  endLifetime();
  for (const auto& view : children_) view->endLifetimes();
}

int View::depth() const {
  const auto& siblings = parent_->children_;
  return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<View>::get) -
                          siblings.begin());
}

void View::setDepth(int depth) {
  // Kept because detach clears `parent_`. The depth counts among the remaining siblings: of four
  // children three remain, so a depth of 9 becomes 3, the top.
  View& holder = *parent_;
  std::unique_ptr<View> self = detach();
  parent_ = &holder;
  const int top = static_cast<int>(holder.children_.size());
  holder.children_.insert(holder.children_.begin() + std::clamp(depth, 0, top), std::move(self));
}

void View::raise() { parent_->adopt(*this); }

// --- Looks

bool View::present() const {
  if (!visible_) return false;
  if (parent_ == nullptr) return true;
  // A button's "pressed" child is present just while the button is held, whatever frames the
  // artwork gives it.
  if (parent_->art_->button && name_ == "pressed") return parent_->held_;
  // A first frame of 0 means present in every frame of the parent.
  return placed_->firstFrame == 0 ||
         (parent_->frame_ >= placed_->firstFrame && parent_->frame_ <= placed_->lastFrame);
}

bool View::showing() const { return present() && (parent_ == nullptr || parent_->showing()); }

void View::setScale(double x, double y) {
  placement_.scaleX = x;
  placement_.scaleY = y;
}

Rect View::localBounds() const {
  // Bounds declared by the artwork win outright: neither content, children nor the mask alter
  // them.
  if (art_->bounds) return *art_->bounds;
  Rect all = contentBounds().united(hitArea_.value_or(Rect{}));
  for (const auto& view : children_) all = all.united(view->bounds());
  return mask_ ? all.intersected(*mask_) : all;
}

Transform View::toParent() const {
  // Read from right to left: a point is scaled and skewed, then rotated, then moved. fromParent
  // undoes the same steps and must change with them.
  const Placement& p = placement_;
  return Transform::translation(p.position) * Transform::rotation(p.rotation) *
         Transform::affine(p.scaleX, 0, p.skew * p.scaleY, p.scaleY, 0, 0);
}

Transform View::toStage() const {
  return placedUnder(parent_ != nullptr ? parent_->toStage() : Transform());
}

// A tilt turns the view's plane about its own axes, which gives each of its points a depth z that
// is linear in x and y. Projecting divides the offset from the centre by 1 + z / focal length, and
// that is one more row of the same matrix.
Transform View::placedUnder(const Transform& parentToStage) const {
  const Transform flat = parentToStage * toParent();
  if (placement_.tiltX == 0 && placement_.tiltY == 0) return flat;
  const double aboutX = toRadians(placement_.tiltX);
  const double aboutY = toRadians(placement_.tiltY);
  Transform tilted =
      flat * Transform::affine(std::cos(aboutY), 0, std::sin(aboutX) * std::sin(aboutY),
                               std::cos(aboutX), 0, 0);
  const Perspective& perspective = Engine::stage().perspective;
  // The scale turns depth in the view's units into depth on the stage, which is then measured in
  // focal lengths.
  const double perDepth = flat.scaleX() / perspective.focalLength();
  const std::array depth{std::sin(aboutY) * perDepth,
                         -std::sin(aboutX) * std::cos(aboutY) * perDepth};
  // Adding the centre times the depth keeps the centre fixed when the sum is divided. With the
  // centre at 480 and a depth of half a focal length, x = 780 becomes (780 + 240) / 1.5 = 680: its
  // offset of 300 shrinks to 200.
  for (std::size_t axis = 0; axis < 2; ++axis) {
    tilted.m[axis] += perspective.center.x * depth[axis];
    tilted.m[3 + axis] += perspective.center.y * depth[axis];
    tilted.m[6 + axis] += depth[axis];
  }
  return tilted;
}

// --- Frames

void View::setFrame(int frame) {
  stop();
  showFrame(std::clamp(frame, 1, frameCount()));
}

void View::play(int from) {
  // This also stops a playback under way, so two never step the same view.
  setFrame(from);
  playback_ = everyTick([this] { stepPlayback(); });
}

// After the last frame, Loop goes on from the first, Stop stays on the last, and any other ending
// shows the first and stops there.
void View::stepPlayback() {
  if (frame_ < frameCount()) return showFrame(frame_ + 1);
  if (art_->ending != ArtNode::Ending::Stop) showFrame(1);
  if (art_->ending != ArtNode::Ending::Loop) stop();
}

void View::showFrame(int frame) {
  frame_ = frame;
  // Only the direct children are posed; their own frames run independently.
  for (const auto& view : children_) view->poseFor(frame);
}

void View::poseFor(int parentFrame) {
  // Without keys a view keeps what code has set. With keys, each frame that the parent shows
  // overwrites position, rotation, scale and alpha.
  if (placed_->keys.empty()) return;
  const Keyframe key = keyAt(placed_->keys, parentFrame);
  // Keys are relative to the resting placement: offsets and rotations are added, scales and alphas
  // multiplied. A resting alpha of 0.5 under a key of 0.5 gives 0.25.
  const Placement& rest = placed_->placement;
  moveTo(rest.position + key.offset);
  setRotation(rest.rotation + key.rotation);
  setScale(rest.scaleX * key.scaleX, rest.scaleY * key.scaleY);
  setAlpha(rest.alpha * key.alpha);
}

// --- Tweens

void View::tween(const Pose& to, Seconds duration, Ease ease, Action done) {
  const unsigned properties = propertiesOf(to);
  // Cancels the tweens that share a property with the new one, and drops the entries of those
  // already over.
  std::erase_if(tweens_, [&](const Tween& running) {
    const Connection connection(running.animation);
    if ((running.properties & properties) != 0) connection.cancel();
    return !connection.active();
  });
  // The start is copied now, and each step is worked out from it rather than from the step before.
  // Rotation runs through the plain numbers, so 170 to -170 turns back through 0.
  const auto update = [this, to, from = placement_](double t) {
    if (to.x) setX(std::lerp(from.position.x, *to.x, t));
    if (to.y) setY(std::lerp(from.position.y, *to.y, t));
    if (to.rotation) setRotation(std::lerp(from.rotation, *to.rotation, t));
    if (to.scale)
      setScale(std::lerp(from.scaleX, *to.scale, t), std::lerp(from.scaleY, *to.scale, t));
    if (to.alpha) setAlpha(std::lerp(from.alpha, *to.alpha, t));
  };
  tweens_.push_back(
      {properties, Engine::clock().animate(lifetime(), duration, ease, update, std::move(done))});
}

bool View::tweening() const {
  return std::ranges::any_of(
      tweens_, [](const Tween& tween) { return Connection(tween.animation).active(); });
}

void View::killTweens() {
  for (const Tween& running : std::exchange(tweens_, {})) Connection(running.animation).cancel();
}

void View::finishTweens() {
  const Dispatch dispatch;
  // The list is emptied first, so that tweens begun by a completion call are kept and not finished
  // as well.
  for (const Tween& running : std::exchange(tweens_, {})) {
    if (const auto animation = running.animation.lock()) animation->finish();
  }
}

// --- Pointer

Connection View::onDrag(DragListeners listeners) {
  // The listeners are copied at each press, so one connection serves any number of drags.
  return onPress(
      [this, listeners = std::move(listeners)] { Engine::stage().beginDrag(*this, listeners); });
}

void View::unhook() {
  pressed_.clear();
  released_.clear();
  tapped_.clear();
}

bool View::hooked() const {
  return pressed_.connected() || released_.connected() || tapped_.connected();
}

Point View::fromParent(Point inParent, Point onStage) const {
  const Placement& p = placement_;
  // Perspective depends on the place on the stage, so a tilted view has to start from the stage
  // point. Without tilt, rotation or skew no matrix is needed: at position 100 and scale 2, 140 in
  // the parent is 20 here.
  if (p.tiltX != 0 || p.tiltY != 0) return stageToLocal(onStage);
  if (p.rotation != 0 || p.skew != 0) return toParent().inverse().map(inParent);
  return {(inParent.x - p.position.x) / p.scaleX, (inParent.y - p.position.y) / p.scaleY};
}

// The view itself comes after its children, since it is drawn beneath them. Alpha plays no part,
// so a view faded to 0 still takes input.
View* View::viewAt(Point inParent, Point onStage) {
  if (!takesInput_ || !present()) return nullptr;
  const Point local = fromParent(inParent, onStage);
  if (mask_ && !mask_->contains(local)) return nullptr;
  for (auto view = children_.rbegin(); view != children_.rend(); ++view) {
    if (View* hit = (*view)->viewAt(local, onStage)) return hit;
  }
  return contentContains(local) || (hitArea_ && hitArea_->contains(local)) ? this : nullptr;
}

// --- Drawing

DrawList View::record() const {
  DrawList list;
  recordInto(list, {});
  return list;
}

// `inherited` already holds this view's placement, tint and alpha, put there by the caller. The
// view where recording starts therefore has its own left out.
void View::recordInto(DrawList& list, const Sprite& inherited) const {
  Sprite own = inherited;
  // Masks pile up on the way down, as corners in the recording's coordinates, so they stay right
  // under rotation.
  if (mask_) own.masks.push_back(own.transform.corners(*mask_));
  if (held_ && art_->button && find("pressed") == nullptr) {
    own.transform = Transform::translation(HELD_SHIFT) * own.transform;
    own.color = own.color * HELD_TINT;
  }
  if (const auto content = contentSprite()) {
    list.push_back({content->picture, own.transform * content->transform,
                    own.color * content->color, own.masks});
  }
  for (const auto& view : children_) {
    if (!view->present() || view->alpha() <= 0) continue;
    const Color fade{1, 1, 1, static_cast<float>(view->alpha())};
    view->recordInto(list, {nullptr, view->placedUnder(own.transform),
                            own.color * view->tint_ * fade, own.masks});
  }
}

void View::collectPictures(std::vector<PicturePtr>& pictures) const {
  for (const auto& view : children_) view->collectPictures(pictures);
}

// --- Image

Image::Image(Color color, const Rect& area) : area_(area), color_(color) {
  // One white pixel is stretched over the area, and the sprite's colour gives it its look.
  Pixels white(1, 1);
  white.argb[0] = 0xFFFFFFFF;
  // Opaque, so that a solid rectangle hides what lies beneath it; a translucent colour does not.
  picture_ = std::make_shared<Picture>(1, 1, true, [white = std::move(white)] { return white; });
}

// Without a file there is no picture and nothing is drawn, but the shape still counts in the
// bounds and the mask still takes input.
Image::Image(const ArtPicture& art)
    : picture_(art.file.empty() ? nullptr : Engine::library().picture(art)),
      area_(art.area),
      baked_(&art) {}

void Image::collectPictures(std::vector<PicturePtr>& pictures) const {
  if (picture_) pictures.push_back(picture_);
}

bool Image::contentContains(Point local) const {
  // setPicture changes neither `baked_` nor `area_`, so an exchanged picture is hit where the
  // first one was.
  return baked_ != nullptr ? baked_->mask.contains(local) : area_.contains(local);
}

std::optional<Sprite> Image::contentSprite() const {
  if (!picture_) return std::nullopt;
  return Sprite{picture_, Transform::onto(area_), color_, {}};
}

}  // namespace engine
