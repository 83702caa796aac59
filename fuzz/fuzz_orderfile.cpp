// The order file's model code and money text on any part number and price.

#include "FuzzSupport.h"

#include "core/TxtTable.h"
#include "exchange/OrderFile.h"

#include <QRegularExpression>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = Bytes(data, size);
    const qsizetype cut = bytes.indexOf('\n');
    const QString partNumber = QString::fromLatin1(cut < 0 ? bytes : bytes.left(cut));
    const QString price = QString::fromLatin1(cut < 0 ? bytes : bytes.mid(cut + 1));

    const QString code = ModelCode(partNumber);
    FUZZ_CHECK(code.isEmpty() == TrimControl(partNumber).isEmpty(), "blank gives empty");
    if (!code.isEmpty()) {
        // The text before the first "-" less its last character (the tilt
        // code's place), "-", the character after the "-", "()", and "R" when
        // the part number holds one anywhere. Without a "-" the positions
        // clamp to the first character.
        const qsizetype dash = partNumber.indexOf(u'-');
        const QString before = dash < 0 ? QString() : partNumber.left(dash);
        const QString after = dash < 0 ? partNumber : partNumber.mid(dash + 1);
        const QString expected = before.left(qMax<qsizetype>(before.size() - 1, 0)) + u'-' + after.left(1)
                                 + QStringLiteral("()") + (partNumber.contains(u'R') ? QStringLiteral("R") : QString());
        FUZZ_CHECK(code == expected, "model code");
        FUZZ_CHECK(code.size() <= partNumber.size() + 4, "no longer than the part number allows");
    }

    // A money text of the host gives a plain amount (a decimal point, two
    // decimals, nothing else); any other text loses only its first "$" and
    // every ",".
    const QString money = StripMoney(price);
    QString stripped = price;
    if (stripped.contains(u'$'))
        stripped.remove(stripped.indexOf(u'$'), 1);
    stripped.remove(u',');
    if (money != stripped) {
        static const QRegularExpression amount(QStringLiteral("\\A-?[0-9]+\\.[0-9][0-9]\\z"));
        FUZZ_CHECK(amount.match(money).hasMatch(), "a plain amount");
        FUZZ_CHECK(price.count(u'$') == 1, "money carries one dollar sign");
    }

    // The whole file: fourteen fixed lines, then the item line with the model
    // code, the part number and the description; fifteen lines in all when
    // no value holds a line end of its own.
    const QByteArray text = OrderFileText(partNumber, QStringLiteral("d"), price);
    const QByteArray fixed = "[HEADER]\r\nCompany Name=\r\nAuthor=\r\nDate=\r\nJob Number=\r\n"
                             "File Name=\r\nFile Path=\r\n\r\n[SITE 001 RUR]\r\nSite Name=\r\n"
                             "Site Number=\r\nShip to City=\r\nShip to State/Province=\r\n"
                             "Ship to Country=\r\n";
    FUZZ_CHECK(text.startsWith(fixed), "the fourteen fixed lines");
    const QByteArray item = "1=1|each|" + code.toLatin1() + '|' + partNumber.toLatin1() + "|d|";
    FUZZ_CHECK(text.mid(fixed.size()).startsWith(item), "the item line");
    FUZZ_CHECK(text.endsWith("\r\n"), "last line ended");
    const bool ownLineEnds = partNumber.contains(u'\r') || price.contains(u'\r') || price.contains(u'\n');
    if (!ownLineEnds)
        FUZZ_CHECK(text.count("\r\n") == 15 && text.count('\n') == 15,
                   "fifteen lines");
    return 0;
}
