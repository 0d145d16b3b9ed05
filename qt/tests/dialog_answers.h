#pragma once
// Answers modal dialogs from outside their nested event loop, one dialog at a time, waiting for
// each to be shown (never a fixed delay, and never a dialog that is not yet up).

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTimer>
#include <deque>
#include <functional>
#include <memory>

using DialogAnswer = std::function<void(QWidget* dialog)>;

// Each answer runs once a new modal dialog is active; answers run in order.
class DialogAnswers : public QObject {
  public:
    explicit DialogAnswers(std::deque<DialogAnswer> answers) : answers_(std::move(answers)) {
        timer_.setInterval(5);
        connect(&timer_, &QTimer::timeout, this, [this] { Poll(); });
        timer_.start();
    }
    bool AllGiven() const { return answers_.empty(); }

  private:
    void Poll() {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || modal == answered_ || !modal->isVisible() || answers_.empty())
            return;
        answered_ = modal;
        auto answer = std::move(answers_.front());
        answers_.pop_front();
        answer(modal);
    }

    std::deque<DialogAnswer> answers_;
    QPointer<QWidget> answered_;  // null again once that dialog is gone
    QTimer timer_;
};
