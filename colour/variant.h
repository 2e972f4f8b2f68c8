#pragma once

// The two deliverables run the same code: huedemox is huedemo started with the extended
// variant, whose palettes, dialogs and files carry the shortcut-letter colours 136-144.
enum class TVariant { huedemo, huedemox };

// Makes the application in charge run as variant: the application palettes it builds from now
// on, its colour dialog and its palette export follow it, and it gets the variant's control
// palettes and the program's colour mapping. Called at start-up, before any view is
// made; calling it again switches every later view and palette over.
void chooseVariant(TVariant variant);
// The variant chosen; huedemo until chooseVariant says otherwise.
TVariant chosenVariant();
// Whether the chosen variant is huedemox.
bool extendedVariant();
