// "Ver matrizes…" in the window: opened from the report's menu or its key after a real run, its
// tables as the view has them and as assistive technology reads them, and its copies.
#include "qt/matrices_dialog.h"

#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QHeaderView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

#include "numtext/fpu_control.h"
#include "qt/answer_edit.h"
#include "qt/error_box.h"
#include "qt/input_box.h"
#include "qt/report_actions.h"
#include "qt/tests/dialog_answers.h"
#include "qt/unit1.h"
#include "shell/matrices_view.h"
#include "shell/run_session.h"

namespace {

DialogAnswer Type(const QString& text) {
    return [text](QWidget* widget) {
        auto* dialog = static_cast<TInputBoxDialog*>(widget);
        QTest::keyClicks(dialog->Edit, text);
        QTest::keyClick(dialog->Edit, Qt::Key_Return);
    };
}

// The answers of the README's worked example, then "nao" at "Outro vetor B".
std::deque<DialogAnswer> WorkedExample() {
    std::deque<DialogAnswer> answers;
    for (const char* answer :
         {"3", "2", "1", "1", "4", "-6", "0", "-2", "7", "2", "5", "-2", "9", "nao"}) {
        answers.push_back(Type(answer));
    }
    return answers;
}

MatricesDialog* OpenDialog() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* dialog = qobject_cast<MatricesDialog*>(widget); dialog && dialog->isVisible()) {
            return dialog;
        }
    }
    return nullptr;
}

// What a screen reader is told of the table's cell (from 0).
QString AccessibleCellName(QTableWidget* table, int row, int column) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(table);
    QAccessibleTableInterface* tableInterface = accessible->tableInterface();
    if (tableInterface == nullptr) return {};
    QAccessibleInterface* cell = tableInterface->cellAt(row, column);
    return cell ? cell->text(QAccessible::Name) : QString();
}

}  // namespace

class MatricesDialogTest : public QObject {
    Q_OBJECT
  private slots:
    void theKeyShowsTheWorkedExamplesMatrices();
    void theMenuHasTheItemAndAWindowWithoutWorkspaceDisablesIt();
};

void MatricesDialogTest::theKeyShowsTheWorkedExamplesMatrices() {
    solver::SolverWorkspace workspace;
    TForm1 form(shell::SolveRunOn(workspace), InputBox, ShowErrorBox, &workspace);
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    DialogAnswers answers(WorkedExample());
    QTest::mouseClick(form.Button2, Qt::LeftButton);
    QVERIFY(answers.AllGiven());

    form.activateWindow();  // the platform of the test gives the window back no activation
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QTest::keyClick(form.Memo1, Qt::Key_M, Qt::ControlModifier);
    MatricesDialog* dialog = nullptr;
    QTRY_VERIFY((dialog = OpenDialog()) != nullptr);
    QCOMPARE(dialog->windowTitle(), QString("Matrizes da ultima execucao"));
    const shell::MatricesView view = shell::ViewOfLastRun(workspace, form.Format());
    QCOMPARE(dialog->Tables.size(), std::size_t{7});  // A, P, L, U, b, P*b, x

    // L of the comma locale: the multipliers as the report writes them, the unit diagonal.
    QTableWidget* l = dialog->Tables[2];
    QCOMPARE(l->accessibleName(), QString("L: fator inferior, diagonal unitaria"));
    QCOMPARE(l->horizontalHeaderItem(0)->text(), QString("1"));
    QCOMPARE(l->verticalHeaderItem(2)->text(), QString("3"));
    const char* expectedL[3][3] = {{"1", "0", "0"}, {"0,5", "1", "0"}, {"-0,5", "1", "1"}};
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) QCOMPARE(l->item(i, j)->text(), QString(expectedL[i][j]));
    }
    QCOMPARE(AccessibleCellName(l, 1, 0), QString("L[2,1] = 0,5"));
    QCOMPARE(AccessibleCellName(dialog->Tables[3], 1, 1), QString("U[2,2] = 4"));
    QCOMPARE(AccessibleCellName(dialog->Tables[6], 2, 0), QString("x[3] = 2"));

    // Each grid copies as tab-separated text; "Copiar tudo" copies what lu-console --explain
    // writes.
    QTest::mouseClick(dialog->CopyButtons[1], Qt::LeftButton);
    QCOMPARE(QGuiApplication::clipboard()->text(),
             QString("\t1\t2\t3\n1\t0\t1\t0\n2\t1\t0\t0\n3\t0\t0\t1\n"));
    QTest::mouseClick(dialog->CopyAll, Qt::LeftButton);
    QCOMPARE(QGuiApplication::clipboard()->text().toStdString(), shell::ExplainText(view));
    dialog->close();
}

void MatricesDialogTest::theMenuHasTheItemAndAWindowWithoutWorkspaceDisablesIt() {
    solver::SolverWorkspace workspace;
    TForm1 with(shell::SolveRunOn(workspace), InputBox, ShowErrorBox, &workspace);
    QCOMPARE(with.Actions->ViewMatrices->text(), QString::fromUtf8("Ver matrizes…"));
    QCOMPARE(with.Actions->ViewMatrices->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_M));
    QVERIFY(with.Actions->ViewMatrices->isEnabled());
    TForm1 without(shell::SolveRunOn(workspace), InputBox, ShowErrorBox);
    QVERIFY(!without.Actions->ViewMatrices->isEnabled());
}

int main(int argc, char* argv[]) {
    qputenv("LC_ALL", "pt_BR.UTF-8");  // the comma as decimal separator
    numtext::SetExtendedPrecision();
    QApplication application(argc, argv);
    MatricesDialogTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "matrices_dialog_test.moc"
