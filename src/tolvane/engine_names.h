// The engine's everyday names, and durations such as 0.5s, for all of the game.
#pragma once

#include <chrono>

#include "engine/engine.h"
#include "engine/text_field.h"
#include "engine/view.h"

namespace tolvane {

using namespace std::chrono_literals;

using engine::Action;
using engine::Color;
using engine::Connection;
using engine::Drag;
using engine::Ease;
using engine::Engine;
using engine::Image;
using engine::Picture;
using engine::PicturePtr;
using engine::Point;
using engine::PointerEvent;
using engine::PointerListener;
using engine::Rect;
using engine::Seconds;
using engine::TextField;
using engine::View;

}  // namespace tolvane
