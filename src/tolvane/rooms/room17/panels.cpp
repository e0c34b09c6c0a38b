// The two panels that keep the vault door shut. One device serves both, in either order.
#include "tolvane/closeup.h"
#include "tolvane/puzzles/turning_tiles.h"
#include "tolvane/rooms/room17/sliding_blocks.h"
#include "tolvane/rooms/room17/wiring.h"

namespace tolvane::room17 {
namespace {

constexpr int DOOR_PANEL = 10;
constexpr int WALL_PANEL = 11;

class Panel : public Closeup {
 protected:
  explicit Panel(int number) : Closeup(17, number) { innerView("puzzle"); }

  static bool isDone(int panel) { return dynamic_cast<Panel&>(room().closeup(panel)).hacksDone; }

  /// Plugs the device in if it is selected, and opens the puzzle once it is in.
  void hack(const Views& placed) const {
    if (placed.allVisible()) {
      here("puzzle").show();
      FXSounds::doPlay("Click");
    } else if (useUp("ItemDevice17")) {
      placed.show();
      FXSounds::doPlay("Insert");
    }
  }

  /// Leaves the solved puzzle in view for a moment, and then finishes the panel, which may step
  /// back from it.
  void finishSoon(std::function<void(const Room::StepBack&)> finish) {
    here("btn").hide();
    after(0.5s, [this] { here("puzzle").hide(); });
    after(1s, [this, back = room().stepBackFrom(*this), finish = std::move(finish)] {
      hacksDone = true;
      finish(back);
    });
  }

  void returnDevice(const Views& placed) const {
    placed.hide();
    give("ItemDevice17", child("btn").position());
  }

  static void openVault(const Room::StepBack& back) {
    room().showExit();
    back();
    inScene("closeup_btn_10", "doorTubesHidden", "doorCoverOut", "hackDoor").hide();
    FXSounds::doPlay("HeavyIron");
  }

 private:
  bool hacksDone = false;
};

// The door's lock: drilled open, and then a tray of sliding blocks.
class CloseupRoom17_10 : public Panel {
 public:
  static std::string className() { return Closeup::className(17, DOOR_PANEL); }

  CloseupRoom17_10() : Panel(DOOR_PANEL) {
    onTap("btn", [this] { shown("drilled") ? hack(device()) : drill(); });
    hook(BlockTray{child("puzzle/pieces"), child("puzzle/reset"), [this] {
                     FXSounds::doPlay("Victory");
                     finishSoon([this](const Room::StepBack& back) { withdrawBars(back); });
                   }});
  }

 private:
  Views device() const { return here("hackPlaced") + inScene("hackDoor"); }

  void drill() const {
    if (!useUp("ItemDrillReady17")) return;
    (here("drilled") + inScene("doorCoverOut")).show();
    FXSounds::doPlay("MetalRotate");
  }

  void withdrawBars(const Room::StepBack& back) const {
    (here("tubes") + inScene("doorTubes")).hide();
    (here("tubesRemoved") + inScene("doorTubesHidden")).show();
    isDone(WALL_PANEL) ? openVault(back) : returnDevice(device());
  }
};

// The alarm: a circuit of turning tiles.
class CloseupRoom17_11 : public Panel {
 public:
  static std::string className() { return Closeup::className(17, WALL_PANEL); }

  CloseupRoom17_11() : Panel(WALL_PANEL) {
    onTap("btn", [this] { hack(device()); });
    hook(TurningTiles{.tiles = child("puzzle").numbered("a", 1, TILES),
                      .sound = "MetalRotate",
                      .symmetry = symmetryOf,
                      .duration = 0.4s,
                      .copy = child("smallPuzzle").numbered("a", 1, TILES),
                      .solved = [this] { disarm(); },
                      .turned = [this] { showCurrent(); }});
    showCurrent();
  }

 private:
  static constexpr int TILES = 20;

  static Symmetry symmetryOf(const View& tile) {
    if (tile.name() == "a5" || tile.name() == "a15") return Symmetry::Half;
    if (tile.name() == "a7" || tile.name() == "a14") return Symmetry::Any;
    return Symmetry::None;
  }

  Views device() const { return here("hackPlaced", "smallPuzzle") + inScene("hackWall"); }

  /// Lights the wires that the current reaches, on the board and on its miniature.
  void showCurrent() const {
    const Views tiles = child("puzzle").numbered("a", 1, TILES);
    Wiring wiring;
    for (const View* tile : tiles) {
      wiring.tiles.push_back(
          tile->tweening() ? Ends{} : endsOf(tile->kind(), quarterTurnsOf(tile->rotation())));
    }
    const std::vector<bool> live = wiring.live();
    for (const Views& board : {tiles, Views(child("smallPuzzle").numbered("a", 1, TILES))}) {
      for (int tile = 0; tile < TILES; ++tile) {
        board[tile].child("live").setVisible(live[tile]);
        // A live wire that ends in the air sparks there.
        const int turns = quarterTurnsOf(board[tile].rotation());
        for (const char side : board[tile].kind()) {
          const Cell end = endsOf(std::string{side}, turns).front();
          board[tile]
              .child(std::string{"spark"} + side)
              .setVisible(live[tile] && wiring.loose(Wiring::BOARD.cell(tile), end));
        }
      }
    }
    child("puzzle/lock1").setVisible(wiring.reaches(0));
    child("puzzle/lock2").setVisible(wiring.reaches(1));
  }

  void disarm() {
    (mirrored("red") + inScene("alarm")).hide();
    (here("green", "puzzle/green") + inScene("greenDisplay")).show();
    finishSoon([this](const Room::StepBack& back) {
      if (!isDone(DOOR_PANEL)) return returnDevice(device());
      Room::playDoorSound();
      openVault(back);
    });
  }
};

const Registration<CloseupRoom17_10, CloseupRoom17_11> registration;

}  // namespace
}  // namespace tolvane::room17
