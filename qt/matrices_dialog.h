#pragma once
// "Ver matrizes…": the last run's matrices as tables with row and column headers, each with a
// button that copies it as tab-separated text, then the notes on where the run stopped and how
// far its digits can be trusted. It only draws shell::MatricesView.

#include <QDialog>
#include <vector>

#include "shell/matrices_view.h"

class QPushButton;
class QTableWidget;

class MatricesDialog : public QDialog {
    Q_OBJECT
  public:
    MatricesDialog(QWidget* owner, shell::MatricesView view);

    std::vector<QTableWidget*> Tables;      // one per grid, in the view's order
    std::vector<QPushButton*> CopyButtons;  // "Copiar", one per grid
    QPushButton* CopyAll;                   // the whole view, as lu-console --explain writes it

  private:
    shell::MatricesView view_;
};
