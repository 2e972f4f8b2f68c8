#pragma once

// Copies a string into a new[] array the caller owns; null stays null.
char* newStr(const char* s);
// The cells a "~shortcut~" text takes: its length without the tildes.
int cstrlen(const char* s);
// The shortcut letter of a "~shortcut~" text (the character after the first '~'), in upper
// case; 0 when it has none.
char hotKey(const char* s);
