/*
 * Tests how a report becomes file bytes and how it is written. ReportFileBytes must give the
 * document's characters as UTF-8, unchanged, with CRLF line ends on Windows. WriteWhole must
 * replace an earlier file, keep its permissions, leave no other file in the folder, and on a full
 * disk return an error text while the earlier contents stay. The full-disk case mounts a 64 KiB
 * tmpfs through SmallDisk, which needs root; otherwise it skips.
 */
#include "qt/report_file.h"

#include <sys/mount.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QtTest>

namespace {

QByteArray Contents(const QString& path) {
    QFile file(path);
    // A marker on failure makes an unreadable file show in QCOMPARE instead of comparing as an
    // empty array.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

bool WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    // The flush is included so that a write the disk refuses counts as a failure here.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush();
}

// A small tmpfs mounted on a folder of its own for as long as it lives.
class SmallDisk {
  public:
    SmallDisk() {
        // The mount is tried only if the temporary folder was made; otherwise mounted_ stays false
        // and the test skips.
        mounted_ = folder_.isValid() &&
                   ::mount("tmpfs", Path().toLocal8Bit().constData(), "tmpfs", 0, "size=64k") == 0;
    }
    ~SmallDisk() {
        // Members are destroyed after this body runs, so the tmpfs is unmounted before
        // QTemporaryDir removes its folder.
        if (mounted_) ::umount(Path().toLocal8Bit().constData());
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool Mounted() const { return mounted_; }
    QString Path() const { return folder_.path(); }
    // Fills what is left of it with a file of its own.
    void Fill() const {
        QFile filler(QDir(Path()).filePath("filler"));
        // Unbuffered writes reach the file system one by one, so the loop ends at the first short
        // or failed write, when the disk is full.
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return;
        const QByteArray block(4096, 'f');
        while (filler.write(block) == block.size()) {
        }
    }

  private:
    QTemporaryDir folder_;
    bool mounted_ = false;
};

}  // namespace

class ReportFileTest : public QObject {
    Q_OBJECT
  private slots:
    void theReportsCharactersAsItHoldsThem();
    void aSaveReplacesAnEarlierFileAndKeepsItsPermissions();
    void onAFullDiskTheEarlierFileStaysAsItWas();
};

void ReportFileTest::theReportsCharactersAsItHoldsThem() {
    QPlainTextEdit report;
    report.setPlainText(
        QString::fromUtf8("1\xC2\xA0"
                          "000 ção\n x[1] = 2 \n"));
    // appendPlainText starts a new paragraph, so after the trailing newline the bytes hold an
    // empty line, "\n\n".
    report.appendPlainText(QString::fromUtf8("nota\xC2\xA0"));
    QByteArray expected(
        "1\xC2\xA0"
        "000 ção\n x[1] = 2 \n\nnota\xC2\xA0");
#ifdef _WIN32
    expected.replace("\n", "\r\n");
#endif
    QCOMPARE(ReportFileBytes(*report.document()), expected);
}

void ReportFileTest::aSaveReplacesAnEarlierFileAndKeepsItsPermissions() {
    QTemporaryDir folder;
    const QString path = folder.filePath("relatorio.txt");
    QVERIFY(WriteFile(path, "earlier\n"));
    const auto permissions = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup;
    QVERIFY(QFile::setPermissions(path, permissions));
    QCOMPARE(WriteWhole(path, "new report\n"), QString());
    QCOMPARE(Contents(path), QByteArray("new report\n"));
    // ReadUser and WriteUser are masked out, leaving only the bits set above to compare.
    QCOMPARE(QFile::permissions(path) & ~(QFile::ReadUser | QFile::WriteUser), permissions);
    // A single entry shows that no temporary file was left beside the report.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{"relatorio.txt"});
}

// A report small enough that the write itself succeeds into the file's buffer, and one larger
// than the disk: each is refused, and the earlier report stays.
void ReportFileTest::onAFullDiskTheEarlierFileStaysAsItWas() {
    if (::geteuid() != 0) QSKIP("mounting a small tmpfs needs root");
    SmallDisk disk;
    if (!disk.Mounted()) QSKIP("this system does not let the test mount a tmpfs");
    const QString path = QDir(disk.Path()).filePath("relatorio.txt");
    const QByteArray earlier("the earlier report\n");
    QVERIFY(WriteFile(path, earlier));
    disk.Fill();
    // The small report fits the file's buffer, so its failure can only show when it is flushed;
    // the 1 MiB report is far larger than the 64 KiB disk.
    for (const QByteArray& report : {QByteArray("x[1] = 2 \n"), QByteArray(1 << 20, 'r')}) {
        const QString error = WriteWhole(path, report);
        QVERIFY2(!error.isEmpty(), "the failure told");
        QCOMPARE(Contents(path), earlier);
        QCOMPARE(QDir(disk.Path()).entryList(QDir::Files),
                 (QStringList{"filler", "relatorio.txt"}));
    }
}

QTEST_MAIN(ReportFileTest)
#include "report_file_test.moc"
