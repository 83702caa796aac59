/*
 * Reads the antenna table and splits its lines by one threshold: a line is kept when its field 7,
 * as a number, reaches the rounded combined peak power, and is listed with a reason when it falls
 * short. The two Load functions read the file and hand the table to the pure versions, so both
 * lists come from the same rule. The remaining functions turn entries into grid texts and copy the
 * highlighted grid row into the antenna definition.
 */
#include "session/AntennaLogic.h"

#include <QCoreApplication>
#include <QLocale>

void LoadMatchingAntennas(double minKw, TTxtTable& matching)
{
    // A file that cannot be read gives an empty table here, so matching becomes empty rather than
    // an error being raised.
    TTxtTable antennas = TTxtTable::CreateFromFile(DataPath + QStringLiteral("Antennas.tbl"));
    antennas.DeleteHeader();
    // The assignment comes after the whole scan, so a conversion error inside MatchingAntennas
    // never leaves matching half rebuilt.
    matching = MatchingAntennas(antennas, minKw);
}

TTxtTable MatchingAntennas(const TTxtTable& antennas, double minKw)
{
    // Rounded once, with the same function as CombinedPeakPowerText and UncarriedAntennas, so the
    // threshold compared here is the one the user sees and each line falls into exactly one of the
    // two lists.
    const double needed = RoundedPeakPower(minKw);
    TTxtTable matching;
    for (qsizetype r = 0; r < antennas.RowCount(); ++r)
        if (DataStrToFloat(antennas.FieldView(r, 7)) >= needed)
            matching.Rows.append(antennas.Rows.at(r));
    return matching;
}

TAntennaFields ReadAntennaFields(const TTxtTable& matching, qsizetype k)
{
    const QStringList f = matching.GetFields(k, 8);
    return {f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7]};
}

QStringList AntennaGridHeader()
{
    // The captions of the antenna grid's columns.
    return {QString(),
            //: Column of the antenna grid: the power class (Low, Medium).
            QCoreApplication::translate("AntennaMatching", "Power"),
            QCoreApplication::translate("AntennaMatching", "Polarization"),
            QCoreApplication::translate("AntennaMatching", "Series"),
            QCoreApplication::translate("AntennaMatching", "Price, US$"),
            //: Column of the antenna grid: the price with a reduced-rear pattern.
            QCoreApplication::translate("AntennaMatching", "Reduced Rear Price"),
            QCoreApplication::translate("AntennaMatching", "Standard Beam Tilt"),
            QCoreApplication::translate("AntennaMatching", "Analog Peak Power, kW at 10% Aural"),
            QCoreApplication::translate("AntennaMatching", "Average Power, kW")};
}

QList<int> AntennaGridWidths()
{
    // One width per caption of AntennaGridHeader, in the same order, nine in all.
    return {10, 48, 67, 47, 73, 74, 53, 103, 64};
}

QString MoneyOrText(const QString& price)
{
    double amount = 0;
    // A text that TryDataStrToFloat rejects is shown exactly as it stands.
    return TryDataStrToFloat(price, amount) ? CurrencyText(amount) : price;
}

QStringList AntennaGridRow(const TAntennaFields& fields, TMoneyTexts* money)
{
    // With a map, each distinct price text is formatted once per fill: the first lookup misses and
    // emplace stores the result, and every later identical text returns the stored string.
    const auto moneyOf = [money](const QString& price) {
        if (!money)
            return MoneyOrText(price);
        auto it = money->find(price);
        if (it == money->end())
            it = money->emplace(price, MoneyOrText(price)).first;
        return it->second;
    };
    return {QString(),
            fields.Power,
            fields.Polarization,
            fields.Series,
            moneyOf(fields.ListPrice),
            moneyOf(fields.ReducedRearPrice),
            fields.StandardBeamTilt + QChar(0xB0),
            fields.PeakPowerRating,
            fields.AveragePowerRating};
}

QString AntennaCountText(qsizetype count)
{
    return QCoreApplication::translate("AntennaMatching", "Total Antennas: %1").arg(count);
}

QString CombinedPeakPowerText(double kw)
{
    // The three decimals show the rounded value that the matching compares against, not the raw
    // kw.
    return QCoreApplication::translate("AntennaMatching", "Combined peak power: %1 kW")
        .arg(FloatToStrF(RoundedPeakPower(kw), 3));
}

QList<TUncarriedAntenna> LoadUncarriedAntennas(double minKw)
{
    TTxtTable antennas = TTxtTable::CreateFromFile(DataPath + QStringLiteral("Antennas.tbl"));
    antennas.DeleteHeader();
    return UncarriedAntennas(antennas, minKw);
}

QList<TUncarriedAntenna> UncarriedAntennas(const TTxtTable& antennas, double minKw)
{
    const double needed = RoundedPeakPower(minKw);
    // Formatted once outside the loop, since every reason shares it.
    const QString neededText = FloatToStrF(needed, 3);
    QLocale host;
    // Without group separators and at shortest precision, a rating of 1200 shows as "1200" and
    // 25.0 as "25".
    host.setNumberOptions(host.numberOptions() | QLocale::OmitGroupSeparator);
    QList<TUncarriedAntenna> rest;
    for (qsizetype r = 0; r < antennas.RowCount(); ++r) {
        const double rating = DataStrToFloat(antennas.FieldView(r, 7));
        // Strictly below, the exact complement of the >= in MatchingAntennas.
        if (rating < needed)
            rest.append(
                {antennas.Rows.at(r),
                 QCoreApplication::translate("AntennaMatching", "Rated %1 kW peak; %2 kW needed")
                     .arg(host.toString(rating, 'f', QLocale::FloatingPointShortest), neededText)});
    }
    return rest;
}

QString NoMatchingAntennasText()
{
    return QCoreApplication::translate("AntennaMatching",
                                       "There are no matching antennas. Please go back and ....");
}

void StoreSelectedAntenna(TAntennaDefinition& def, const TTxtTable& matching, int gridRow)
{
    // Grid row 1 is entry 0 of matching.
    const qsizetype k = gridRow - 1;
    def.Series = matching.GetField(k, 3);
    def.Power = matching.GetField(k, 1);
    def.Polarization = matching.GetField(k, 2);
    def.DefaultBeamTilt = DataStrToFloat(matching.GetField(k, 6));
    // Choosing an antenna always resets the tilt to that antenna's standard tilt, dropping any
    // earlier change.
    def.BeamTilt = def.DefaultBeamTilt;
    // The prices are set after the tilt conversion, so a failed conversion leaves them as they
    // were.
    def.ListPrice = matching.GetField(k, 4);
    def.ReducedRearPrice = matching.GetField(k, 5);
}
