// What every room does alike: its close-ups and the way back from them, the entrance and the win.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "tolvane/views.h"

namespace tolvane {

class Closeup;

class Room : public View {
 public:
  static constexpr Rect AREA{0, 0, 850, 540};

  static std::string className(int room);

  int roomId() const { return roomId_; }
  bool won() const { return won_; }

  // --- Close-ups, by their numbers from 1

  Closeup& closeup(int number) const { return *closeups_.at(number - 1); }
  template <class T>
  T& closeup() const {
    return dynamic_cast<T&>(closeup(T::NUMBER));
  }
  /// The open close-up that lies on top, if any.
  Closeup* topCloseup() const;
  /// The one opened last by `openCloseup`, also after it has closed; 0 before any.
  int currentCloseup() const { return currentCloseup_; }

  /// Puts it on top of whatever is open, with a back button, "Click" and a call of its `open`.
  void openCloseup(int number);
  void switchToCloseup(int number, bool back = true);
  /// Only puts it on top, with a back button.
  void showCloseup(int number);

  // --- The way back

  /// Plays "Click" and goes back one level: an inner view, or else a close-up.
  void goBack();

  /// A step back that a close-up asks for now and that is taken later, as when a door it has
  /// opened returns the player to the scene a second after. The player may have gone elsewhere
  /// meanwhile, so it goes back only from the close-up that asked, and only if that one has stayed
  /// open and on top all the while; otherwise it does nothing at all. A way back of several levels
  /// that the player has begun alone, from the close-up that asked to its hub, goes on from there.
  class StepBack {
   public:
    /// Goes back that many levels, or none.
    void operator()(int levels = 1) const;

   private:
    friend class Room;
    StepBack(Room& room, int closeup, int opening)
        : room_(&room), closeup_(closeup), opening_(opening) {}

    Room* room_;
    int closeup_;
    int opening_;
  };
  StepBack stepBackFrom(const Closeup& asker);
  /// Takes one step of `stepBackFrom(asker)` after the delay.
  void goBackAfter(Seconds delay, const Closeup& asker);
  /// Closes every close-up and takes the back button away.
  void returnToScene();
  /// Has `goBack` hide `view` before it leaves a close-up. Those added first close first.
  void addInnerView(View& view, Action closed = {});

  View* backBtn() const { return backBtn_.get(); }
  void addBackButton();
  void removeBackButton();

  // --- The way out

  /// Shows whichever the scene has of "openDoor" and the exit hotspots "doorOpen" and "door_open".
  void showExit() const;
  static void playDoorSound();
  /// The win. With `back` false an open close-up stays in the last picture.
  void roomReady(bool back = true);

  // --- Things that end with the room

  /// Loops a sound until `FXSounds::doStop` or the room's end.
  void playLoop(const std::string& sound, double volume = 1);
  /// Moves one of the room's views above the inventory and the back button.
  void lift(View& view);

  // --- Called by the core

  void enter();
  /// Ends what the room started outside its own views.
  void tearDown();
  /// The options have opened over the room, or closed again.
  virtual void deactivateMe() {}
  virtual void activateMe() {}
  /// The note item has been selected, or has stopped being the selection.
  virtual void showNote() {}
  virtual void hideNote() {}

 protected:
  /// Presses on the scene's "closeup_btn_K" and exit hotspots, and on `clickables`, reach
  /// `itemClicked`.
  Room(int roomId, int numCloseups, std::vector<std::string> clickables);

  /// Builds the close-ups, hooks the hotspots and has the narrator give the premise.
  virtual void init();
  /// Opens a close-up or wins the room, as the hotspot's name says.
  virtual void itemClicked(const std::string& name);
  /// The two halves of `goBack`. The first answers whether there was one to close.
  virtual bool closeInnerView();
  virtual void leaveCloseup();

  /// The way back from any of `branches` then leads to the close-up `hub`.
  void setHub(int hub, std::vector<int> branches);
  template <class... Paths>
  Views here(const Paths&... paths) const {
    return Views::of(*this, paths...);
  }

 private:
  struct InnerView {
    View* view;
    Action closed;
  };

  void hookHotspots();
  void showText();
  void showMe();
  /// Lays a still picture of the room over it and zooms between 0, at rest, and 1, grown and gone.
  /// The picture takes the taps meant for the hotspots beneath it, so they wake only when the
  /// entrance has settled: a second tap on a chapter, or on the door that won the room before,
  /// would else open a close-up of a room that the player has not yet seen, under the zoom.
  void zoom(double from, double to, Ease ease, Action done);

  int roomId_;
  int numCloseups_;
  std::vector<std::string> clickables_;
  std::vector<Closeup*> closeups_;
  /// How often each close-up has been put on screen.
  std::vector<int> openings_;
  std::vector<InnerView> innerViews_;
  int currentCloseup_ = 0;
  int hub_ = 0;
  std::vector<int> branches_;
  /// The last way back from a branch to the hub, with the openings of both at that moment.
  struct Return {
    int branch = 0;
    int branchOpening = 0;
    int hubOpening = 0;
    bool operator==(const Return&) const = default;
  } cameBack_;
  bool won_ = false;

  engine::Ref<View> backBtn_;
  engine::Ref<View> zoomShot_;
  Connection zoomTween_;
  std::set<std::string> loops_;
  std::vector<engine::Ref<View>> lifted_;
};

/// The base of `class Room5 : public RoomOf<Room5, 5>`, whose artwork is the symbol "Room5".
template <class Scene, int ID>
class RoomOf : public Room, public engine::Instance<Scene> {
 public:
  static std::string className() { return Room::className(ID); }

 protected:
  explicit RoomOf(int numCloseups, std::vector<std::string> clickables = {})
      : Room(ID, numCloseups, std::move(clickables)) {}
};

/// A static one of these makes a scene and close-ups known by their class names.
template <class... Classes>
struct Registration {
  Registration() { (engine::Registered<Classes>(Classes::className()), ...); }
};

}  // namespace tolvane
