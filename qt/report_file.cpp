#include "qt/report_file.h"

#include <QSaveFile>
#include <QTextDocument>

QByteArray ReportFileBytes(const QTextDocument& report) {
    // The raw text keeps every character; its blocks are separated by paragraph separators.
    QString text = report.toRawText();
    for (const QChar separator : {QChar(QChar::ParagraphSeparator), QChar(QChar::LineSeparator)}) {
        text.replace(separator, QLatin1Char('\n'));
    }
#ifdef _WIN32
    text.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
#endif
    return text.toUtf8();
}

// The flush is checked on its own: a commit after a failed flush would put the short temporary
// file in the earlier one's place.
QString WriteWhole(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush() &&
        file.commit()) {
        return {};
    }
    const QString error = file.errorString();
    file.cancelWriting();
    return error;
}
