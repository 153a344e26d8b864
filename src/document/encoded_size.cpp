#include "document/encoded_size.h"

namespace plenova::document {

std::size_t EncodedSizer::textLength(const std::string& s) {
    const auto* text = reinterpret_cast<const uint8_t*>(s.data());
    std::size_t n = s.size();
    if (n > 0xFFFF || !detail::IsAsciiText(text, n)) {  // ASCII is the same in CP932
        const detail::TextCache::Entry* hit = cache_.find(s);
        if (!hit) hit = &cache_.put(s, codec_.toCp932(s), 0);
        n = hit->to.size();
    }
    if (n > 0xFFFF) {
        tooLong_ = true;
        return 0;  // the writer puts an empty text in its place
    }
    return n;
}

}  // namespace plenova::document
