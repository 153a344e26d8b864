#pragma once
// Helpers shared by the document file tests.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "document/doc_bytes.h"
#include "document/document_file.h"

namespace plenova::testing {

// Decodes bytes with no loaded catalogues; fails the test when the file is refused.
inline document::Document DecodeOk(const std::vector<uint8_t>& bytes,
                                   const document::Catalogues& loaded = {}) {
    document::Document doc;
    auto res = document::DecodeDocument(bytes, loaded, doc);
    EXPECT_TRUE(res.ok()) << res.detail;
    return doc;
}

inline std::vector<uint8_t> EncodeOk(const document::Document& doc) {
    std::vector<uint8_t> out;
    auto res = document::EncodeDocument(doc, out);
    EXPECT_TRUE(res.ok()) << res.detail;
    return out;
}

inline document::DocFileContext UiContext(platform::Ui& ui) {
    document::DocFileContext ctx;
    ctx.ui = &ui;
    return ctx;
}

// Reads a document file as opening it does; fails the test when it is refused.
inline document::Document OpenDocumentForTest(const std::string& path) {
    document::Document doc;
    auto res = document::DataFile_ReadWrite("I", path, doc, document::DocFileContext{});
    EXPECT_TRUE(res.ok()) << res.detail;
    return doc;
}

// The 32-bit directory entry i of a file.
inline int32_t DirEntry(const std::vector<uint8_t>& bytes, int i) {
    uint32_t v = 0;
    for (int k = 0; k < 4; ++k) v |= uint32_t(bytes.at(4 * i + k)) << (8 * k);
    return static_cast<int32_t>(v);
}

// Index of the first differing byte, or -1.
inline long FirstDifference(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
    std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i)
        if (a[i] != b[i]) return static_cast<long>(i);
    return a.size() == b.size() ? -1 : static_cast<long>(n);
}

}  // namespace plenova::testing
