// lu-console: the solve run on standard input and output.

#ifdef _WIN32
#include <io.h>
#define isatty _isatty
#define STDIN_FILENO 0
#else
#include <unistd.h>
#endif

#include <iostream>
#include <string_view>
#include <vector>

#include "console/console_run.h"

int main(int argc, char* argv[]) {
    std::ios::sync_with_stdio(false);
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    return console::RunConsole(arguments,
                               {std::cin, std::cout, std::cerr, isatty(STDIN_FILENO) == 1});
}
