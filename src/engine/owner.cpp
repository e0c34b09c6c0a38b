/*
 * Ties delayed, repeated and animated calls to the lifetime of the owner that asks for them, and
 * keeps owners dropped while handlers run in a shared list until the outermost dispatch ends.
 */
#include "engine/owner.h"

#include <vector>

#include "engine/clock.h"
#include "engine/engine.h"

namespace engine {
namespace {

int dispatchDepth = 0;
std::vector<std::unique_ptr<Owner>> buried;

}  // namespace

Connection Owner::after(Seconds delay, Action action) const {
  return Engine::clock().after(lifetime(), delay, std::move(action));
}

Connection Owner::every(Seconds period, Action action) const {
  return Engine::clock().every(lifetime(), period, std::move(action));
}

Connection Owner::everyTick(Action action) const {
  return Engine::clock().ticked.connect(*this, std::move(action));
}

Connection Owner::animate(Seconds duration, Ease ease, std::function<void(double)> update,
                          Action done) const {
  return Connection(
      Engine::clock().animate(lifetime(), duration, ease, std::move(update), std::move(done)));
}

Dispatch::Dispatch() { ++dispatchDepth; }

Dispatch::~Dispatch() {
  if (--dispatchDepth > 0) return;
  // The list is moved out first, since a destructor run here may open a dispatch and bury more,
  // which must not touch the vector being destroyed.
  const auto dying = std::move(buried);
  buried.clear();
}

void Dispatch::bury(std::unique_ptr<Owner> dropped) {
  if (dispatchDepth > 0) buried.push_back(std::move(dropped));
}

}  // namespace engine
