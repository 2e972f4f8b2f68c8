#pragma once
// Steps that end-to-end tests take on a session running huedemo or huedemox.
#include "tests/e2e/tmux_session.h"
#include <string>

// The title line of the About box that every start shows.
inline const std::string aboutBoxTitle = "HUEKIT/TINTREV Changes Demo";

// Waits for the About box and closes it; false when it never came or never went.
inline bool closeAboutBox(TmuxSession& session) {
    if (!session.waitForText(aboutBoxTitle)) return false;
    session.sendKeys({"Enter"});
    return session.waitFor([](const TmuxScreen& s) { return !s.contains(aboutBoxTitle); });
}

// Opens the Options menu and chooses the item of itemKey, its highlighted letter.
inline void chooseOptionsItem(TmuxSession& session, const char* itemKey) {
    session.sendKeys({"M-o"});
    session.waitForText("Colors...");
    session.sendKeys({itemKey});
}
