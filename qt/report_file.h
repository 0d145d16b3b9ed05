#pragma once
// The report as a saved file: its text as the report area holds it, written whole or not at all.

#include <QByteArray>
#include <QString>

class QTextDocument;

// The report's text as a file holds it: UTF-8, with the platform's line ends, every character as
// the report holds it (no-break spaces stay no-break spaces).
QByteArray ReportFileBytes(const QTextDocument& report);

// Writes the bytes to path in place of an earlier file, which stays as it was when the write, its
// flush or the replacement fails; then the failure's text, else the empty text.
QString WriteWhole(const QString& path, const QByteArray& bytes);
