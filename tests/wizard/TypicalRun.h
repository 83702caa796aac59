#pragma once

// The typical run, once for every test and the timing harness: the US
// market, channels 7, 8 and 9; channel 7 analog at 20000 W peak visual with
// 15 % aural, channels 8 and 9 digital at 5000 W average (130.151 kW combined
// peak); the medium power, horizontally polarized QVX10; the reduced-rear
// cardioid C10R; the beam tilt raised to 1.00 (part number
// QVX10M4-HSC10R-73, $28,400.00). Typed with the wizard driver as a user
// would, page by page, or kept as the configuration file
// tests/data/typical.qvx.

#include "WizardDriver.h"

#include <QString>

inline QString TypicalConfigurationFile()
{
    return QStringLiteral(QVX_SOURCE_DIR "/tests/data/typical.qvx");
}

namespace TypicalRun {

// The list rows of channels 7, 8 and 9 in the US table.
inline const QList<int> ChannelRows = {5, 6, 7};

// Page 1: the three channels ticked.
inline void ChooseChannels(TWizardDriver& driver)
{
    for (int row : ChannelRows)
        driver.CheckChannel(row);
}

// Page 2: every row typed; the digital average power as given, in the
// host's way.
inline void EnterPowers(TWizardDriver& driver, const QString& averagePower = QStringLiteral("5000"))
{
    driver.ChooseFormat(1, QStringLiteral("Analog"));
    driver.TypePower(3, 1, QStringLiteral("20000"));
    driver.TypePower(4, 1, QStringLiteral("15"));
    for (int row : {2, 3}) {
        driver.ChooseFormat(row, QStringLiteral("Digital"));
        driver.TypePower(5, row, averagePower);
    }
}

// Page 3: the grid row of the medium power, horizontally polarized antenna;
// 0 when there is none.
inline int MediumHorizontalRow(TWizardDriver& driver)
{
    TImpGrid* grid = driver.AntennaGrid();
    for (int row = 1; row < grid->RowCount(); ++row)
        if (grid->Cells(1, row) == u"Medium" && grid->Cells(2, row) == u"Horizontal")
            return row;
    return 0;
}

// The run with the mouse as far as the given page (1 to 5): pages 1 and 2
// filled in, pages 3 and 4 left as they come up (the first antenna
// highlighted, no pattern chosen); page 5 keeps the standard beam tilt.
inline void ToPage(TWizardDriver& driver, int page)
{
    ChooseChannels(driver);
    if (page == 1)
        return;
    driver.Click("btnNextToSecondPage");
    EnterPowers(driver);
    if (page == 2)
        return;
    driver.Click("btnNextToThirdPage");
    if (page == 3)
        return;
    driver.HighlightAntenna(MediumHorizontalRow(driver));
    driver.Click("btnNextToFourthPage");
    if (page == 4)
        return;
    driver.SelectPattern(QStringLiteral("C10R"));
    driver.Click("btnNextToFifthPage");
}

} // namespace TypicalRun
