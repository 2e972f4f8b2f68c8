#pragma once

// The number of colours terminfo gives the terminal type, or -1 when it does not know it.
// Reads the database only; writes nothing to any terminal.
int terminfoColors(const char* term);
