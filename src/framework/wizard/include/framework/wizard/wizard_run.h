// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <array>
#include <memory>

// What a step wizard keeps besides its pages: one command on a connection
// of its own whose transaction spans the whole run (every write of the
// wizard goes through it, so only a finished run is committed), and the
// done flags of its steps 0..99.
namespace qx {

class TCommand;
class TDataM;

class TransakcjaKreatora {
public:
    // A new command on a new connection to the session's database (on
    // SQLite the session's own, which has one writer), with its
    // transaction begun. Database errors reach the caller.
    explicit TransakcjaKreatora(TDataM& dm);
    // Rolls back a transaction still open (a run never ended).
    ~TransakcjaKreatora();
    TransakcjaKreatora(const TransakcjaKreatora&) = delete;
    TransakcjaKreatora& operator=(const TransakcjaKreatora&) = delete;

    TCommand& Komenda() { return *komenda_; }
    // Completed: commit; otherwise roll back when still in the transaction.
    void Zakoncz(bool ukonczony);
    bool WTransakcji() const;

private:
    std::unique_ptr<TCommand> komenda_;
    int poziom_ = 0;
};

class KrokiKreatora {
public:
    static constexpr int LiczbaKrokow = 100;

    // Steps outside 0..99 are ignored.
    void Oznacz(int krok);
    bool Wykonany(int krok) const;
    // True when steps 0..obrazkow-2 are done: the last step is the one
    // "Zakończ" performs and needs no flag.
    bool WszystkieWykonane(int obrazkow) const;

private:
    std::array<bool, LiczbaKrokow> flagi_{};
};

} // namespace qx
