// The life of the process: services in start-up order, the program's own
// steps (Initialize, CreateForm, Run), and the shutdown in reverse order.
#pragma once

namespace rose {

// Runs the program with its command line; returns the exit code.
int runProgram(int argc, char **argv);

} // namespace rose
