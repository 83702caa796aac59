// Rewrites Antennas.tbl or kestro.rur through the program's own code, for the
// fault tests: "loop" rewrites it again and again until killed, "once" writes
// it one time and reports an error on stderr with exit status 1.
//
//   qvx-fault-writer loop|once antennas FOLDER   (FOLDER/data/Antennas.tbl,
//                                                 prices from FOLDER/prices1.dat
//                                                 and FOLDER/prices2.dat in turn)
//   qvx-fault-writer loop|once order FOLDER      (FOLDER/kestro.rur, description
//                                                 from FOLDER/description1.txt and
//                                                 FOLDER/description2.txt in turn)

#include "core/Errors.h"
#include "core/KestroLib.h"
#include "core/TxtTable.h"
#include "exchange/OrderFile.h"
#include "exchange/PriceImport.h"

#include <QCoreApplication>
#include <QFile>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 4)
        return 2;
    const bool loop = args[1] == u"loop";
    const bool antennas = args[2] == u"antennas";
    SetExePath(args[3]);
    SetLoadErrorReporter([](const QString& text) {
        std::fprintf(stderr, "%s\n", qUtf8Printable(text));
        std::exit(3);
    });
    QByteArray descriptions[2];
    if (!antennas)
        for (int i = 0; i < 2; ++i)
            descriptions[i] = ReadWholeFile(ExePath + QStringLiteral("description%1.txt").arg(i + 1));

    std::printf("ready\n");
    std::fflush(stdout);
    for (int i = 0;; i = 1 - i) {
        try {
            if (antennas)
                ImportPrices(ExePath + QStringLiteral("prices%1.dat").arg(i + 1));
            else
                WriteOrderFile(OrderFilePath(), QStringLiteral("QVX8M4-HSN45R-21E3"),
                               QString::fromLatin1(descriptions[i]), QStringLiteral("$1,000.00"));
        } catch (const Exception& e) {
            std::fprintf(stderr, "%s\n", qUtf8Printable(e.Message()));
            return 1;
        }
        if (!loop)
            return 0;
        std::printf("w\n"); // one more complete write
        std::fflush(stdout);
    }
}
