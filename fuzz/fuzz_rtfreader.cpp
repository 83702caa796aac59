// The RTF reader on arbitrary input: it never crashes and never hangs (the
// run's time-out per input catches a hang).

#include "FuzzSupport.h"

#include "ui/RtfReader.h"

#include <QGuiApplication>
#include <QTextDocument>

#include <memory>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static std::unique_ptr<QGuiApplication> app = std::make_unique<QGuiApplication>(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QTextDocument doc;
    ReadRtf(Bytes(data, size), doc);
    // Lay it out as a label would.
    doc.setTextWidth(300);
    (void)doc.size();
    (void)doc.toPlainText();
    return 0;
}
