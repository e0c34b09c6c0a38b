// Room 9, the top of the Eiffel Tower: the lift's gate opens once it has power and a ticket.
#pragma once

#include "tolvane/closeup.h"

namespace tolvane::room9 {

class Room9 : public RoomOf<Room9, 9> {
 public:
  static constexpr int TELESCOPE = 3;
  static constexpr int ELECTRIC_BOX = 5;
  static constexpr int GATE = 6;

  Room9() : RoomOf(7) {}

  void powerGate();
  void acceptTicket();

 private:
  void checkCommplete();

  bool hasElectricity_ = false;
  bool hasTicket_ = false;
};

}  // namespace tolvane::room9
