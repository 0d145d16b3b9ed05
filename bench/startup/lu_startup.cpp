// The program's start-up, ending when its window is shown and idle.

#include "bench/startup/quit_when_idle.h"
#include "qt/program.h"

int main(int argc, char* argv[]) {
    return RunProgram(argc, argv, [](TForm1& form1) { QuitWhenShownAndIdle(form1); });
}
