// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/common/currency.h"
#include <QDate>
#include <QList>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

// Inventories (RV_REMANENT) with their owners' shares (RV_UDZIALY) and
// their stock-list items (RV_POZYCJA_REMANENTU): what the inventory and item
// forms read and write, on the connection of the form's command, so that
// everything stands or falls with the transaction of the list window.
namespace qx::db {
class Connection;
}

namespace qx::book_browse {

inline const QString TekstBrakUdzialow = QStringLiteral("Dla remanentu wymagane określenie udziałów !");
inline const QString TekstTaSamaData = QStringLiteral("Istnieje już remanent posiadający taką samą datę !");
inline const QString TekstZaDuzaWartosc =
    QStringLiteral("Wartość pozycji jest zbyt duża: iloczyn ceny i ilości przekracza zakres kwoty.");

// price x quantity, exact, rounded once half away from zero to the grosz; a
// product out of the amount's range throws EMessOut(TekstZaDuzaWartosc).
Currency WartoscPozycji(Currency cena, Currency ilosc);

struct PozycjaRemanentu {
    int Id = 0;
    int IdRemanentu = 0;
    int NrPozycji = 0;
    QString Artykul;
    QString JednostkaMiary;
    Currency Ilosc;
    Currency Cena;
    Currency CenaNabycia;
    QString Uwagi;
};

// The highest position number of the inventory (0 without items).
int NajwyzszyNumerPozycji(qx::db::Connection& c, int idRemanentu);
// The item form's statements: the insert (returning the new identifier)
// and the update, which keeps the inventory and the position number.
QString TekstDodaniaPozycji();
QString TekstZmianyPozycji();
// Their parameters ("parArtykul", ... "parWartoscNabycia"; in add mode
// "parID_Remanentu" and "parNr_Pozycji" = the highest number + 1, in edit
// mode "parID"), the two values computed from the fields.
QVariantMap ParametryPozycji(qx::db::Connection& c, const PozycjaRemanentu& p, bool dodanie);
// Positions 1, 2, ... in the order of the present numbers (then of the ids).
void RenumerujPozycjeRemanentu(qx::db::Connection& c, int idRemanentu);

struct SumyRemanentu {
    Currency WartoscZakupu;
    Currency WartoscNabycia;
};
SumyRemanentu SumyPozycjiRemanentu(qx::db::Connection& c, int idRemanentu);
// The sum of the shares' percents (0 without shares).
Currency SumaUdzialow(qx::db::Connection& c, int idRemanentu);

// The checks of closing with OK, in their order: no share, then another
// inventory of the same firm (the firm of this row) on the date. A refusal
// throws EMessOut with its text.
void SprawdzRemanentPrzedZapisem(qx::db::Connection& c, int idRemanentu, const QDate& data);

// The inventory form's statement, the same in both modes (the row exists
// before the form opens): number, date, amount, Zmiana_Udzialow 1 and the
// reservation cleared; and its parameters ("parNumer", "parData",
// "parZmiana_Udzialow", "parKwota" rounded to the grosz, "parID").
QString TekstZapisuRemanentu();
QVariantMap ParametryZapisuRemanentu(int idRemanentu, const QString& numer, const QDate& data, Currency kwota);
// The reservation of the row released.
void ZwolnijRemanent(qx::db::Connection& c, int idRemanentu);
// The items and shares of the inventories (what their delete takes along).
void UsunPozycjeIUdzialy(qx::db::Connection& c, const QList<qint64>& id);
// The inventory with its items and shares, in one transaction.
void UsunRemanent(qx::db::Connection& c, int idRemanentu);

// "SpisZNatury": the 37 values of its parameter block for the current firm
// and the inventory (slot 1 the day before the date, "dd mmmm yyyy"; slot 4
// the firm's seat address valid on the date).
inline constexpr int LiczbaParametrowSpisu = 37;
QVariantList ParametrySpisuZNatury(int idRemanentu, const QDate& data);
QString DataSpisuZNatury(const QDate& dataRemanentu);

} // namespace qx::book_browse
