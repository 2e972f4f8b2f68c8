#pragma once

// Copies a string into a new[] array the caller owns; null stays null.
char* newStr(const char* s);
// The cells a "~shortcut~" text takes: its length without the tildes.
int cstrlen(const char* s);
