/*
 * Builds the one-line prompt dialog and runs it modally for a run. InputBox constructs
 * TInputBoxDialog, hands it the request's spoken description, decimal separator and recall state,
 * then calls exec. Keys pressed on the edit box and on both buttons pass through eventFilter,
 * which asks shell::PromptKeys what the key means, and Act carries that out. OK, a pasted block
 * and the recall key all end through accept(); the flags AcceptBlock and AcceptRecall set tell
 * InputBox afterwards which answer to return.
 */
#include "qt/input_box.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QToolTip>

#include "qt/answer_edit.h"
#include "qt/enter_keys.h"
#include "qt/layout_rect.h"
#include "qt/program_font.h"
#include "qt/utf8_text.h"
#include "shell/answers.h"
#include "shell/prompt_tooltip.h"
#include "shell/spoken_run.h"
#include "shell/window_design.h"
#include "shell/window_layout.h"

namespace {

std::string ToUtf8(const QString& text) { return text.toStdString(); }

// The text as shown: each "&" that marks an access key dropped, "&&" shown as "&".
QString WithoutAccessKeyMarks(const QString& text) {
    QString shown;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // An "&" skips itself and keeps the character after it, so "A&&B&c" gives "A&Bc"; an "&"
        // at the very end has nothing after it and is kept.
        if (text[i] == QLatin1Char('&') && i + 1 < text.size()) ++i;
        shown += text[i];
    }
    return shown;
}

// The anchor is the fixed end of the selection and the caret the moving end; with nothing selected
// both are the cursor position.
shell::EditBoxState EditBoxStateOf(const QLineEdit& edit) {
    const auto caret = static_cast<std::size_t>(edit.cursorPosition());
    std::size_t anchor = caret;
    if (edit.hasSelectedText()) {
        const auto start = static_cast<std::size_t>(edit.selectionStart());
        // A selection that starts at the caret was made backwards, so its anchor is the far end:
        // positions 2 to 5 selected with the caret at 2 give anchor 5, caret 2.
        anchor = start == caret ? static_cast<std::size_t>(edit.selectionEnd()) : start;
    }
    return {ToUtf8(edit.text()), anchor, caret};
}

void ShowInEditBox(QLineEdit& edit, const shell::EditBoxState& box) {
    edit.setText(ToQString(box.text));
    const auto anchor = static_cast<int>(box.anchor);
    const auto caret = static_cast<int>(box.caret);
    if (anchor == caret) {
        edit.setCursorPosition(caret);
    } else {
        // A negative length selects backwards and leaves the cursor at anchor plus length, so
        // anchor 5, caret 2 gives setSelection(5, -3) with the caret back at 2.
        edit.setSelection(anchor, caret - anchor);
    }
}

}  // namespace

// With CustomizeWindowHint only the hinted title-bar parts appear: the title, the system menu and
// the close button, on a dialog of fixed size.
TInputBoxDialog::TInputBoxDialog(QWidget* owner, const QString& caption, const QString& prompt,
                                 const QString& defaultText)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                         Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                         Qt::WindowCloseButtonHint),
      Prompt(new QLabel(prompt, this)),
      Edit(new AnswerEdit(defaultText, this)),
      OkButton(new QPushButton(ToQString(shell::design::kOkCaption), this)),
      CancelButton(new QPushButton(ToQString(shell::design::kCancelCaption), this)) {
    setWindowTitle(caption);
    setFont(ProgramFont());
    setWindowModality(Qt::ApplicationModal);
    Prompt->setWordWrap(true);
    Prompt->setTextFormat(Qt::PlainText);
    // "&" in the prompt marks the access key of the edit box. A screen reader names the edit box
    // by its buddy label rather than by its accessible name, so only such a prompt is made one.
    if (prompt.contains(QLatin1Char('&'))) Prompt->setBuddy(Edit);
    // Named by its prompt for assistive technology, or by the caption where the prompt is empty.
    const QString promptText = WithoutAccessKeyMarks(prompt);
    // Describe later replaces this name with the run's spoken name when InputBox builds the
    // dialog.
    Edit->setAccessibleName(promptText.isEmpty() ? caption : promptText);
    Edit->setMaxLength(static_cast<int>(shell::kMaxAnswerLength));
    // A block pasted into the edit box ends the dialog through AcceptBlock, with that block as the
    // answer.
    connect(Edit, &AnswerEdit::blockPasted, this, &TInputBoxDialog::AcceptBlock);
    // The default text starts selected, so the first key typed replaces it.
    Edit->selectAll();
    OkButton->setDefault(true);
    connect(OkButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
    // Every key on these three controls reaches eventFilter before the control, so the key rule
    // decides first; the edit box's tooltip events come through the same filter.
    for (QWidget* control : {static_cast<QWidget*>(Edit), static_cast<QWidget*>(OkButton),
                             static_cast<QWidget*>(CancelButton)}) {
        control->installEventFilter(this);
    }
    setTabOrder(Edit, OkButton);
    setTabOrder(OkButton, CancelButton);
    // LayOut must run before PlaceOnOwnersScreen, which centres the dialog by the fixed size
    // LayOut sets.
    Edit->setFocus();
    LayOut();
    PlaceOnOwnersScreen(owner);
}

void TInputBoxDialog::SetRecall(std::optional<std::string_view> lastAnswer, bool canRecallRest) {
    // Replaces the whole key state, so it is called before exec and only once per dialog.
    keys_ = shell::PromptKeys(lastAnswer, canRecallRest);
}

QString TInputBoxDialog::Text() const { return Edit->text(); }

void TInputBoxDialog::Describe(const shell::PromptRequest& request) {
    Edit->setAccessibleName(
        ToQString(shell::SpokenName(request.subject, request.caption, request.prompt)));
    // An empty description clears any recall hint left from before.
    Edit->setAccessibleDescription(request.tellsRecallKeys ? ToQString(shell::kRecallHint)
                                                           : QString());
    // Rich text, which Qt wraps where plain text would make one long line.
    tooltip_.clear();
    for (std::string_view paragraph : shell::PromptTooltip(request)) {
        // Each paragraph is escaped, so characters such as "<" or "&" in the prompt show as typed
        // instead of being read as markup.
        tooltip_ +=
            QStringLiteral("<p>") + ToQString(paragraph).toHtmlEscaped() + QStringLiteral("</p>");
    }
}

// The tooltip is shown by hand, as a tooltip set on the edit box would be taken for its
// accessible description where it has none.
bool TInputBoxDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Edit && event->type() == QEvent::ToolTip) {
        if (!tooltip_.isEmpty()) {
            QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), tooltip_, Edit);
        }
        // The event is taken even when there is no tooltip, so no other tooltip appears over the
        // edit box.
        return true;
    }
    // Only key presses go to the key rule; every other event is left to its control.
    if (event->type() != QEvent::KeyPress) return false;
    const auto& key = static_cast<const QKeyEvent&>(*event);
    const shell::KeyFocus focus =
        watched == Edit ? shell::KeyFocus::kEditBox : shell::KeyFocus::kButton;
    // The edit box's text and selection go with every key, even one pressed on a button, so the
    // rule can work out what to show next.
    return Act(keys_.Press(DialogKeyOf(key), ModifiersOf(key), focus, EditBoxStateOf(*Edit)),
               watched);
}

bool TInputBoxDialog::Act(shell::KeyAction action, QObject* watched) {
    switch (action) {
        // False lets the control handle the key as it normally would; every other case returns
        // true and the control never sees the key.
        case shell::KeyAction::kToolkit:
            return false;
        case shell::KeyAction::kNothing:
            break;
        case shell::KeyAction::kShowInBox:
            ShowInEditBox(*Edit, keys_.Shown());
            break;
        case shell::KeyAction::kPressButton:
            // A key pressed on the edit box is no button, so the cast gives null and nothing is
            // clicked.
            if (auto* button = qobject_cast<QAbstractButton*>(watched)) button->click();
            break;
        case shell::KeyAction::kConfirm:
            // Clicking, rather than calling accept or reject directly, goes through the buttons'
            // clicked connections made in the constructor.
            OkButton->click();
            break;
        case shell::KeyAction::kCancel:
            CancelButton->click();
            break;
        case shell::KeyAction::kRecallRest:
            AcceptRecall();
            break;
    }
    return true;
}

void TInputBoxDialog::AcceptBlock(const QString& block) {
    // The flag is set before accept(), as InputBox reads it only after exec has returned.
    pastedBlock_ = block;
    closedByABlock_ = true;
    accept();
}

void TInputBoxDialog::AcceptRecall() {
    closedByRecall_ = true;
    accept();
}

void TInputBoxDialog::LayOut() {
    const QFontMetrics metrics(font());
    // The units are built from the width of the upper- and lower-case alphabet written together
    // and from the font's line height.
    const shell::layout::DialogUnits units(
        metrics.horizontalAdvance(
            QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz")),
        metrics.height());
    // The prompt is measured wrapped at the layout's prompt width, with "&" taken as a mnemonic
    // mark, so its real height decides where the edit box and the buttons go below it.
    const QRect promptBounds =
        metrics.boundingRect(QRect(0, 0, shell::layout::PromptWidth(units), 0),
                             Qt::TextWordWrap | Qt::TextShowMnemonic, Prompt->text());
    const shell::layout::InputBoxLayout place =
        shell::layout::InputBoxLayoutFor(units, {promptBounds.width(), promptBounds.height()});
    Prompt->setGeometry(ToQRect(place.prompt));
    Edit->setGeometry(ToQRect(place.edit));
    OkButton->setGeometry(ToQRect(place.ok));
    CancelButton->setGeometry(ToQRect(place.cancel));
    // The client size comes from the layout, so the user cannot resize the dialog.
    setFixedSize(place.client.width, place.client.height);
}

void TInputBoxDialog::PlaceOnOwnersScreen(QWidget* owner) {
    QScreen* screen = owner != nullptr ? owner->screen() : QApplication::primaryScreen();
    // With no screen found the dialog stays where Qt puts it.
    if (screen == nullptr) return;
    const QRect workArea = screen->availableGeometry();
    const QPoint desktopOrigin = screen->virtualGeometry().topLeft();
    const int x = workArea.left() + (workArea.width() - width()) / 2;
    const int y = workArea.top() + (workArea.height() - height()) / 2;
    // The work area leaves out the taskbar; the max against the desktop's top-left keeps a dialog
    // larger than the work area from starting off the desktop: a work area 1024 wide at 0 and a
    // dialog 1200 wide give x = -88, moved to 0.
    move(std::max(x, desktopOrigin.x()), std::max(y, desktopOrigin.y()));
}

shell::DialogAnswer InputBox(QWidget* owner, const shell::PromptRequest& request) {
    // QPointer turns null if that window is deleted while the dialog runs, so it is activated
    // again only if it still exists.
    const QPointer<QWidget> previouslyActive = QApplication::activeWindow();
    TInputBoxDialog dialog(owner, ToQString(request.caption), ToQString(request.prompt),
                           ToQString(request.defaultText));
    dialog.Describe(request);
    dialog.Edit->SetDecimalSeparator(request.decimalSeparator);
    dialog.SetRecall(request.lastAnswer, request.canRecallRest);
    const bool confirmed = dialog.exec() == QDialog::Accepted;
    // Back to where the user was; the window's focused control gets the focus again.
    if (previouslyActive) previouslyActive->activateWindow();
    // A block and a recall both ended the dialog through accept, so they are checked before
    // confirmed; the block wins, and Cancel, Esc or closing give back request.defaultText
    // unchanged.
    if (dialog.WasClosedByABlock()) return {ToUtf8(dialog.PastedBlock()), true};
    if (dialog.WasClosedByRecall()) return shell::DialogAnswer::RecallRest();
    return {confirmed ? ToUtf8(dialog.Text()) : std::string(request.defaultText)};
}
