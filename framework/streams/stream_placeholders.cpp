// TEMPORARY: stand-in streaming members of view classes whose real definitions ("streams")
// have not landed yet, so that executables link. Delete this file when they do.
#include "framework/views/background.h"
#include "framework/views/desktop.h"

const char* const TDeskTop::name = "TDeskTop";
void TDeskTop::write(opstream&) {}
void* TDeskTop::read(ipstream&) {
    return this;
}

const char* const TBackground::name = "TBackground";
void TBackground::write(opstream&) {}
void* TBackground::read(ipstream&) {
    return this;
}
