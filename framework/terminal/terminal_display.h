#pragma once
#include "framework/screen/display.h"
#include "framework/screen/renderer.h"
#include "framework/screen/user_screen.h"
#include "framework/terminal/terminal_caps.h"
#include "framework/terminal/terminal_device.h"
#include <memory>
#include <string>

// The screen on a terminal: frames through the diff renderer, one write each.
class TTerminalDisplay : public TDisplay, public TUserScreenControl {
public:
    TTerminalDisplay(std::shared_ptr<TTerminalDevice> device, const TTerminalCaps& caps);

    TPoint size() const override;
    ushort startupMode() const override;
    void acquire() override;
    void release(bool clear) override;
    void setMode(ushort mode) override;
    void render(const ushort* cells, int width, int height, const TCursor& cursor, bool whole,
                const TDamage& damage) override;

    void showBlankScreen() override;
    void waitForKey() override;

    // What start-up found out about the terminal.
    const TTerminalCaps& terminalCaps() const { return caps; }
    // The RGB values that 24-bit colour (and 256 colours, by the nearest) sends for the PC
    // colours (the VGA's by default).
    void setRgbColours(const TRgbColours& rgb) { renderer.setRgbColours(rgb); }
    // Whether the terminal is sent 24-bit colour.
    bool trueColour() const { return caps.colors && caps.colorStyle == TColorStyle::trueColor; }
    // Whether the terminal is sent colours by their RGB values: 24-bit, or the nearest of 256.
    bool sendsRgb() const {
        return trueColour() || (caps.colors && caps.colorStyle == TColorStyle::color256);
    }
    // The terminal shows something else now (after a stop): the next frame goes out whole.
    void invalidate() { renderer.invalidate(); }

private:
    std::shared_ptr<TTerminalDevice> device;
    TTerminalCaps caps;
    TRenderer renderer;
    std::string frameBytes;
};
