// libFuzzer target of the recipe reader: any bytes are read, written back and read again;
// the second reading must hold the text of the first character for character and be written
// to the same bytes. Built with -DMIRL_FUZZ=ON and clang (address and undefined-behaviour
// sanitizers); run it on the seeds:
//   build-fuzz/tests/fuzz_rtf -max_total_time=600 corpus tests/pairing/rtf_seeds

#include "ui/pairing/rtf_codec.h"

#include <QGuiApplication>
#include <QTextDocument>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static int argc = 1;
    static char name[] = "fuzz_rtf";
    static char *argv[] = {name, nullptr};
    static const bool platform = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return true;
    }();
    static QGuiApplication app(argc, argv);
    (void)platform;
    const QByteArray input(reinterpret_cast<const char *>(data), qsizetype(size));
    QTextDocument doc;
    pairing::readRtf(input, doc);
    const QByteArray written = pairing::writeRtf(doc);
    QTextDocument back;
    pairing::readRtf(written, back);
    if (back.toRawText() != doc.toRawText()) std::abort();
    if (pairing::writeRtf(back) != written) std::abort();
    return 0;
}
