/*
 * Keeps a value within a range, shows it as a thumb between two arrows and changes it by mouse,
 * wheel or keys. Input is first turned into a part code or a new value, and both end in setParams,
 * which clamps, redraws and then tells the owner. getPos turns the value into a cell and
 * trackThumb does the reverse, so their scaling belongs together. The free wheel functions find a
 * direction and choose between two bars.
 */
#include "framework/views/scrollbar.h"
#include "framework/views/class_palettes.h"
#include "framework/views/group.h"
#include <algorithm>
#include <cstring>

namespace {
constexpr char cpScrollBar[] = "\x04\x05\x05";
bool isVertical(const TScrollBar* bar) {
    return bar != nullptr && bar->size.x == 1;
}
} // namespace

TScrollBar::TScrollBar(const TRect& bounds) : TView(bounds) {
    bool vertical = size.x == 1;
    // The bar sticks to the owner's right or bottom edge and stretches along its own length.
    growMode = vertical ? (gfGrowLoX | gfGrowHiX | gfGrowHiY) : (gfGrowLoY | gfGrowHiX | gfGrowHiY);
    std::memcpy(chars, vertical ? vChars : hChars, sizeof chars);
    // TView's constructor does not enable wheel events, so they are added here.
    eventMask |= evMouseWheel;
}

TPalette& TScrollBar::getPalette() const {
    return classPalette(cpScrollBar);
}

void TScrollBar::draw() {
    drawPos(getPos());
}

// Takes the cell from the caller, so trackThumb can show the thumb moving while value stays
// unchanged.
void TScrollBar::drawPos(int pos) {
    int s = getSize() - 1;
    TDrawBuffer b;
    b.moveChar(0, chars[0], uchar(getColor(2)), 1);
    if (maxVal == minVal) {
        b.moveChar(1, chars[4], uchar(getColor(1)), s - 1);
    } else {
        b.moveChar(1, chars[2], uchar(getColor(1)), s - 1);
        b.moveChar(pos, chars[3], uchar(getColor(3)), 1);
    }
    b.moveChar(s, chars[1], uchar(getColor(2)), 1);
    // One cell per row when vertical: the buffer's cells run down the column.
    writeBuf(0, 0, size.x, size.y, b);
}

// Scales the value to the cells between the arrows, rounding to the nearest. With size 10 and
// range 0 to 100, value 50 gives (50 * 7 + 50) / 100 + 1 = 5. An empty range would divide by zero,
// so it returns 1.
int TScrollBar::getPos() {
    int r = maxVal - minVal;
    if (r == 0) return 1;
    return int((long(value - minVal) * (getSize() - 3) + (r >> 1)) / r) + 1;
}

int TScrollBar::getSize() {
    return std::max(3, size.x == 1 ? size.y : size.x);
}

void TScrollBar::scrollDraw() {
    message(owner, evBroadcast, cmScrollBarChanged, this);
}

// Bit 1 of part chooses the page step and bit 0 the direction; the 4 that partAt adds for vertical
// bars touches neither.
int TScrollBar::scrollStep(int part) {
    int step = (part & 2) ? pageStep : arrowStep;
    return (part & 1) ? step : -step;
}

void TScrollBar::setParams(int aValue, int aMin, int aMax, int aPgStep, int aArStep) {
    // std::clamp needs its bounds in order, so a maximum below the minimum is raised first.
    aMax = std::max(aMax, aMin);
    aValue = std::clamp(aValue, aMin, aMax);
    int oldValue = value;
    if (oldValue != aValue || minVal != aMin || maxVal != aMax) {
        value = aValue;
        minVal = aMin;
        maxVal = aMax;
        drawView();
        // The new value and range are stored and drawn before the broadcast, while the steps are
        // still the old ones.
        if (oldValue != aValue) scrollDraw();
    }
    pageStep = aPgStep;
    arrowStep = aArStep;
}

void TScrollBar::setRange(int aMin, int aMax) {
    setParams(value, aMin, aMax, pageStep, arrowStep);
}

void TScrollBar::setStep(int aPgStep, int aArStep) {
    setParams(value, minVal, maxVal, aPgStep, aArStep);
}

void TScrollBar::setValue(int aValue) {
    setParams(aValue, minVal, maxVal, pageStep, arrowStep);
}

// The part under mouse (local coordinates), or -1 outside the bar.
int TScrollBar::partAt(TPoint mouse) {
    if (!getExtent().contains(mouse)) return -1;
    int mark = size.x == 1 ? mouse.y : mouse.x;
    int p = getPos(), s = getSize() - 1;
    // Without a range no thumb is drawn, so its cell counts as page area.
    if (mark == p && maxVal != minVal) return sbIndicator;
    int part;
    if (mark < 1)
        part = sbLeftArrow;
    else if (mark < p)
        part = sbPageLeft;
    else if (mark < s)
        part = sbPageRight;
    else
        part = sbRightArrow;
    return size.x == 1 ? part + 4 : part;
}

void TScrollBar::trackThumb(TEvent& event) {
    TRect extent = getExtent();
    extent.grow(1, 1);
    int p = getPos(), s = getSize() - 1;
    bool tracking = false;
    do {
        TPoint mouse = makeLocal(event.mouse.where);
        tracking = extent.contains(mouse);
        int i = p;
        if (tracking) i = std::clamp(size.x == 1 ? mouse.y : mouse.x, 1, std::max(1, s - 1));
        if (i != p) {
            drawPos(i);
            p = i;
        }
    } while (mouseEvent(event, evMouseMove));
    // Inverts getPos: with size 10 and range 0 to 100, cell 5 gives (4 * 100 + 3) / 7 = 57. A bar
    // of three cells has one thumb position, and the guard keeps s from becoming a zero divisor.
    if (tracking && s > 2) {
        s -= 2;
        setValue(int((long(p - 1) * (maxVal - minVal) + (s >> 1)) / s) + minVal);
    }
}

bool TScrollBar::keyPart(ushort keyCode, int& part, int& newValue) {
    // sbIndicator tells handleEvent to take newValue as it is instead of adding a step.
    part = sbIndicator;
    if (size.y == 1) {
        switch (keyCode) {
        case kbLeft:
            part = sbLeftArrow;
            return true;
        case kbRight:
            part = sbRightArrow;
            return true;
        case kbCtrlLeft:
            part = sbPageLeft;
            return true;
        case kbCtrlRight:
            part = sbPageRight;
            return true;
        case kbHome:
            newValue = minVal;
            return true;
        case kbEnd:
            newValue = maxVal;
            return true;
        }
        return false;
    }
    switch (keyCode) {
    case kbUp:
        part = sbUpArrow;
        return true;
    case kbDown:
        part = sbDownArrow;
        return true;
    case kbPgUp:
        part = sbPageUp;
        return true;
    case kbPgDn:
        part = sbPageDown;
        return true;
    case kbCtrlPgUp:
        newValue = minVal;
        return true;
    case kbCtrlPgDn:
        newValue = maxVal;
        return true;
    }
    return false;
}

void TScrollBar::handleEvent(TEvent& event) {
    TView::handleEvent(event);
    if (event.what == evMouseDown) {
        message(owner, evBroadcast, cmScrollBarClicked, this);
        // Computed once; the loop below compares it with the part now under the pointer, so paging
        // stops when the thumb arrives there.
        int clickPart = partAt(makeLocal(event.mouse.where));
        if (clickPart == sbIndicator) {
            trackThumb(event);
        } else if (clickPart >= 0) {
            // Steps once on the press, then again for every auto-repeat over the same part.
            do
                if (partAt(makeLocal(event.mouse.where)) == clickPart)
                    setValue(value + scrollStep(clickPart));
            while (mouseEvent(event, evMouseAuto));
        }
        clearEvent(event);
    } else if (event.what == evMouseWheel) {
        if (wheelTarget(event, this, nullptr) == this) wheelScroll(event);
        clearEvent(event);
    } else if (event.what == evKeyDown && (state & sfVisible)) {
        int part, newValue = value;
        if (!keyPart(event.keyDown.keyCode, part, newValue)) return;
        message(owner, evBroadcast, cmScrollBarClicked, this);
        if (part != sbIndicator) newValue = value + scrollStep(part);
        setValue(newValue);
        clearEvent(event);
    }
}

void TScrollBar::wheelScroll(const TEvent& event) {
    const TPoint direction = wheelDirection(event);
    // One downward notch with arrowStep 2 adds 1 * 3 * 2 = 6; setParams clamps the result.
    setValue(value + (direction.x + direction.y) * wheelArrowSteps * arrowStep);
}

TPoint wheelDirection(const TEvent& event) {
    const uchar wheel = event.mouse.wheel;
    TPoint d{(wheel & mwRight ? 1 : 0) - (wheel & mwLeft ? 1 : 0),
             (wheel & mwDown ? 1 : 0) - (wheel & mwUp ? 1 : 0)};
    if (event.mouse.controlKeyState & kbShift) d = {d.x + d.y, 0};
    return d;
}

TScrollBar* wheelTarget(const TEvent& event, TScrollBar* a, TScrollBar* b) {
    TScrollBar* vertical = isVertical(a) ? a : isVertical(b) ? b : nullptr;
    TScrollBar* horizontal = a && !isVertical(a) ? a : b && !isVertical(b) ? b : nullptr;
    const TPoint direction = wheelDirection(event);
    if (direction.x != 0 || vertical == nullptr) return horizontal;
    return direction.y != 0 ? vertical : nullptr;
}
