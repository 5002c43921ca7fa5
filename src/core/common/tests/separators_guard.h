// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/common/formatter.h"

// Puts the program's separators back after a test that changes them.
class SeparatorsGuard {
public:
    SeparatorsGuard() : decimal_(qx::SeparatorDziesietny()), thousands_(qx::SeparatorTysiecy()) {}
    ~SeparatorsGuard()
    {
        qx::UstawSeparatorDziesietny(decimal_);
        qx::UstawSeparatorTysiecy(thousands_);
    }

private:
    QChar decimal_;
    QChar thousands_;
};
