// The wizard's session without any window: a configuration replayed on the
// shipped tables, changed one way or another, stops where a user would have
// been stopped, or reaches page 5 with the result of today's tables.

#include "core/Errors.h"
#include "exchange/ConfigurationFile.h"
#include "exchange/OrderFile.h"
#include "session/WizardSession.h"
#include "TestSupport.h"

namespace {

// The part number that every complete replay of the typical configuration must reach with the
// tables as shipped.
const QString TypicalPartNumber = QStringLiteral("QVX10M4-HSC10R-73");

QByteArray TypicalJson()
{
    // Tests below edit this JSON by replacing exact texts, so those texts must stay as written in
    // the file.
    return ReadBytes(QStringLiteral(QVX_SOURCE_DIR "/tests/data/typical.qvx"));
}

// Joins the differences as "What: saved X, now Y" lines, so a whole list compares as one string.
// The string is empty when there are none.
QString DifferenceTexts(const QList<TResultDifference>& differences)
{
    QStringList texts;
    for (const TResultDifference& d : differences)
        texts << QStringLiteral("%1: saved %2, now %3").arg(d.What, d.Saved, d.Now);
    return texts.join(u'\n');
}

} // namespace

class TestSession : public QObject
{
    Q_OBJECT

private slots:
    void replay_data();
    void replay();
    void configurationsOpenOnEveryHost_data();
    void configurationsOpenOnEveryHost();
    void replayStartsAfresh();
    void stepsOfAUser();
    void savedConfigurationReplaysAlike();
    void tablesReadOnce();
};

void TestSession::replay_data()
{
    QTest::addColumn<QString>("table");    // a shipped table changed, or none
    QTest::addColumn<QByteArray>("tableFrom");
    QTest::addColumn<QByteArray>("tableTo");
    QTest::addColumn<QByteArray>("fileFrom"); // the typical configuration changed, or not
    QTest::addColumn<QByteArray>("fileTo");
    // The page where the replay ends; the session itself must stand on it too.
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("stop");        // empty: complete
    QTest::addColumn<QString>("differences"); // of a complete replay

    const QByteArray none;
    // Each row changes one thing. Either a shipped table has tableFrom replaced by tableTo, or the
    // configuration has fileFrom replaced by fileTo. A stop lands on the page that would have held
    // a user: 1 for channels and frequencies, 2 for powers, 3 for the antenna, 4 for the pattern,
    // 5 for the tilt.
    QTest::newRow("unchanged") << "" << none << none << none << none << 5 << "" << "";
    QTest::newRow("by frequency, unchanged")
        << "" << none << none << QByteArray("\"selection\": \"channels\",\n    \"channels\": [\"7\", \"8\", \"9\"],")
        << QByteArray("\"selection\": \"frequency\", \"beginFrequency\": \"174\", \"endFrequency\": \"192\",") << 5
        << "" << "";
    // The saved price is 26800 plus the 1600 tilt surcharge. Raising the list price by 1000 moves
    // the saved 28400 to 29400.
    QTest::newRow("price changed") << "Antennas.tbl" << QByteArray("Medium|Horizontal|QVX10|24800|26800|")
                                   << QByteArray("Medium|Horizontal|QVX10|24800|27800|") << none << none << 5 << ""
                                   << "Price: saved 28400.00, now 29400.00";
    QTest::newRow("pattern described anew")
        << "Patterns.tbl" << QByteArray("C10R|Cardioid, reduced rear|") << QByteArray("C10R|Cardioid, rear reduced|")
        << none << none << 5 << ""
        << "Description: saved QVX-Series, Medium Power, Horizontally Polarized, 10-bay, Cardioid, reduced rear, with "
           "1.00 beam tilt, for North American channel(s) 7, 8, 9, now QVX-Series, Medium Power, Horizontally "
           "Polarized, 10-bay, Cardioid, rear reduced, with 1.00 beam tilt, for North American channel(s) 7, 8, 9";
    // A price that is not a number shows as ERROR in the differences; it does not stop the replay.
    QTest::newRow("price no longer a number")
        << "Antennas.tbl" << QByteArray("Medium|Horizontal|QVX10|24800|26800|")
        << QByteArray("Medium|Horizontal|QVX10|24800|call|") << none << none << 5 << ""
        << "Price: saved 28400.00, now ERROR";
    QTest::newRow("channel gone") << "uschannels.tbl" << QByteArray("\r\n8|180|186\r\n") << QByteArray("\r\n") << none
                                  << none << 1 << "channel: '8' is no longer in uschannels.tbl" << "";
    // Channels 7 to 9 span 174 to 192 MHz, which is 18 MHz. With channel 9 ending at 210, the span
    // grows to 36 MHz, over the 30 MHz limit.
    QTest::newRow("range too wide") << "uschannels.tbl" << QByteArray("9|186|192") << QByteArray("9|186|210") << none
                                    << none << 1 << "channels: '7, 8, 9' are no longer within 30 MHz" << "";
    QTest::newRow("no channels") << "" << none << none << QByteArray("[\"7\", \"8\", \"9\"]") << QByteArray("[]") << 1
                                 << "channels: none are chosen" << "";
    QTest::newRow("frequencies reversed")
        << "" << none << none << QByteArray("\"selection\": \"channels\",\n    \"channels\": [\"7\", \"8\", \"9\"],")
        << QByteArray("\"selection\": \"frequency\", \"beginFrequency\": \"186\", \"endFrequency\": \"180\",") << 1
        << "Beginning Frequency: '186 MHz' is not below the Ending Frequency of 180 MHz" << "";
    QTest::newRow("frequency empty")
        << "" << none << none << QByteArray("\"selection\": \"channels\",\n    \"channels\": [\"7\", \"8\", \"9\"],")
        << QByteArray("\"selection\": \"frequency\", \"beginFrequency\": \"\", \"endFrequency\": \"192\",") << 1
        << "Beginning Frequency: is not given" << "";
    // 175 MHz is not a frequency the table lists, so the replay stops.
    QTest::newRow("frequency gone")
        << "" << none << none << QByteArray("\"selection\": \"channels\",\n    \"channels\": [\"7\", \"8\", \"9\"],")
        << QByteArray("\"selection\": \"frequency\", \"beginFrequency\": \"175\", \"endFrequency\": \"192\",") << 1
        << "Beginning Frequency: '175 MHz' is no longer in uschannels.tbl" << "";
    // The quoted value is cut to 40 characters plus an ellipsis, while the reason after it stays
    // whole.
    QTest::newRow("overlong channel cut, reason kept")
        << "" << none << none << QByteArray("[\"7\", \"8\", \"9\"]")
        << QByteArray("[\"7\", \"" + QByteArray(100000, '8') + "\"]") << 1
        << "channel: '" + QString(40, u'8') + QChar(0x2026) + "' is no longer in uschannels.tbl" << "";
    QTest::newRow("format not offered") << "" << none << none << QByteArray("\"format\": \"Digital\"")
                                        << QByteArray("\"format\": \"Digitalis\"") << 2
                                        << "channel 8, Format: 'Digitalis' is not one the page offers (\"Analog\" or \"Digital\")"
                                        << "";
    QTest::newRow("power not a number") << "" << none << none << QByteArray("\"digitalAveragePower\": \"5000\"")
                                        << QByteArray("\"digitalAveragePower\": \"5000 W\"") << 2
                                        << "channel 8, Digital Average Power: '5000 W' is not a number" << "";
    QTest::newRow("power missing") << "" << none << none << QByteArray("\"digitalAveragePower\": \"5000\"")
                                   << QByteArray("\"digitalAveragePower\": \"\"") << 2
                                   << "channel 8, Digital Average Power: is empty" << "";
    QTest::newRow("aural missing") << "" << none << none << QByteArray("\"auralPercent\": \"15\"")
                                   << QByteArray("\"auralPercent\": \" \"") << 2 << "channel 7, %Aural: is empty" << "";
    QTest::newRow("antenna gone") << "Antennas.tbl" << QByteArray("Medium|Horizontal|QVX10|")
                                  << QByteArray("Medium|Horizontal|QVX11|") << none << none << 3
                                  << "antenna: 'QVX10 Medium Horizontal' is no longer in Antennas.tbl" << "";
    // Lowering the rating from 150 to 100 kW puts it below the 130.151 kW the typical channels
    // need.
    QTest::newRow("antenna too weak")
        << "Antennas.tbl" << QByteArray("|QVX10|24800|26800|0.75|150|") << QByteArray("|QVX10|24800|26800|0.75|100|")
        << none << none << 3
        << "antenna: 'QVX10 Medium Horizontal' can no longer carry the channels (Rated 100 kW peak; 130.151 kW needed)"
        << "";
    QTest::newRow("standard tilt not a number")
        << "Antennas.tbl" << QByteArray("|QVX10|24800|26800|0.75|") << QByteArray("|QVX10|24800|26800|steep|") << none
        << none << 3 << "antenna: 'QVX10 Medium Horizontal' 'steep' is not a valid floating point value" << "";
    QTest::newRow("pattern no longer offered")
        << "AntennaPatternMatches.tbl" << QByteArray("Medium|Horizontal|C10R") << QByteArray("Medium|Horizontal|C10X")
        << none << none << 4 << "pattern: 'C10R' is no longer offered for the antenna QVX10 Medium Horizontal" << "";
    // A standard tilt of 0 fixes the tilt, so the saved 1.00 is refused on page 5.
    QTest::newRow("tilt now fixed") << "Antennas.tbl" << QByteArray("|QVX10|24800|26800|0.75|")
                                    << QByteArray("|QVX10|24800|26800|0|") << none << none << 5
                                    << "Beam Tilt: '1.00' cannot be kept: A Beam Tilt default value of 0 cannot be modified."
                                    << "";
    QTest::newRow("tilt not offered") << "" << none << none << QByteArray("\"beamTilt\": 1,")
                                      << QByteArray("\"beamTilt\": 7,") << 5
                                      << "Beam Tilt: '7.00' is not one the beam tilt dialog offers" << "";
    // When the standard tilt equals the saved 1, no surcharge applies and the price drops to the
    // plain 26800.
    QTest::newRow("standard tilt is the saved one")
        << "Antennas.tbl" << QByteArray("|QVX10|24800|26800|0.75|") << QByteArray("|QVX10|24800|26800|1|") << none
        << none << 5 << "" << "Price: saved 28400.00, now 26800.00";
}

void TestSession::replay()
{
    QFETCH(QString, table);
    QFETCH(QByteArray, tableFrom);
    QFETCH(QByteArray, tableTo);
    QFETCH(QByteArray, fileFrom);
    QFETCH(QByteArray, fileTo);
    QFETCH(int, page);
    QFETCH(QString, stop);
    QFETCH(QString, differences);
    TShippedProgram program;
    if (!table.isEmpty())
        QVERIFY(Edit(program.Data(table), tableFrom, tableTo));
    QByteArray json = TypicalJson();
    if (!fileFrom.isEmpty())
        json.replace(json.indexOf(fileFrom), fileFrom.size(), fileTo);
    const TConfiguration configuration = ParseConfiguration(json, "typical.qvx");

    TWizardSession session;
    TLoadErrorCapture errors;
    const TReplay replay = session.Replay(configuration);
    // Trouble is reported through the Stop alone; no load error may reach the capture.
    QCOMPARE(errors.Texts, QStringList());
    QCOMPARE(replay.Page, page);
    QCOMPARE(session.Page(), page);
    QCOMPARE(replay.Stop ? replay.Stop->Text() : QString(), stop);
    if (replay.Stop) {
        QCOMPARE(replay.Stop->Page, page);
        // On the stop page Next must be off, though the test lets pages 3 and 5 pass either way.
        QVERIFY(!session.NextEnabled(page) || page == 5 || page == 3);
        // Never an earlier result: what page 5 shows, or nothing before it.
        QCOMPARE(session.OrderItem().PartNumber.isEmpty(), page < 5);
        return;
    }
    // Differences are checked only for complete replays, and then the order item must carry the
    // typical part number.
    QCOMPARE(DifferenceTexts(replay.Differences), differences);
    QCOMPARE(session.OrderItem().PartNumber, TypicalPartNumber);
}

// A version-1 file kept the powers as typed on the saving host; a version-2
// file keeps numbers. Either opens with the same result on every host.
void TestSession::configurationsOpenOnEveryHost_data()
{
    QTest::addColumn<QString>("host");
    QTest::addColumn<QByteArray>("file");
    const QByteArray typical = TypicalJson();
    QByteArray german = typical;
    // This version-1 file writes the powers with decimal commas, the price in German money format,
    // and de_DE as its locale. It must still open to the same 28400.00 on every host.
    german.replace("\"peakVisualPower\": \"20000\"", "\"peakVisualPower\": \"20000,0\"")
        .replace("\"digitalAveragePower\": \"5000\"", "\"digitalAveragePower\": \"5000,00\"")
        .replace("\"price\": \"$28,400.00\"", "\"price\": \"28.400,00 $\"")
        .replace("\"locale\": \"en_US\"", "\"locale\": \"de_DE\"");
    QByteArray american = typical;
    american.replace("\"digitalAveragePower\": \"5000\"", "\"digitalAveragePower\": \"5000.0\"");
    QByteArray version2 = typical;
    // Version 2 stores the powers and the amount as JSON numbers, and renames priceAmount to
    // amount.
    version2.replace("\"formatVersion\": 1", "\"formatVersion\": 2")
        .replace("\"peakVisualPower\": \"20000\"", "\"peakVisualPower\": 20000")
        .replace("\"auralPercent\": \"15\"", "\"auralPercent\": 15")
        .replace("\"digitalAveragePower\": \"5000\"", "\"digitalAveragePower\": 5000")
        .replace("\"priceAmount\": \"28400.00\"", "\"amount\": 28400");
    // Three files on three hosts give nine rows.
    for (const char* host : {"en_US", "de_DE", "fr_FR"}) {
        QTest::addRow("version 1 from de_DE, on %s", host) << host << german;
        QTest::addRow("version 1 from en_US, on %s", host) << host << american;
        QTest::addRow("version 2, on %s", host) << host << version2;
    }
}

void TestSession::configurationsOpenOnEveryHost()
{
    QFETCH(QString, host);
    QFETCH(QByteArray, file);
    TShippedProgram program;
    QLocale::setDefault(QLocale(host));
    TWizardSession session;
    const TReplay replay = session.Replay(ParseConfiguration(file, "typical.qvx"));
    // StripMoney reads the summary price in the host's own format, so it must run before
    // PinTestLocale resets the locale.
    const QString amount = StripMoney(session.Summary().Price); // read in the host's way
    PinTestLocale();
    QCOMPARE(replay.Stop ? replay.Stop->Text() : QString(), QString());
    QCOMPARE(replay.Page, 5);
    QCOMPARE(DifferenceTexts(replay.Differences), QString());
    QCOMPARE(session.Summary().PartNumber, TypicalPartNumber);
    QCOMPARE(amount, QStringLiteral("28400.00"));
}

// An opened configuration replaces whatever the session held: a replay that
// stops early leaves no result of an earlier run for the order file.
void TestSession::replayStartsAfresh()
{
    TShippedProgram program;
    TWizardSession session;
    const TConfiguration typical = ParseConfiguration(TypicalJson(), "typical.qvx");
    QCOMPARE(session.Replay(typical).Page, 5);
    QCOMPARE(session.OrderItem().PartNumber, TypicalPartNumber);

    QByteArray gone = TypicalJson();
    // Channel 83 is not in the table, so the replay stops on page 1. It must also drop the earlier
    // complete result: empty part number and price, no pages in the choices and no ticked
    // channels.
    gone.replace("[\"7\", \"8\", \"9\"]", "[\"7\", \"83\"]");
    const TReplay replay = session.Replay(ParseConfiguration(gone, "gone.qvx"));
    QCOMPARE(replay.Page, 1);
    QCOMPARE(session.OrderItem().PartNumber, QString());
    QCOMPARE(session.OrderItem().Price, QString());
    QCOMPARE(session.Choices().Pages, 0);
    QCOMPARE(session.ChannelChecks().count(true), 0);
}

// The steps a user takes, one call each, with what each page then shows.
void TestSession::stepsOfAUser()
{
    TShippedProgram program;
    TWizardSession session;
    session.Start();
    QCOMPARE(session.Page(), 1);
    // The line break inside the message is part of the expected text.
    QCOMPARE(session.RangeMessage().Text, QStringLiteral("No range has been \nselected."));
    // A Next that cannot go on says why and changes nothing.
    QCOMPARE(session.btnNextToSecondPageClick()->Text(), QStringLiteral("channels: none are chosen"));
    QCOMPARE(session.Page(), 1);
    session.lbxChannelsClickCheck(5, true); // channel 7
    session.lbxChannelsClickCheck(7, true); // channel 9
    QVERIFY(session.NextEnabled(1));
    // Ticking channel 12 widens the range to 174–210 MHz, which is 36 MHz and beyond the 30 MHz
    // allowed. So Next turns off and the range message turns red.
    session.lbxChannelsClickCheck(10, true); // channel 12: 174 to 210 MHz
    QVERIFY(!session.NextEnabled(1));
    QCOMPARE(session.RangeMessage().Colour, TRangeColour::Red);
    QCOMPARE(session.btnNextToSecondPageClick()->Text(), QStringLiteral("channels: '7, 9, 12' are not within 30 MHz"));
    QCOMPARE(session.Page(), 1);
    session.lbxChannelsClickCheck(10, false);
    // With 12 unticked, the click returns null and the wizard moves on. Begin and End come from
    // the ticked 7 and 9, and channel 8 was never ticked, so there are two power rows.
    QVERIFY(!session.btnNextToSecondPageClick());
    QCOMPARE(session.Page(), 2);
    QCOMPARE(session.AntennaDefinition().BeginChannel, QStringLiteral("7"));
    QCOMPARE(session.AntennaDefinition().EndChannel, QStringLiteral("9"));
    QCOMPARE(session.PowerRows().Rows(), 2); // ticked: 7 and 9

    session.grdChannelsCellEdit(TChannelPowerGrid::colFormat, 1, QStringLiteral("Analog"));
    // Setting Format through the session applies the grid's rule: Aural becomes 10 and Digital is
    // locked.
    QCOMPARE(session.PowerRows().At(TChannelPowerGrid::colAural, 1).Text(), QStringLiteral("10"));
    QVERIFY(session.PowerRows().At(TChannelPowerGrid::colDigitalAverage, 1).Locked);
    session.grdChannelsCellEdit(TChannelPowerGrid::colPeakVisual, 1, QStringLiteral("10000"));
    session.grdChannelsCellEdit(TChannelPowerGrid::colFormat, 2, QStringLiteral("Digital"));
    QCOMPARE(session.PowerRowsStop()->Text(), QStringLiteral("channel 9, Digital Average Power: is empty"));
    QCOMPARE(session.btnNextToThirdPageClick()->Text(), QStringLiteral("channel 9, Digital Average Power: is empty"));
    QCOMPARE(session.Page(), 2);
    // "1e3" is accepted, and page 3 later shows it kept in the choices as the number 1000.0.
    session.grdChannelsCellEdit(TChannelPowerGrid::colDigitalAverage, 2, QStringLiteral("1e3"));
    QVERIFY(!session.PowerRowsStop());
    // A locked cell takes nothing.
    session.grdChannelsCellEdit(TChannelPowerGrid::colPeakVisual, 2, QStringLiteral("5"));
    QCOMPARE(session.PowerRows().At(TChannelPowerGrid::colPeakVisual, 2).Text(), QString());
    QVERIFY(session.NextEnabled(2));
    session.btnNextToThirdPageClick();
    QCOMPARE(session.Page(), 3);
    // 10 kW analog, 2.298 kW digital peak: (sqrt(10000 * 50) + sqrt(2297.9 * 50))^2 / 50 / 1000.
    QCOMPARE(QString::number(session.CombinedPower(), 'f', 3), QStringLiteral("21.885"));
    QVERIFY(session.AntennaTable().RowCount() > 0);
    // Page 3 highlights the first antenna until another is chosen.
    QCOMPARE(session.HighlightedAntenna(), 0);
    QCOMPARE(session.Choices().PowerRows[1].DigitalAveragePower, QVariant(1000.0));

    // The medium horizontal row is found by lookup rather than by position, so its index follows
    // the table.
    const int medium = int(FindAntenna(session.AntennaTable(), {"Medium", "Horizontal", "QVX10"}));
    QVERIFY(medium >= 0);
    session.HighlightAntenna(medium);
    session.btnNextToFourthPageClick();
    QCOMPARE(session.Page(), 4);
    QVERIFY(session.PatternNames().contains(QStringLiteral("C10R")));
    QCOMPARE(session.PatternInfos().size(), session.PatternNames().size());
    QVERIFY(!session.NextEnabled(4));
    // With no pattern chosen, Next is off and the click names the reason, staying on page 4.
    QCOMPARE(session.btnNextToFifthPageClick()->Text(), QStringLiteral("pattern: none is chosen"));
    QCOMPARE(session.Page(), 4);
    session.lvPatternsSelectItem(QStringLiteral("C10R"));
    QCOMPARE(session.PatternDetails().Directivity, QStringLiteral("2.67 (4.3 dB)"));
    session.btnNextToFifthPageClick();
    QCOMPARE(session.Page(), 5);
    // At the standard tilt the part number carries M3 and the plain price. Tilting to 1 gives M4
    // and adds the 1600 surcharge: 26800 + 1600 = 28400.
    QCOMPARE(session.Summary().PartNumber, QStringLiteral("QVX10M3-HSC10R-73"));
    QCOMPARE(session.Summary().Price, QStringLiteral("$26,800.00"));
    session.ApplyBeamTilt(1);
    QCOMPARE(session.Summary().PartNumber, QStringLiteral("QVX10M4-HSC10R-73"));
    QCOMPARE(session.OrderItem().Price, QStringLiteral("$28,400.00"));
    QCOMPARE(session.Choices().BeamTilt, 1.0);

    // Back changes nothing that was derived.
    QVERIFY(session.Back());
    QVERIFY(session.Back());
    QCOMPARE(session.Page(), 3);
    QCOMPARE(session.OrderItem().PartNumber, QStringLiteral("QVX10M4-HSC10R-73"));
}

// What is saved on page 5 replays to the same result, through the file.
void TestSession::savedConfigurationReplaysAlike()
{
    TShippedProgram program;
    TWizardSession first;
    QCOMPARE(first.Replay(ParseConfiguration(TypicalJson(), "typical.qvx")).Page, 5);
    // A fixed time keeps the two Configuration calls equal, so their choices can be compared.
    const QDateTime saved(QDate(2026, 12, 13), QTime(8, 0), Qt::UTC);
    const QByteArray json = ConfigurationJson(first.Configuration(saved));
    // The saved file is version 2 and keeps the powers as numbers; the second session must replay
    // it with no differences.
    QVERIFY(json.contains("\"formatVersion\": 2"));
    QVERIFY(json.contains("\"digitalAveragePower\": 5000"));
    TWizardSession second;
    const TReplay replay = second.Replay(ParseConfiguration(json, "saved.qvx"));
    QVERIFY(replay.Complete());
    QCOMPARE(replay.Differences.size(), 0);
    QCOMPARE(second.Summary().Description, first.Summary().Description);
    QCOMPARE(second.Configuration(saved).Choices, first.Configuration(saved).Choices);
}

// A batch caller's tables are read once: a change on disk afterwards is not
// seen by it, while the window's session reads the table again.
void TestSession::tablesReadOnce()
{
    TShippedProgram program;
    const TConfiguration typical = ParseConfiguration(TypicalJson(), "typical.qvx");
    // One TTablesReadOnce shared by both batch sessions keeps the tables that the first replay
    // read.
    auto once = std::make_shared<TTablesReadOnce>();
    TWizardSession batch(once);
    QVERIFY(batch.Replay(typical).Complete());
    QVERIFY(Edit(program.Data("Antennas.tbl"), "Medium|Horizontal|QVX10|24800|26800|",
                 "Medium|Horizontal|QVX10|24800|27800|"));
    TWizardSession sameTables(once);
    QCOMPARE(DifferenceTexts(sameTables.Replay(typical).Differences), QString());
    TWizardSession fromDisk;
    QCOMPARE(DifferenceTexts(fromDisk.Replay(typical).Differences),
             QStringLiteral("Price: saved 28400.00, now 29400.00"));
    // After Forget, the shared cache reads the tables again, so the same session now sees the new
    // price.
    once->Forget();
    QCOMPARE(DifferenceTexts(sameTables.Replay(typical).Differences),
             QStringLiteral("Price: saved 28400.00, now 29400.00"));
}

QVX_TEST_MAIN(TestSession)
#include "tst_session.moc"
