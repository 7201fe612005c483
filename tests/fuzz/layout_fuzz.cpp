// libFuzzer target of the rack layout reader: any bytes are decoded, and a layout that
// decodes is written back to the very bytes it was read from (the header and the rows; the
// older form's last three header fields excepted), and reads back the same. Built with
// -DMIRL_FUZZ=ON and clang (address and undefined-behaviour sanitizers); run it on the seeds:
//   build-fuzz/tests/fuzz_layout -max_total_time=600 corpus tests/racks/layout_seeds

#include "data/racks/rack_layout_codec.h"

#include <cstdint>
#include <cstdlib>

using namespace racks;

namespace {

void check(bool holds)
{
    if (!holds) std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray input(reinterpret_cast<const char *>(data), qsizetype(size));
    const std::optional<RngLayoutData> read = DecodeRngLayout(input);
    if (!read) return 0;
    check(DecodeRngHeader(input).has_value());
    check(read->tagged == IsTaggedRngLayout(input));
    check(read->hasRows == !read->rows.isEmpty());
    const QVector<RngLayoutRow> *rows = read->hasRows ? &read->rows : nullptr;
    const QByteArray written = EncodeRngLayout(read->header, rows);
    if (read->tagged) {
        check(input.startsWith(written));
        check(read->hasRows || input.size() == written.size());
    } else {
        check(input.left(48) == EncodeUntaggedRngHeader(read->header).left(48));
        check(input.mid(48).startsWith(written.mid(64)));
    }
    const std::optional<RngLayoutData> again = DecodeRngLayout(written);
    check(again && again->rows == read->rows && EncodeRngLayout(again->header, rows) == written);
    return 0;
}
