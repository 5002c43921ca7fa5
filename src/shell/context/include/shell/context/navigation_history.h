// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <QStringList>
#include <functional>

// The back/forward history of working contexts, like a web browser's: one
// linear list of captions and ids with a current position. Entry 0 is
// "Wyjście" (program level) after every reset. At most 21 entries, because
// the entry at index i is command id 44 + i and ids 44..64 are reserved.
namespace qx {

class THistoriaNawigacji {
public:
    static constexpr int MaksWpisow = 21;
    static constexpr int PierwszeIdPolecenia = 44;
    static constexpr int MaksPozycjiListy = 9;

    THistoriaNawigacji() { Wyczysc(); }

    // Back to the single entry "Wyjście" with id "0".
    void Wyczysc();
    // A recorded switch to an owner (4) or a firm (8; "Najem : " when the
    // firm keeps rental records). Drops everything ahead of the current
    // entry; past 21 entries the oldest after "Wyjście" goes.
    void Dodaj(int rodzaj, int id, const QString& nazwa, bool najem);

    // Where a move by n entries leads: the context kind (2, 4, 8) and id of
    // the entry at Pozycja + n. False when n leaves the list.
    bool Cel(int n, int& rodzaj, int& id) const;
    // Moves the position by n (whatever the switch did).
    void Przesun(int n);

    bool MoznaWstecz() const { return pozycja_ != 0; }
    bool MoznaDoPrzodu() const { return opisy_.size() != pozycja_ + 1; }
    // The captions of the back list (nearest first, at most 9) and of the
    // forward list; the item at index k is k + 1 entries away.
    QStringList ListaWstecz() const;
    QStringList ListaDoPrzodu() const;

    const QStringList& Opisy() const { return opisy_; }
    const QStringList& Identyfikatory() const { return identyfikatory_; }
    int Pozycja() const { return pozycja_; }

private:
    QStringList opisy_;
    QStringList identyfikatory_;
    int pozycja_ = 0;
};

} // namespace qx
