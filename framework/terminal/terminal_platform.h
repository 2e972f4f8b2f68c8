#pragma once

// Installs the terminal as TScreen's display and event source. Writes nothing to the
// terminal: that waits for TScreen::resume().
void installTerminalPlatform();
