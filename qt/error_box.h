#pragma once
// The display of an error that ends a handler: a modal message box with the error icon.

#include <QMessageBox>
#include <QString>
#include <memory>
#include <string>

// The executable's file name cut at its first full stop, every character after the first in
// lower case ("LU.EXE" gives "Lu").
QString ApplicationTitle(const QString& executableFileName);

// The application title of this process.
QString ApplicationTitle();

// The box for the text of an error: caption the application title; Ctrl+C copies caption and
// text.
std::unique_ptr<QMessageBox> MakeErrorBox(QWidget* owner, const std::string& text);

// Shows the box modally and returns when the user has closed it.
void ShowErrorBox(QWidget* owner, const std::string& text);
