// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QWidget>
#include <functional>

class QTreeWidget;

namespace qx::db {
class Connection;
}

// The properties frame beside a list: the object's fields by category,
// read-only; which categories are expanded is kept as a text of "1"/"0"
// per category, saved with the owner window's layout.
namespace qx::search_ui {

class TFrWlasciwosciObiektu : public QWidget {
public:
    explicit TFrWlasciwosciObiektu(QWidget* owner = nullptr);

    // The categories whose state the text holds ('1' expanded), at most 21
    // characters read.
    static constexpr int LiczbaKategorii = 21;

    // The connection the frame reads through (the owner list's).
    std::function<qx::db::Connection&()> Polaczenie;

    // Shows the object's properties; the same object again is not read
    // again unless wymus.
    void PokazObiekt(int typObiektu, qint64 id, bool wymus);
    QString PobierzStanKategorii() const;
    // A text shorter than the categories leaves the rest as they are.
    void UstawStanKategorii(const QString& stan);

    QTreeWidget* Drzewo = nullptr;

private:
    int typ_ = -1;
    qint64 id_ = -1;
    QString stan_;
};

} // namespace qx::search_ui
