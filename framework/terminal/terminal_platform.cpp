/*
 * Builds one shared device, detects the terminal's capabilities, and hands TScreen a display and
 * an event source that both work on that device.
 */
#include "framework/terminal/terminal_platform.h"
#include "framework/screen/screen.h"
#include "framework/terminal/terminal_caps.h"
#include "framework/terminal/terminal_display.h"
#include "framework/terminal/terminal_event_source.h"

TTerminalDisplay& installTerminalPlatform(const TTerminalEventsWrap& wrapEvents) {
    auto device = std::make_shared<TTerminalDevice>();
    TTerminalCaps caps = detectTerminalCaps(TTerminalEnvironment::current(device->size().y));
    auto display = std::make_unique<TTerminalDisplay>(device, caps);
    // The move below empties the pointer but leaves the object in place, so this reference stays
    // good.
    TTerminalDisplay& shown = *display;
    std::unique_ptr<TEventSource> events = std::make_unique<TTerminalEventSource>(device, *display);
    if (wrapEvents) events = wrapEvents(std::move(events));
    TScreen::install(std::move(display), std::move(events));
    return shown;
}
