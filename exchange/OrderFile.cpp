/*
 * Builds the order file for the quoting program from the summary page's part number, description
 * and price. OrderFileLines sets out fixed header and site lines plus one item line built with
 * ModelCode and StripMoney. OrderFileText turns those lines into the file's bytes through
 * TTxtTable, and WriteOrderFile writes the bytes to the given path, usually OrderFilePath.
 */
#include "exchange/OrderFile.h"

#include "core/KestroLib.h"
#include "core/TxtTable.h"

QString ModelCode(const QString& partNumber)
{
    if (TrimControl(partNumber).isEmpty())
        return QString();
    // Everything before the "-" except the power letter's neighbour (the tilt
    // code), the "-", and the polarization letter after it.
    const qsizetype p = partNumber.indexOf(u'-') + 1; // 1-based, 0 when none
    // For "QVX8M4-HSN45R-21E3", p is 7, so left(5) gives "QVX8M" and mid(7, 1) gives "H". With no
    // "-", p is 0, so the prefix is empty and the letter is the first character.
    QString code = partNumber.left(qMax<qsizetype>(p - 2, 0)) + u'-'
                   + partNumber.mid(qMax<qsizetype>(p + 1, 1) - 1, 1) + QStringLiteral("()");
    if (partNumber.contains(u'R'))
        code += u'R';
    return code;
}

QString StripMoney(const QString& price)
{
    // The quoting program reads a plain amount with a decimal point, on
    // every host.
    double amount = 0;
    // The zero test turns a negative zero into plain zero, so "-0.00" is never written.
    if (TryMoneyAmount(price, amount))
        return QString::number(amount == 0 ? 0.0 : amount, 'f', 2);
    // This path handles a text that is not money in the host's format, such as "ERROR", which
    // passes through unchanged.
    QString text = price;
    const qsizetype dollar = text.indexOf(u'$');
    if (dollar >= 0)
        text.remove(dollar, 1);
    text.remove(u',');
    return text;
}

QStringList OrderFileLines(const QString& partNumber, const QString& description,
                           const QString& price)
{
    return {
        QStringLiteral("[HEADER]"),
        QStringLiteral("Company Name="),
        QStringLiteral("Author="),
        QStringLiteral("Date="),
        QStringLiteral("Job Number="),
        QStringLiteral("File Name="),
        QStringLiteral("File Path="),
        QString(),
        QStringLiteral("[SITE 001 RUR]"),
        QStringLiteral("Site Name="),
        QStringLiteral("Site Number="),
        QStringLiteral("Ship to City="),
        QStringLiteral("Ship to State/Province="),
        QStringLiteral("Ship to Country="),
        QStringLiteral("1=1|each|") + ModelCode(partNumber) + u'|' + partNumber + u'|'
            + description + u'|' + StripMoney(price),
    };
}

QByteArray OrderFileText(const QString& partNumber, const QString& description,
                         const QString& price)
{
    TTxtTable file;
    file.Rows = OrderFileLines(partNumber, description, price);
    return file.Text();
}

QString OrderFilePath()
{
    return ExePath + QStringLiteral("kestro.rur");
}

void WriteOrderFile(const QString& path, const QString& partNumber, const QString& description,
                    const QString& price)
{
    WriteWholeFile(path, OrderFileText(partNumber, description, price));
}
