// The order file's model code and money text on any part number and price.

#include "FuzzSupport.h"

#include "core/TxtTable.h"
#include "exchange/OrderFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = Bytes(data, size);
    const qsizetype cut = bytes.indexOf('\n');
    const QString partNumber = QString::fromLatin1(cut < 0 ? bytes : bytes.left(cut));
    const QString price = QString::fromLatin1(cut < 0 ? bytes : bytes.mid(cut + 1));

    const QString code = ModelCode(partNumber);
    FUZZ_CHECK(code.isEmpty() == TrimControl(partNumber).isEmpty(), "blank gives empty");
    if (!code.isEmpty()) {
        FUZZ_CHECK(code.contains(QStringLiteral("-")) && code.contains(QStringLiteral("()")),
                   "shape of a model code");
        FUZZ_CHECK(code.endsWith(u'R') == partNumber.contains(u'R'), "final R");
        FUZZ_CHECK(code.size() <= partNumber.size() + 4, "no longer than the part number allows");
    }

    const QString money = StripMoney(price);
    FUZZ_CHECK(!money.contains(u','), "no comma left");
    FUZZ_CHECK(money.count(u'$') == qMax<qsizetype>(price.count(u'$') - 1, 0), "first $ only");
    FUZZ_CHECK(money.size() == price.size() - price.count(u',') - (price.contains(u'$') ? 1 : 0),
               "nothing else removed");

    // The whole file: fifteen lines, the item line last.
    const QByteArray text = OrderFileText(partNumber, QStringLiteral("d"), price);
    FUZZ_CHECK(text.endsWith("\r\n"), "last line ended");
    return 0;
}
