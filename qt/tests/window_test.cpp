/*
 * Qt Test suite that drives the main window TForm1 through its public widgets and methods:
 * placement and tab order, accessibility, the report area Memo1, and runs started by Button2Click.
 * Each test builds a form from three injected pieces: a run function (NoRun, a lambda, or the real
 * solver bound to a test-owned workspace), the prompt function, and the error display (the real
 * box or RecordedErrors). Tests that open modal dialogs set up a DialogAnswers script before
 * starting the run, and the script's entries are given to the dialogs in the order the run opens
 * them. main sets a comma locale and extended precision before the application exists, and several
 * expected texts depend on both.
 */
#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QtTest>
#include <clocale>
#include <string>

#include "numtext/errors.h"
#include "numtext/fpu_control.h"
#include "numtext/number_format.h"
#include "qt/answer_edit.h"
#include "qt/error_box.h"
#include "qt/input_box.h"
#include "qt/program.h"
#include "qt/report_actions.h"
#include "qt/tests/dialog_answers.h"
#include "qt/unit1.h"
#include "shell/run_session.h"

namespace {

// Collects error texts in place of showing a box, so a test can run past a failed run without a
// dialog blocking it.
struct RecordedErrors {
    std::vector<std::string> messages;
    // The returned display captures this, so the RecordedErrors must outlive the form that holds
    // the display; each test declares it before the form.
    TForm1::ErrorDisplay Display() {
        return [this](QWidget*, const std::string& message) { messages.push_back(message); };
    }
};

// Run function that neither prompts nor reports, so Button2Click adds nothing to the report.
void NoRun(solver::Prompter&, solver::Report&, const numtext::NumberFormat&) {}

// The program's own solve run on a workspace of the test's.
shell::RunFunction RealRun(solver::SolverWorkspace& workspace) {
    // The workspace is taken by reference: tests declare it before the form so it is destroyed
    // after the form.
    return shell::SolveRunOn(workspace);
}

// Answers an input box by typing text into its edit and pressing Return. The cast is unchecked, so
// the widget must be a TInputBoxDialog at that point of the script.
DialogAnswer Type(const QString& text) {
    return [text](QWidget* widget) {
        auto* dialog = static_cast<TInputBoxDialog*>(widget);
        QTest::keyClicks(dialog->Edit, text);
        QTest::keyClick(dialog->Edit, Qt::Key_Return);
    };
}

}  // namespace

// QTest runs the private slots in their declared order, and each *_data slot feeds the slot of the
// same name without the suffix.
class WindowTest : public QObject {
    Q_OBJECT
  private slots:
    void controlsHaveTheirDesignedPlacesAndTabOrder();
    void controlsKeepTheirPlacesWhenResized();
    void memoIsAnEditableWrappingReportArea();
    void assistiveTechnologySeesANamedFrameAndReport();
    void limparEmptiesTheReportOnly();
    void addLineAppendsALineOfItsOwn_data();
    void addLineAppendsALineOfItsOwn();
    void severalLinesAtOnceAsIfAddedOneByOne();
    void linesOfARunAreInTheReportWhenAPromptShows();
    void addLineReplacesTheSelectionWithTheCaretAtTheEnd();
    void errorOfARunIsShownAndTheProgramGoesOn();
    void errorBoxIsAnsweredAndTheNextRunWorks();
    void localeChangeRereadsTheDecimalSeparator();
    void fullRunThroughTheDialogs();
    void undoNeverTakesBackTheProgramsLines();
    void enterOnAFocusedButtonPressesIt_data();
    void enterOnAFocusedButtonPressesIt();
    void anotherVectorAnswerFollowsNoLocaleCaseRules();
    void theRecallKeyAfterASlipAndAfterLimpar();
    void theReportMenuAddsSaveTheAnswersAndPrint();
    void copiarRespostasCopiesTheLastRunsAnswers();
    void theToolkitsOwnItemsInTheUsersLanguage();  // last: it leaves Qt's translation installed
};

void WindowTest::controlsHaveTheirDesignedPlacesAndTabOrder() {
    TForm1 form(NoRun, InputBox, ShowErrorBox);
    // The designed rectangles are scaled by the font's line height over 13. With a 26-pixel line
    // height, scale is 2, so Button1's (600, 8, 193, 65) is expected at (1200, 16, 386, 130);
    // qRound keeps each edge on whole pixels.
    const double scale = form.fontMetrics().height() / 13.0;
    const auto scaled = [scale](int x, int y, int w, int h) {
        return QRect(qRound(x * scale), qRound(y * scale), qRound(w * scale), qRound(h * scale));
    };
    QCOMPARE(form.windowTitle(), QString("Resolucao de sistemas lineares por Fatoracao LU"));
    QCOMPARE(form.size(), scaled(0, 0, 806, 597).size());
    QCOMPARE(form.Memo1->geometry(), scaled(0, 0, 577, 593));
    QCOMPARE(form.Button1->geometry(), scaled(600, 8, 193, 65));
    QCOMPARE(form.Button2->geometry(), scaled(600, 104, 193, 81));
    QCOMPARE(form.Button1->text(), QString("Limpar"));
    QCOMPARE(form.Button2->text(), QString("Executar"));
    // The point size is fixed, whatever the scale of the places above.
    QCOMPARE(form.font().pointSize(), 8);

    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    // Focus starts in the report, and Tab leaves it because tabChangesFocus is set; otherwise Tab
    // would insert a tab character.
    QCOMPARE(QApplication::focusWidget(), form.Memo1);
    QTest::keyClick(form.Memo1, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), form.Button1);
    QTest::keyClick(form.Button1, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), form.Button2);
}

void WindowTest::controlsKeepTheirPlacesWhenResized() {
    TForm1 form(NoRun, InputBox, ShowErrorBox);
    const QRect memo = form.Memo1->geometry();
    const QRect button1 = form.Button1->geometry();
    const QRect button2 = form.Button2->geometry();
    // Taken before show, as showing may resize the window to fit the screen's work area.
    const QSize designedClient = form.size();
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // A window larger than designed leaves every control where it was.
    form.resize(1600, 1200);
    QCOMPARE(form.Memo1->geometry(), memo);
    QCOMPARE(form.Button2->geometry(), button2);
    // Lower than designed: the report area gives up what does not fit, the buttons stay.
    form.resize(1600, memo.height() - 80);
    // The report starts at the top, so its height equals the new client height: memo.height() -
    // 80.
    QCOMPARE(form.Memo1->geometry(),
             QRect(memo.topLeft(), QSize(memo.width(), memo.height() - 80)));
    QCOMPARE(form.Button2->geometry(), button2);
    // Narrower, as on a screen too small for the window: the buttons move left by what it lacks,
    // whole, and the report area ends before them.
    for (const int width : {memo.width() + 100, 300}) {
        form.resize(width, 200);
        // At scale 1 the designed width is 806, so width 300 lacks 506 and Button2 moves from x
        // 600 to x 94. Its right edge, 287, is still inside the window.
        const int lacking = designedClient.width() - width;
        QCOMPARE(form.Button1->geometry(), button1.translated(-lacking, 0));
        QCOMPARE(form.Button2->geometry(), button2.translated(-lacking, 0));
        QVERIFY(form.rect().contains(form.Button2->geometry()));
        QVERIFY(form.Memo1->geometry().right() < form.Button1->x());
        // At any width the report takes the full client height of 200.
        QCOMPARE(form.Memo1->height(), 200);
    }
}

void WindowTest::assistiveTechnologySeesANamedFrameAndReport() {
    TForm1 form(NoRun, InputBox, ShowErrorBox);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&form);
    QVERIFY(window != nullptr);
    // The role is Window, not a plain pane, because the constructor installs an accessibility
    // factory for TForm1.
    QCOMPARE(window->role(), QAccessible::Window);
    QCOMPARE(window->text(QAccessible::Name), form.windowTitle());
    QAccessibleInterface* report = QAccessible::queryAccessibleInterface(form.Memo1);
    QVERIFY(report != nullptr);
    // The name comes from setAccessibleName, since the report has no label of its own.
    QCOMPARE(report->text(QAccessible::Name), QString("Relatorio"));
    QCOMPARE(report->role(), QAccessible::EditableText);
    QCOMPARE(QAccessible::queryAccessibleInterface(form.Button2)->text(QAccessible::Name),
             QString("Executar"));
}

void WindowTest::memoIsAnEditableWrappingReportArea() {
    TForm1 form(NoRun, InputBox, ShowErrorBox);
    // The report stays editable, so the user can type notes between the program's lines.
    QVERIFY(!form.Memo1->isReadOnly());
    QVERIFY(form.Memo1->tabChangesFocus());
    QCOMPARE(form.Memo1->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    // Both scroll bars are off: long lines wrap at the widget's width, and the view scrolls only
    // by following the caret.
    QCOMPARE(form.Memo1->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(form.Memo1->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(form.Memo1->frameShadow(), QFrame::Sunken);
    QVERIFY(form.Memo1->toPlainText().isEmpty());
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QTest::keyClicks(form.Memo1, "ab");
    QTest::keyClick(form.Memo1, Qt::Key_Return);
    QTest::keyClicks(form.Memo1, "c");
    // Return inside the report inserts a line break and does not press a button.
    QCOMPARE(form.Memo1->toPlainText(), QString("ab\nc"));
}

void WindowTest::limparEmptiesTheReportOnly() {
    int runs = 0;
    TForm1 form(
        [&runs](solver::Prompter&, solver::Report& report, const numtext::NumberFormat&) {
            ++runs;
            report.AddLine("line");
        },
        InputBox, ShowErrorBox);
    // Limpar on an already empty report is harmless.
    QTest::mouseClick(form.Button1, Qt::LeftButton);
    QVERIFY(form.Memo1->toPlainText().isEmpty());
    form.Button2Click();
    form.Button2Click();
    // Each run appends its line after the previous run's output, because Executar never clears the
    // report.
    QCOMPARE(form.Memo1->toPlainText(), QString("line\nline\n"));
    QTest::mouseClick(form.Button1, Qt::LeftButton);
    QVERIFY(form.Memo1->toPlainText().isEmpty());
    // Limpar never starts a run, so the count stays at the two Executar clicks.
    QCOMPARE(runs, 2);
    form.Button2Click();
    QCOMPARE(form.Memo1->toPlainText(), QString("line\n"));  // a run after Limpar starts on line 1
}

// The rows show that AddLines keeps how the text ends: text ending in a break still ends in one,
// and user text without a final break gets the new lines after a break and still ends without one.
void WindowTest::addLineAppendsALineOfItsOwn_data() {
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::newRow("empty report") << ""
                                  << "a\nb\n";
    QTest::newRow("ends with a line break") << "typed\n"
                                            << "typed\na\nb\n";
    QTest::newRow("user text without a line break") << "typed"
                                                    << "typed\na\nb";
}

// Adding several lines in one call must give the same text as adding them one at a time, whatever
// the text started as.
void WindowTest::severalLinesAtOnceAsIfAddedOneByOne() {
    for (const QString before : {"", "typed\n", "typed"}) {
        TForm1 one(NoRun, InputBox, ShowErrorBox), batch(NoRun, InputBox, ShowErrorBox);
        one.Memo1->setPlainText(before);
        batch.Memo1->setPlainText(before);
        // An empty line and a line with surrounding spaces are kept as they are.
        for (const char* line : {"a", "", " b "}) one.AddLines(std::string(line) + '\n');
        batch.AddLines("a\n\n b \n");
        QCOMPARE(batch.Memo1->toPlainText(), one.Memo1->toPlainText());
    }
}

void WindowTest::linesOfARunAreInTheReportWhenAPromptShows() {
    QString shownBeforePrompt;
    TForm1 form(
        [](solver::Prompter& prompter, solver::Report& report, const numtext::NumberFormat&) {
            report.AddLine("first");
            report.AddLine("second");
            // Opens a prompt dialog in the middle of the run. The lines added before it must
            // already be in the report when the dialog shows.
            prompter.InputBox("caption", "", "");
            report.AddLine("third");
        },
        InputBox, ShowErrorBox);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    DialogAnswers answers({[&](QWidget* dialog) {
        shownBeforePrompt = form.Memo1->toPlainText();
        // Escape cancels the prompt, and the run still goes on to add its third line.
        QTest::keyClick(dialog, Qt::Key_Escape);
    }});
    form.Button2Click();
    QCOMPARE(shownBeforePrompt, QString("first\nsecond\n"));
    QCOMPARE(form.Memo1->toPlainText(), QString("first\nsecond\nthird\n"));
}

void WindowTest::addLineAppendsALineOfItsOwn() {
    QFETCH(QString, before);
    QFETCH(QString, after);
    TForm1 form(NoRun, InputBox, ShowErrorBox);
    form.Memo1->setPlainText(before);
    form.AddLines("a\n");
    form.AddLines("b\n");
    QCOMPARE(form.Memo1->toPlainText(), after);
    // characterCount counts the document's final paragraph separator, so the last caret position
    // is one less than the count.
    QCOMPARE(form.Memo1->textCursor().position(), form.Memo1->document()->characterCount() - 1);
}

void WindowTest::addLineReplacesTheSelectionWithTheCaretAtTheEnd() {
    TForm1 form(NoRun, InputBox, ShowErrorBox);
    // A small window makes 200 lines overflow the view, so following the caret must scroll.
    form.resize(400, 100);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.Memo1->setPlainText("first\nsecond\n");
    form.Memo1->selectAll();
    // The selected text is kept (see the startsWith check), the selection is dropped, and the
    // caret ends after the last added line.
    for (int i = 0; i < 200; ++i) form.AddLines("line " + std::to_string(i) + '\n');
    const QTextCursor cursor = form.Memo1->textCursor();
    QVERIFY(!cursor.hasSelection());
    QVERIFY(cursor.atEnd());
    QVERIFY(form.Memo1->toPlainText().startsWith("first\nsecond\nline 0\n"));
    // the view follows the caret
    QVERIFY(form.Memo1->cursorRect().bottom() <= form.Memo1->viewport()->height());
    // The hidden vertical scroll bar still tracks the scroll offset, so a value above 0 shows that
    // the view moved down.
    QVERIFY(form.Memo1->verticalScrollBar()->value() > 0);
}

void WindowTest::errorOfARunIsShownAndTheProgramGoesOn() {
    RecordedErrors errors;
    int runs = 0;
    TForm1 form(
        [&runs](solver::Prompter&, solver::Report& report, const numtext::NumberFormat&) {
            report.AddLine("before the error " + std::to_string(++runs));
            // The thrown text has no final period. The error display receives it with one added,
            // as the comparison below shows.
            throw numtext::EConvertError("''abc'' is not a valid integer value");
        },
        InputBox, errors.Display());
    form.Button2Click();
    form.Button2Click();
    QCOMPARE(errors.messages, std::vector<std::string>(2, "''abc'' is not a valid integer value."));
    // A failing run still leaves the lines it added before the throw, and the second click runs
    // normally.
    QCOMPARE(form.Memo1->toPlainText(), QString("before the error 1\nbefore the error 2\n"));
}

void WindowTest::errorBoxIsAnsweredAndTheNextRunWorks() {
    solver::SolverWorkspace workspace;
    TForm1 form(RealRun(workspace), InputBox, ShowErrorBox);
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QString caption, text;
    // First run: 1 equation, then an empty coefficient, which brings up the error box. Second run:
    // n 1, a 5, b 10, and an empty answer ends it, so the root is 10 / 5 = 2.
    DialogAnswers answers({Type("1"), Type(""),
                           [&](QWidget* box) {
                               caption = box->windowTitle();
                               // The cast is unchecked, so this entry must fall on the error box.
                               text = static_cast<QMessageBox*>(box)->text();
                               QTest::keyClick(box, Qt::Key_Return);
                           },
                           Type("1"), Type("5"), Type("10"), Type("")});
    QTest::mouseClick(form.Button2, Qt::LeftButton);
    QCOMPARE(caption, ApplicationTitle());
    QCOMPARE(text, QString("'' is not a valid floating point value."));
    QTest::mouseClick(form.Button2, Qt::LeftButton);
    QVERIFY(answers.AllGiven());
    QVERIFY(form.Memo1->toPlainText().endsWith("Raizes Calculadas\nx[1] = 2 \n \n"));
    // Each run writes the title at its start, so two runs leave it twice, including the run that
    // failed.
    QCOMPARE(form.Memo1->toPlainText().count("Resolucao de sistemas lineares por Fatoracao LU"), 2);
}

void WindowTest::localeChangeRereadsTheDecimalSeparator() {
    TForm1 form(NoRun, InputBox, ShowErrorBox);
    QCOMPARE(form.Format().Separator(), ",");  // the test runs under a comma locale
    QEvent change(QEvent::LocaleChange);
    QApplication::sendEvent(&form, &change);
    // The event only makes the form read the system locale again, so the expected value is
    // whatever that locale gives.
    QCOMPARE(form.Format().Separator(), NumberFormatFromLocale().Separator());
}

void WindowTest::fullRunThroughTheDialogs() {
    solver::SolverWorkspace workspace;
    std::vector<QString> captions;
    TForm1 form(RealRun(workspace), InputBox, ShowErrorBox);
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    std::deque<DialogAnswer> script;
    // Answers use a decimal comma because main sets a comma locale. The system is 0,5·x1 + x2 =
    // 1,5 and x1 − x2 = 1,5; adding the two equations gives 1,5·x1 = 3, so x1 = 2 and x2 = 0,5, as
    // the roots below expect.
    for (const char* answer : {"2", "0,5", "1", "1", "-1", "1,5", "1,5", "nao"}) {
        // Records each dialog's caption before answering it, so the order of prompts is checked as
        // well as the result.
        script.push_back([answer, &captions](QWidget* widget) {
            captions.push_back(widget->windowTitle());
            Type(answer)(widget);
        });
    }
    DialogAnswers answers(std::move(script));
    QTest::mouseClick(form.Button2, Qt::LeftButton);
    QVERIFY(answers.AllGiven());
    const std::vector<QString> expectedCaptions = {
        " Forneca o numero de equacoes , tal que 0 < n < 51 ",
        "a[i,j]",
        "a[i,j]",
        "a[i,j]",
        "a[i,j]",
        "b[i]",
        "b[i]",
        "Outro vetor B"};
    QCOMPARE(captions, expectedCaptions);
    const QStringList expected = {"Resolucao de sistemas lineares por Fatoracao LU",
                                  " Forneca o numero de equacoes , tal que 0 < n < 51 ",
                                  " Forneca a matriz a ser fatorada (linha a linha)",
                                  " ",
                                  " ",
                                  "Resolucao de sistemas lineares pela Fatoracao LU",
                                  " Matriz fornecida ",
                                  "0,5x[1]",
                                  "1x[2]",
                                  "  ",
                                  "1x[1]",
                                  "-1x[2]",
                                  "  ",
                                  "Matrizes L e U",
                                  "1",
                                  "0,5",
                                  " ",
                                  " ",
                                  "      ",
                                  "1",
                                  "  ",
                                  "-1",
                                  "  ",
                                  "      ",
                                  "1,5",
                                  "  ",
                                  " Forneca o Vetor B ",
                                  " Vetor B na Ordem Inicial",
                                  "1,5  ",
                                  "1,5  ",
                                  " ",
                                  " Vetor B Reordenado",
                                  "1,5  ",
                                  "1,5  ",
                                  "  ",
                                  "Raizes Calculadas",
                                  "x[1] = 2 ",
                                  " ",
                                  "x[2] = 0,5 ",
                                  " ",
                                  ""};
    // The report ends with a line break, so splitting it yields a final empty string.
    QCOMPARE(form.Memo1->toPlainText().split('\n'), expected);
    // The run must not leave the FPU out of the extended precision set in main.
    QVERIFY(numtext::IsExtendedPrecisionSet());
}

void WindowTest::undoNeverTakesBackTheProgramsLines() {
    solver::SolverWorkspace workspace;
    TForm1 form(RealRun(workspace), InputBox, ShowErrorBox);
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QTest::keyClicks(form.Memo1, "before");
    DialogAnswers answers(
        {Type("2"), Type("1"), Type("2"), Type("3"), Type("4"), Type("5"), Type("6"), Type("")});
    form.Button2Click();
    QVERIFY(answers.AllGiven());
    const QString report = form.Memo1->toPlainText();
    QVERIFY(report.endsWith(
        "Raizes Calculadas\nx[1] = -4 \n \nx[2] = 4,5 \n "));  // after the user's "before"
    form.Memo1->setFocus();
    const auto undo = [&form] { QTest::keyClick(form.Memo1, Qt::Key_Z, Qt::ControlModifier); };
    // AddLines turned undo off while inserting, so these undos neither remove the program's lines
    // nor take back the earlier "before".
    for (int i = 0; i < 5; ++i) undo();
    QCOMPARE(form.Memo1->toPlainText(), report);
    QTest::keyClicks(form.Memo1, "note");
    QCOMPARE(form.Memo1->toPlainText(), report + "note");
    for (int i = 0; i < 5; ++i) undo();
    // Typing after the run is undoable again, because AddLines turns undo back on once its
    // insertion is done.
    QCOMPARE(form.Memo1->toPlainText(), report);  // the user's own typing is taken back
    QTest::keyClick(form.Memo1, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::keyClick(form.Memo1, Qt::Key_Y, Qt::ControlModifier);
    // Both redo shortcuts are tried; either way the program's output must stay at the start of the
    // text.
    QVERIFY(form.Memo1->toPlainText().startsWith(report));
}

void WindowTest::enterOnAFocusedButtonPressesIt_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("pressed");
    // Cast to int so it fits the data column and can be combined with other modifiers below.
    const int keypad = Qt::KeypadModifier;
    QTest::newRow("Enter on Limpar") << "Limpar" << int(Qt::Key_Return) << 0 << true;
    QTest::newRow("keypad Enter on Limpar") << "Limpar" << int(Qt::Key_Enter) << keypad << true;
    QTest::newRow("Enter on Executar") << "Executar" << int(Qt::Key_Return) << 0 << true;
    QTest::newRow("keypad Enter on Executar") << "Executar" << int(Qt::Key_Enter) << keypad << true;
    QTest::newRow("Space on Executar") << "Executar" << int(Qt::Key_Space) << 0 << true;
    QTest::newRow("Shift+Enter on Limpar")
        << "Limpar" << int(Qt::Key_Return) << int(Qt::ShiftModifier) << false;
    QTest::newRow("Ctrl+keypad Enter on Executar")
        << "Executar" << int(Qt::Key_Enter) << int(keypad | Qt::ControlModifier) << false;
    QTest::newRow("Alt+Enter on Executar")
        << "Executar" << int(Qt::Key_Return) << int(Qt::AltModifier) << false;
}

void WindowTest::enterOnAFocusedButtonPressesIt() {
    QFETCH(QString, button);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(bool, pressed);
    int runs = 0;
    TForm1 form(
        [&runs](solver::Prompter&, solver::Report&, const numtext::NumberFormat&) { ++runs; },
        InputBox, ShowErrorBox);
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    form.Memo1->setPlainText("report");
    // Only two buttons exist, so any other name selects Executar.
    QPushButton* focused = button == "Limpar" ? form.Button1 : form.Button2;
    focused->setFocus();
    QTest::keyClick(focused, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    // Limpar empties the report and Executar starts one run; a key that is not taken as a press
    // leaves both unchanged.
    QCOMPARE(form.Memo1->toPlainText().isEmpty(), pressed && button == "Limpar");
    QCOMPARE(runs, pressed && button == "Executar" ? 1 : 0);
}

void WindowTest::anotherVectorAnswerFollowsNoLocaleCaseRules() {
    // The string returned by setlocale may be overwritten by the next call, so it is copied before
    // the locale is changed.
    const std::string saved = std::setlocale(LC_CTYPE, nullptr);
    QVERIFY(std::setlocale(LC_CTYPE, "tr_TR.UTF-8") != nullptr);  // made by scripts/setup.sh
    solver::SolverWorkspace workspace;
    TForm1 form(RealRun(workspace), InputBox, ShowErrorBox);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // Each "sim", "Sim" or "s" asks for another vector and "nao" ends the run. Under the Turkish
    // case rules all three must still be read as yes, giving four solutions: 10, 15, 20 and 25
    // over 5.
    DialogAnswers answers({Type("1"), Type("5"), Type("10"), Type("sim"), Type("15"), Type("Sim"),
                           Type("20"), Type("s"), Type("25"), Type("nao")});
    form.Button2Click();
    // Restored before the QVERIFY below, so a failing check cannot leave the Turkish locale set
    // for the later tests.
    std::setlocale(LC_CTYPE, saved.c_str());
    QVERIFY(answers.AllGiven());
    QCOMPARE(form.Memo1->toPlainText().count("Raizes Calculadas"), 4);
}

// Presses one key in the input box's edit without typing or confirming, so the dialog stays open
// for whatever the key does.
DialogAnswer Press(Qt::Key key) {
    return [key](QWidget* widget) {
        QTest::keyClick(static_cast<TInputBoxDialog*>(widget)->Edit, key);
    };
}

void WindowTest::theRecallKeyAfterASlipAndAfterLimpar() {
    solver::SolverWorkspace workspace;
    RecordedErrors errors;
    TForm1 form(RealRun(workspace), InputBox, errors.Display());
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    std::vector<QString> prompts;
    const auto typeNoting = [&prompts](const QString& text) -> DialogAnswer {
        return [&prompts, text](QWidget* widget) {
            const QString prompt = static_cast<TInputBoxDialog*>(widget)->Prompt->text();
            // Records the prompt label, or the caption when the label is empty, to show which
            // entry the run asks for next.
            prompts.push_back(prompt.isEmpty() ? widget->windowTitle() : prompt);
            Type(text)(widget);
        };
    };
    // The first run stops at the slip at a[2,1] after answers 2, 1 and 0. In the second run, F2 at
    // the first prompt brings those answers back, so the next prompt is a[2,1].
    DialogAnswers answers({Type("2"), Type("1"), Type("0"), Type("x"),  // a slip at a[2,1]
                           Press(Qt::Key_F2), typeNoting("0"), typeNoting("1"), typeNoting("3"),
                           typeNoting("4"), typeNoting("nao")});
    QTest::mouseClick(form.Button2, Qt::LeftButton);
    QCOMPARE(errors.messages, std::vector<std::string>{"'x' is not a valid floating point value."});
    form.Button1Click();  // Limpar keeps the answers
    QTest::mouseClick(form.Button2, Qt::LeftButton);
    QVERIFY(answers.AllGiven());
    // With a set to the identity matrix and b to 3 and 4, the roots are 3 and 4.
    QCOMPARE(prompts, (std::vector<QString>{"a[2,1]", "a[2,2]", "b[i]", "b[i]",
                                            "Resolver para outro vetor B? (SIM/NAO)"}));
    const QString report = form.Memo1->toPlainText();
    // The first run's output was cleared by Limpar, so the report starts with the second run's
    // title.
    QVERIFY(report.startsWith("Resolucao de sistemas lineares por Fatoracao LU\n"));
    QVERIFY(report.endsWith("Raizes Calculadas\nx[1] = 3 \n \nx[2] = 4 \n \n"));
}

// The items of the menu a right click on the report opens, read while it is open.
QStringList ReportMenuItems(TForm1& form) {
    // The timer is set before the event is sent, because sendEvent returns only after the menu has
    // closed. The timer reads the open menu's items and then closes it. If no popup is open, the
    // list stays empty.
    QStringList items;
    QTimer::singleShot(50, [&items] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (menu == nullptr) return;
        for (QAction* action : menu->actions()) {
            // Drops the shortcut text that follows a tab in an item's label.
            if (!action->isSeparator()) items << action->text().section('\t', 0, 0);
        }
        menu->close();
    });
    const QPoint inside = form.Memo1->viewport()->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, inside,
                            form.Memo1->viewport()->mapToGlobal(inside));
    QApplication::sendEvent(form.Memo1->viewport(), &event);
    return items;
}

void WindowTest::theReportMenuAddsSaveTheAnswersAndPrint() {
    TForm1 form(NoRun, InputBox, ShowErrorBox);
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    const QStringList items = ReportMenuItems(form);
    for (const char* item :
         {"&Copy", "Select All", "&Salvar relatório…", "&Imprimir…", "Copiar &respostas"}) {
        QVERIFY2(items.contains(QString::fromUtf8(item)), item);
    }
    // The program's own items come after the standard "Select All".
    QVERIFY(items.indexOf(QString::fromUtf8("&Salvar relatório…")) > items.indexOf("Select All"));
    QCOMPARE(form.Actions->Save->shortcut(), QKeySequence(QKeySequence::Save));
    QCOMPARE(form.Actions->Print->shortcut(), QKeySequence(QKeySequence::Print));
}

void WindowTest::copiarRespostasCopiesTheLastRunsAnswers() {
    solver::SolverWorkspace workspace;
    TForm1 form(RealRun(workspace), InputBox, ShowErrorBox);
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    // The menu is opened before each check, so the action's state is read as it stands when the
    // menu is shown.
    ReportMenuItems(form);
    QVERIFY(!form.Actions->CopyAnswers->isEnabled());  // before the first run
    // The answer " 5" is copied as "5", as the clipboard text below shows.
    DialogAnswers answers({Type("1"), Type(" 5"), Type("10"), Type("nao")});
    QTest::mouseClick(form.Button2, Qt::LeftButton);
    QVERIFY(answers.AllGiven());
    // Clearing first makes sure the expected text can only come from the trigger.
    QGuiApplication::clipboard()->clear();
    ReportMenuItems(form);
    QVERIFY(form.Actions->CopyAnswers->isEnabled());
    form.Actions->CopyAnswers->trigger();
    QCOMPARE(QGuiApplication::clipboard()->text(), QString("1\n5\n10\nnao\n"));
}

// On a Portuguese desktop the edit menu's items are Portuguese beside Lu's own.
void WindowTest::theToolkitsOwnItemsInTheUsersLanguage() {
    TForm1 form(NoRun, InputBox, ShowErrorBox);
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    // Installs the translation after the form is built; the menu is built when it opens, so its
    // items use the new language.
    InstallToolkitTranslations(QLocale(QStringLiteral("pt_BR")));
    const QStringList items = ReportMenuItems(form);
    for (const char* item : {"&Desfazer", "&Copiar", "Selecionar tudo", "&Salvar relatório…"}) {
        QVERIFY2(items.contains(QString::fromUtf8(item)), item);
    }
}

int main(int argc, char* argv[]) {
    // Set before QApplication is created, so the application starts under a comma locale.
    qputenv("LC_ALL", "pt_BR.UTF-8");  // a comma locale for the separator tests
    // Set once for the whole process, before any run; fullRunThroughTheDialogs checks that it
    // still holds after a run.
    numtext::SetExtendedPrecision();
    QApplication application(argc, argv);
    WindowTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "window_test.moc"
