// Whole runs through the real wizard, page 1 to page 5 and the order file,
// driven with the mouse and keyboard. Run on the offscreen platform as a GUI
// test and under Xvfb as the end-to-end test (QVX_SCREENSHOTS=folder then
// saves screenshots of the screen along the way).

#include "core/Errors.h"
#include "exchange/OrderFile.h"
#include "ui/InterfaceLanguage.h"
#include "WizardDriver.h"

class TestWizardRun : public QObject, public TWindowFixture
{
    Q_OBJECT

private slots:
    void init() { SetUp(); }
    void cleanup()
    {
        TearDown();
        PinTestLocale();
        UseInterfaceLanguage(QStringLiteral("en"), QString());
    }
    void typicalRun_data();
    void typicalRun();
    void importedPriceReachesTheOrder_data();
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

// The typical run with the shipped tables, under each host convention. Worked
// out by hand: channels 7 to 9 with one analog channel of 20000 W at 15 %
// aural (0.75 x 20000 / 0.7 = 21428.6 W peak) and two digital channels of
// 5000.5 W average (x 2.297935867 = 11490.8 W peak each) add up by voltage
// to (146.39 + 2 x 107.20)^2 / 1000 = 130.16 kW. The antennas rated
// 130.16 kW or more, in file order: medium circular QVX12 and QVX16,
// medium horizontal QVX10, QVX12 and QVX16, and the twelve high power ones:
// 17 rows, the first medium horizontal one in row 3. QVX10 medium horizontal:
// list price 24800, reduced rear 26800, standard tilt 0.75 (code 3). Its
// patterns, in the order of AntennaPatternMatches.tbl; the first reduced
// rear one is C10R, "Cardioid, reduced rear". Raising the tilt to 1.00
// (code 4) adds 1600: 28400.
void TestWizardRun::typicalRun_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("averagePower"); // typed on page 2
    QTest::addColumn<QStringList>("antennaPrices"); // row 3 of page 3: list, reduced rear
    QTest::addColumn<QString>("standardTilt");      // page 5 and its description,
    QTest::addColumn<QString>("raisedTilt");        // before and after the raise
    QTest::addColumn<QString>("standardPrice");
    QTest::addColumn<QString>("raisedPrice");
    QTest::addColumn<QString>("raisedItem");        // the beam tilt dialog's items
    QTest::addColumn<QString>("lastItem");
    QTest::addColumn<QString>("language"); // of the interface
    // What the interface says: the captions of pages 3, 4 and 5, the count
    // of antennas, the price column's caption, the price label.
    QTest::addColumn<QStringList>("said");
    const QStringList english = {QStringLiteral("Select Antenna"), QStringLiteral("Select Azimuth Pattern"),
                                 QStringLiteral("QVX Part Number"), QStringLiteral("Total Antennas: 17"),
                                 QStringLiteral("Price, US$"), QStringLiteral(" Reduced Rear Price")};

    QTest::newRow("en_US") << QLocale(QLocale::English, QLocale::UnitedStates) << QStringLiteral("5000.5")
                           << QStringList{QStringLiteral("$24,800.00"), QStringLiteral("$26,800.00")}
                           << QStringLiteral("0.75") << QStringLiteral("1.00") << QStringLiteral("$26,800.00")
                           << QStringLiteral("$28,400.00") << QStringLiteral("1.00") << QStringLiteral("3.00")
                           << QStringLiteral("en") << english;
    // German conventions: a decimal comma in what the user types and sees,
    // dollar amounts written the German way, a no-break space before the
    // dollar sign.
    QTest::newRow("de_DE") << QLocale(QLocale::German, QLocale::Germany) << QStringLiteral("5000,5")
                           << QStringList{QStringLiteral("24.800,00\u00A0$"), QStringLiteral("26.800,00\u00A0$")}
                           << QStringLiteral("0,75") << QStringLiteral("1,00") << QStringLiteral("26.800,00\u00A0$")
                           << QStringLiteral("28.400,00\u00A0$") << QStringLiteral("1.00") << QStringLiteral("3.00")
                           << QStringLiteral("en") << english;
    // The same with the German interface: the pages speak German, and the
    // order file is the same byte for byte.
    QTest::newRow("de_DE, German interface")
        << QLocale(QLocale::German, QLocale::Germany) << QStringLiteral("5000,5")
        << QStringList{QStringLiteral("24.800,00\u00A0$"), QStringLiteral("26.800,00\u00A0$")}
        << QStringLiteral("0,75") << QStringLiteral("1,00") << QStringLiteral("26.800,00\u00A0$")
        << QStringLiteral("28.400,00\u00A0$") << QStringLiteral("1.00") << QStringLiteral("3.00")
        << QStringLiteral("de")
        << QStringList{QStringLiteral("Antenne auswählen"), QStringLiteral("Azimutdiagramm auswählen"),
                       QStringLiteral("QVX-Artikelnummer"), QStringLiteral("Antennen gesamt: 17"),
                       QStringLiteral("Preis, US$"), QStringLiteral(" Preis mit reduzierter Rückstrahlung")};
}

void TestWizardRun::typicalRun()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, averagePower);
    QFETCH(QStringList, antennaPrices);
    QFETCH(QString, standardTilt);
    QFETCH(QString, raisedTilt);
    QFETCH(QString, standardPrice);
    QFETCH(QString, raisedPrice);
    QFETCH(QString, raisedItem);
    QFETCH(QString, lastItem);
    QFETCH(QString, language);
    QFETCH(QStringList, said);
    QLocale::setDefault(locale);
    QCOMPARE(UseInterfaceLanguage(language, QStringLiteral(QVX_TRANSLATIONS_DIR)), language);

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
    FDriver->TypePower(5, 2, averagePower);
    FDriver->ChooseFormat(3, QStringLiteral("Digital"));
    FDriver->TypePower(5, 3, averagePower);
    QVERIFY(FDriver->Button("btnNextToThirdPage")->isEnabled());
    Shot(QStringLiteral("page2-powers"));
    FDriver->Click("btnNextToThirdPage");

    // The antennas that carry the combined peak power of 130.16 kW.
    QCOMPARE(FBoxes->Texts(), QStringList());
    QCOMPARE(FDriver->Caption(), said[0]);
    TImpGrid* antennas = FDriver->AntennaGrid();
    QCOMPARE(antennas->RowCount(), 18);
    QCOMPARE(FDriver->Find<QLabel>("lblAvailableAntennas")->text(), said[3]);
    QCOMPARE(antennas->Cells(4, 0), said[4]);
    const QStringList firstRows[] = {
        {QStringLiteral("Medium"), QStringLiteral("Circular"), QStringLiteral("QVX12")},
        {QStringLiteral("Medium"), QStringLiteral("Circular"), QStringLiteral("QVX16")},
        {QStringLiteral("Medium"), QStringLiteral("Horizontal"), QStringLiteral("QVX10")},
    };
    for (int row = 1; row <= 3; ++row)
        QCOMPARE((QStringList{antennas->Cells(1, row), antennas->Cells(2, row), antennas->Cells(3, row)}),
                 firstRows[row - 1]);
    QCOMPARE((QStringList{antennas->Cells(4, 3), antennas->Cells(5, 3)}), antennaPrices);
    QCOMPARE((QStringList{antennas->Cells(1, 17), antennas->Cells(2, 17), antennas->Cells(3, 17)}),
             (QStringList{QStringLiteral("High"), QStringLiteral("Horizontal"), QStringLiteral("QVX16")}));
    QCOMPARE(antennas->Row(), 1);
    FDriver->HighlightAntenna(3);
    QCOMPARE(antennas->Row(), 3);
    Shot(QStringLiteral("page3-antennas"));
    FDriver->Click("btnNextToFourthPage");

    // The patterns of a medium power, horizontally polarized antenna; C10R
    // ends in R.
    QCOMPARE(FDriver->Caption(), said[1]);
    QVERIFY(!FDriver->Button("btnNextToFifthPage")->isEnabled());
    QCOMPARE(FDriver->PatternNames(),
             (QStringList{QStringLiteral("OM"), QStringLiteral("OV3"), QStringLiteral("PN2"), QStringLiteral("C10"),
                          QStringLiteral("C10R"), QStringLiteral("SK"), QStringLiteral("SKR"), QStringLiteral("T3"),
                          QStringLiteral("CL4"), QStringLiteral("D120"), QStringLiteral("D120R")}));
    FDriver->SelectPattern(QStringLiteral("C10R"));
    QVERIFY(FDriver->Button("btnNextToFifthPage")->isEnabled());
    QCOMPARE(FDriver->Text("txtPatternName"), QStringLiteral("C10R"));
    QCOMPARE(FDriver->Text("txtDescription"), QStringLiteral("Cardioid, reduced rear"));
    QVERIFY(!FDriver->Find<QLabel>("imgSelected")->pixmap().isNull());
    Shot(QStringLiteral("page4-patterns"));
    FDriver->Click("btnNextToFifthPage");

    // The summary: QVX10, medium power (M), tilt code 3, "-", horizontal (H),
    // "S", the pattern, "-", channel 7 and the count 3; the reduced rear price.
    const QString description = QStringLiteral("QVX-Series, Medium Power, Horizontally Polarized, 10-bay, Cardioid, "
                                               "reduced rear, with %1 beam tilt, for North American channel(s) 7, 8, 9");
    QCOMPARE(FBoxes->Texts(), QStringList());
    QCOMPARE(FDriver->Caption(), said[2]);
    QCOMPARE(FDriver->Text("txtPartNumber"), QStringLiteral("QVX10M3-HSC10R-73"));
    QCOMPARE(FDriver->Text("txtBeamTilt"), standardTilt);
    QCOMPARE(FDriver->Find<QLabel>("lblPrice")->text(), said[5]);
    QCOMPARE(FDriver->Text("txtPrice"), standardPrice);
    QCOMPARE(FDriver->Find<QPlainTextEdit>("memDescription")->toPlainText(), description.arg(QStringLiteral("0.75")));
    Shot(QStringLiteral("page5-summary"));

    // Raise the beam tilt by a quarter degree: 1600 more, tilt code 4.
    if (!qEnvironmentVariableIsEmpty("QVX_SCREENSHOTS")) {
        QTimer::singleShot(300, [] { Shot(QStringLiteral("beam-tilt-dialog")); });
        QTimer::singleShot(600, [] {
            if (QWidget* dialog = QApplication::activeModalWidget())
                QTest::keyClick(dialog, Qt::Key_Escape);
        });
        QTest::mouseClick(FDriver->Find<TButtonEdit>("txtBeamTilt")->Button(), Qt::LeftButton);
    }
    QVERIFY(FDriver->ChangeBeamTilt(raisedItem, true));
    QCOMPARE(FDriver->Text("txtBeamTilt"), raisedTilt);
    QCOMPARE(FDriver->Text("txtPartNumber"), QStringLiteral("QVX10M4-HSC10R-73"));
    QCOMPARE(FDriver->Text("txtPrice"), raisedPrice);
    QCOMPARE(FDriver->Find<QPlainTextEdit>("memDescription")->toPlainText(), description.arg(QStringLiteral("1.00")));
    Shot(QStringLiteral("page5-raised-tilt"));

    // Cancel changes nothing, and the dialog remembers the last choice.
    TfrmBeamTilt* dialog = FDriver->ChangeBeamTilt(lastItem, false);
    QVERIFY(dialog);
    QCOMPARE(FDriver->Text("txtBeamTilt"), raisedTilt);
    QCOMPARE(FDriver->Text("txtPrice"), raisedPrice);
    QCOMPARE(dialog->NewBeamTiltText(), lastItem);

    // Finish: the order file holds what page 5 shows, the price as a plain
    // amount with a decimal point under every convention.
    FDriver->Click("btnNextToSixthPage");
    QVERIFY(!FWindow->isVisible());
    const QByteArray order = ReadBytes(OrderFilePath());
    const QByteArray fixed = "[HEADER]\r\nCompany Name=\r\nAuthor=\r\nDate=\r\nJob Number=\r\nFile Name=\r\n"
                             "File Path=\r\n\r\n[SITE 001 RUR]\r\nSite Name=\r\nSite Number=\r\nShip to City=\r\n"
                             "Ship to State/Province=\r\nShip to Country=\r\n";
    QCOMPARE(order.left(fixed.size()), fixed);
    QVERIFY(order.endsWith("\r\n"));
    QCOMPARE(QString::fromLatin1(order.mid(fixed.size()).chopped(2)).split(u'|'),
             (QStringList{QStringLiteral("1=1"), QStringLiteral("each"), QStringLiteral("QVX10M-H()R"),
                          QStringLiteral("QVX10M4-HSC10R-73"), description.arg(QStringLiteral("1.00")),
                          QStringLiteral("28400.00")}));
}

void TestWizardRun::importedPriceReachesTheOrder_data()
{
    // The sample price list writes its prices with a decimal point
    // (13260.00); every host reads them, shows them its way, and the order
    // file gets the plain amount.
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("price");
    QTest::newRow("en_US") << QLocale(QLocale::English, QLocale::UnitedStates) << QStringLiteral("$13,260.00");
    QTest::newRow("de_DE") << QLocale(QLocale::German, QLocale::Germany) << QStringLiteral("13.260,00\u00A0$");
    QTest::newRow("fr_FR") << QLocale(QLocale::French, QLocale::France) << QStringLiteral("13\u202F260,00\u00A0$");
}

void TestWizardRun::importedPriceReachesTheOrder()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, price);
    QLocale::setDefault(locale);
    FProgram->ConnectSamplePriceList();
    Open();
    QCOMPARE(FBoxes->Boxes.size(), 0);
    // One digital channel of 1000 W: every antenna is listed, the first is
    // the low power, circularly polarized QVX4.
    ToAntennas({5}, QStringLiteral("1000"));
    TImpGrid* antennas = FDriver->AntennaGrid();
    QCOMPARE(antennas->Cells(3, 1), QStringLiteral("QVX4"));
    QCOMPARE(antennas->Cells(4, 1), price); // the sample's price
    FDriver->Click("btnNextToFourthPage");
    QString listPricePattern;
    for (const QString& name : FDriver->PatternNames())
        if (!name.endsWith(u'R') && listPricePattern.isEmpty())
            listPricePattern = name;
    FDriver->SelectPattern(listPricePattern);
    FDriver->Click("btnNextToFifthPage");
    QCOMPARE(FDriver->Text("txtPrice"), price);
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
    QCOMPARE(FWindow->Session().AntennaDefinition().Power, QStringLiteral("High"));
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
    // The first pattern of the first antenna (low power, circular).
    const QString file = ImagesPath + QStringLiteral("OM.gif");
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
    QCOMPARE(FWindow->Session().AntennaDefinition().Series, QString()); // the antenna was not stored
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
