#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The order file kestro.rur that the quoting program picks up: a header
// section and a site section with empty fields, and one item line carrying
// the model code, part number, description and price shown on the summary
// page.

// "QVX8M4-HSN45R-21E3" gives "QVX8M-H()R"; a blank part number gives "".
QString ModelCode(const QString& partNumber);
// The price field of the item line: a money text in the host's format gives
// its amount with two decimals, a decimal point and nothing else ("$13,725.00"
// and "13.725,00 $" both give "13725.00"); any other text ("ERROR", "") loses
// its first "$" and every "," and is otherwise kept.
QString StripMoney(const QString& price);

// The fifteen lines of the file.
QStringList OrderFileLines(const QString& partNumber, const QString& description,
                           const QString& price);
// The lines as 8-bit text, each ended by CR LF, no byte-order mark.
QByteArray OrderFileText(const QString& partNumber, const QString& description,
                         const QString& price);

// ExePath + "kestro.rur".
QString OrderFilePath();

// Writes the file at path, replacing any earlier one atomically. Throws
// EFileError naming the file and the system's reason; the earlier file then
// stays whole.
void WriteOrderFile(const QString& path, const QString& partNumber, const QString& description,
                    const QString& price);
