// A whole run of order 50 through the window (offscreen), from the click to the return of
// Button2Click with the answers given at once, against putting the same report into Memo1 in one
// setPlainText; and the same run with all its answers pasted as one block into its first prompt,
// against the answers given at once. Each pair in interleaved rounds.

#include <QApplication>
#include <QPlainTextEdit>

#include "bench/paired_rounds.h"
#include "bench/system_fixture.h"
#include "numtext/fpu_control.h"
#include "qt/error_box.h"
#include "qt/input_box.h"
#include "qt/unit1.h"
#include "shell/run_session.h"
#include "solver/solve_run.h"

namespace {

const std::vector<std::string>& Answers() {
    static const auto answers = bench::AnswerTexts(bench::RandomRegularSystem(50, 12345));
    return answers;
}

solver::SolverWorkspace workspace;
TForm1* form1 = nullptr;  // lives while the application object does

TForm1* pastingForm1 = nullptr;

TForm1& Form() { return *form1; }

// Memo1 emptied again after each unit, untimed.
void ClearReport() {
    Form().Button1Click();
    pastingForm1->Button1Click();
    QApplication::processEvents();
}

void RunThroughTheWindow() { Form().Button2Click(); }

void RunPastedAsABlock() { pastingForm1->Button2Click(); }

// The answers as a spreadsheet would copy them; the last answer, the empty one that declines
// another b, is typed at its own prompt.
const std::string& Block() {
    static const std::string block = [] {
        std::string text;
        for (std::size_t i = 0; i + 1 < Answers().size(); ++i) text += Answers()[i] + "\t";
        return text + "\r\n";
    }();
    return block;
}

shell::DialogAnswer PasteTheBlockAtTheOrderPrompt(QWidget*, const shell::PromptRequest& request) {
    if (request.caption == " Forneca o numero de equacoes , tal que 0 < n < 51 ")
        return {Block(), true};
    return {""};
}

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
    TForm1 pasting(shell::SolveRunOn(workspace), PasteTheBlockAtTheOrderPrompt, ShowErrorBox);
    form1 = &form;
    pastingForm1 = &pasting;
    form.show();
    pasting.show();
    QApplication::processEvents();
    WholeReport();
    RunPastedAsABlock();
    if (pasting.Memo1->toPlainText() != WholeReport()) return 1;  // both give the same report
    ClearReport();
    bench::PrintComparison("qt-window-floor",
                           {"run through the window", RunThroughTheWindow, ClearReport},
                           {"one setPlainText", WholeReportAtOnce, ClearReport});
    bench::PrintComparison("qt-block-paste",
                           {"answers pasted as one block", RunPastedAsABlock, ClearReport},
                           {"answers given at once", RunThroughTheWindow, ClearReport});
    return 0;
}
