#pragma once
#include <functional>
#include <memory>

class TEventSource;
class TTerminalDisplay;

// Puts a source of the caller's own around the terminal's events: gets the terminal's source
// and returns the one to install.
using TTerminalEventsWrap =
    std::function<std::unique_ptr<TEventSource>(std::unique_ptr<TEventSource>)>;

// Installs the terminal as TScreen's display and event source (through wrapEvents when one is
// given). Writes nothing to the terminal: that waits for TScreen::resume(). Returns the
// display, which TScreen owns.
TTerminalDisplay& installTerminalPlatform(const TTerminalEventsWrap& wrapEvents = {});
