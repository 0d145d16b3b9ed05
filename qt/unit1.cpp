#include "qt/unit1.h"

#include <QAccessibleWidget>
#include <QEvent>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTextBlock>

#include "numtext/decimal_separator.h"
#include "qt/enter_keys.h"
#include "qt/layout_rect.h"
#include "qt/program_font.h"
#include "qt/report_actions.h"
#include "qt/utf8_text.h"
#include "shell/appended_text.h"
#include "shell/window_design.h"
#include "shell/window_layout.h"

namespace {

// The run's window: the report area and the prompt dialog owned by the main window.
class FormRunWindow : public shell::RunWindow {
  public:
    FormRunWindow(TForm1& form, const TForm1::PromptFunction& prompt)
        : form_(form), prompt_(prompt) {}
    void ShowLines(std::string_view lines) override { form_.AddLines(lines); }
    shell::DialogAnswer ShowPrompt(const shell::PromptRequest& request) override {
        return prompt_(&form_, request);
    }

  private:
    TForm1& form_;
    const TForm1::PromptFunction& prompt_;
};

// Assistive technology sees the main window as a frame with its caption, not as a plain pane.
QAccessibleInterface* MainWindowAsAFrame(const QString& className, QObject* object) {
    if (className != QLatin1String("TForm1") || !object->isWidgetType()) return nullptr;
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
}

}  // namespace

numtext::NumberFormat NumberFormatFromLocale() {
    return numtext::NumberFormat(
        numtext::SeparatorFromLocaleSetting(QLocale::system().decimalPoint().toStdString()));
}

TForm1::TForm1(shell::RunFunction run, PromptFunction prompt, ErrorDisplay showError,
               const solver::SolverWorkspace* workspace)
    : Memo1(new QPlainTextEdit(this)),
      Button1(new QPushButton(ToQString(shell::design::kButton1Caption), this)),
      Button2(new QPushButton(ToQString(shell::design::kButton2Caption), this)),
      Actions(new ReportActions(
          *this, *Memo1, [this] { return session_.LastAnswers(); },
          workspace ? std::function<shell::MatricesView()>(
                          [this, workspace] { return shell::ViewOfLastRun(*workspace, format_); })
                    : nullptr)),
      run_(std::move(run)),
      prompt_(std::move(prompt)),
      showError_(std::move(showError)),
      format_(NumberFormatFromLocale()) {
    static const bool accessibleAsAFrame = (QAccessible::installFactory(MainWindowAsAFrame), true);
    (void)accessibleAsAFrame;
    setWindowTitle(ToQString(shell::design::kFormCaption));
    Memo1->setAccessibleName(ToQString(shell::design::kMemo1Name));
    setFont(ProgramFont());
    Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Memo1->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    Memo1->setTabChangesFocus(true);
    (new EnterKeys(this))->Watch({Button1, Button2});
    setTabOrder(Memo1, Button1);
    setTabOrder(Button1, Button2);
    connect(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
    LayOut();
    Memo1->setFocus();
}

// The designed places scaled by the font's line height; the client size follows them.
void TForm1::LayOut() {
    designed_ = shell::layout::MainWindowLayoutFor(fontMetrics().height());
    Memo1->setGeometry(ToQRect(designed_.memo1));
    Button1->setGeometry(ToQRect(designed_.button1));
    Button2->setGeometry(ToQRect(designed_.button2));
    resize(designed_.client.width, designed_.client.height);
}

void TForm1::resizeEvent(QResizeEvent* event) {
    const shell::layout::MainWindowLayout places =
        shell::layout::PlacesInClient(designed_, {width(), height()});
    Memo1->setGeometry(ToQRect(places.memo1));
    Button1->setGeometry(ToQRect(places.button1));
    Button2->setGeometry(ToQRect(places.button2));
    QWidget::resizeEvent(event);
}

// The window within the work area of its screen: when first shown, and once more when the window
// manager has framed it, as only then is the frame's size known.
void TForm1::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!placedInFrame_) PlaceWithinWorkArea();
}

void TForm1::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    if (placedInFrame_ || frameGeometry().size() == size()) return;
    placedInFrame_ = true;
    PlaceWithinWorkArea();
}

void TForm1::PlaceWithinWorkArea() {
    const QRect frame = frameGeometry();
    const QRect workArea = screen()->availableGeometry();
    const shell::layout::Rect placed = shell::layout::WithinWorkArea(
        {frame.x(), frame.y(), frame.width(), frame.height()},
        {workArea.x(), workArea.y(), workArea.width(), workArea.height()});
    if (placed.width != frame.width() || placed.height != frame.height()) {
        resize(width() - (frame.width() - placed.width),
               height() - (frame.height() - placed.height));
    }
    if (placed.left != frame.x() || placed.top != frame.y()) move(placed.left, placed.top);
}

void TForm1::AddLines(std::string_view lines) {
    if (lines.empty()) return;
    QTextDocument* document = Memo1->document();
    // An empty last block means the text is empty or ends with a line break.
    const bool endsWithLineBreak = document->lastBlock().length() == 1;
    const std::string appended = shell::AppendedText(endsWithLineBreak, lines);
    QTextCursor cursor(document);
    cursor.movePosition(QTextCursor::End);
    // The program's lines are no edit of the user's to take back: only "Limpar" removes them.
    // Turning undo off also forgets the user's earlier edits, which no longer fit the text.
    document->setUndoRedoEnabled(false);
    cursor.insertText(QString::fromUtf8(appended.data(), static_cast<qsizetype>(appended.size())));
    document->setUndoRedoEnabled(true);
    Memo1->setTextCursor(cursor);
    Memo1->ensureCursorVisible();
}

void TForm1::Button1Click() { Memo1->setPlainText(QString()); }

void TForm1::Button2Click() {
    Button2->setAccessibleDescription(QString());
    FormRunWindow window(*this, prompt_);
    // The run keeps the format it began with: a locale change at one of its prompts reassigns
    // format_, which the run's texts must not follow halfway.
    const numtext::NumberFormat format = format_;
    const shell::RunOutcome outcome = session_.Run(window, run_, format);
    AnnounceEnd(outcome.announcement);
    if (!outcome.completed) showError_(this, outcome.errorText);
}

// The end of a run, told to assistive technology. Where Qt has no announcement of its own, the
// description of "Executar" says it: it is spoken when the focus comes back to the button, once
// the last dialog has closed, and stays until the next run.
void TForm1::AnnounceEnd(const std::string& announcement) {
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent event(Button2, ToQString(announcement));
    QAccessible::updateAccessibility(&event);
#else
    Button2->setAccessibleDescription(ToQString(announcement));
#endif
}

void TForm1::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LocaleChange) format_ = NumberFormatFromLocale();
    QWidget::changeEvent(event);
}
