#pragma once

// The text qvx-cli prints: the reprice rows as an aligned table, CSV or JSON,
// and the show record as lines or JSON. CSV and JSON carry plain amounts
// ("28400.00"); the table writes them in the host's way.

#include "cli/Commands.h"

QString PlainAmount(double amount);     // "28400.00", "-1000.00"
QString PlainDifference(double amount); // "+1000.00", "-1000.00", "0.00"

QString RepriceTable(const QList<TRepriceRow>& rows);
QString RepriceCsv(const QList<TRepriceRow>& rows);
QString RepriceJson(const QList<TRepriceRow>& rows);

QString ShowText(const TShowRecord& record);
QString ShowJson(const TShowRecord& record);
