// Program entry.

#include "qt/program.h"

int main(int argc, char* argv[]) { return RunProgram(argc, argv); }
