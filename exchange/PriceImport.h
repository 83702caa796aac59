#pragma once

#include <QString>

// Refreshing the antenna prices of DataPath + "Antennas.tbl" from the quoting
// program's shared price list M_RUR.dat.

// True when text is one of the six price-list headings, exactly.
bool IsPriceHeading(const QString& text);

struct TImportResult
{
    bool Written = false;   // Antennas.tbl was rewritten
    int PriceLines = 0;     // price lines collected under the headings
    int FieldsWritten = 0;  // price fields set in antenna lines
};

// Imports the prices of the price list file into Antennas.tbl and rewrites it
// (atomically). The model code of each price line decides which antenna lines
// it prices; the last price line for an antenna and price kind wins.
// Throws EListError for a block cut short by the end of the price list or a
// matching antenna line with too few fields, and EFileError when the table
// cannot be written; in every such case Antennas.tbl is left as it was. An
// antenna table that cannot be loaded is reported and left alone.
TImportResult ImportPrices(const QString& priceListFile);

// The shared folder of the quoting program: the value "Path" of the user
// settings "Telvar" / "Common Files" (the registry key
// HKEY_CURRENT_USER\Software\Telvar\Common Files on Windows,
// $XDG_CONFIG_HOME/Telvar/Common Files.conf elsewhere), or empty. That
// place alone: no organisation-wide or machine-wide fallback is read.
QString ReadCommonFilesPath();

// The price list to import at start-up: the shared folder's M_RUR.dat when the
// folder is set and the file exists there, else empty.
QString SharedPriceListFile();
