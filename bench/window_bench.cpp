// A whole run of order 50 through the window (offscreen), from the click to the return of
// Button2Click with the answers given at once, against putting the same report into Memo1 in one
// setPlainText, in interleaved rounds.

#include <QApplication>
#include <QPlainTextEdit>

#include "bench/paired_rounds.h"
#include "bench/system_fixture.h"
#include "numtext/fpu_control.h"
#include "qt/error_box.h"
#include "qt/input_box.h"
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

// Memo1 emptied again after each unit, untimed.
void ClearReport() {
    Form().Button1Click();
    QApplication::processEvents();
}

void RunThroughTheWindow() { Form().Button2Click(); }

const QString& WholeReport() {
    static const QString report = [] {
        Form().Button2Click();
        QString text = Form().Memo1->toPlainText();
        ClearReport();
        return text;
    }();
    return report;
}

void WholeReportAtOnce() { Form().Memo1->setPlainText(WholeReport()); }

}  // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    numtext::SetExtendedPrecision();
    QApplication application(argc, argv);
    TForm1 form(
        [](solver::Prompter&, solver::Report& report, const numtext::NumberFormat& format) {
            bench::PresetAnswers answers(Answers());
            solver::RunSolve(workspace, answers, report, format);
        },
        InputBox, ShowErrorBox);
    form1 = &form;
    form.show();
    QApplication::processEvents();
    WholeReport();
    bench::PrintComparison({"run through the window", RunThroughTheWindow, ClearReport},
                           {"one setPlainText", WholeReportAtOnce, ClearReport});
    return 0;
}
