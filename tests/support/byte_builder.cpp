/*
 * Appends values to one growing byte vector, low byte first whatever the host's byte order, since
 * integers are split by shifts rather than copied from memory. Calls chain and their order is the
 * file layout; nothing is padded or aligned. Only patchI32 overwrites bytes already written.
 */
#include "support/byte_builder.h"

#include <iconv.h>

#include <cstring>
#include <stdexcept>

namespace plenova::testing {

namespace {
std::string ToCp932(std::string_view utf8) {
    iconv_t h = iconv_open("CP932", "UTF-8");
    if (h == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error("no CP932 in iconv");
    // A CP932 character takes at most two bytes and a UTF-8 one at least one, so the output always
    // fits.
    std::string out(utf8.size() * 2 + 4, '\0');
    char* in = const_cast<char*>(utf8.data());
    std::size_t inLeft = utf8.size();
    char* dst = out.data();
    std::size_t outLeft = out.size();
    std::size_t r = iconv(h, &in, &inLeft, &dst, &outLeft);
    iconv_close(h);
    // Checked after iconv_close so that the handle is released before the throw.
    if (r == static_cast<std::size_t>(-1)) throw std::runtime_error("text not CP932");
    out.resize(out.size() - outLeft);
    return out;
}
}  // namespace

ByteBuilder& ByteBuilder::u8(uint8_t v) {
    data_.push_back(v);
    return *this;
}
ByteBuilder& ByteBuilder::i16(int16_t v) {
    auto u = static_cast<uint16_t>(v);
    data_.push_back(u & 0xFF);
    data_.push_back(u >> 8);
    return *this;
}
ByteBuilder& ByteBuilder::i32(int32_t v) {
    auto u = static_cast<uint32_t>(v);
    for (int i = 0; i < 4; ++i) data_.push_back((u >> (8 * i)) & 0xFF);
    return *this;
}
// Keeps the exact bit pattern: 1.0f becomes 00 00 80 3F.
ByteBuilder& ByteBuilder::f32(float v) {
    uint32_t u;
    std::memcpy(&u, &v, 4);
    return i32(static_cast<int32_t>(u));
}
ByteBuilder& ByteBuilder::f64(double v) {
    uint64_t u;
    std::memcpy(&u, &v, 8);
    for (int i = 0; i < 8; ++i) data_.push_back((u >> (8 * i)) & 0xFF);
    return *this;
}
ByteBuilder& ByteBuilder::rawString(std::string_view cp932) {
    // The count keeps its low 16 bits: 40000 bytes give 40 9C, and 65536 would give 0.
    i16(static_cast<int16_t>(static_cast<uint16_t>(cp932.size())));
    data_.insert(data_.end(), cp932.begin(), cp932.end());
    return *this;
}
ByteBuilder& ByteBuilder::str(std::string_view utf8) { return rawString(ToCp932(utf8)); }
ByteBuilder& ByteBuilder::bytes(std::initializer_list<uint8_t> b) {
    data_.insert(data_.end(), b.begin(), b.end());
    return *this;
}
ByteBuilder& ByteBuilder::bytes(const std::vector<uint8_t>& b) {
    data_.insert(data_.end(), b.begin(), b.end());
    return *this;
}
ByteBuilder& ByteBuilder::zeros(std::size_t n) {
    data_.insert(data_.end(), n, 0);
    return *this;
}
ByteBuilder& ByteBuilder::arrayHeader(
    std::initializer_list<std::pair<int32_t, int32_t>> countLowerPairs) {
    // {{3, 1}} writes 01 00, then 03 00 00 00 and 01 00 00 00.
    i16(static_cast<int16_t>(countLowerPairs.size()));
    for (auto [count, lower] : countLowerPairs) i32(count).i32(lower);
    return *this;
}
// Needs pos + 4 <= size(), as it never grows the data.
void ByteBuilder::patchI32(std::size_t pos, int32_t v) {
    auto u = static_cast<uint32_t>(v);
    for (int i = 0; i < 4; ++i) data_[pos + i] = (u >> (8 * i)) & 0xFF;
}

}  // namespace plenova::testing
