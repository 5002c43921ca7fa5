// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "platform/db/connection.h"
#include "platform/db/result.h"
#include <QDate>
#include <QList>
#include <QString>
#include <array>
#include <memory>
#include <vector>

// The properties of one object as the properties frame shows them: a tree
// of categories and rows built by the builder of the object's type, with
// the frame's 21 category flags, its category menu and its verbs. Numbered
// categories follow their flag after every build; a frame mirrors the tree
// in its widget. No widgets here, so builds are tested without a screen.
namespace qx::search {

// Colours as 0xRRGGBB; BrakKoloru leaves the widget's own.
constexpr int BrakKoloru = -1;
constexpr int KolorNieaktywny = -2;   // the system's inactive-caption text (grey)
constexpr int KolorCzerwony = 0xFF0000;

enum class TRodzajWartosci { Tekst, Czesc, Data, Kwota, Procent, TakNie, Flaga, OdwroconaFlaga };

struct TElementWlasciwosci {
    QString Podpis;
    QString Wartosc;
    int Numer = 0;                 // the category flag it follows; 0 none
    bool Rozwiniety = false;
    bool Ukryty = false;
    bool DlugiTekst = false;       // the entry's description: shown over several lines
    int KolorPodpisu = BrakKoloru, TloPodpisu = BrakKoloru;
    int KolorWartosci = BrakKoloru, TloWartosci = BrakKoloru;
    TElementWlasciwosci* Rodzic = nullptr;
    std::vector<std::unique_ptr<TElementWlasciwosci>> Dzieci;
};

struct TPozycjaMenuKategorii {
    QString Podpis;
    int Numer = 0;
    bool Zaznaczona = false;
};

struct TCzasownik {
    QString Podpis;
    int Id = 0;
};

constexpr int CzasownikXMLEDeklaracji = 98;

class TDrzewoWlasciwosci {
public:
    static constexpr int LiczbaFlag = 21;

    std::array<bool, LiczbaFlag> Flagi{};
    std::vector<std::unique_ptr<TElementWlasciwosci>> Kategorie;
    QList<TPozycjaMenuKategorii> MenuKategorii;
    QList<TCzasownik> Czasowniki;
    // Every item in pre-order, made by OdbudujListe after a build.
    std::vector<TElementWlasciwosci*> Elementy;
    // The day the settlement's day counts are taken from.
    QDate Dzis = QDate::currentDate();

    // The 21 flags as "1"/"0", flag 0 first.
    QString PobierzStanKategorii() const;
    // Flag i from character i+1 ("1" true, anything else false) while both
    // the text and the flags last; the rest keep their value.
    void UstawStanKategorii(const QString& stan);

    // Categories and verbs out; the menu stays.
    void Wyczysc();
    // Under a parent a child item titled as given; at the top a category
    // upper-cased letter by letter. Coloured and registered under the title.
    TElementWlasciwosci* DodajKategorie(TElementWlasciwosci* rodzic, const QString& tytul, int numer);
    // At the top, titled as given, expanded, no number, not coloured.
    TElementWlasciwosci* DodajKategorieGlowna(const QString& tytul);
    // The column of the query's current row formatted by its kind (NULL the
    // default text); an empty caption is the column's name; kolor 0 leaves
    // the rule that shows "NIE" grey.
    TElementWlasciwosci* DodajWiersz(TElementWlasciwosci* rodzic, const qx::db::Result& q, const QString& kolumna,
                                     TRodzajWartosci rodzaj, const QString& podpis, const QString& domyslny = {},
                                     int ile = 0, int start = 0, int kolor = 0, int numer = 0);
    // A row with a ready value; coloured, collapsed, registered.
    TElementWlasciwosci* DodajWierszTekstu(TElementWlasciwosci* rodzic, const QString& podpis, int numer,
                                           const QString& wartosc);
    // 1 red text, 2 red on yellow, 3 black on grey; with the chain the item
    // and its ancestors expanded.
    void WyroznijWiersz(TElementWlasciwosci* e, int rodzaj, bool rozwinLancuch);
    void DodajCzasownik(const QString& podpis, int id);

    void OdbudujListe();
    // Every item recoloured; numbered ones expanded by their flag, with
    // their ancestors when expanded.
    void ZastosujStanKategorii();
    // The category menu's entry of the number clicked: its check and flag
    // toggled, its categories expanded or collapsed.
    void PrzelaczKategorie(int numer);

private:
    void Koloruj(TElementWlasciwosci* e) const;
    void Zarejestruj(TElementWlasciwosci* e, const QString& tytul, int numer);
    TElementWlasciwosci* Dodaj(TElementWlasciwosci* rodzic, const QString& podpis, const QString& wartosc = {});
};

// The frame's formats: "# ### ##0.00 ", "yyyy-mm-dd".
QString TekstKwotyWlasciwosci(qint64 surowa);
QString FormatujWartosc(const qx::db::Result& q, const QString& kolumna, TRodzajWartosci rodzaj, int ile = 0,
                        int start = 0);
QString PodpisKategoriiGlownej(const QString& tekst);
// A column's date (an ISO text on SQLite) and its truth (0/1, t/f).
QDate DataWlasciwosci(const QVariant& v);
bool PrawdaWlasciwosci(const QVariant& v);

// The builder of the type with no parent, into a cleared tree, then flag 9
// set, the item list made and the flags applied. Types without a builder
// leave the tree empty.
void ZbudujWlasciwosci(TDrzewoWlasciwosci& d, qx::db::Connection& c, int typObiektu, qint64 id);

// The builders; a failing query reads as no rows.
void PokazZapis(TDrzewoWlasciwosci& d, qx::db::Connection& c, qint64 id, TElementWlasciwosci* rodzic);
void PokazRozrachunki(TDrzewoWlasciwosci& d, qx::db::Connection& c, TElementWlasciwosci* rodzic, qint64 idZapisu);
void PokazDaneVAT(TDrzewoWlasciwosci& d, qx::db::Connection& c, qint64 idZapisu, TElementWlasciwosci* rodzic);
void PokazDowodWewnetrzny(TDrzewoWlasciwosci& d, qx::db::Connection& c, qint64 id);
void PokazPozycjeDW(TDrzewoWlasciwosci& d, qx::db::Connection& c, qint64 id, TElementWlasciwosci* rodzic);
void PokazPozycjeEwidencji(TDrzewoWlasciwosci& d, qx::db::Connection& c, qint64 id);
void PokazSrodekTrwaly(TDrzewoWlasciwosci& d, qx::db::Connection& c, qint64 id);
void PokazDeklaracje(TDrzewoWlasciwosci& d, qx::db::Connection& c, qint64 id, TElementWlasciwosci* rodzic);
void PokazSzczegolyDeklaracji(TDrzewoWlasciwosci& d, qx::db::Connection& c, qint64 id, int typWzorca,
                              TElementWlasciwosci* rodzic);
void PokazDokumentFinansowy(TDrzewoWlasciwosci& d, qx::db::Connection& c, qint64 id, TElementWlasciwosci* rodzic);
void PokazUmowe(TDrzewoWlasciwosci& d, qx::db::Connection& c, qint64 id);
void PokazRachunekUmowy(TDrzewoWlasciwosci& d, qx::db::Connection& c, qint64 id);

// A query of the builders: no rows when it fails.
qx::db::Result ZapytanieWlasciwosci(qx::db::Connection& c, const QString& sql, const QVariantList& wartosci = {});

// RV_DataString(date, separator): "dd" sep "mm" sep "yyyy"; both engines.
QString DataString(const QDate& data, const QString& separator);

void registerPropertySchemaSteps();

} // namespace qx::search
