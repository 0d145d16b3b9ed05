/*
 * Builds a scrolling dialog from a shell::MatricesView: for each grid a title row with its own
 * copy button, then a read-only table, and after all grids the run's notes, with "copy all" and
 * "close" below the scroll area. The dialog keeps its own copy of the view, which the "copy all"
 * button reads when clicked; each grid's copy button captures its tab-separated text when built.
 * Tables and CopyButtons are filled in the view's order.
 */
#include "qt/matrices_dialog.h"

#include <QClipboard>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "qt/utf8_text.h"
#include "shell/window_design.h"

namespace {

// A table shows this many rows before it scrolls.
constexpr int kRowsShown = 12;

void CopyToClipboard(const std::string& text) {
    QString copied = ToQString(text);
#ifdef _WIN32
    // On Windows each line end becomes CR LF, the line end of that platform's clipboard text.
    copied.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
#endif
    QGuiApplication::clipboard()->setText(copied);
}

QStringList Headers(const std::vector<std::string>& headers) {
    QStringList list;
    for (const auto& header : headers) list << ToQString(header);
    return list;
}

// The grid's cells, read-only, each telling assistive technology its name and value.
QTableWidget* Table(const shell::Grid& grid, QWidget* parent) {
    auto* table = new QTableWidget(grid.Rows(), grid.Columns(), parent);
    table->setHorizontalHeaderLabels(Headers(grid.columnHeaders));
    table->setVerticalHeaderLabels(Headers(grid.rowHeaders));
    // Cells are shown only; no key or click starts editing.
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setAccessibleName(ToQString(grid.title));
    for (int row = 0; row < grid.Rows(); ++row) {
        for (int column = 0; column < grid.Columns(); ++column) {
            auto* item = new QTableWidgetItem(ToQString(grid.Cell(row, column)));
            // A screen reader is given the shell's text for the cell, naming its place, in place
            // of the bare number shown.
            item->setData(Qt::AccessibleTextRole,
                          ToQString(shell::CellAccessibleText(grid, row, column)));
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            table->setItem(row, column, item);
        }
    }
    table->resizeColumnsToContents();
    // Three rows leave room for three; forty rows leave room for twelve and the table scrolls.
    const int shown = std::min(grid.Rows(), kRowsShown);
    // Room for the rows shown and for a horizontal scroll bar, which a wide matrix needs.
    table->setFixedHeight(table->horizontalHeader()->sizeHint().height() +
                          table->verticalHeader()->defaultSectionSize() * shown +
                          table->horizontalScrollBar()->sizeHint().height() +
                          2 * table->frameWidth());
    // The frame width counts twice in the height above, once for the top edge and once for the
    // bottom.
    return table;
}

}  // namespace

MatricesDialog::MatricesDialog(QWidget* owner, shell::MatricesView view)
    : QDialog(owner), view_(std::move(view)) {
    setWindowTitle(ToQString(shell::design::kMatricesTitle));
    auto* content = new QWidget;
    auto* grids = new QVBoxLayout(content);
    for (const auto& grid : view_.grids) {
        auto* title = new QLabel(ToQString(grid.title), content);
        QTableWidget* table = Table(grid, content);
        title->setBuddy(table);
        auto* copy = new QPushButton(ToQString(shell::design::kCopyGridCaption), content);
        // Each button's spoken name adds its grid's name, so buttons showing the same caption can
        // be told apart.
        copy->setAccessibleName(
            ToQString(std::string(shell::design::kCopyGridCaption) + " " + grid.name));
        connect(copy, &QPushButton::clicked, this,
                [text = shell::TabSeparated(grid)] { CopyToClipboard(text); });
        auto* row = new QHBoxLayout;
        row->addWidget(title, 1);
        row->addWidget(copy);
        grids->addLayout(row);
        grids->addWidget(table);
        Tables.push_back(table);
        CopyButtons.push_back(copy);
    }
    QString notes;
    for (const auto& note : view_.notes) notes += ToQString(note) + QLatin1Char('\n');
    // Notes are joined one per line; trimmed drops the last line end.
    auto* noteLabel = new QLabel(notes.trimmed(), content);
    noteLabel->setWordWrap(true);
    // Selectable, so a note can be copied on its own.
    noteLabel->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    grids->addWidget(noteLabel);
    // The stretch keeps the grids at the top when they are shorter than the scroll area.
    grids->addStretch();

    auto* scroll = new QScrollArea(this);
    scroll->setWidget(content);
    // The content follows the scroll area's width, so only the tables themselves scroll sideways.
    scroll->setWidgetResizable(true);
    auto* buttons = new QDialogButtonBox(this);
    CopyAll =
        buttons->addButton(ToQString(shell::design::kCopyAllCaption), QDialogButtonBox::ActionRole);
    QPushButton* close =
        buttons->addButton(ToQString(shell::design::kCloseCaption), QDialogButtonBox::RejectRole);
    // The lambda reads view_, which lives as long as the dialog the connection is tied to.
    connect(CopyAll, &QPushButton::clicked, this,
            [this] { CopyToClipboard(shell::ExplainText(view_)); });
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(scroll, 1);
    layout->addWidget(buttons);
    resize(640, 560);
    // As default button with the focus, Enter copies the whole view.
    CopyAll->setDefault(true);
    CopyAll->setFocus();
}
