// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QHBoxLayout>

namespace qx {

// The layout of a window's button row: one line while every item fits at its
// full size, otherwise the items wrap onto further lines (a shortcut label
// stays with its button), so a caption is never cut. It is a QHBoxLayout,
// so windows insert their own buttons into it as into any row.
class TUkladPrzyciskow : public QHBoxLayout {
public:
    explicit TUkladPrzyciskow(QWidget* pasek);

    // The width the row needs on one line.
    int SzerokoscJednejLinii() const;

    void setGeometry(const QRect& r) override;
    QSize minimumSize() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int w) const override;
    int minimumHeightForWidth(int w) const override { return heightForWidth(w); }

private:
    // The items from `od` to `do_`, one unit that does not break.
    struct Grupa {
        int od = 0;
        int do_ = 0;
        int szerokosc = 0;
        int wysokosc = 0;
    };
    QList<Grupa> grupy() const;
    // Lines of groups for the inner width w (each line a range of groups).
    QList<std::pair<int, int>> linie(const QList<Grupa>& g, int w) const;
    int odstep() const;
};

} // namespace qx
