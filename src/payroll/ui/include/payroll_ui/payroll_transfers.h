// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/common/currency.h"
#include "payroll/zus_rates.h"
#include <QDate>
#include <QList>
#include <QString>
#include <optional>

namespace qx::db {
class Connection;
}

// Outgoing transfers for payroll lines and contract bills: the document made
// without its form, the titles, and the bills computed on other rates.
namespace qx::payroll_ui {

// What one transfer pays.
struct TDanePrzelewu {
    int IdOsoby = 0;
    QString Litera = QStringLiteral("P");
    QString Tytul;
    QString Opis;
    Currency Kwota;
    QDate Data;
    // The payee as the document keeps him: empty for a letter other than "P".
    QString Nazwa;
    QString Adres;
    QString NrRachunku;
};

// "NAZWISKO IMIE_1 IMIE_2" of the employee.
QString NazwaOdbiorcyPrzelewu(qx::db::Connection& c, int idPracownika);

// The document of kind 1 written on c without its form: the identifier from
// RV_DokumentFinansowyDodaj, then the document's columns (nothing settled
// yet). idRachunkuFirmy is the firm's account.
int WstawPrzelew(qx::db::Connection& c, int idFirmy, int idRachunkuFirmy, const TDanePrzelewu& d);

QString TytulPrzelewuListy(const QString& numerListy);
QString TytulPrzelewuRachunku(const QString& numerRachunku, Currency ekwiwalent);

// The working month's bills of the firm without a transfer (or the one
// bill) whose six kept rates differ from these, exactly; their numbers.
QStringList RachunkiInnychStawek(qx::db::Connection& c, int idFirmy, const QDate& miesiac, std::optional<int> idRachunku,
                                 const payroll::TStawkiZUS& stawki);
// The refusal for those numbers: one bill, or the list with a line break
// after every ten.
QString KomunikatInnychStawek(const QStringList& numery, bool jeden);

// A line or bill to pay.
struct TPozycjaDoPrzelewu {
    int Id = 0;
    int IdPracownika = 0;
    QString Numer;
    bool Przelew = false;
    Currency NaKonto;
    Currency Ekwiwalent;
};
// The month's bills with an amount to the account: the one bill, or all
// those without a transfer.
QList<TPozycjaDoPrzelewu> RachunkiDoPrzelewu(qx::db::Connection& c, int idFirmy, const QDate& miesiac,
                                             std::optional<int> idRachunku);
// The list's lines with an amount to the account: the one line, or all
// those without a transfer.
QList<TPozycjaDoPrzelewu> PozycjeDoPrzelewu(qx::db::Connection& c, int idListy, std::optional<int> idPozycji);
// The line or bill has its transfer.
void OznaczPrzelew(qx::db::Connection& c, int idPozycji);

} // namespace qx::payroll_ui
