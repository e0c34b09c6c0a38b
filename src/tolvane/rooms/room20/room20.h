// What the close-ups of room 20 share.
#pragma once

#include "tolvane/closeup.h"

namespace tolvane::room20 {

/// The close-up of the whole parlour, from which its corners are opened.
constexpr int HUB = 9;

/// A thing of the parlour as the scene and the hub show it. The hub is built last, so this is not
/// for constructors.
template <class... Paths>
Views fromAfar(const Room& room, const Paths&... paths) {
  return Views::of(room, paths...) + Views::of(room.closeup(HUB), paths...);
}

}  // namespace tolvane::room20
