// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "payroll/payroll_lines.h"
#include "core/common/currency.h"
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <optional>

namespace qx::db {
class Connection;
}
namespace qx::schema {
class StepRegistry;
}

// The payroll lists (type 47) of a firm: what their booking reads and
// writes, their deletion with the lines, and their printouts' parameters.
namespace qx::payroll {

// The list's columns of the list window and of the booking (steps 1250-1251),
// the other income and sickness benefit tables and their views.
void addPayrollListSteps(qx::schema::StepRegistry& steps);
// RV_Lista_Plac_W (firm, year, month mask): the chart's sums by month.
void registerPayrollListProcedures();

struct TListaPlacKsiegowana {
    int Id = 0;
    QString Numer;
    QDate DataListy;
    QDate OkresOd;
    QDate OkresDo;
    Currency Brutto;
    int IdKsiegowania = 0;
};

// Locks the list's row in the open transaction (a moment's wait, then the
// lock message) and reads it; nothing when there is no such list.
std::optional<TListaPlacKsiegowana> ZablokujListe(qx::db::Connection& c, int idListy);
// The list as the window's row shows it; nothing when gone.
std::optional<TListaPlacKsiegowana> WczytajListe(qx::db::Connection& c, int idListy);

// The book entry exists; a failing read counts as none.
bool ZapisKsiegiIstnieje(qx::db::Connection& c, int idZapisu);

// The sums of ZUSU and EKWIWALENT of the list's lines.
struct TSumyPozycjiListy {
    Currency ZUSU;
    Currency Ekwiwalent;
};
TSumyPozycjiListy SumujPozycjeListy(qx::db::Connection& c, int idListy);

// The business event the firm books its payroll lists (or contract bills)
// with: none (Id 0) when not chosen.
struct TZdarzenieKsiegowania {
    int Id = 0;
    QString Opis;
    int Kolumna = -1;
};
enum class TDokumentyPlac { Listy, Rachunki };
TZdarzenieKsiegowania ZdarzenieKsiegowania(qx::db::Connection& c, int idFirmy, TDokumentyPlac dokumenty);

// Brutto + the equivalents, less ZUSU for booking kind 2.
Currency KwotaKsiegowaniaListy(Currency brutto, const TSumyPozycjiListy& s, int typKsiegowaniaPlac);

// The benefit codes that are no tax-deductible cost: 332, 334, 336, 338,
// and for a payer of more than 20 insured (RV_RCA) twelve more.
QStringList KodySwiadczenBezKosztu(bool powyzej20);
// Their amounts on the list's lines; 0 while benefits are not kept yet or
// the read fails.
Currency SumaSwiadczenBezKosztu(qx::db::Connection& c, int idListy, bool powyzej20);
// Above this the booking asks about them.
bool SwiadczeniaDoPytania(Currency suma);
// The question, the sum in its shortest decimal form ("300,5").
QString PytanieOSwiadczeniach(Currency suma);

// The list's link to its book entry.
void PowiazListeZZapisem(qx::db::Connection& c, int idListy, int idZapisu);

// Before the lists go: their lines and the lines' benefits, in the delete's
// transaction.
void UsunPozycjeList(qx::db::Connection& c, const QList<qint64>& idList);

// The 37 parameters of "ListaPlac" and "ListaPlacPaski": 0-5 the common
// header of the working month, then the list's own slots.
QVariantList NaglowekParametrowPlac(const QDate& miesiac);
QVariantList ParametryListyPlac(const QDate& miesiac, const TListaPlacKsiegowana& l, const QString& nipFirmy);
QVariantList ParametryPaskow(const QDate& miesiac, const TListaPlacKsiegowana& l);

struct TWydrukPlac {
    QString Nazwa;
    QString Prawo;
    QString Raport;
};
// The prints of the lists' window, by position.
QList<TWydrukPlac> WydrukiListPlac();

} // namespace qx::payroll
