// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The sale the save tests write: March 2024, column 7 of a book firm, VAT
// 23 % on 1 000.00, settled at once (a 0-day term), with the history on.
#include "book/entry_form/save/entry_checks.h"
#include "book/entry_form/save/entry_save.h"
#include <QStringList>

namespace qx::book::save_rows {

inline WierszZapisu sprzedaz(int firma, int id, const QString& numer)
{
    WierszZapisu w;
    w.Id = id;
    w.IdFirmy = firma;
    w.NrDokumentu = numer;
    w.DataZapisu = QDate(2024, 3, 15);
    w.DataWystawieniaFaktury = w.DataZapisu;
    w.DataNaliczeniaVAT = w.DataZapisu;
    w.DataUzyskaniaPrzychodu = w.DataZapisu;
    w.DataPlatnosci = w.DataZapisu;
    w.KodStawki = QStringLiteral("23");
    w.WartoscNetto = Currency::fromGrosze(100000);
    w.WartoscVAT = Currency::fromGrosze(23000);
    w.KwotaZapisu = w.WartoscNetto;
    w.Wartosc = Currency::fromGrosze(123000);
    w.KwotyStawek = {{QStringLiteral("N23"), w.WartoscNetto}, {QStringLiteral("V23"), w.WartoscVAT}};
    w.TypVAT = 1;
    return w;
}

inline OpcjeZapisu opcjeSprzedazy()
{
    OpcjeZapisu o;
    o.NumerKolumnyZTekstu = 7;
    o.DataNaliczeniaZaznaczona = true;
    o.TerminDni = 0;
    o.Historia = true;
    return o;
}

// Questions answered always the same, each one asked written down.
inline PytaniaSprawdzen odpowiadaj(QStringList& zadane, bool odpowiedz)
{
    PytaniaSprawdzen p;
    p.Pytaj = [&zadane, odpowiedz](const QString& t) {
        zadane << t;
        return odpowiedz;
    };
    return p;
}

} // namespace qx::book::save_rows
