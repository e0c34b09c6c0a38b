/*
 * Turns pointer drags into moves of a view, and points on the stage into angles.
 */
#include "tolvane/puzzles/dragging.h"

#include <memory>

#include "tolvane/utils.h"

namespace tolvane {

void makeDraggable(View& piece, Draggable how) {
  // Shared by the listeners: `begin` writes it and `move` reads it.
  const auto grip = std::make_shared<Point>();
  const auto pointer = [&piece](const Drag& drag) {
    return piece.parent()->stageToLocal(drag.position);
  };
  const auto begin = [=, &piece, grabbed = std::move(how.grabbed)](const Drag& drag) {
    *grip = pointer(drag) - piece.position();
    if (grabbed) grabbed();
  };
  const auto move = [=, &piece, limits = how.limits,
                     moved = std::move(how.moved)](const Drag& drag) {
    // A piece at 100 that is grabbed at 110 has a grip of 10, so a pointer at 130 asks for 120.
    const Point wanted = pointer(drag) - *grip;
    piece.moveTo(limits ? limits->clamp(wanted) : wanted);
    if (moved) moved();
  };
  const auto end = [dropped = std::move(how.dropped)] {
    if (dropped) dropped();
  };
  piece.onDrag({begin, move, end});
}

double bearing(const View& from, Point onStage) {
  // A point straight below the origin gives 90.
  return Utils::positiveAngle((onStage - from.localToStage({})).angle());
}

}  // namespace tolvane
