#include "qt/unit1.h"

#include <QEvent>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>
#include <cmath>
#include <optional>

#include "numtext/decimal_separator.h"
#include "numtext/errors.h"
#include "qt/enter_keys.h"
#include "qt/program_font.h"
#include "solver/batched_report.h"

namespace {

// Pixel sizes as designed for a font whose line height is 13 pixels.
constexpr int kDesignedLineHeight = 13;
constexpr QSize kDesignedClientSize(806, 597);
constexpr QRect kMemo1Geometry(0, 0, 577, 593);
constexpr QRect kButton1Geometry(600, 8, 193, 65);
constexpr QRect kButton2Geometry(600, 104, 193, 81);

class DialogPrompter : public solver::Prompter {
  public:
    DialogPrompter(QWidget* owner, const TForm1::PromptFunction& prompt,
                   solver::BatchedReport& report)
        : owner_(owner), prompt_(prompt), report_(report) {}
    std::string InputBox(std::string_view caption, std::string_view prompt,
                         std::string_view defaultText) override {
        report_.Flush();
        return prompt_(owner_, caption, prompt, defaultText);
    }

  private:
    QWidget* owner_;
    const TForm1::PromptFunction& prompt_;
    solver::BatchedReport& report_;
};

int Scaled(int designed, double scale) { return static_cast<int>(std::lround(designed * scale)); }

QRect Scaled(const QRect& designed, double scale) {
    return {Scaled(designed.left(), scale), Scaled(designed.top(), scale),
            Scaled(designed.width(), scale), Scaled(designed.height(), scale)};
}

}  // namespace

void ReadDecimalSeparatorFromLocale() {
    numtext::SetDecimalSeparator(
        numtext::SeparatorFromLocaleSetting(QLocale::system().decimalPoint().toStdString()));
}

TForm1::TForm1(RunFunction run, PromptFunction prompt, ErrorDisplay showError)
    : Memo1(new QPlainTextEdit(this)),
      Button1(new QPushButton(QStringLiteral("Limpar"), this)),
      Button2(new QPushButton(QStringLiteral("Executar"), this)),
      run_(std::move(run)),
      prompt_(std::move(prompt)),
      showError_(std::move(showError)) {
    setWindowTitle(QStringLiteral("Resolucao de sistemas lineares por Fatoracao LU"));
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

void TForm1::LayOut() {
    const double scale = static_cast<double>(fontMetrics().height()) / kDesignedLineHeight;
    Memo1->setGeometry(Scaled(kMemo1Geometry, scale));
    Button1->setGeometry(Scaled(kButton1Geometry, scale));
    Button2->setGeometry(Scaled(kButton2Geometry, scale));
    resize(Scaled(kDesignedClientSize.width(), scale), Scaled(kDesignedClientSize.height(), scale));
}

void TForm1::AddLine(std::string_view text) {
    const std::string line(text);
    AddLines({&line, 1});
}

void TForm1::AddLines(std::span<const std::string> lines) {
    if (lines.empty()) return;
    QTextDocument* document = Memo1->document();
    // An empty last block means the text is empty or ends with a line break.
    bool endsWithLineBreak = document->lastBlock().length() == 1;
    QString appended;
    for (const std::string& text : lines) {
        const QString line = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
        if (endsWithLineBreak) {
            appended += line + QLatin1Char('\n');
        } else {
            appended += QLatin1Char('\n') + line;
            endsWithLineBreak = line.isEmpty();
        }
    }
    QTextCursor cursor(document);
    cursor.movePosition(QTextCursor::End);
    // The program's lines are no edit of the user's to take back: only "Limpar" removes them.
    // Turning undo off also forgets the user's earlier edits, which no longer fit the text.
    document->setUndoRedoEnabled(false);
    cursor.insertText(appended);
    document->setUndoRedoEnabled(true);
    Memo1->setTextCursor(cursor);
    Memo1->ensureCursorVisible();
}

void TForm1::Button1Click() { Memo1->setPlainText(QString()); }

void TForm1::Button2Click() {
    solver::BatchedReport report([this](std::span<const std::string> lines) { AddLines(lines); });
    DialogPrompter prompter(this, prompt_, report);
    std::optional<std::string> error;
    try {
        run_(prompter, report);
    } catch (const numtext::Exception& e) {
        error = e.Message();
    } catch (const std::exception& e) {
        error = e.what();
    }
    report.Flush();  // the report keeps every line written before an error
    if (error) showError_(this, *error);
}

void TForm1::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LocaleChange) ReadDecimalSeparatorFromLocale();
    QWidget::changeEvent(event);
}
