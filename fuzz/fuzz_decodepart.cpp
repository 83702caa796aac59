// DecodePart on any text: never reads outside it, and gives only the two
// power classes and polarizations.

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
        FUZZ_CHECK(text.startsWith(part.Series), "series is a prefix");
        FUZZ_CHECK(part.ReducedRear == text.endsWith(u'R'), "reduced rear");
    }
    return 0;
}
