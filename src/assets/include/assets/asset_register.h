// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/common/currency.h"
#include "framework/grid/browse_model.h"
#include "framework/grid/dataset.h"
#include "platform/db/result.h"
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <vector>

namespace qx::db {
class Connection;
}

// What the fixed-asset register (type 31) asks of the database without a
// screen: its rows, the delete's checks and linked rows, the settlement's
// checks, the prints' choices and the depreciation totals.
namespace qx::assets {

// The register's select. Its three values at the end of the working month
// (KolumnyWartosciST) are 0 in Zrodlo, which reads the assets alone, and
// come for the rows read from UzupelnijWartosciST; ZrodloPelne computes
// them for every asset in one pass over the firm's operations up to that
// day (the list ordered by a value). The year expression of F9 is
// 1899-01-01 for an asset not in use in the working year, else the month's
// first day. Every date and the firm are bound.
struct ZapytanieRejestru {
    QString Zrodlo;
    QString ZrodloPelne;
    QString KolumnaRoku;
    QVariantMap Parametry;
};
ZapytanieRejestru ZapytanieRejestruST(int idFirmy, const QDate& miesiacRoboczy);
inline const QStringList KolumnyWartosciST{QStringLiteral("Wartosc_poczatkowa_biezaca"),
                                           QStringLiteral("WARTOSC_UMORZENIA"), QStringLiteral("PozostaloDoUmorzenia")};
// Sets the three values of the rows (the register's columns, by name; the
// key "id" and the amount not depreciated "NIE_PODLEGA_AMORT", a NULL one
// 0) at the end of the working month in one statement: per asset the
// latest operation and the write-offs' running total kept on the latest
// write-off, usually one index seek. Rows without the key are left as they
// are; columns without one of those names are a std::logic_error.
// limitCzasu: the statement's timeout in seconds, -1 the connection's.
void UzupelnijWartosciST(qx::db::Connection& c, const QDate& miesiacRoboczy, const QStringList& kolumny,
                         std::vector<QVariantList>& wiersze, int limitCzasu = -1);
// The list's page columns for the select of the working month: the three
// values filled for the rows read, ZrodloPelne when ordered by one of them.
qx::TPageColumns KolumnyStronyRejestruST(const ZapytanieRejestru& z, const QDate& miesiacRoboczy);
// The register's key, its main filter (the firm bound as :firmaST) and its
// first order.
inline const QString KluczRejestruST = QStringLiteral("s.id");
inline const QString FiltrRejestruST = QStringLiteral("s.id_firmy = :firmaST");
inline const QString PorzadekRejestruST = QStringLiteral("nazwa");

// The columns the register window shows, in the select's order, with their
// captions, kinds and hints: all but the key, "PUSTE",
// "przyczyna_likwidacji", "RodzajST" and "NIE_PODLEGA_AMORT".
QList<BrowseModel::ShownColumn> KolumnyOknaRejestruST();

// The grid's texts of the kind and status codes; empty outside them.
QString TekstRodzajuST(int rodzaj);
QString TekstStatusuST(int status);

// ---- delete ----

// What goes with the assets in the delete's transaction: operations,
// expenses, rates, parameters, amounts not charged, status messages, the
// art. 24d rows, and the purchase entries outside the VAT registers
// (STATUS bit 7, no register number) their operations and expenses name,
// with those entries' settlements. VAT-register entries stay.
void UsunPowiazaniaSrodkow(qx::db::Connection& c, const QList<qint64>& ids);
// The linked documents as the delete's information shows them: the
// VAT-register ones "pozostanie", the others "zostanie usunięty".
qx::db::Result DokumentyPowiazaneZeSrodkami(qx::db::Connection& c, const QList<int>& ids);

// ---- settlement ----

// A (distinct contractors above 0) or -B (when documents without one are
// among them) over the assets' settleable documents.
int LiczbaKontrahentowDokumentow(qx::db::Connection& c, const QList<int>& ids);
// Empty when the asset can be settled, else why not.
QString SprawdzRozliczenieSrodka(qx::db::Connection& c, int idSrodka);
// "(0,5,7)": the contractors of the assets' documents.
QString KontrahenciDokumentowST(qx::db::Connection& c, const QList<int>& ids);
// The assets' entries: "0,..." of ID_ZAPISU, then "0,..." of ID_ZAPISU_NODL,
// joined with ",".
QString ZapisySrodkow(qx::db::Connection& c, const QList<int>& ids);
// The distinct registers of those entries (0 outside the registers).
QList<int> RejestryZapisow(qx::db::Connection& c, const QString& zapisy);
// The settleable entry ids of the assets, of the contractor when one is
// given, for the settlement of marked documents.
QStringList ZapisyDoRozliczeniaST(qx::db::Connection& c, const QList<int>& ids, int idKontrahenta = 0);

// ---- prints ----

// The register's print chooser by the working year.
QStringList WydrukiRejestruST(int rok);
// What the register's prints are given.
struct DaneWydrukuST {
    int IdFirmy = 0;
    int Rok = 0;
    QString NazwaPelna;
    QStringList Adres;            // three texts
    int RodzajEwidencji = 0;
    QDate KoniecMiesiaca;
    QVariant OpcjaMonitu;         // the system option of object type 28
    int IdSrodka = 0;             // the current row
    QString OpisFiltru;
};
// The chooser position's report, its right and its slots; position 2 (the
// totals window) and others give no report.
struct WydrukST {
    QString Raport;
    QString Prawo;
    QVariantList Parametry;
};
WydrukST WydrukRejestruST(int pozycja, const DaneWydrukuST& d);
// The chart's SQL text with the firm, the year and the month mask.
QString ZapytanieWykresuAmortyzacji(int idFirmy, int rok, int maska);
// The chart's six values.
QVariantList DaneWykresuAmortyzacji(int rok, int idFirmy, int idUzytkownika, int maska, const QString& nazwaFirmy);

// ---- depreciation totals ----

struct SumaUmorzenMiesiaca {
    QDate Miesiac;     // its first day
    Currency Kwota;    // the month's write-offs, positive
};
// RV_STSumaUmorzenFirmy: the firm's months with write-offs (kinds 3, 12,
// 13) in the period, by month.
QList<SumaUmorzenMiesiaca> SumaUmorzenFirmy(qx::db::Connection& c, const QDate& od, const QDate& do_, int idFirmy);
// RV_STW_Amortyzacja: the months of the mask with the booked (3, 12, 13)
// and planned (4, 6) depreciation, positive.
qx::db::Result AmortyzacjaWMiesiacach(qx::db::Connection& c, int idFirmy, int rok, int maska);
// The first and the last write-off date of the firm (1900-01-01 none).
std::pair<QDate, QDate> ZakresRatFirmy(qx::db::Connection& c, int idFirmy);

struct LiniaRaportu {
    QString Tekst;
    bool Pogrubiona = false;
};
// The totals report's lines.
QList<LiniaRaportu> RaportSumAmortyzacji(const QString& firma, const QDate& od, const QDate& do_,
                                         const QList<SumaUmorzenMiesiaca>& miesiace);

void registerRegisterProcedures();

} // namespace qx::assets
