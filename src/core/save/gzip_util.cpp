/*
 * Packs and unpacks whole buffers in gzip form, both ways through one zlib loop that grows the
 * result chunk by chunk and succeeds only when zlib reports the end of its stream.
 */
#include "core/save/gzip_util.h"

#include "core/save/save_errors.h"

#define ZLIB_CONST
#include <zlib.h>

#include <memory>

namespace Pellbrook::GZipUtil {
namespace {

constexpr int GzipWindowBits = MAX_WBITS + 16; // adding 16 asks zlib for the gzip wrapper
constexpr int MemoryLevel = 8;
constexpr std::size_t ChunkBytes = 16 << 10;
// At 16 KiB a pass this allows 4096 full passes. The limit holds for packed output too, as both
// directions share the loop.
constexpr std::size_t MaxUnpackedBytes = 64 << 20;

/// Feeds `data` through `step` (deflate or inflate); false when the stream does not end well within the limit.
bool pump(z_stream& stream, int (*step)(z_streamp, int), int flush, std::span<const std::uint8_t> data,
          std::vector<std::uint8_t>& result) {
    stream.next_in = data.data();
    stream.avail_in = static_cast<uInt>(data.size());
    int status = Z_OK;
    while (status == Z_OK && result.size() < MaxUnpackedBytes) {
        // Resizing may move the buffer, so the output pointer is set anew on each pass;
        // `total_out`, not the vector's size, marks where real output ends.
        result.resize(stream.total_out + ChunkBytes);
        stream.next_out = result.data() + stream.total_out;
        stream.avail_out = ChunkBytes;
        // Input that breaks off leaves inflate unable to go on: it returns `Z_BUF_ERROR`, and the
        // loop ends without `Z_STREAM_END`.
        status = step(&stream, flush);
    }
    result.resize(stream.total_out);
    return status == Z_STREAM_END;
}

} // namespace

std::vector<std::uint8_t> Compress(std::span<const std::uint8_t> data) {
    z_stream stream{};
    const std::unique_ptr<z_stream, decltype(&deflateEnd)> closer(&stream, deflateEnd);
    std::vector<std::uint8_t> result;
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, GzipWindowBits, MemoryLevel, Z_DEFAULT_STRATEGY) !=
            Z_OK ||
        !pump(stream, deflate, Z_FINISH, data, result)) {
        Engine::Raise("The data could not be compressed");
    }
    return result;
}

std::vector<std::uint8_t> Uncompress(std::span<const std::uint8_t> data) {
    z_stream stream{};
    if (inflateInit2(&stream, GzipWindowBits) != Z_OK) {
        Engine::Raise("The decompressor could not be started");
    }
    const std::unique_ptr<z_stream, decltype(&inflateEnd)> closer(&stream, inflateEnd);
    std::vector<std::uint8_t> result;
    if (!pump(stream, inflate, Z_NO_FLUSH, data, result)) {
        RaiseDamaged("The stored record does not decompress");
    }
    return result;
}

} // namespace Pellbrook::GZipUtil
