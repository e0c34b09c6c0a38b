// Room 10, the wedding.
#include "play/solutions/room10.h"

#include "play/search.h"
#include "play/solution.h"
#include "tolvane/rooms/room10/clock_hands.h"
#include "tolvane/rooms/room10/jigsaw.h"
#include "tolvane/rooms/room10/stick_lock.h"
#include "tolvane/utils.h"

namespace play::room10 {
namespace {

using Jigsaw = tolvane::room10::CloseupRoom10_1;
using tolvane::room10::ClockHands;
using tolvane::room10::StickLock;

// These two are the angles setClock drags the hands to, and also the ones it then checks the hands
// against.
constexpr double MINUTES = ClockHands::MINUTES_TARGET;
constexpr double HOURS = ClockHands::HOURS_TARGET;
// The comparison is strict, so a hand that is exactly this many degrees off still counts as wrong.
constexpr double CLOSE_ENOUGH = 10;
// As the hands are dragged by turns, eight drags give each hand four.
constexpr int MOST_TURNS = 8;

/// Takes a hand near its tip, and swings it to `angle` in one move.
void turnHand(Player& player, std::string_view path, double angle) {
  // The grip lies on the hand's own x axis, 20 units short of its right edge. The drop point lies
  // equally far from the hand's origin, about which it turns, so the drag changes the angle and
  // not the distance.
  const View& hand = Player::view(path);
  const double reach = hand.localBounds().right() - 20;
  player.pressAt(hand.localToStage({reach, 0}));
  player.moveTo(hand.localToStage({}) + Point::polar(reach, angle));
  player.release();
}

bool pointsAt(std::string_view hand, double angle) {
  const double shown = tolvane::Utils::positiveAngle(Player::in(7, hand).rotation());
  return std::abs(shown - angle) < CLOSE_ENOUGH;
}

/// Where the chest's sticks stand, read from the buttons that they lie against.
StickLock sticksShown() {
  // Only x is compared, and for each stick the button with the smallest offset wins. On a tie the
  // lower position stays, because the test is strict. Positions count from 1, while the lock's
  // array counts sticks from 0, hence the "stick - 1".
  StickLock lock;
  for (int stick = 1; stick <= StickLock::STICKS; ++stick) {
    const double x = Player::in(5, "game/stick" + std::to_string(stick)).x();
    double nearest = 1e9;
    for (int position = 1; position <= StickLock::POSITIONS; ++position) {
      const std::string button =
          "game/btn_" + std::to_string(stick) + "_" + std::to_string(position);
      const double off = std::abs(Player::in(5, button).x() - x);
      if (off < nearest) {
        nearest = off;
        lock.pos.at(stick - 1) = position;
      }
    }
  }
  return lock;
}

// The order follows the items: the pieces complete the jigsaw, the chest yields the key to the
// clock, the clock yields the rings, and the ring box yields the key to the garden door.
void solve(Player& player) {
  findPieces(player);
  player.step(
      "lay the loose pieces", [] { return shown(1, "btn") || shown(1, "back"); },
      [&] {
        player.open(1);
        // The call does the work and the loop body stays empty: each pass drags one piece home,
        // until no hooked piece is left.
        while (placeTopPiece(player)) {
        }
      });
  // The back also counts as done for each piece, so a jigsaw that has been turned over already is
  // not asked for its pieces again.
  for (const auto& missing : Jigsaw::MISSING) {
    const std::string piece = "puzzle/s" + std::to_string(missing.number);
    player.useIn(
        std::string("lay in ") + missing.item,
        [piece] { return shown(1, piece) || shown(1, "back"); }, 1, missing.item, "btn");
  }
  // No input belongs to this step. Its action is empty, and all that it asks is that the back
  // shows.
  player.step(
      "turn the jigsaw over", [] { return shown(1, "back"); }, [] {});

  openChest(player);
  setClock(player);

  player.useIn(
      "lay the rings in their box", [] { return !shown(4, "btn"); }, 4, "ItemRings10", "btn");
  player.take("ItemKey10", 4, "key");
  player.useIn(
      "unlock the garden door", [] { return shown(2, "key"); }, 2, "ItemKey10", "btn");
  player.leave();
}

const Solution solution(10, solve);

}  // namespace

// The position comes from a newly built close-up, not from the one in play, so pieces that have
// been dragged about do not change the answer.
Point homeOf(int piece) { return View("CloseupRoom10_1").child("puzzle/s", piece).position(); }

// Children are searched from last to first because later ones are drawn above earlier ones: a
// press on a covered piece could catch the one above it. Pieces that are not hooked are passed
// over, and when none is left the false answer ends the loop in solve.
bool placeTopPiece(Player& player) {
  const auto& pieces = Player::view("puzzle").children();
  const auto top =
      std::find_if(pieces.rbegin(), pieces.rend(), [](const auto& view) { return view->hooked(); });
  if (top == pieces.rend()) return false;
  const View& piece = **top;
  // The name is a letter and a number, so "s12" gives piece 12. The way is a displacement, added
  // to the point where the press took hold, so it does not matter where on the piece that was.
  const Point way = homeOf(std::stoi(piece.name().substr(1))) - piece.position();
  player.moveTo(player.press(piece) + way);
  player.release();
  return true;
}

void findPieces(Player& player) {
  player.take("ItemPiece10", 3, "btn");
  player.step(
      "take the piece in the sash", [&] { return player.gotten("ItemPiece210"); },
      [&] {
        player.open(3);
        player.tap("dressBtn");
        player.tap("dress/btn");
      });
  player.step(
      "take the piece in the cake", [&] { return player.gotten("ItemPiece310"); },
      [&] {
        player.open(6);
        // While the lump shows, the button needs one tap more: two taps in all, or one if the lump
        // has gone.
        if (shown(6, "lump")) player.tap("btn");
        player.tap("btn");
      });
}

void openChest(Player& player) {
  player.step(
      "open the chest", [] { return shown(5, "opened"); },
      [&] {
        player.open(5);
        player.tap("btn");
        // The search starts from the sticks as they stand, so a chest that is partly solved needs
        // no reset. Each move is a stick and a position, both counted from 1, and names its
        // button: the pair 2 and 3 taps "game/btn_2_3".
        const auto moves = shortestSolution<std::pair<int, int>>(
            sticksShown(),
            [](const StickLock& lock, const auto& visit) {
              for (int stick = 1; stick <= StickLock::STICKS; ++stick) {
                for (int position = 1; position <= StickLock::POSITIONS; ++position) {
                  StickLock next = lock;
                  next.move(stick, position);
                  visit(std::pair(stick, position), next);
                }
              }
            },
            [](const StickLock& lock) { return lock.solved(); });
        for (const auto& [stick, position] : moves) {
          player.tap("game/btn_" + std::to_string(stick) + "_" + std::to_string(position));
        }
      });
  player.take("ItemKey210", 5, "key");
}

void setClock(Player& player) {
  player.useIn(
      "unlock the clock", [] { return shown(7, "openDoor"); }, 7, "ItemKey210", "btn");
  player.step(
      "set the clock to ten past eight",
      [&] { return shown(7, "rings") || player.gotten("ItemRings10"); },
      [&] {
        player.open(7);
        player.tap("gameBtn");
        // Each correction upsets the other hand by only a quarter as much.
        for (int turns = 0; turns < MOST_TURNS; ++turns) {
          // The first pass skips this test, so at least the minute hand is dragged. Suppose that
          // drag covers 160 degrees: the hour hand is then 40 off, mending it puts the minutes 10
          // off, and mending those puts the hours 2.5 off. The test then ends the loop after three
          // drags.
          if (turns > 0 && pointsAt("game/mins", MINUTES) && pointsAt("game/hours", HOURS)) break;
          turnHand(player, turns % 2 == 0 ? "game/mins" : "game/hours",
                   turns % 2 == 0 ? MINUTES : HOURS);
        }
      });
  player.take("ItemRings10", 7, "rings");
}

}  // namespace play::room10
