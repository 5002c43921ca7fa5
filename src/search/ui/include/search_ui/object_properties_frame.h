// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QFrame>
#include <QString>

class QLabel;

// The object-properties frame a list window places beside its grid. The
// property grid itself comes with document search; until then the frame
// says so, and keeps only what its owners hand it: the object shown and
// the expanded state of its 21 property categories ('1'/'0' each).
namespace qx::search_ui {

class TFrWlasciwosciObiektu : public QFrame {
public:
    explicit TFrWlasciwosciObiektu(QWidget* parent = nullptr);

    static constexpr int LiczbaKategorii = 21;

    // The object (type code, identifier) whose properties the frame shows;
    // unchanged object and no force: nothing to do.
    void PokazObiekt(int typ, int id, bool wymus);
    QString PobierzStanKategorii() const;
    // At most 21 characters are read; '1' expands a category.
    void UstawStanKategorii(const QString& stan);

    int TypObiektu() const { return typ_; }
    int IdObiektu() const { return id_; }
    // How many times an object was (re)shown.
    int LiczbaPokazan() const { return pokazan_; }
    QLabel* lbInformacja;

private:
    int typ_ = 0;
    int id_ = 0;
    int pokazan_ = 0;
    QString stan_;
};

} // namespace qx::search_ui
