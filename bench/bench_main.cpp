// Benchmarks of the core. Run: build/bench/qvx-bench

#include "core/KestroLib.h"
#include "core/TxtTable.h"
#include "exchange/PriceImport.h"

#include <QCoreApplication>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// Caret-enclosed block headings of the price list; the benchmark picks entries 1 and 4, the
// horizontally polarized ones, to match its all-Horizontal antenna lines.
const char* const Headings[] = {
    "^Low Power, Circularly Polarized^",
    "^Low Power, Horizontally Polarized^",
    "^Low Power, Horizontally Polarized, Reduced Rear^",
    "^Medium Power, Circularly Polarized^",
    "^Medium Power, Horizontally Polarized^",
    "^Medium Power, Horizontally Polarized, Reduced Rear^",
};

// Truncates the file and aborts the process through qFatal when it cannot be opened or takes fewer
// bytes than given, so no run measures partial input.
void WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

// N antenna lines of distinct series and a price list of N price lines (in
// blocks of six under the headings) that price every one of them.
void BM_ImportPrices(benchmark::State& state)
{
    const int n = int(state.range(0));
    QTemporaryDir dir;
    // Points the program's folders at the temporary directory before the data folder is made and
    // the antenna path is built below.
    SetExePath(dir.path());
    QFile::remove(DataPath);
    QDir(dir.path()).mkpath(QStringLiteral("data"));

    QByteArray antennas = "Power|Polarization|Series|List|Reduced Rear|Tilt|Peak|Average\r\n";
    QByteArray prices = "Shared price list\r\n";
    for (int i = 0; i < n; ++i) {
        const bool low = i % 2 == 0;
        const QByteArray series = "QVX" + QByteArray::number(i);
        antennas += (low ? "Low" : "Medium") + QByteArray("|Horizontal|") + series +
                    "|10000|11000|0.50|40|20\r\n";
        if (i % 6 == 0)
            prices += QByteArray(Headings[low ? 1 : 4]) + "|||||\r\n";
        prices += "1|each|" + series + (low ? "L" : "M") + "-H()|text|x|" + QByteArray::number(20000 + i) +
                  "\r\n";
    }
    // Close the last block with filler lines so that it holds six.
    for (int i = n % 6; i != 0 && i < 6; ++i)
        prices += "1|each||filler|x|0\r\n";
    const QString antennaFile = DataPath + QStringLiteral("Antennas.tbl");
    const QString priceFile = dir.filePath(QStringLiteral("M_RUR.dat"));
    WriteFile(priceFile, prices);

    for (auto _ : state) {
        // The antenna table is rewritten untimed on every iteration, so each timed import starts
        // again from the unpriced lines.
        state.PauseTiming();
        WriteFile(antennaFile, antennas);
        state.ResumeTiming();
        const TImportResult result = ImportPrices(priceFile);
        benchmark::DoNotOptimize(result);
        // Each of the n antenna lines must get one field written; otherwise the run is reported as
        // failed.
        if (result.FieldsWritten != n)
            state.SkipWithError("not every antenna was priced");
    }
    // Lets Complexity() fit the growth from 10,000 to 100,000 lines, and the items processed give
    // lines per second.
    state.SetComplexityN(n);
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_ImportPrices)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity();

void BM_GetField(benchmark::State& state)
{
    TTxtTable table;
    // One row with spaces around some fields; GetField(0, 7) reads its eighth and last field.
    table.Rows = {QStringLiteral("Medium | Horizontal |QVX8|13725|12500|0.50|120|60")};
    for (auto _ : state)
        benchmark::DoNotOptimize(table.GetField(0, 7));
}
BENCHMARK(BM_GetField);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // A fixed locale, so numbers read and print alike on every machine.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
