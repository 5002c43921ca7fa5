// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QDate>
#include <QList>
#include <QString>

namespace qx::db {
class Connection;
}

// The owner's statement on the taxation form and the kind of books for the
// year after Y, for one firm of his shares: gathered from what the editor
// shows and from the database (on 31 December of Y), written as lines.
namespace qx::owners_ui {

struct DaneOswiadczenia {
    // The editor's fields.
    int IdUdzialowca = 0;
    QString Imie, Nazwisko, Pesel, Nip, ImieOjca, ImieMatki, MiejsceUrodzenia;
    QDate DataUrodzenia;
    int Rok = 0;
    // The selected share row's firm.
    int IdFirmy = 0;
    QString NazwaFirmy, NipFirmy, RegonFirmy;
    bool OsobaFizyczna = false;
    // Gathered.
    QString AdresZamieszkania, TelefonZamieszkania, AdresSiedziby, TelefonSiedziby, Wspolnicy, Przychod,
        RachunekFirmy;
};

// Fills the gathered part: residence, seat, co-owners, revenue and the
// firm's account, all read with bound values.
void ZbierzDaneOswiadczenia(qx::db::Connection& c, DaneOswiadczenia& d, const QDate& dzis);

struct LiniaOswiadczenia {
    QString Tekst;
    bool Pogrubiona = false;
    int Rozmiar = 10;
};
QList<LiniaOswiadczenia> LinieOswiadczenia(const DaneOswiadczenia& d, const QDate& dzis);

// The statement in the results window with its buttons by rights.
void PokazOswiadczenie(const DaneOswiadczenia& d, const QDate& dzis);

} // namespace qx::owners_ui
