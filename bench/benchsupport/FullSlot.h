#pragma once
// A full slot for the benchmarks: every section filled, all 21 tables unlocked; busy, with every
// table seated and double speed and the tenfold tap running, or plain, with none of them.
#include <iosfwd>
#include <string>

namespace benchsupport {

// Writes into the data folder `folder` what a player's folder holds after a full game in slot 0
// (the slot file, `busy` or plain, the settings with the consent given and the music on), then plays the road
// from the next start to the main screen in the headless harness at width x height, drawing
// with the software renderer: the load screen whose time pages cannot be reached (the retry
// box, three times), the slot list, the load box, the main screen, the dishes panel. For each
// screen it writes one line
//   stage NAME TAPX TAPY N X1 Y1 RRGGBB1 ... XN YN RRGGBBN
// with the screen point to tap (the centre of the widget a player taps there) and N points of
// that widget with their colours, by which the same screen is known in the game's window.
// Stages: retry, slots, confirm, main (the tap-for-money button), dishes (the button that
// opens the dishes panel), covered (the panel open). The slot file is left as the first part
// saved it. On the main screen it also keeps the screen as drawn, raw, in
// `folder`/kFloorPixelsFile and writes a line per figure that moves there (a progress ring, a
// text that changes), for the main screen's floor:
//   figure ring X Y W H     figure label X Y W H PIXELSIZE TEXT
// False (with a line on stderr) when a step fails.
inline constexpr const char* kFloorPixelsFile = "floor-background.px";
bool PrepareFullSlotRoad(const std::string& folder, int width, int height, bool busy, std::ostream& out);

}  // namespace benchsupport
