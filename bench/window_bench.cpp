// A whole run of order 50 through the window (offscreen), from the click to the return of
// Button2Click with the answers given at once, against putting the same report into Memo1 in one
// setPlainText.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPlainTextEdit>

#include "bench/system_fixture.h"
#include "numtext/fpu_control.h"
#include "qt/error_box.h"
#include "qt/unit1.h"
#include "solver/solve_run.h"

namespace {

const std::vector<std::string>& Answers() {
    static const auto answers = bench::AnswerTexts(bench::RandomRegularSystem(50, 12345));
    return answers;
}

solver::SolverWorkspace workspace;
TForm1* form1 = nullptr;  // lives while the application object does

TForm1& Form() { return *form1; }

void RunThroughTheWindow(benchmark::State& state) {
    TForm1& form = Form();
    for (auto _ : state) {
        form.Button2Click();
        state.PauseTiming();
        form.Button1Click();
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(RunThroughTheWindow)->Unit(benchmark::kMillisecond);

void WholeReportAtOnce(benchmark::State& state) {
    TForm1& form = Form();
    form.Button2Click();
    const QString report = form.Memo1->toPlainText();
    form.Button1Click();
    for (auto _ : state) {
        form.Memo1->setPlainText(report);
        state.PauseTiming();
        form.Button1Click();
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(WholeReportAtOnce)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    numtext::SetExtendedPrecision();
    QApplication application(argc, argv);
    TForm1 form(
        [](solver::Prompter&, solver::Report& report) {
            bench::PresetAnswers answers(Answers());
            solver::RunSolve(workspace, answers, report);
        },
        ShowErrorBox);
    form1 = &form;
    form.show();
    QApplication::processEvents();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
