// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "reports_olap/olap_query_file.h"
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

namespace qx::db {
class Connection;
}

// What the OLAP windows offer and how a choice becomes a cube: the subjects
// (0 VAT registers, 1 book, 2 rental register, 3 lump-sum register) with
// their views, the field catalogue of a subject, the firms and categories
// to choose from, and the file's name.
namespace qx::reports_olap {

QString NazwaWidoku(int jakaEwidencja, bool nowyWzorKPiR);
QString OpisPrzedmiotu(int jakaEwidencja);
QString RdzenNazwyPliku(int jakaEwidencja);

// An entry of the field list: one cube field, a group of fields shown as
// one, or the location group whose levels are chosen apart.
struct TWpisKatalogu {
    enum Rodzaj { Pole, Grupa, Lokalizacja };
    Rodzaj Typ = Pole;
    QString Podpis;
    QString Podpowiedz;
    std::vector<std::unique_ptr<PoleKostki>> Pola;
    bool CzyCzas() const { return Typ == Pole && Pola.front()->CzyCzas; }
};

struct TKatalogOLAP {
    std::vector<TWpisKatalogu> Wymiary;
    std::vector<std::unique_ptr<PoleKostki>> Miary;
};
TKatalogOLAP KatalogPol(int jakaEwidencja, const QString& widok, bool wieleFirm);

// The digits of the time dimension's levels: "Rok" 1, "Kwartał" 2,
// "Miesiąc" 3, in the order listed.
QString CyfryOkresow(const QStringList& kolejnosc);

// "Kat. " + the name with ; ! \ / [ ] : as "_", 24 characters at most.
QString PodpisKategorii(const QString& nazwa);

// The file name the save box proposes.
QString ProponowanaNazwaPliku(int jakaEwidencja, bool jednaFirma, const QString& nazwaFirmy);

struct TKategoriaFirmy {
    int Id = 0;
    QString Podpis;          // PodpisKategorii of its name
    int IloscPoziomow = 0;
    int Wielokrotne = 0;     // records marked twice within one level
};
QList<TKategoriaFirmy> KategorieFirmy(qx::db::Connection& c, int idFirmy);

struct TFirmaOLAP {
    int Id = 0;
    QString Nazwa;
};
// The firms of this program the subject may analyse together: VAT payers
// for 0, else the firms whose kind of records (of their working year) is
// the subject.
QList<TFirmaOLAP> FirmyPrzedmiotu(qx::db::Connection& c, int jakaEwidencja);
int IloscFirmRodzaju(qx::db::Connection& c, int rodzaj);
int IloscPlatnikowVat(qx::db::Connection& c);

// Records of the chosen categories marked twice within one level.
int IloscWielokrotnychZaznaczen(qx::db::Connection& c, const QList<int>& kategorie);
QString WarunekKategorii(const QList<int>& kategorie);
QString WarunekFirm(const QList<int>& firmy);

// The user's choice over a catalogue, in its lists' order.
struct TWyborOLAP {
    QList<bool> Wymiary;        // per catalogue entry
    QList<bool> Poziomy;        // the location group's levels
    QList<bool> Miary;
    QStringList KolejnoscOkresow{QStringLiteral("Rok"), QStringLiteral("Kwartał"), QStringLiteral("Miesiąc")};
    QList<TKategoriaFirmy> Kategorie;   // the checked ones
};

// The cube of a choice: copies of the chosen fields (the time dimension as
// [Data] in the chosen order), the categories' levels after them.
struct TBudowaKostki {
    std::vector<std::unique_ptr<PoleKostki>> Pola;
    std::vector<std::unique_ptr<Kategoria>> Kategorie;
    ListaKategorii Lista{QString()};
    KostkaOLAP Kostka;
};
struct TPolaczenieOLAP {
    QString WarunekFirm, BazaDanych, Serwer, Login;
    bool Zaufane = false;
};
std::unique_ptr<TBudowaKostki> ZbudujKostke(const TKatalogOLAP& katalog, const TWyborOLAP& wybor,
                                            const QString& widok, const TPolaczenieOLAP& polaczenie,
                                            bool jednaFirma);
// The program's own probe: the file's one-row select as this engine runs it.
QString ZapytanieProbneSilnika(const KostkaOLAP& kostka);

} // namespace qx::reports_olap
