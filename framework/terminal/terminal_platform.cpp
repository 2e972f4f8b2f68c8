/*
 * Builds a display and an event source on one shared terminal device and hands both to TScreen.
 * The event source's reference to the display outlives the move, which passes on only the pointer.
 */
#include "framework/terminal/terminal_platform.h"
#include "framework/screen/screen.h"
#include "framework/terminal/terminal_caps.h"
#include "framework/terminal/terminal_display.h"
#include "framework/terminal/terminal_event_source.h"

void installTerminalPlatform() {
    auto device = std::make_shared<TTerminalDevice>();
    TTerminalCaps caps = detectTerminalCaps(TTerminalEnvironment::current(device->size().y));
    auto display = std::make_unique<TTerminalDisplay>(device, caps);
    auto events = std::make_unique<TTerminalEventSource>(device, *display);
    TScreen::install(std::move(display), std::move(events));
}
