// DecodePart on any text: never reads outside it, gives only the two power
// classes and polarizations, takes them from the letters around the first
// "-", and the series is exactly the text before the power letter.

#include "FuzzSupport.h"

#include "core/KestroLib.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = Bytes(data, size);
    for (const QString& text : {QString::fromLatin1(bytes), QString::fromUtf8(bytes)}) {
        const TDecodedPart part = DecodePart(text);
        if (text.isEmpty()) {
            FUZZ_CHECK(part.Power.isEmpty() && part.Series.isEmpty() && !part.ReducedRear, "empty");
            continue;
        }
        FUZZ_CHECK(part.Power == QStringLiteral("Low") || part.Power == QStringLiteral("Medium"),
                   "power class");
        FUZZ_CHECK(part.Polarization == QStringLiteral("Circular")
                       || part.Polarization == QStringLiteral("Horizontal"),
                   "polarization");
        // With p the 1-based place of the first "-" (0 when there is none),
        // the letters sit at p - 1 and p + 1, a place below 1 counting as 1
        // and one past the end giving no letter; the series is everything
        // before the power letter.
        const qsizetype p = text.indexOf(u'-') + 1;
        const qsizetype powerAt = qMax<qsizetype>(p - 1, 1);
        const qsizetype polarizationAt = qMax<qsizetype>(p + 1, 1);
        const bool low = text.at(powerAt - 1) == u'L';
        const bool circular = polarizationAt <= text.size() && text.at(polarizationAt - 1) == u'C';
        FUZZ_CHECK(part.Power == (low ? QStringLiteral("Low") : QStringLiteral("Medium")), "power letter");
        FUZZ_CHECK(part.Polarization
                       == (circular ? QStringLiteral("Circular") : QStringLiteral("Horizontal")),
                   "polarization letter");
        FUZZ_CHECK(part.Series.size() == qMax<qsizetype>(p - 2, 0), "series length");
        FUZZ_CHECK(text.startsWith(part.Series), "series is a prefix");
        FUZZ_CHECK(part.ReducedRear == text.endsWith(u'R'), "reduced rear");
    }
    return 0;
}
