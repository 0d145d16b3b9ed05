/*
 * Exercises the input dialog TInputBoxDialog and the InputBox function that runs it for a
 * shell::PromptRequest. It covers keys, focus order, the length limit, layout, the returned text,
 * pastes taken as whole blocks, recall of the last answer, and the accessible name, description
 * and tooltip. Tests that go through InputBox give DialogAnswers functions that act on the dialog
 * once it opens, then check AllGiven so that a dialog which never opened fails. Tests on
 * TInputBoxDialog alone build, show and wait for the dialog before sending keys.
 */
#include "qt/input_box.h"

#include <QAccessible>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QToolTip>
#include <QtTest>
#include <functional>
#include <optional>

#include "qt/answer_edit.h"
#include "qt/tests/dialog_answers.h"
#include "shell/spoken_run.h"

// A prompt of the caption "caption" and the prompt "prompt", with nothing to recall.
shell::PromptRequest Request(std::string_view defaultText) {
    // The braces follow the field order of shell::PromptRequest; std::nullopt and false leave
    // nothing to recall, and Recalling later sets lastAnswer and canRecallRest by name.
    return {"caption", "prompt", defaultText, std::nullopt, false, ".", {}, false};
}

class InputBoxTest : public QObject {
    Q_OBJECT
  private slots:
    void startsWithTheDefaultSelectedInTheFocusedEditBox();
    void enterAndEscapeCloseOnlyWithoutModifiers_data();
    void enterAndEscapeCloseOnlyWithoutModifiers();
    void enterOnAFocusedButtonPressesIt_data();
    void enterOnAFocusedButtonPressesIt();
    void holdsAtMost255Characters();
    void laysOutPromptEditAndButtonsTopToBottom();
    void returnsTheTextAsTypedOrTheDefault_data();
    void returnsTheTextAsTypedOrTheDefault();
    void givesTheFocusBackAfterwards();
    void aPastedBlockClosesTheDialogAsItsAnswer_data();
    void aPastedBlockClosesTheDialogAsItsAnswer();
    void aOneLinePasteIsABlockOnlyWithTwoCells_data();
    void aOneLinePasteIsABlockOnlyWithTwoCells();
    void editBoxIsNamedByThePromptOrTheCaption();
    void upArrowRecallsAndDownArrowGoesBack();
    void theRecallKeyClosesOnlyWhereThereIsARestToRecall_data();
    void theRecallKeyClosesOnlyWhereThereIsARestToRecall();
    void theRequestNamesTheEditBoxAndTellsTheKeysWhereThereIsSomethingToRecall();
};

void InputBoxTest::startsWithTheDefaultSelectedInTheFocusedEditBox() {
    TInputBoxDialog dialog(nullptr, "Caption", "Prompt", "default text");
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(dialog.windowTitle(), QString("Caption"));
    // The default starts fully selected, so the first key typed replaces it.
    QCOMPARE(dialog.Edit->selectedText(), QString("default text"));
    QCOMPARE(dialog.focusWidget(), dialog.Edit);
    QCOMPARE(dialog.OkButton->text(), QString("OK"));
    QCOMPARE(dialog.CancelButton->text(), QString("Cancel"));
    QCOMPARE(dialog.Edit->nextInFocusChain(), dialog.OkButton);
    QCOMPARE(dialog.OkButton->nextInFocusChain(), dialog.CancelButton);
    // The window offers a close button but no minimise or maximise buttons.
    QVERIFY(!(dialog.windowFlags() & Qt::WindowMinMaxButtonsHint));
    QVERIFY(dialog.windowFlags() & Qt::WindowCloseButtonHint);
}

void InputBoxTest::enterAndEscapeCloseOnlyWithoutModifiers_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("result");  // -1: still open
    // Keypad Enter arrives with KeypadModifier, so that flag alone still counts as no modifier;
    // adding Shift, Ctrl or Alt to either Enter or Esc leaves the dialog open.
    QTest::newRow("Enter") << int(Qt::Key_Return) << int(Qt::NoModifier) << int(QDialog::Accepted);
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier)
                                  << int(QDialog::Accepted);
    QTest::newRow("Esc") << int(Qt::Key_Escape) << int(Qt::NoModifier) << int(QDialog::Rejected);
    QTest::newRow("Shift+Enter") << int(Qt::Key_Return) << int(Qt::ShiftModifier) << -1;
    QTest::newRow("Ctrl+Enter") << int(Qt::Key_Return) << int(Qt::ControlModifier) << -1;
    QTest::newRow("Alt+Esc") << int(Qt::Key_Escape) << int(Qt::AltModifier) << -1;
    QTest::newRow("Shift+Esc") << int(Qt::Key_Escape) << int(Qt::ShiftModifier) << -1;
    const int keypad = Qt::KeypadModifier;
    QTest::newRow("Shift+keypad Enter")
        << int(Qt::Key_Enter) << int(keypad | Qt::ShiftModifier) << -1;
    QTest::newRow("Ctrl+keypad Enter")
        << int(Qt::Key_Enter) << int(keypad | Qt::ControlModifier) << -1;
    QTest::newRow("Alt+keypad Enter") << int(Qt::Key_Enter) << int(keypad | Qt::AltModifier) << -1;
    QTest::newRow("Ctrl+Shift+keypad Enter")
        << int(Qt::Key_Enter) << int(keypad | Qt::ControlModifier | Qt::ShiftModifier) << -1;
    QTest::newRow("Ctrl+Shift+Enter")
        << int(Qt::Key_Return) << int(Qt::ControlModifier | Qt::ShiftModifier) << -1;
}

void InputBoxTest::enterAndEscapeCloseOnlyWithoutModifiers() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, result);
    TInputBoxDialog dialog(nullptr, "c", "p", "");
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // The typed text has leading and trailing spaces, so the check below shows they are kept
    // untouched.
    QTest::keyClicks(dialog.Edit, "  typed ");
    QTest::keyClick(dialog.Edit, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    if (result == -1) {
        QVERIFY(dialog.isVisible());
    } else {
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), result);
    }
    // Text gives the edit's contents even after Esc; swapping in the default on a cancel happens
    // in InputBox, as returnsTheTextAsTypedOrTheDefault shows.
    QCOMPARE(dialog.Text(), QString("  typed "));
}

void InputBoxTest::enterOnAFocusedButtonPressesIt_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("result");  // -1: still open
    const int keypad = Qt::KeypadModifier;
    // A modifiers value of 0 is Qt::NoModifier.
    QTest::newRow("Enter on Cancel")
        << "cancel" << int(Qt::Key_Return) << 0 << int(QDialog::Rejected);
    QTest::newRow("keypad Enter on Cancel")
        << "cancel" << int(Qt::Key_Enter) << keypad << int(QDialog::Rejected);
    QTest::newRow("Enter on OK") << "ok" << int(Qt::Key_Return) << 0 << int(QDialog::Accepted);
    QTest::newRow("Shift+keypad Enter on OK")
        << "ok" << int(Qt::Key_Enter) << int(keypad | Qt::ShiftModifier) << -1;
    QTest::newRow("Ctrl+keypad Enter on Cancel")
        << "cancel" << int(Qt::Key_Enter) << int(keypad | Qt::ControlModifier) << -1;
    QTest::newRow("Alt+Enter on Cancel")
        << "cancel" << int(Qt::Key_Return) << int(Qt::AltModifier) << -1;
}

void InputBoxTest::enterOnAFocusedButtonPressesIt() {
    QFETCH(QString, button);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, result);
    TInputBoxDialog dialog(nullptr, "c", "p", "");
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QPushButton* focused = button == "ok" ? dialog.OkButton : dialog.CancelButton;
    // With the focus on a button, the key goes to that button instead of the edit box.
    focused->setFocus();
    QTest::keyClick(focused, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    if (result == -1) {
        QVERIFY(dialog.isVisible());
    } else {
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), result);
    }
}

void InputBoxTest::holdsAtMost255Characters() {
    TInputBoxDialog dialog(nullptr, "c", "p", "");
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // 300 characters are typed and only the first 255 are kept.
    QTest::keyClicks(dialog.Edit, QString(300, QLatin1Char('7')));
    QCOMPARE(dialog.Text(), QString(255, QLatin1Char('7')));
}

void InputBoxTest::laysOutPromptEditAndButtonsTopToBottom() {
    // The empty prompt shows that its label still takes one line of height.
    TInputBoxDialog dialog(nullptr, "c", "", "");
    const int lineHeight = QFontMetrics(dialog.font()).height();
    const QRect prompt = dialog.Prompt->geometry();
    const QRect edit = dialog.Edit->geometry();
    const QRect ok = dialog.OkButton->geometry();
    const QRect cancel = dialog.CancelButton->geometry();
    QCOMPARE(prompt.height(), lineHeight);  // one line even when empty
    // QRect::bottom is top + height - 1, hence the +1. For example, a prompt at top 10 and 16 px
    // high has bottom 25, so the edit must start at 31, a 5 px gap. The buttons sit 15 px below
    // the edit, and the dialog ends 13 px below them.
    QCOMPARE(edit.top(), prompt.bottom() + 1 + 5);
    QCOMPARE(edit.left(), prompt.left());
    QCOMPARE(edit.height(), lineHeight + 8);
    QCOMPARE(ok.top(), edit.bottom() + 1 + 15);
    QCOMPARE(cancel.top(), ok.top());
    QVERIFY(ok.right() < cancel.left());
    QCOMPARE(ok.size(), cancel.size());
    QCOMPARE(dialog.height(), ok.bottom() + 1 + 13);
    QVERIFY(edit.right() < dialog.width());
    // Equal minimum and maximum sizes make the dialog fixed in size.
    QCOMPARE(dialog.minimumSize(), dialog.maximumSize());  // not resizable

    // Forty "word " make 200 characters, which must wrap to more than two lines without reaching
    // past the edit's right edge.
    const QString longPrompt = QString("word ").repeated(40);
    TInputBoxDialog wrapped(nullptr, "c", longPrompt, "");
    QVERIFY(wrapped.Prompt->height() > 2 * lineHeight);
    QVERIFY(wrapped.Prompt->geometry().right() <= wrapped.Edit->geometry().right());
}

void InputBoxTest::returnsTheTextAsTypedOrTheDefault_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("returned");
    // Accepting returns the typed text with its spaces and comma intact; Esc, Cancel and the close
    // button all return the request's default instead.
    QTest::newRow("typed, Enter") << "enter"
                                  << " 1,5  ";
    QTest::newRow("typed, OK") << "ok"
                               << " 1,5  ";
    QTest::newRow("typed, Esc") << "escape"
                                << "the default";
    QTest::newRow("typed, Cancel") << "cancel"
                                   << "the default";
    QTest::newRow("typed, closed") << "close"
                                   << "the default";
}

void InputBoxTest::returnsTheTextAsTypedOrTheDefault() {
    QFETCH(QString, action);
    QFETCH(QString, returned);
    // The action is captured by value because the function runs later, when InputBox opens the
    // dialog.
    DialogAnswers answers({[action](QWidget* widget) {
        auto* dialog = static_cast<TInputBoxDialog*>(widget);
        QTest::keyClicks(dialog->Edit, " 1,5  ");
        if (action == "enter") QTest::keyClick(dialog->Edit, Qt::Key_Return);
        if (action == "ok") QTest::mouseClick(dialog->OkButton, Qt::LeftButton);
        if (action == "escape") QTest::keyClick(dialog->Edit, Qt::Key_Escape);
        if (action == "cancel") QTest::mouseClick(dialog->CancelButton, Qt::LeftButton);
        if (action == "close") dialog->close();
    }});
    const shell::DialogAnswer answer = InputBox(nullptr, Request("the default"));
    QCOMPARE(QString::fromStdString(answer.text), returned);
    // A typed answer is never a block.
    QVERIFY(!answer.isBlock);
    QVERIFY(answers.AllGiven());
}

void InputBoxTest::givesTheFocusBackAfterwards() {
    QWidget window;
    auto* button = new QPushButton("Executar", &window);
    // A second button makes sure the focus returns to the one that had it, not simply to the first
    // focusable widget.
    auto* other = new QPushButton("Limpar", &window);
    other->move(0, 40);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    button->setFocus();
    DialogAnswers answers({[](QWidget* dialog) { QTest::keyClick(dialog, Qt::Key_Escape); }});
    InputBox(&window, Request(""));
    // QTRY_COMPARE keeps polling the event loop until the focus arrives or the timeout ends.
    QTRY_COMPARE(QApplication::focusWidget(), button);
}

using PasteWay = std::function<void(AnswerEdit*)>;
// Registering the std::function type lets it serve as a QTest data column.
Q_DECLARE_METATYPE(PasteWay)

// Pasting into the edit box with the keys a person uses.
void PasteWithKeys(AnswerEdit* edit, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QTest::keyClick(edit, key, modifiers);
}
// The context menu opened on the edit box as a right click opens it, its Paste chosen by its
// access key or by a click.
void PasteFromTheContextMenu(AnswerEdit* edit, bool click) {
    // The timer is armed before the context menu event is sent, so it fires while the menu is open
    // and finds it as the active popup.
    QTimer::singleShot(50, [click] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu != nullptr);
        if (!click) {
            // P is the access key of the "&Paste" item.
            QTest::keyClick(menu, Qt::Key_P);
            return;
        }
        for (QAction* action : menu->actions()) {
            // Item texts keep the & access marker, and the match is by prefix, so a text with a
            // trailing shortcut still matches.
            if (action->text().startsWith("&Paste")) {
                QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
            }
        }
    });
    const QPoint inside = edit->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, inside, edit->mapToGlobal(inside));
    QApplication::sendEvent(edit, &event);
}

void InputBoxTest::aPastedBlockClosesTheDialogAsItsAnswer_data() {
    QTest::addColumn<PasteWay>("paste");
    QTest::addColumn<QString>("block");
    const PasteWay ctrlV = [](AnswerEdit* e) { PasteWithKeys(e, Qt::Key_V, Qt::ControlModifier); };
    const PasteWay shiftInsert = [](AnswerEdit* e) {
        PasteWithKeys(e, Qt::Key_Insert, Qt::ShiftModifier);
    };
    // Each block must come back exactly as it sat on the clipboard, with tabs and CRLF line ends
    // kept. The 300-character row shows a block is not held to the edit box's 255-character limit.
    QTest::newRow("Ctrl+V, rows") << ctrlV << "3\n2 1 1\n4 -6 0\n";
    QTest::newRow("Ctrl+V, a spreadsheet") << ctrlV << "2\t1\r\n4\t-6\r\n";
    QTest::newRow("Shift+Insert") << shiftInsert << "1\n";
    QTest::newRow("the context menu's Paste, by its key")
        << PasteWay([](AnswerEdit* e) { PasteFromTheContextMenu(e, false); }) << "2\t1\n";
    QTest::newRow("the context menu's Paste, clicked")
        << PasteWay([](AnswerEdit* e) { PasteFromTheContextMenu(e, true); }) << "2\n1\n";
    QTest::newRow("longer than the box") << ctrlV << QString(300, '7') + "\n8";
}

void InputBoxTest::aPastedBlockClosesTheDialogAsItsAnswer() {
    QFETCH(PasteWay, paste);
    QFETCH(QString, block);
    QGuiApplication::clipboard()->setText(block);
    DialogAnswers answers({[paste](QWidget* widget) {
        auto* dialog = static_cast<TInputBoxDialog*>(widget);
        // If the paste only fills the edit box, the timer rejects the dialog so the test fails on
        // isBlock instead of hanging.
        QTimer::singleShot(2000, dialog, &QDialog::reject);  // a paste that went into the box
        // The answer equals the block alone, so text typed before the paste is dropped.
        QTest::keyClicks(dialog->Edit, "typed");
        paste(dialog->Edit);
    }});
    const shell::DialogAnswer answer = InputBox(nullptr, Request(""));
    QVERIFY(answers.AllGiven());
    QVERIFY(answer.isBlock);
    QCOMPARE(QString::fromStdString(answer.text), block);
}

void InputBoxTest::aOneLinePasteIsABlockOnlyWithTwoCells_data() {
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<bool>("isBlock");
    // The row "2 1 -1" has three cells and is a block. " 1,5 " with a comma separator is one
    // number. "1 5" with a space separator is also one number, so neither of those two is a block.
    QTest::newRow("a row") << "2 1 -1"
                           << "." << true;
    QTest::newRow("one cell") << " 1,5 "
                              << "," << false;
    QTest::newRow("one real, the space its separator") << "1 5"
                                                       << " " << false;
}

void InputBoxTest::aOneLinePasteIsABlockOnlyWithTwoCells() {
    QFETCH(QString, pasted);
    QFETCH(QString, separator);
    QFETCH(bool, isBlock);
    QGuiApplication::clipboard()->setText(pasted);
    DialogAnswers answers({[](QWidget* widget) {
        auto* dialog = static_cast<TInputBoxDialog*>(widget);
        QTimer::singleShot(2000, dialog, &QDialog::reject);
        QTest::keyClicks(dialog->Edit, "x");
        QTest::keyClick(dialog->Edit, Qt::Key_V, Qt::ControlModifier);
        // Return accepts the dialog only when the paste did not already close it; otherwise the
        // paste went after the "x", which is why a non-block answer is "x" + pasted.
        QTest::keyClick(dialog->Edit, Qt::Key_Return);
    }});
    // The separator is kept in a named local so it lives through the InputBox call below.
    const std::string separatorText = separator.toStdString();
    shell::PromptRequest request = Request("");
    request.decimalSeparator = separatorText;
    const shell::DialogAnswer answer = InputBox(nullptr, request);
    QVERIFY(answers.AllGiven());
    QCOMPARE(answer.isBlock, isBlock);
    QCOMPARE(QString::fromStdString(answer.text), isBlock ? pasted : "x" + pasted);
}

void InputBoxTest::editBoxIsNamedByThePromptOrTheCaption() {
    const std::pair<QString, QString> cases[] = {
        {"a[2,3]", "a[2,3]"}, {"", "the caption"}, {"&Valor && mais", "Valor & mais"}};
    for (const auto& [prompt, name] : cases) {
        TInputBoxDialog dialog(nullptr, "the caption", prompt, "");
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QAccessibleInterface* edit = QAccessible::queryAccessibleInterface(dialog.Edit);
        QVERIFY(edit != nullptr);
        QCOMPARE(edit->text(QAccessible::Name), name);
        QCOMPARE(edit->role(), QAccessible::EditableText);
    }
}

// A prompt that can recall lastAnswer, and the rest of the last run where canRecallRest.
shell::PromptRequest Recalling(std::optional<std::string_view> lastAnswer, bool canRecallRest) {
    shell::PromptRequest request = Request("the default");
    request.lastAnswer = lastAnswer;
    request.canRecallRest = canRecallRest;
    return request;
}

void InputBoxTest::upArrowRecallsAndDownArrowGoesBack() {
    const struct {
        std::optional<std::string_view> lastAnswer;
        std::function<void(AnswerEdit*)> keys;
        QString returned;
    } cases[] = {
        {"-1,5", [](AnswerEdit* e) { QTest::keyClick(e, Qt::Key_Up); }, "-1,5"},
        {"-1,5",
         [](AnswerEdit* e) {
             QTest::keyClick(e, Qt::Key_Up);
             QTest::keyClicks(e, "7");  // the recalled answer is selected: typing replaces it
         },
         "7"},
        {"-1,5",
         [](AnswerEdit* e) {
             QTest::keyClicks(e, "12");
             QTest::keyClick(e, Qt::Key_Left);
             QTest::keyClick(e, Qt::Key_Up);
             QTest::keyClick(e, Qt::Key_Up);
             QTest::keyClick(e, Qt::Key_Down);  // back to "12", the caret where it was
             QTest::keyClicks(e, "3");
         },
         "132"},
        {"-1,5",
         [](AnswerEdit* e) {
             QTest::keyClick(e, Qt::Key_Up);
             QTest::keyClick(e, Qt::Key_Down);  // the default again, still all selected
             QTest::keyClicks(e, "4");
         },
         "4"},
        {"", [](AnswerEdit* e) { QTest::keyClick(e, Qt::Key_Up); }, ""},  // a cancel recalled
        {std::nullopt, [](AnswerEdit* e) { QTest::keyClick(e, Qt::Key_Up); }, "the default"},
        {"9", [](AnswerEdit* e) { QTest::keyClick(e, Qt::Key_Up, Qt::ControlModifier); },
         "the default"},
    };
    for (const auto& [lastAnswer, keys, returned] : cases) {
        // Before C++20 a lambda cannot capture a structured binding, so press names the same
        // function for the capture by reference.
        const std::function<void(AnswerEdit*)>& press = keys;
        DialogAnswers answers({[&press](QWidget* widget) {
            auto* dialog = static_cast<TInputBoxDialog*>(widget);
            press(dialog->Edit);
            QTest::keyClick(dialog->Edit, Qt::Key_Return);
        }});
        const shell::DialogAnswer answer = InputBox(nullptr, Recalling(lastAnswer, true));
        QVERIFY(answers.AllGiven());
        // Up and Down never set recallsRest, even when the request allows it.
        QVERIFY(!answer.recallsRest);
        QCOMPARE(QString::fromStdString(answer.text), returned);
    }
}

void InputBoxTest::theRecallKeyClosesOnlyWhereThereIsARestToRecall_data() {
    QTest::addColumn<bool>("canRecallRest");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("recalls");
    // F2 closes the dialog as a recall only with no modifier and only when canRecallRest is set;
    // otherwise the dialog stays open and Return gives the typed "2".
    QTest::newRow("a rest to recall") << true << int(Qt::NoModifier) << true;
    QTest::newRow("nothing left") << false << int(Qt::NoModifier) << false;
    QTest::newRow("with Shift") << true << int(Qt::ShiftModifier) << false;
}

void InputBoxTest::theRecallKeyClosesOnlyWhereThereIsARestToRecall() {
    QFETCH(bool, canRecallRest);
    QFETCH(int, modifiers);
    QFETCH(bool, recalls);
    DialogAnswers answers({[modifiers](QWidget* widget) {
        auto* dialog = static_cast<TInputBoxDialog*>(widget);
        QTest::keyClicks(dialog->Edit, "2");
        QTest::keyClick(dialog->Edit, Qt::Key_F2, Qt::KeyboardModifiers(modifiers));
        // Return is sent only if F2 left the dialog open, so the function also works in the row
        // where F2 closes it.
        if (dialog->isVisible()) QTest::keyClick(dialog->Edit, Qt::Key_Return);
    }});
    const shell::DialogAnswer answer = InputBox(nullptr, Recalling("5", canRecallRest));
    QVERIFY(answers.AllGiven());
    QCOMPARE(answer.recallsRest, recalls);
    if (!recalls) QCOMPARE(answer.text, std::string("2"));  // the prompt stayed as it was
}

// The tooltip shown, if one is.
QWidget* ShownTooltip() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        // QTipLabel is the internal Qt class of the tooltip window, so it is matched by class
        // name.
        if (widget->inherits("QTipLabel") && widget->isVisible()) return widget;
    }
    return nullptr;
}

void InputBoxTest::theRequestNamesTheEditBoxAndTellsTheKeysWhereThereIsSomethingToRecall() {
    struct Case {
        std::optional<std::string_view> lastAnswer;
        bool tellsRecallKeys;
        QString description;
        bool tooltipTellsKeys;
    };
    // The hint's bytes are read as UTF-8 with their explicit length, without relying on a
    // terminating null.
    const QString hint = QString::fromUtf8(shell::kRecallHint.data(),
                                           static_cast<qsizetype>(shell::kRecallHint.size()));
    const Case cases[] = {{std::nullopt, false, "", false},  // a first run: nothing to recall
                          {"5", true, hint, true},           // a run's first prompt
                          {"5", false, "", true}};           // the keys told once a run
    for (const auto& c : cases) {
        shell::PromptRequest request = Recalling(c.lastAnswer, false);
        // The caption's surrounding spaces are trimmed in the tooltip and its < signs are escaped
        // as &lt;, while the Order subject gives the edit box a fixed name whose range 1 to 50
        // matches 0 < n < 51.
        request.caption = " Forneca o numero de equacoes , tal que 0 < n < 51 ";
        request.prompt = "";
        request.subject.kind = shell::PromptSubject::Kind::Order;
        request.tellsRecallKeys = c.tellsRecallKeys;
        TInputBoxDialog dialog(nullptr, "caption", "", "");
        // The dialog is built with an empty prompt, so its name, description and tooltip all come
        // from the request passed to Describe.
        dialog.Describe(request);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QAccessibleInterface* edit = QAccessible::queryAccessibleInterface(dialog.Edit);
        QCOMPARE(edit->text(QAccessible::Name), QString("n: a ordem do sistema, de 1 a 50"));
        QCOMPARE(edit->text(QAccessible::Description), c.description);
        // The whole caption, which a title bar may cut, and the keys, as paragraphs Qt wraps.
        const QString tooltip = dialog.Tooltip();
        QVERIFY(
            tooltip.startsWith("<p>Forneca o numero de equacoes , tal que 0 &lt; n &lt; 51</p>"));
        QCOMPARE(tooltip.contains("F2"), c.tooltipTellsKeys);
        // Shown where the mouse rests on the edit box, wrapped rather than one long line.
        QHelpEvent rest(QEvent::ToolTip, QPoint(5, 5), dialog.Edit->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(dialog.Edit, &rest);
        QWidget* tip = nullptr;
        // The assignment inside the polled condition keeps the tooltip found for the width check.
        QTRY_VERIFY((tip = ShownTooltip()) != nullptr);
        // On failure the message prints the actual width.
        QVERIFY2(tip->width() < 500, qPrintable(QString::number(tip->width())));
        // Hiding the tooltip lets the next case find its own tooltip, not this one.
        QToolTip::hideText();
    }
}

QTEST_MAIN(InputBoxTest)
#include "input_box_test.moc"
