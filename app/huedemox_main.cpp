/*
 * Runs the shared programMain as the huedemox variant; it exits the process itself, so main
 * returns nothing.
 */
#include "app/main.h"

int main(int argc, char** argv) {
    programMain(argc, argv, TVariant::huedemox);
}
