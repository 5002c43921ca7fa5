// SPDX-License-Identifier: GPL-3.0-or-later
#include "book_browse/correction_notes/correction_notes.h"
#include "platform/db/connection.h"

namespace qx::book_browse {

// Builds the SQL texts for correction notes and gathers the values for printing one. The texts are
// returned, not run: callers append their own condition to the selects, and bind named parameters
// in the insert and the update. Printing starts in DaneWydrukuZListy, which reads the entry behind
// the note, and SlotyWydrukuNoty then flattens the record into a positional list.
QString ZrodloNotZapisu()
{
    return QStringLiteral("select ID, ID_ZAPISU, NUMER, DATA_WYSTAWIENIA, BYLO, MA_BYC, UWAGI, POTWIERDZONA, "
                          "DATAPOTWIERDZENIA from RV_NOTY_KORYGUJACE");
}

QString ZrodloListyNot()
{
    return QStringLiteral("select ID,ID_ZAPISU,NUMER,DATA_WYSTAWIENIA,BYLO,MA_BYC,UWAGI,NR_DOKUMENTU,DATA_ZAPISU,"
                          "KONTRAHENT_NAZWA, KONTRAHENT_NIP, ID_FIRMY, KONTRAHENT_ADRES, Potwierdzona,"
                          "DataPotwierdzenia from RV_V_NotyKorygujace ");
}

QString DodanieNoty()
{
    // "returning ID" makes the insert yield a row, so the new identity is read from the result
    // without a second query.
    return QStringLiteral("insert into RV_NOTY_KORYGUJACE (ID_Zapisu, Numer, Data_Wystawienia, Bylo, Ma_Byc, Uwagi, "
                          "Potwierdzona, DataPotwierdzenia) values (:ID_Zapisu, :Numer, :DATA_WYSTAWIENIA, :Bylo, "
                          ":Ma_Byc, :Uwagi, :Potwierdzona, :DataPotwierdzenia) returning ID");
}

QString ZmianaNoty()
{
    // ID_ZAPISU is not among the columns set, so an edited note stays with its entry.
    return QStringLiteral("update RV_NOTY_KORYGUJACE set Numer = :Numer, Data_Wystawienia = :DATA_WYSTAWIENIA, "
                          "Bylo = :Bylo, Ma_Byc = :Ma_Byc, Uwagi = :Uwagi, Potwierdzona = :Potwierdzona, "
                          "DataPotwierdzenia = :DataPotwierdzenia where ID = :parID");
}

int KierunekZapisu(qx::db::Connection& c, int idZapisu)
{
    qx::db::Result r = c.exec(QStringLiteral("select KIERUNEK from RV_ZAPIS where ID = ?"),
                              qx::db::Params(QVariantList{idZapisu}));
    // 0 means that no entry has this ID; a null direction also converts to 0.
    return r.eof() ? 0 : r.value(0).toInt();
}

QVariantList SlotyWydrukuNoty(const DaneWydrukuNoty& d)
{
    // The print finds the values by position, so the order here matters.
    return {d.IdNoty, d.IdFirmy, d.Kontrahent, d.Adres, d.Nip, d.NumerFaktury, d.DataFaktury, d.Kierunek};
}

DaneWydrukuNoty DaneWydrukuZListy(qx::db::Connection& c, int idNoty, int idFirmy, int idZapisu,
                                  const QString& kontrahent, const QString& adres, const QString& nip,
                                  const QString& numer)
{
    // The date starts invalid and the direction 0; both stay so when the entry is not found.
    DaneWydrukuNoty d{idNoty, idFirmy, kontrahent, adres, nip, numer, {}, 0};
    qx::db::Result r = c.exec(QStringLiteral("select DATA_ZAPISU, KIERUNEK from RV_ZAPIS where ID = ?"),
                              qx::db::Params(QVariantList{idZapisu}));
    if (!r.eof()) {
        d.DataFaktury = r.value(0).toDate();
        d.Kierunek = r.value(1).toInt();
    }
    return d;
}

} // namespace qx::book_browse
