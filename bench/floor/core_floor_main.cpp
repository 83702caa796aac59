// qvx-core-floor: the least a QtCore console program pays to start: the
// application object, its arguments, one line on standard output. qvx-cli's
// start-up is measured against it (bench/cli_bench.py).

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

int main(int argc, char* argv[])
{
    const QCoreApplication app(argc, argv);
    const QByteArray line = QCoreApplication::arguments().join(u' ').toUtf8() + '\n';
    std::fwrite(line.constData(), 1, size_t(line.size()), stdout);
    return 0;
}
