// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/common/currency.h"
#include "exchange/import_configuration.h"
#include "platform/db/connection.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <array>
#include <functional>

// Booking the warehouse program's trade documents into entries of the
// current firm: the values derived from a document, the entry's amounts and
// columns, and the run over the documents of the list. Each document is one
// transaction of the program's database (entry, settlement,
// classifications and the record that it is booked) under a lock of the
// warehouse database and document; the warehouse marks it booked right
// after (in the same transaction when the warehouse shares the database).
namespace qx::exchange {

struct TPolaczenieVerta;

// One row of the documents joined with their aggregate, by lower-case
// column name; where both views have a column the document view's value.
using TWierszDokumentu = QHash<QString, QVariant>;

// An amount of the warehouse read from its decimal text; 0 when empty.
Currency KwotaVerta(const QVariant& v);

// Why the document cannot be booked as it stands, as the message naming it:
// an amount that is no number, a date the entry takes that is missing
// (issue and sale dates), unreadable or before 1900-01-01 (a receipt date
// before then gives way to the sale date); empty when it can.
QString BladDanychDokumentu(const TWierszDokumentu& d);

// The warehouse database as the booking's record and lock know it: empty
// for this program's own database (the common choice, or the same database
// chosen as another), the canonical path of a SQLite file (whatever path
// reached it), the name of a PostgreSQL database on this program's server.
QString KluczBazyVerta(const TPolaczenieVerta& v);

struct TPochodneDokumentu {
    int Kierunek = 2;   // 1 sale, 2 purchase
    QDate DataOdbioru;
    Currency Netto, Brutto;
    int Trojstronny = 0;
    QString KodRodzaju;
    int TypVat = 0;
    int WariantVat7 = 0;
    int Slot = 0;
    bool NieznanyTyp = false;   // typ_dokumentu neither 's' nor 'z'
    Currency N0, N0E;           // after the FZUE rule
};
TPochodneDokumentu PoliczPochodne(const TWierszDokumentu& d);

// "22", ..., "SPZ" for the one rate group present, "*" for more, empty for
// none.
QString KodStawki(const TWierszDokumentu& d, const TPochodneDokumentu& p);

struct TKwotyZapisu {
    Currency Kwota;
    int NettoBrutto = 2;
    bool BezVat = false;
    int Kolumn = 0;   // pairs used
    std::array<int, 3> Kolumna{};
    std::array<Currency, 3> Wartosc{};
};
// The amount step, the columns (a book firm's slot column, a lump-sum
// sale's categories scaled to the amount) and the margin method 2.
TKwotyZapisu PoliczKwoty(const TWierszDokumentu& d, const TPochodneDokumentu& p, const TKonfiguracjaImportu& k,
                         bool ryczalt, int sposobMarzy);

struct TUstawieniaKsiegowania {
    int IdFirmy = 0;
    bool Ryczalt = false;
    bool PlatnikVAT = false;
    bool OperacjeBezposrednie = true;   // the right RV.Fm.Op.KPiR.OperacjeBezposr
    bool EdycjaZablokowanych = false;   // the right RV.Narz.EdyOkrZablok
    QList<qint64> Zablokowane;          // the firm's locked months
};

enum WynikDokumentu { Zaksiegowany = 0, Przerwij = 1, Pominiety = 2, Zablokowany = 3, Odrzucony = 4 };

struct TWynikImportu {
    int Dokumentow = 0;
    int Zaksiegowanych = 0;
    int Zablokowanych = 0;
    bool Przerwany = false;
    QList<int> Zapisy;       // the entries made, in order
    QStringList Odrzucone;   // why each document with bad data was left out
};

class TKsiegowanieVerta {
public:
    TKsiegowanieVerta(qx::db::Connection& program, TPolaczenieVerta& verta, TKonfiguracjaImportu& konfiguracja,
                      TUstawieniaKsiegowania ustawienia);

    // Makes the firm's category "Zapisy importowane" and the configured
    // classification when they are missing (drawn identifiers).
    void UtworzKlasyfikacje();

    // Mode 1 the current document, 2 the marked ones, 3 every document of
    // the list's statement (with its values). Asks and tells as the list
    // does; throws on a database error after marking what was booked.
    TWynikImportu ImportujDokumenty(int tryb, const QString& zapytanieListy, const qx::db::Params& parametry,
                                    int biezacy, const QList<int>& zaznaczone);

    // Called before each document is booked (tests stop a run here).
    std::function<void(int pozycja)> PrzedDokumentem;

private:
    int ZaksiegujDokument(const TWierszDokumentu& d, bool wiele, TWynikImportu& w, QList<int>& doOznaczenia);
    int RejestrVAT(const TWierszDokumentu& d, TPochodneDokumentu& p, bool& jest);
    void oznacz(int dokument, QList<int>& doOznaczenia);
    void OznaczZaksiegowane(const QList<int>& id);
    void ZapasIdentyfikatorow();
    int IdZapisu();

    qx::db::Connection& c_;
    TPolaczenieVerta& v_;
    TKonfiguracjaImportu& k_;
    TUstawieniaKsiegowania u_;
    QString baza_;   // KluczBazyVerta
    // Entry identifiers drawn ahead for the documents still to come.
    qlonglong nastepneId_ = 0;
    qlonglong koniecId_ = 0;
    int pozostalo_ = 0;
};

} // namespace qx::exchange
