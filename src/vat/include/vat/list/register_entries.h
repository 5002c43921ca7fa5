// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/common/currency.h"
#include "platform/db/connection.h"
#include <QDate>
#include <QList>
#include <QString>
#include <optional>

// The entries list of one VAT register (list type 102) without widgets: what
// the register is, which columns of RV_V_REJESTR_VAT the grid shows by its
// variant, the list's main filter (every value bound), the sums of the
// current filter and the settings section of the register's layout.
namespace qx::vat {

inline constexpr int TypListyRejestru = 102;
// Saved filter trees of sales and tax-point registers share this key.
inline constexpr int KluczDrzewRejestrowSprzedazy = 120;

// How the list treats a register by its WARIANT_VAT7.
enum class KlasaRejestru { Sprzedaz, Zakup, Naliczenie };
KlasaRejestru KlasaWariantu(int wariant);

// The register's columns as the list reads them once.
struct TDaneRejestru {
    QString Nazwa;
    int Wariant_Vat7 = 0;
    int Rodzaj_Dokumentu = 0;
    int Przeniesienie_zapisu = 0;
    int Tryb_Odliczenia = 0;
    bool Marza = false;
};

// The register of the firm; in picker mode the first register of the firm
// with the same variant. Nothing when it is gone.
std::optional<TDaneRejestru> WczytajDaneRejestru(qx::db::Connection& c, int firma, int rejestr, bool wybor);

// "Ten rejestr został usunięty !!!"
QString KomunikatUsunietegoRejestru();

// What the window sets up by the variant.
struct TUstawieniaWariantu {
    QString KolumnaRoku;        // date expression of the year filter and the buffer count
    QString PodpowiedzRoku;     // hint of the year button
    bool DoKsiegi = false;      // "Do &księgi" shown (never in picker mode)
    bool Kasowy = false;        // "Rejestr za bieżąc&y okres" shown
    int TagSiatki = 1;
    QVariantMap WartosciKolumnyRoku;   // the values KolumnaRoku names (1 January of the year)
};
// rok: the working year at construction (a sales register's entry without
// a tax point counts as 1 January of it).
TUstawieniaWariantu UstawieniaWariantu(int wariant, int rok, bool wybor);

// One grid column: caption, position in RV_V_REJESTR_VAT, kind.
enum class RodzajKolumny { Zwykla, Kwota, Znacznik, Tekst };
struct TKolumnaRejestru {
    QString Naglowek;
    int Pozycja = 0;
    RodzajKolumny Rodzaj = RodzajKolumny::Zwykla;
    int Szerokosc = 0;          // 0: the grid's default
    QString Podpowiedz;
    int StylZnacznika = 0;
};
// Whether a marker column marks the row: style 1 marks a set flag ("N" not
// subject to settlement, "Noty kor."), style 2 a zero ("R": a manual entry,
// without a book column).
bool ZnacznikZaznaczony(int styl, const QVariant& wartosc);

// The leading set of the variant (A sales, B purchase-like, C tax-point),
// the margin pair of a margin sales register, then the trailing columns.
QList<TKolumnaRejestru> KolumnyRejestru(int wariant, bool marza);

// The view's columns in their order, as the grid binds them by position.
QStringList KolumnyWidokuRejestru();
// The list's source: the key, then the view's columns of KolumnyRejestru in
// the grid's order.
QString ZrodloRejestru(const QList<TKolumnaRejestru>& kolumny);
// The order of the list's pages.
inline const QString PorzadekRejestru = QStringLiteral("NR_ZAPISU_REJESTRU");

// The list's main filter and its bound values. Picker mode: the same NIP,
// entered up to the correcting document's date, any register of the same
// variant, never the entry being edited.
struct TFiltrGlowny {
    QString Sql;
    QVariantMap Parametry;
};
TFiltrGlowny FiltrGlownyRejestru(int firma, int rejestr);
TFiltrGlowny FiltrWyboruRejestru(int firma, int rejestr, const QDate& dataKorekty, const QString& nip,
                                 qint64 biezacyZapis);

// Net, VAT and gross of the entries under the main filter and the tree's
// filter (either may be empty), read from RV_ZAPIS itself.
struct TSumyRejestru {
    Currency Netto;
    Currency Vat;
    Currency Brutto;
};
TSumyRejestru SumyRejestru(qx::db::Connection& c, const QString& filtrGlowny, const QString& join,
                           const QString& filtrDrzewa, const QVariantMap& parametry);

// Key under which the register's filter trees are saved and read.
int KluczDrzewRejestru(int wariant);

// The section of the user's settings file with the register's layout.
QString SekcjaUkladuRejestru(const QString& nazwa);

// The buffer count's period: the quarter of the working month for a firm
// that settles VAT quarterly then, else the month.
struct TOkresBufora {
    QDate Od;
    QDate Do;
};
TOkresBufora OkresBuforaRejestru(const QDate& miesiacRoboczy, bool kwartalnyVat);

} // namespace qx::vat
