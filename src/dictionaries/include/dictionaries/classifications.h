// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "platform/db/connection.h"
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

// A firm's classification categories (RV_GRUPA_KLASYFIKACJI, type 11), the
// tree of classifications of each (RV_KLASYFIKACJA, type 10) and the links
// of entries and business events to them. Every writer of links replaces a
// record's links one category at a time, closes them upwards (a linked
// classification's parent is linked too) and keeps the category marker (the
// record with the negated category id) exactly while the record holds a
// link in the category.
namespace qx::dictionaries {

inline constexpr int TypKategoriiKlasyfikacji = 11;
inline constexpr int TypKlasyfikacji = 10;

// The two link tables; any other name is refused, since statements are
// built with it.
extern const QString TabelaKlasyfikacjiZapisu;     // "RV_KLASYFIKACJA_ZAPISU"
extern const QString TabelaKlasyfikacjiZdarzenia;  // "RV_KLASYFIKACJA_ZDARZENIA"
// The table's own spelling of one of the two (case ignored); throws
// qx::Exception for any other text.
QString TabelaPowiazanKlasyfikacji(const QString& nazwa);

struct Klasyfikacja {
    int Id = 0;
    int IdKorzenia = 0;   // 0: directly under the category
    QString Nazwa;
    bool operator==(const Klasyfikacja&) const = default;
};

struct KategoriaKlasyfikacji {
    int Id = 0;
    QString Nazwa;
    bool Aktywna = false;
    QList<Klasyfikacja> Klasyfikacje;   // each after its parent (UlozKlasyfikacje)
};

// The rows in an order in which every classification comes after its
// parent, whatever the order they came in; one whose parent is not among
// them (or that is caught in a loop of parents) goes directly under the
// category (IdKorzenia 0).
QList<Klasyfikacja> UlozKlasyfikacje(QList<Klasyfikacja> wiersze);

// The names of a comma-separated series in the order they are added: from
// the last part to the first, trimmed, empty parts skipped.
QStringList NazwySerii(const QString& tekst);

// The check states of a tree of classifications (1 clear, 2 ticked, 3
// partly) with the ticking rules of the classification windows: clearing a
// node clears its descendants, ticking it ticks its ancestors (the
// category node has no box).
class StanyKlasyfikacji {
public:
    static constexpr int Czysty = 1, Zaznaczony = 2, Czesciowy = 3;
    void Dodaj(int idKategorii, const Klasyfikacja& k);   // starts clear
    void Wyczysc() { wezly_.clear(); kolejnosc_.clear(); }
    bool Jest(int id) const { return wezly_.contains(id); }
    int Stan(int id) const { return wezly_.value(id).stan; }
    // A state as read from the database: no rule applies.
    void UstawWczytany(int id, int stan);
    // A user's change, with the rules; answers the ids whose state changed.
    QList<int> Zmien(int id, int stan);
    // Space: ticked becomes clear, anything else ticked.
    QList<int> Przelacz(int id);
    QList<int> WStanie(int stan, int idKategorii = 0) const;   // 0: every category
    QList<int> Kategorie() const;

private:
    struct Wezel {
        int kategoria = 0, rodzic = 0, stan = Czysty;
    };
    QHash<int, Wezel> wezly_;
    QList<int> kolejnosc_;
};

// Loads. The category with its classifications; false when it has no row.
bool WczytajKategorie(qx::db::Connection& c, int idKategorii, KategoriaKlasyfikacji& k);
// The firm's active categories with all their classifications.
QList<KategoriaKlasyfikacji> WczytajAktywneKategorie(qx::db::Connection& c, int idFirmy);
// The categories in which the record has links, with the linked
// classifications only.
QList<KategoriaKlasyfikacji> WczytajKlasyfikacjeRekordu(qx::db::Connection& c, const QString& tabela,
                                                         int idRekordu);
// The category of a classification; 0 when there is none.
int KategoriaZKlasyfikacji(qx::db::Connection& c, int idKlasyfikacji);

// New identifiers: the identifier counter of table 11 or 10, plus one.
int NowyIdKategorii(qx::db::Connection& c);
int NowyIdKlasyfikacji(qx::db::Connection& c);

// The card's writes, on the card's connection inside its transaction.
void WstawKlasyfikacje(qx::db::Connection& c, int id, int idKorzenia, int idKategorii, const QString& nazwa,
                       int poziom);
void ZmienKlasyfikacje(qx::db::Connection& c, int id, int idKorzenia, const QString& nazwa);

// Which kinds of records hold links to the classification (a negative id:
// the category's marker).
struct UzycieKlasyfikacji {
    bool Zapisy = false;
    bool Zdarzenia = false;
};
UzycieKlasyfikacji SprawdzUzycie(qx::db::Connection& c, int idKlasyfikacji);
// The delete question for a classification or a category in use; empty
// when nothing uses it.
QString PytanieOUsunieciu(const UzycieKlasyfikacji& u, bool kategoria);

// Deletes, in one transaction (a savepoint inside an open one): the
// classification with every classification below it and their links; the
// records that keep no link in the category lose its marker.
void UsunKlasyfikacje(qx::db::Connection& c, int idKlasyfikacji);
// The categories with their classifications, links and markers.
void UsunKategorie(qx::db::Connection& c, const QList<qint64>& idKategorii);

void ZmienAktywnoscKategorii(qx::db::Connection& c, const QList<qint64>& idKategorii, bool aktywna);

// The import from another firm. The names of the firm's active categories
// that one of the marked categories bears.
QStringList KonfliktyImportu(qx::db::Connection& c, int idFirmy, const QList<qint64>& idKategorii);
// The firm's categories (active or not) of the category's name.
int KategorieONazwie(qx::db::Connection& c, int idFirmy, int idKategorii);
QString KomunikatKonfliktuImportu(const QStringList& nazwy);
// RV_KopiujKlasyfikacje: the category in the firm under a new id, with a
// copy of its tree under new ids; answers the new category's id.
int KopiujKategorie(qx::db::Connection& c, int idKategorii, int idFirmy);

// The record's links within one category, replaced by the ticked
// classifications (closed upwards) and the marker when any is left.
void ZapiszKlasyfikacjeRekordu(qx::db::Connection& c, const QString& tabela, int idRekordu, int idKategorii,
                               const QList<int>& zaznaczone);
QList<int> KlasyfikacjeRekorduWKategorii(qx::db::Connection& c, const QString& tabela, int idRekordu,
                                         int idKategorii);
// RV_KopiujKlasyfikacjeDoZapisu: in every category in which the source
// entry has links, the target's links become the source's.
void KopiujKlasyfikacjeDoZapisu(qx::db::Connection& c, int zrodlo, int cel);

// The assignment to many entries. How many of the entries hold each
// classification of the firm's active categories.
QHash<int, int> IleZapisowMaKlasyfikacje(qx::db::Connection& c, int idFirmy, const QList<qint64>& zapisy);
// The states read into the tree: 0 of n clear, all ticked, some partly.
int StanDlaLiczby(int ile, int zapisow);
// Saves every category of the states in one transaction: ticked
// classifications for every entry, clear ones for none, partly ones left as
// each entry has them; markers by what each entry then holds.
void ZapiszPrzypisania(qx::db::Connection& c, const QList<qint64>& zapisy, const StanyKlasyfikacji& stany);

void registerClassificationServices();

} // namespace qx::dictionaries
