// The save dialog's file name: the extension added unless the name already
// ends with it, and a question before the name with the extension added
// replaces a file the dialog did not ask about.

#include "TestSupport.h"

#include "ui/FileDialog.h"

class TestFileDialog : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { TFileDialog::SetAnswerer(nullptr); }
    void extensionAdded_data();
    void extensionAdded();
};

void TestFileDialog::extensionAdded_data()
{
    QTest::addColumn<QString>("typed");     // the name the dialog returns
    QTest::addColumn<QString>("extension");
    QTest::addColumn<QString>("existing");  // a file already in the folder, or empty
    QTest::addColumn<int>("answer");        // to the question, when one is asked
    QTest::addColumn<QString>("chosen");    // what the program writes to, empty for none
    QTest::addColumn<int>("questions");
    const int yes = QMessageBox::Yes;
    const int no = QMessageBox::No;
    QTest::newRow("no extension") << "saved" << "qvx" << "" << yes << "saved.qvx" << 0;
    QTest::newRow("a dot in the name") << "Station 4.5" << "qvx" << "" << yes << "Station 4.5.qvx" << 0;
    QTest::newRow("a revision") << "KXYZ.rev2" << "qvx" << "" << yes << "KXYZ.rev2.qvx" << 0;
    QTest::newRow("a PDF with a dot") << "Sheet rev.2" << "pdf" << "" << yes << "Sheet rev.2.pdf" << 0;
    QTest::newRow("another extension") << "notes.txt" << "qvx" << "" << yes << "notes.txt.qvx" << 0;
    QTest::newRow("ends in the letters only") << "myqvx" << "qvx" << "" << yes << "myqvx.qvx" << 0;
    QTest::newRow("has it") << "typical.qvx" << "qvx" << "" << yes << "typical.qvx" << 0;
    QTest::newRow("has it in capitals") << "typical.QVX" << "qvx" << "" << yes << "typical.QVX" << 0;
    QTest::newRow("PDF in capitals") << "SHEET.PDF" << "pdf" << "" << yes << "SHEET.PDF" << 0;
    // The dialog asked about "Station 4.5", not about the file it becomes.
    QTest::newRow("replaces after Yes") << "Station 4.5" << "qvx" << "Station 4.5.qvx" << yes
                                        << "Station 4.5.qvx" << 1;
    QTest::newRow("keeps after No") << "Station 4.5" << "qvx" << "Station 4.5.qvx" << no << "" << 1;
    // The name as given was the dialog's to ask about.
    QTest::newRow("no second question") << "typical.qvx" << "qvx" << "typical.qvx" << no << "typical.qvx" << 0;
    QTest::newRow("cancelled") << "" << "qvx" << "" << yes << "" << 0;
}

void TestFileDialog::extensionAdded()
{
    QFETCH(QString, typed);
    QFETCH(QString, extension);
    QFETCH(QString, existing);
    QFETCH(int, answer);
    QFETCH(QString, chosen);
    QFETCH(int, questions);
    QTemporaryDir dir;
    if (!existing.isEmpty())
        QVERIFY(WriteBytes(dir.filePath(existing), "earlier"));
    TFileDialog::SetAnswerer([&](const TFileDialog::TAsked&) {
        return typed.isEmpty() ? QString() : dir.filePath(typed);
    });
    TBoxRecorder boxes{QMessageBox::StandardButton(answer)};
    const QString path = TFileDialog::SaveFile(nullptr, QStringLiteral("Save Configuration"), dir.path(),
                                               QStringLiteral("QVX configurations (*.qvx)"), extension);
    QCOMPARE(path, chosen.isEmpty() ? QString() : dir.filePath(chosen));
    QCOMPARE(boxes.Boxes.size(), questions);
    if (questions > 0) {
        QCOMPARE(boxes.Boxes.first().Title, QStringLiteral("Save Configuration"));
        QCOMPARE(boxes.Boxes.first().Text,
                 QStringLiteral("%1 already exists.\nDo you want to replace it?")
                     .arg(QDir::toNativeSeparators(dir.filePath(existing))));
    }
    if (!existing.isEmpty())
        QCOMPARE(ReadBytes(dir.filePath(existing)), QByteArray("earlier"));
}

QVX_GUI_TEST_MAIN(TestFileDialog)
#include "tst_filedialog.moc"
