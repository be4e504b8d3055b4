/*
 * Hands the command line to runProgram and returns its result.
 */
#include "app/startup.h"

int main(int argc, char **argv) {
    return rose::runProgram(argc, argv);
}
