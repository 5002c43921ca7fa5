// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

namespace qx {

// The two connection-string slots of the data module: slot 1 the session's
// profile text (written by the login), slot 2 the payroll sibling's. A slot
// holds at most 1023 characters; a longer text is refused, not cut.
class TConnectionStrings {
public:
    static constexpr int MaxLength = 1023;

    const QString& operator[](int slot) const;   // 1 or 2
    // Throws DbError(BadProfile) with a Polish message for a text that is too
    // long and std::out_of_range for a slot other than 1 or 2.
    void Set(int slot, const QString& text);
    void Clear();

private:
    QString slots_[2];
};

} // namespace qx
