// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QDate>
#include <QList>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <optional>

namespace qx::db {
class Connection;
}

// The prints of a VAT register as its entries list offers them: the items of
// the report chooser, and for the chosen item the report's name, mode, the
// right it needs and its 37 parameters. No widgets: the list's print button
// gathers a TKontekstWydrukuRejestru and hands the choice back here.
namespace qx::vat {

// What a print of one register knows.
struct TKontekstWydrukuRejestru {
    int IdRejestru = 0;
    int Wariant = 0;         // WARIANT_VAT7
    QString Nazwa;           // NAZWA of the register
    bool Marza = false;
    int Tag = 1;             // 1 posted entries ("&Drukuj"), -1 the buffer ("Drukuj (bufor)")
    QDate Miesiac;           // first day of the working month
    int IdFirmy = 0;
    QString NazwaPelna;
    QString AdresFirmy;       // the current-firm record's seat address
    QString AdresNaKoniec;    // the seat address recomposed for the month's last day
    QString NIP;
    int IdUzytkownika = 0;
    bool KwartalnyVAT = false;
    bool MetodaKasowa = false;
    bool DrukujMiesiecznie = false;
    // The list's statement (without its order), the values it binds, the
    // description of its filter and the window's caption.
    QString SqlListy;
    QVariantMap WartosciListy;
    QString OpisFiltru;
    QString Podpis;
};

// Ids of the chooser's items from 2014 on.
inline constexpr int WydrukNalezny = 1;
inline constexpr int WydrukNaliczony = 2;
inline constexpr int WydrukListaTransakcji = 4;
inline constexpr int WydrukListaTransakcjiKK = 5;
// What an item selects before 2014.
inline constexpr int PrzedRejestrNalezny = -1;
inline constexpr int PrzedRejestr = 0;
inline constexpr int PrzedListaTransakcji = 1;
inline constexpr int PrzedListaTransakcjiKK = 2;

// Quarterly unless the firm settles monthly or prints its registers monthly.
bool OkresKwartalnyWydruku(const TKontekstWydrukuRejestru& k);
// True when the working year is 2014 or later (ids in the chooser).
bool WydrukOd2014(const TKontekstWydrukuRejestru& k);
// "Wydruki rejestru." and the kind of entries printed.
QString EtykietaWyboruWydruku(int tag);

struct TPozycjaWyboruWydruku {
    QString Podpis;
    int Id = 0;   // from 2014 the item's id; before, what it selects (Przed*)
};
// The chooser's items in their order.
QList<TPozycjaWyboruWydruku> PozycjeWyboruWydruku(const TKontekstWydrukuRejestru& k);
// Before 2014 the chooser answers a position: what that position prints
// (the position less one for variants 4 and 5, plus one without the
// register item).
int WyborPrzed2014(const TKontekstWydrukuRejestru& k, int pozycja);

struct TWydrukRejestru {
    QString Raport;
    int Tryb = 1;
    QString Prawo;
    QVariantList Parametry;   // 37; [36] of a transaction list: the values its statement binds
};
// The print of the chosen item (an id from 2014, a Przed* value before);
// none when the register prints nothing (variant 0 before 2014).
std::optional<TWydrukRejestru> WydrukRejestru(const TKontekstWydrukuRejestru& k, int wybor);

// The sales register's layout before 2014 by the month (margin registers
// their own); podsumowania tells the layouts from 2011 that take slots 30
// and 31.
QString RaportSprzedazyPrzed2014(bool marza, bool kwartal, const QDate& d, bool& podsumowania);

// "'20140131'": the dates of the 2014 prints' slots 10 and 12, and their
// reading back (a null date for any other text).
QString DataSQLWydruku(const QDate& d);
QDate DataZWydruku(const QVariant& v);

// The current firm in the month (the working month when null) with the
// register's row (NAZWA, WARIANT_VAT7, MARZA, read with a bound id); the
// seat address recomposed for the month's last day.
TKontekstWydrukuRejestru KontekstBiezacy(qx::db::Connection& c, int idRejestru, int tag, const QDate& miesiac = {});

} // namespace qx::vat
