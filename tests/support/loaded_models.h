#pragma once
// Catalogue models by name, and a few loaded ones that a document's own catalogues are merged
// into (the catalogue merge tests and the document reader's fuzz target share them).

#include "document/catalogue.h"

namespace plenova::testing {

template <class T>
T Named(const char* name) {
    T t;
    t.KisyuName = name;
    return t;
}

// Two machines, a tower crane, two crawler cranes and a rough-terrain crane.
inline document::Catalogues SomeLoadedModels() {
    document::Catalogues c;
    c.BuhinList.append(Named<document::BuhinData>("0.8m3級"));
    c.BuhinList.append(Named<document::BuhinData>("10t"));
    c.TCraneList.append(Named<document::TCraneSpec>("起伏 16t級"));
    c.KCraneList.append(Named<document::KCraneSpec>("50t級"));
    c.KCraneList.append(Named<document::KCraneSpec>("100t級"));
    c.RCraneList.append(Named<document::RCraneSpec>("25t級"));
    document::Catalogue_SetCounts(c);
    return c;
}

}  // namespace plenova::testing
