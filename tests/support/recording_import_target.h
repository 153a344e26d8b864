#pragma once
// An import target played by a test: it counts "New" (refused while allowNew_ is false), runs
// onNew_ at each "New" when a test sets it, and keeps the tables built, handing them on to
// build_ when a test sets it. Fixtures derive from
// it and hand themselves to the import host as its target.

#include <functional>

#include "import/members/member_builder.h"

namespace plenova::testing {

class RecordingImportTarget : public import::members::ImportTarget {
  public:
    bool newDocument() override {
        ++newCalls_;
        if (onNew_) onNew_();
        return allowNew_;
    }
    void buildObjects(const import::members::MemTables& t) override {
        ++builds_;
        built_ = t;
        if (build_) build_(t);
    }
    void busyPointer(bool) override {}

  protected:
    bool allowNew_ = true;
    int newCalls_ = 0;
    int builds_ = 0;
    import::members::MemTables built_;
    std::function<void(const import::members::MemTables&)> build_;
    std::function<void()> onNew_;
};

}  // namespace plenova::testing
