// lu-console: the solve run on standard input and output.

#include <string_view>
#include <vector>

#include "console/console_run.h"
#include "console/standard_streams.h"
#include "solver/workspace.h"

int main(int argc, char* argv[]) {
    console::UseBinaryStandardStreams();
    console::ReportBrokenPipes();
    const std::vector<std::string> arguments = console::Utf8Arguments(argc, argv);
    const std::vector<std::string_view> views(arguments.begin(), arguments.end());
    console::FileDescriptorStream in(0), out(1), err(2);
    // The one workspace of this run, zero at start; static, so that only the pages a run uses
    // are ever touched.
    static solver::SolverWorkspace workspace;
    return console::RunConsole(views, workspace,
                               {in, out, err, console::StandardInputIsTerminal()});
}
