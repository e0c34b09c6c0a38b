// What the game asks of the framework's ads, promotion and sharing.
#pragma once

namespace tolvane::framework {

inline void moreGames() {}
inline void rate() {}
inline void walkthrough(int /*room*/) {}
inline void share() {}
inline void interstitialAfterWins(int /*wins*/) {}
inline void interstitialOnLeavingGame() {}
inline void promoteInGame() {}

}  // namespace tolvane::framework
