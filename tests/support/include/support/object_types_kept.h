// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A test that empties the object-type registry for doubles of its own gives
// the program's types back when it ends: the program's registration runs
// once per process, so later tests of the same program would otherwise
// find their windows gone.
#include "framework/object_type_registry.h"

namespace qx::test {

class ZachowaneTypyObiektow {
public:
    ZachowaneTypyObiektow() : kopia_(ObjectTypeRegistry::instance()) {}
    ~ZachowaneTypyObiektow() { ObjectTypeRegistry::instance() = kopia_; }
    ZachowaneTypyObiektow(const ZachowaneTypyObiektow&) = delete;
    ZachowaneTypyObiektow& operator=(const ZachowaneTypyObiektow&) = delete;

private:
    ObjectTypeRegistry kopia_;
};

} // namespace qx::test
