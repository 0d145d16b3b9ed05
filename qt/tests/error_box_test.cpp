/*
 * Checks ApplicationTitle, which derives a window title from a file name, and the message box
 * MakeErrorBox builds. The title cases run as data rows through one comparison. The box's text,
 * format, icon, single OK button, owner and modality are read back. A shown box is sent Ctrl+C and
 * the clipboard is compared with its caption, text and button set between rule lines. With no
 * argument, ApplicationTitle is expected to give the test executable's own name.
 */
#include "qt/error_box.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QMessageBox>
#include <QtTest>

class ErrorBoxTest : public QObject {
    Q_OBJECT
  private slots:
    void titleIsTheFileNameCutAtItsFirstStop_data();
    void titleIsTheFileNameCutAtItsFirstStop();
    void boxShowsTheMessageWithTheErrorIconAndOneOkButton();
    void ctrlCCopiesCaptionAndText();
};

// Each row pairs a file name with its expected title: the name is cut at its first stop, and the
// letters after the first are lowered. For example, "PROJECT1.TAR.GZ" is cut to "PROJECT1" and
// becomes "Project1". A name that starts with a stop leaves nothing.
void ErrorBoxTest::titleIsTheFileNameCutAtItsFirstStop_data() {
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("title");
    QTest::newRow("upper case with extension") << "LU.EXE"
                                               << "Lu";
    QTest::newRow("capitalised") << "Lu"
                                 << "Lu";
    QTest::newRow("lower case stays") << "lu"
                                      << "lu";
    QTest::newRow("several stops") << "PROJECT1.TAR.GZ"
                                   << "Project1";
    QTest::newRow("mixed case") << "MyProgram"
                                << "Myprogram";
    QTest::newRow("console front-end") << "lu-console"
                                       << "lu-console";
    QTest::newRow("starts with a stop") << ".hidden"
                                        << "";
}

void ErrorBoxTest::titleIsTheFileNameCutAtItsFirstStop() {
    QFETCH(QString, fileName);
    QFETCH(QString, title);
    QCOMPARE(ApplicationTitle(fileName), title);
}

void ErrorBoxTest::boxShowsTheMessageWithTheErrorIconAndOneOkButton() {
    QWidget owner;
    // The message holds markup and doubled quotes, so the plain-text format check shows they are
    // displayed as written rather than rendered.
    const auto box = MakeErrorBox(&owner, "''<b>abc</b>'' is not a valid integer value.");
    QCOMPARE(box->text(), QString("''<b>abc</b>'' is not a valid integer value."));
    QCOMPARE(box->textFormat(), Qt::PlainText);
    QCOMPARE(box->icon(), QMessageBox::Critical);
    QCOMPARE(box->windowTitle(), ApplicationTitle());
    QCOMPARE(ApplicationTitle(), QString("error_box_test"));
    QCOMPARE(box->buttons().size(), 1);
    QCOMPARE(box->standardButton(box->buttons().front()), QMessageBox::Ok);
    QCOMPARE(box->parentWidget(), &owner);
    QVERIFY(box->isModal());
}

void ErrorBoxTest::ctrlCCopiesCaptionAndText() {
    // With a null owner the box is its own top-level window, and it must be exposed before a key
    // can reach it.
    const auto box = MakeErrorBox(nullptr, "Floating point overflow.");
    box->show();
    QVERIFY(QTest::qWaitForWindowExposed(box.get()));
    QTest::keyClick(box.get(), Qt::Key_C, Qt::ControlModifier);
    // The clipboard holds a rule line, then the caption, text and button label, each followed by
    // another rule, with every line ending in a newline.
    const QString rule = "---------------------------\n";
    QCOMPARE(QGuiApplication::clipboard()->text(), rule + ApplicationTitle() + "\n" + rule +
                                                       "Floating point overflow.\n" + rule +
                                                       "OK\n" + rule);
}

QTEST_MAIN(ErrorBoxTest)
#include "error_box_test.moc"
