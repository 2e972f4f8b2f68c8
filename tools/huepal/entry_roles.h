#pragma once
#include <string_view>
#include <vector>

// What the application palette's entries colour, as far as check judges them: text, an
// inactive (disabled) item, or a decorative cell; which entry draws the shortcut letter
// inside which control; and which control sits on which container.

enum class TEntryRole { text, inactive, decorative };

// The role of entry index 1-158.
TEntryRole roleOf(int index);
// "text", "inactive" or "decorative".
std::string_view roleName(TEntryRole role);

// A shortcut letter's entry and the entry of the control text it sits in.
struct TShortcutPair {
    int shortcut, control;
};
// The pairs of this variant (huedemox has shortcut entries of its own for default and
// selected buttons and selected labels).
std::vector<TShortcutPair> shortcutPairs();

// A control's area: the entry of its normal state, the entries of its other states and its
// shortcut letters (drawn on the same cells), and the entry of the area it sits on (a
// dialog's inside, which its frame fills).
struct TControlArea {
    int control;
    std::vector<int> states;
    int container;
};
std::vector<TControlArea> controlAreas();
