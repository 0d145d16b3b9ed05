#include "qt/input_box.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>

#include "qt/enter_keys.h"
#include "qt/program_font.h"

namespace {

QString ToQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Dialog units: a horizontal unit is a quarter of the font's average letter width, a vertical
// unit an eighth of its line height; scaled values round halves away from zero.
class DialogUnits {
  public:
    explicit DialogUnits(const QFontMetrics& metrics)
        : averageWidth_(metrics.horizontalAdvance(QStringLiteral(
                            "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz")) /
                        52),
          lineHeight_(metrics.height()) {}

    int X(int units) const { return (units * averageWidth_ + 2) / 4; }
    int Y(int units) const { return (units * lineHeight_ + 4) / 8; }
    int LineHeight() const { return lineHeight_; }

  private:
    int averageWidth_;
    int lineHeight_;
};

}  // namespace

TInputBoxDialog::TInputBoxDialog(QWidget* owner, const QString& caption, const QString& prompt,
                                 const QString& defaultText)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                         Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                         Qt::WindowCloseButtonHint),
      Prompt(new QLabel(prompt, this)),
      Edit(new QLineEdit(defaultText, this)),
      OkButton(new QPushButton(QStringLiteral("OK"), this)),
      CancelButton(new QPushButton(QStringLiteral("Cancel"), this)) {
    setWindowTitle(caption);
    setFont(ProgramFont());
    setWindowModality(Qt::ApplicationModal);
    Prompt->setWordWrap(true);
    Prompt->setTextFormat(Qt::PlainText);
    Prompt->setBuddy(Edit);  // "&" in the prompt marks the access key of the edit box
    Edit->setMaxLength(kMaxLength);
    Edit->selectAll();
    OkButton->setDefault(true);
    connect(OkButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
    (new EnterKeys(this))->Watch({Edit, OkButton, CancelButton});
    setTabOrder(Edit, OkButton);
    setTabOrder(OkButton, CancelButton);
    Edit->setFocus();
    LayOut();
    PlaceOnOwnersScreen(owner);
}

QString TInputBoxDialog::Text() const { return Edit->text(); }

void TInputBoxDialog::LayOut() {
    const QFontMetrics metrics(font());
    const DialogUnits du(metrics);
    const int left = du.X(8);
    const QRect promptBounds = metrics.boundingRect(
        QRect(0, 0, du.X(164), 0), Qt::TextWordWrap | Qt::TextShowMnemonic, Prompt->text());
    const int promptHeight = std::max(promptBounds.height(), du.LineHeight());
    Prompt->setGeometry(left, du.Y(8), promptBounds.width(), promptHeight);

    const int editTop = du.Y(8) + promptHeight + 5;
    const int editHeight = du.LineHeight() + 8;
    Edit->setGeometry(left, editTop, du.X(164), editHeight);

    const int buttonTop = editTop + editHeight + 15;
    OkButton->setGeometry(du.X(38), buttonTop, du.X(50), du.Y(14));
    CancelButton->setGeometry(du.X(92), buttonTop, du.X(50), du.Y(14));
    setFixedSize(du.X(180), buttonTop + du.Y(14) + 13);
}

void TInputBoxDialog::PlaceOnOwnersScreen(QWidget* owner) {
    QScreen* screen = owner != nullptr ? owner->screen() : QApplication::primaryScreen();
    if (screen == nullptr) return;
    const QRect workArea = screen->availableGeometry();
    const QPoint desktopOrigin = screen->virtualGeometry().topLeft();
    const int x = workArea.left() + (workArea.width() - width()) / 2;
    const int y = workArea.top() + (workArea.height() - height()) / 2;
    move(std::max(x, desktopOrigin.x()), std::max(y, desktopOrigin.y()));
}

std::string InputBox(QWidget* owner, std::string_view caption, std::string_view prompt,
                     std::string_view defaultText) {
    const QPointer<QWidget> previouslyActive = QApplication::activeWindow();
    TInputBoxDialog dialog(owner, ToQString(caption), ToQString(prompt), ToQString(defaultText));
    const bool confirmed = dialog.exec() == QDialog::Accepted;
    // Back to where the user was; the window's focused control gets the focus again.
    if (previouslyActive) previouslyActive->activateWindow();
    return confirmed ? dialog.Text().toStdString() : std::string(defaultText);
}
