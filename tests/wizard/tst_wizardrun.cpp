// Whole runs through the real wizard, page 1 to page 5 and the order file,
// driven with the mouse and keyboard. Run on the offscreen platform as a GUI
// test and under Xvfb as the end-to-end test (QVX_SCREENSHOTS=folder then
// saves screenshots of the screen along the way).

#include "core/Errors.h"
#include "exchange/OrderFile.h"
#include "wizard/PatternLogic.h"
#include "WizardDriver.h"


namespace {

// The antenna line behind a page-3 row, read straight from Antennas.tbl.
QStringList AntennaLine(const QString& series, const QString& power, const QString& polarization)
{
    TTxtTable table = TTxtTable::CreateFromFile(DataPath + QStringLiteral("Antennas.tbl"));
    for (qsizetype r = 1; r < table.RowCount(); ++r)
        if (table.GetField(r, 3) == series && table.GetField(r, 1) == power && table.GetField(r, 2) == polarization)
            return {table.GetField(r, 4), table.GetField(r, 5), table.GetField(r, 6)};
    return {};
}

} // namespace

class TestWizardRun : public QObject, public TWindowFixture
{
    Q_OBJECT

private slots:
    void init() { SetUp(); }
    void cleanup() { TearDown(); }
    void typicalRun();
    void importedPriceReachesTheOrder();
    void noMatchingAntennas();
    void ratingThatIsNotANumber();
    void patternPage();
    void brokenPictures_data();
    void brokenPictures();
    void beamTiltOfZero();

private:
    // Page 1 with the given channel rows, then page 2 with every row digital
    // at the given average power, then page 3.
    void ToAntennas(const QList<int>& channelRows, const QString& averagePower);
};

void TestWizardRun::ToAntennas(const QList<int>& channelRows, const QString& averagePower)
{
    for (int row : channelRows)
        FDriver->CheckChannel(row);
    FDriver->Click("btnNextToSecondPage");
    QCOMPARE(FDriver->Caption(), QStringLiteral("Calculate Total Peak Power"));
    for (int row = 1; row <= channelRows.size(); ++row) {
        FDriver->ChooseFormat(row, QStringLiteral("Digital"));
        FDriver->TypePower(5, row, averagePower);
    }
    QVERIFY(FDriver->Button("btnNextToThirdPage")->isEnabled());
    FDriver->Click("btnNextToThirdPage");
}

void TestWizardRun::typicalRun()
{
    Open();
    Shot(QStringLiteral("page1-start"));
    // US market, three adjacent channels: 7, 8 and 9.
    for (int row : {5, 6, 7})
        FDriver->CheckChannel(row);
    QVERIFY(FDriver->Button("btnNextToSecondPage")->isEnabled());
    Shot(QStringLiteral("page1-channels-valid"));
    FDriver->Click("btnNextToSecondPage");

    // One analog channel with peak visual power and aural percentage, two digital.
    TEditGrid* grid = FDriver->PowerGrid();
    QCOMPARE(grid->Rows(), 3);
    FDriver->ChooseFormat(1, QStringLiteral("Analog"));
    QCOMPARE(grid->Cell(4, 1).toString(), QStringLiteral("10"));
    QCOMPARE(grid->CellColor(5, 1), QColor(128, 128, 128));
    FDriver->TypePower(3, 1, QStringLiteral("20000"));
    FDriver->TypePower(4, 1, QStringLiteral("15"));
    QVERIFY(!FDriver->Button("btnNextToThirdPage")->isEnabled());
    FDriver->ChooseFormat(2, QStringLiteral("Digital"));
    FDriver->TypePower(5, 2, QStringLiteral("5000"));
    FDriver->ChooseFormat(3, QStringLiteral("Digital"));
    FDriver->TypePower(5, 3, QStringLiteral("5000"));
    QVERIFY(FDriver->Button("btnNextToThirdPage")->isEnabled());
    Shot(QStringLiteral("page2-powers"));
    FDriver->Click("btnNextToThirdPage");

    // The antennas that carry the combined peak power.
    QCOMPARE(FDriver->Caption(), QStringLiteral("Select Antenna"));
    const double total = CombinedPeakPower(ChannelPowerRows(FWindow->PowerRows()));
    QVERIFY(total > 100 && total < 200);
    TImpGrid* antennas = FDriver->AntennaGrid();
    const int listed = antennas->RowCount() - 1;
    QVERIFY(listed >= 2);
    QCOMPARE(FDriver->Find<QLabel>("lblAvailableAntennas")->text(), QStringLiteral("Total Antennas: %1").arg(listed));
    QCOMPARE(antennas->Cells(4, 0), QStringLiteral("Price, US$"));
    for (int row = 1; row <= listed; ++row)
        QVERIFY(StrToFloat(antennas->Cells(7, row)) >= total);
    QCOMPARE(antennas->Row(), 1);
    // Highlight a medium power, horizontally polarized antenna.
    int chosen = 0;
    for (int row = 1; row <= listed && !chosen; ++row)
        if (antennas->Cells(1, row) == u"Medium" && antennas->Cells(2, row) == u"Horizontal")
            chosen = row;
    QVERIFY(chosen > 0);
    FDriver->HighlightAntenna(chosen);
    QCOMPARE(antennas->Row(), chosen);
    const QString series = antennas->Cells(3, chosen);
    Shot(QStringLiteral("page3-antennas"));
    FDriver->Click("btnNextToFourthPage");

    // A pattern whose name ends in R.
    QCOMPARE(FDriver->Caption(), QStringLiteral("Select Azimuth Pattern"));
    QVERIFY(!FDriver->Button("btnNextToFifthPage")->isEnabled());
    QString reducedRear;
    for (const QString& name : FDriver->PatternNames())
        if (name.endsWith(u'R') && reducedRear.isEmpty())
            reducedRear = name;
    QVERIFY(!reducedRear.isEmpty());
    FDriver->SelectPattern(reducedRear);
    QVERIFY(FDriver->Button("btnNextToFifthPage")->isEnabled());
    QCOMPARE(FDriver->Text("txtPatternName"), reducedRear);
    const TPatternInfo pattern = LookupPattern(reducedRear);
    QCOMPARE(FDriver->Text("txtDescription"), pattern.Description);
    QVERIFY(!FDriver->Find<QLabel>("imgSelected")->pixmap().isNull());
    Shot(QStringLiteral("page4-patterns"));
    FDriver->Click("btnNextToFifthPage");

    // The summary.
    QCOMPARE(FDriver->Caption(), QStringLiteral("QVX Part Number"));
    const QStringList line = AntennaLine(series, QStringLiteral("Medium"), QStringLiteral("Horizontal"));
    QCOMPARE(line.size(), 3);
    TAntennaDefinition expected;
    expected.Series = series;
    expected.Power = QStringLiteral("Medium");
    expected.Polarization = QStringLiteral("Horizontal");
    expected.ListPrice = line[0];
    expected.ReducedRearPrice = line[1];
    expected.DefaultBeamTilt = expected.BeamTilt = StrToFloat(line[2]);
    expected.BeginChannel = QStringLiteral("7");
    expected.EndChannel = QStringLiteral("9");
    expected.Pattern = pattern;
    QCOMPARE(FDriver->Text("txtPartNumber"), BuildPartNumber(expected, 0));
    QCOMPARE(FDriver->Find<QLabel>("lblPrice")->text(), QStringLiteral(" Reduced Rear Price"));
    QCOMPARE(FDriver->Text("txtPrice"), ReducedRearPriceText(expected));
    Shot(QStringLiteral("page5-summary"));

    // Raise the beam tilt by a quarter degree: 1600 more, another tilt code.
    const QString standardPrice = FDriver->Text("txtPrice");
    const QString standardPart = FDriver->Text("txtPartNumber");
    expected.BeamTilt = expected.DefaultBeamTilt + 0.25;
    const QString item = QString::number(expected.BeamTilt, 'f', 2);
    if (!qEnvironmentVariableIsEmpty("QVX_SCREENSHOTS")) {
        QTimer::singleShot(300, [] { Shot(QStringLiteral("beam-tilt-dialog")); });
        QTimer::singleShot(600, [] {
            if (QWidget* dialog = QApplication::activeModalWidget())
                QTest::keyClick(dialog, Qt::Key_Escape);
        });
        QTest::mouseClick(FDriver->Find<TButtonEdit>("txtBeamTilt")->Button(), Qt::LeftButton);
    }
    QVERIFY(FDriver->ChangeBeamTilt(item, true));
    QCOMPARE(FDriver->Text("txtBeamTilt"), item);
    QVERIFY(FDriver->Text("txtPartNumber") != standardPart);
    QCOMPARE(FDriver->Text("txtPartNumber"), BuildPartNumber(expected, 0));
    QCOMPARE(StrToFloat(StripMoney(FDriver->Text("txtPrice"))),
             StrToFloat(StripMoney(standardPrice)) + 1600);
    const QString description = FDriver->Find<QPlainTextEdit>("memDescription")->toPlainText();
    QCOMPARE(description, BuildDescription(expected, 0));
    QVERIFY(description.endsWith(QStringLiteral("for North American channel(s) 7, 8, 9")));
    Shot(QStringLiteral("page5-raised-tilt"));

    // Cancel changes nothing, and the dialog remembers the last choice.
    TfrmBeamTilt* dialog = FDriver->ChangeBeamTilt(QStringLiteral("3.00"), false);
    QVERIFY(dialog);
    QCOMPARE(FDriver->Text("txtBeamTilt"), item);
    QCOMPARE(dialog->NewBeamTiltText(), QStringLiteral("3.00"));

    // Finish: the order file holds what page 5 shows.
    FDriver->Click("btnNextToSixthPage");
    QVERIFY(!FWindow->isVisible());
    const QByteArray order = ReadBytes(OrderFilePath());
    const QList<QByteArray> lines = order.split('\n');
    QCOMPARE(lines.size(), 16); // fifteen lines, each ended by CR LF
    const QList<QByteArray> fields = lines[14].chopped(1).split('|');
    QCOMPARE(fields.size(), 6);
    QCOMPARE(fields[0], QByteArray("1=1"));
    QCOMPARE(fields[1], QByteArray("each"));
    const QString partNumber = BuildPartNumber(expected, 0);
    QCOMPARE(QString::fromLatin1(fields[2]), ModelCode(partNumber));
    QVERIFY(fields[2].endsWith("()R"));
    QCOMPARE(QString::fromLatin1(fields[3]), partNumber);
    QCOMPARE(QString::fromLatin1(fields[4]), BuildDescription(expected, 0));
    QCOMPARE(QString::fromLatin1(fields[5]), StripMoney(ReducedRearPriceText(expected)));
}

void TestWizardRun::importedPriceReachesTheOrder()
{
    FProgram->ConnectSamplePriceList();
    Open();
    QCOMPARE(FBoxes->Boxes.size(), 0);
    // One digital channel of 1000 W: every antenna is listed, the first is
    // the low power, circularly polarized QVX4.
    ToAntennas({5}, QStringLiteral("1000"));
    TImpGrid* antennas = FDriver->AntennaGrid();
    QCOMPARE(antennas->Cells(3, 1), QStringLiteral("QVX4"));
    QCOMPARE(antennas->Cells(4, 1), QStringLiteral("$13,260.00")); // the sample's price
    FDriver->Click("btnNextToFourthPage");
    QString listPricePattern;
    for (const QString& name : FDriver->PatternNames())
        if (!name.endsWith(u'R') && listPricePattern.isEmpty())
            listPricePattern = name;
    FDriver->SelectPattern(listPricePattern);
    FDriver->Click("btnNextToFifthPage");
    QCOMPARE(FDriver->Text("txtPrice"), QStringLiteral("$13,260.00"));
    FWindow->close();
    QVERIFY(ReadBytes(OrderFilePath()).contains("|13260.00\r\n"));
}

void TestWizardRun::noMatchingAntennas()
{
    Open();
    // Far more power than any antenna carries.
    ToAntennas({5}, QStringLiteral("9000000"));
    QCOMPARE(FDriver->Caption(), QStringLiteral("Select Antenna"));
    TImpGrid* antennas = FDriver->AntennaGrid();
    QCOMPARE(antennas->RowCount(), 2);
    QCOMPARE(antennas->Cells(4, 0), QString());
    QCOMPARE(FDriver->Find<QLabel>("lblAvailableAntennas")->text(),
             QStringLiteral("There are no matching antennas. Please go back and ...."));
    QVERIFY(!FDriver->Button("btnNextToFourthPage")->isEnabled());

    // Back, less power: the antennas come with their captions again.
    FDriver->Click("btnBackToSecondPage");
    FDriver->TypePower(5, 1, QStringLiteral("1000"));
    FDriver->Click("btnNextToThirdPage");
    QVERIFY(antennas->RowCount() > 2);
    QCOMPARE(antennas->Cells(1, 0), QStringLiteral("Power"));
    QCOMPARE(antennas->Cells(8, 0), QStringLiteral("Average Power, kW"));
    QVERIFY(FDriver->Button("btnNextToFourthPage")->isEnabled());
}

void TestWizardRun::ratingThatIsNotANumber()
{
    TTxtTable table = TTxtTable::CreateFromFile(DataPath + QStringLiteral("Antennas.tbl"));
    table.SetField(3, 7, QStringLiteral("lots"));
    table.SaveToFile(DataPath + QStringLiteral("Antennas.tbl"));
    Open();
    ToAntennas({5}, QStringLiteral("1000"));
    QCOMPARE(FBoxes->Texts(), QStringList{QStringLiteral("'lots' is not a valid floating point value.")});
    QCOMPARE(FBoxes->Boxes[0].Title, QStringLiteral("QVX-Series PNB"));
    QCOMPARE(FDriver->Caption(), QStringLiteral("Calculate Total Peak Power"));
}

void TestWizardRun::patternPage()
{
    Open();
    ToAntennas({5}, QStringLiteral("1000"));
    FDriver->Click("btnNextToFourthPage");
    const QStringList names = FDriver->PatternNames();
    QVERIFY(names.size() >= 3);
    QCOMPARE(FDriver->Find<QLabel>("lblAvailablePatterns")->text(),
             QStringLiteral("No. of Patterns Available: %1").arg(names.size()));
    QCOMPARE(FDriver->Patterns()->iconSize(), QSize(125, 125));
    QVERIFY(!(FDriver->Patterns()->item(0)->flags() & Qt::ItemIsEditable));
    FDriver->SelectPattern(names[0]);
    FDriver->SelectPattern(names[1]);
    QCOMPARE(FDriver->Text("txtPatternName"), names[1]);
    QVERIFY(FDriver->Button("btnNextToFifthPage")->isEnabled());
    // Clicking an empty part of the list clears the selection.
    QListWidget* list = FDriver->Patterns();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(list->viewport()->width() - 3,
                                                                    list->viewport()->height() - 3));
    QVERIFY(!FDriver->Button("btnNextToFifthPage")->isEnabled());
    QCOMPARE(FDriver->Text("txtPatternName"), names[1]);

    // To page 5 and back to page 3: another antenna rebuilds page 4.
    FDriver->SelectPattern(names[1]);
    FDriver->Click("btnNextToFifthPage");
    FDriver->Click("btnBackToFourthPage");
    QVERIFY(FDriver->Button("btnNextToFifthPage")->isEnabled());
    FDriver->Click("btnBackToThirdPage");
    FDriver->HighlightAntenna(FDriver->AntennaGrid()->RowCount() - 1); // a high power one
    FDriver->Click("btnNextToFourthPage");
    QVERIFY(!FDriver->Button("btnNextToFifthPage")->isEnabled());
    QCOMPARE(FDriver->Text("txtPatternName"), QString());
    QCOMPARE(AntennaDefinition.Power, QStringLiteral("High"));
}

void TestWizardRun::brokenPictures_data()
{
    QTest::addColumn<QByteArray>("picture"); // what stands in the first listed pattern's file
    QTest::addColumn<QString>("message");
    QTest::newRow("missing") << QByteArray("-") << "Cannot open file ";
    QTest::newRow("empty") << QByteArray() << "Cannot read the picture ";
    QTest::newRow("not a GIF") << QByteArray("\x89PNG\r\n\x1a\n not really") << "Cannot read the picture ";
}

void TestWizardRun::brokenPictures()
{
    QFETCH(QByteArray, picture);
    QFETCH(QString, message);
    Open();
    ToAntennas({5}, QStringLiteral("1000"));
    const QStringList names = PatternNames(QStringLiteral("Low"), QStringLiteral("Circular"));
    const QString file = ImagesPath + names[0] + QStringLiteral(".gif");
    if (picture == "-")
        QVERIFY(QFile::remove(file));
    else
        QVERIFY(WriteBytes(file, picture));
    FDriver->Click("btnNextToFourthPage");
    QCOMPARE(FBoxes->Boxes.size(), 1);
    QVERIFY2(FBoxes->Boxes[0].Text.startsWith(message + QDir::toNativeSeparators(file)),
             qPrintable(FBoxes->Boxes[0].Text));
    QCOMPARE(FDriver->Caption(), QStringLiteral("Select Antenna"));
    QCOMPARE(QApplication::overrideCursor(), nullptr);
    QCOMPARE(AntennaDefinition.Series, QString()); // the antenna was not stored
}

void TestWizardRun::beamTiltOfZero()
{
    Open();
    ToAntennas({5}, QStringLiteral("1000"));
    FDriver->Click("btnNextToFourthPage"); // the first antenna: QVX4 with tilt 0
    FDriver->SelectPattern(FDriver->PatternNames().first());
    FDriver->Click("btnNextToFifthPage");
    QCOMPARE(FDriver->Text("txtBeamTilt"), QStringLiteral("0.00"));
    const QString price = FDriver->Text("txtPrice");
    QVERIFY(!FDriver->ChangeBeamTilt(QStringLiteral("1.00"), true)); // no dialog
    QCOMPARE(FBoxes->Texts(), QStringList{QStringLiteral("A Beam Tilt default value of 0 cannot be modified.")});
    QCOMPARE(FBoxes->Boxes[0].Title, QStringLiteral("Information"));
    QCOMPARE(FDriver->Text("txtPrice"), price);
    // Typing into the field changes nothing.
    QTest::keyClicks(FDriver->Find<TButtonEdit>("txtBeamTilt"), QStringLiteral("2"));
    QCOMPARE(FDriver->Text("txtBeamTilt"), QStringLiteral("0.00"));
}

QVX_GUI_TEST_MAIN(TestWizardRun)
#include "tst_wizardrun.moc"
