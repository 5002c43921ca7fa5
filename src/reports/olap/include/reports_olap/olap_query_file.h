// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QByteArray>
#include <QList>
#include <QString>
#include <memory>
#include <vector>

// The OLAP query file (.oqy) a spreadsheet opens to build a local cube
// "Kostka" from the program's database: the cube's fields, the chosen
// classification categories with their joins, and the file's texts.
namespace qx::reports_olap {

QString WNawiasach(const QString& tekst);

class PoleKostki {
public:
    // funkcja: 0 not a measure, 1 SUM, 2 COUNT; poziomy: for a time
    // dimension the period digits (1 year, 2 quarter, 3 month, 4 day).
    PoleKostki(QString nazwa, QString tabela, QString nadrzedne, bool czyPole, bool czyCzas, QString opis, int funkcja,
               QString poziomy, QString alias, QString wymiar);

    QString Nazwa, Tabela, Nadrzedne;
    bool CzyPole = true, CzyCzas = false;
    QString Opis;
    int Funkcja = 0;
    QString Poziomy, Alias, Wymiar;
    QString PelnaNazwa, NazwaWstawiania, Definicja;

    void UstalNazweWstawiania();
    void UstalDefinicje();
};

class KostkaOLAP;

class Kategoria {
public:
    Kategoria(int iloscPoziomow, bool czyWielokrotne, QString opis, QString widok, int idKategorii);

    int Numer = 0;
    int IloscPoziomow = 0;
    int IDKategorii = 0;
    QString Opis, Widok, Zlaczenia;
    bool CzyWielokrotne = false;
    std::vector<std::unique_ptr<PoleKostki>> Pola;   // its levels

    // The level fields and joins of the category chosen c-th.
    void ZbudujZlaczenia(int c);
};

class ListaKategorii {
public:
    explicit ListaKategorii(QString widok);

    QString Widok, From;
    QList<Kategoria*> Kategorie;   // not owned

    void ZbudujFrom();
    void DodajPolaDoKostki(KostkaOLAP& kostka) const;
};

class KostkaOLAP {
public:
    QList<PoleKostki*> Pola;   // not owned
    QString ListaSelect, ListaWstawiania, ListaDefinicji;
    QString NazwaKostki = QStringLiteral("Kostka");
    QString From, Where, Serwer, BazaDanych, Login;
    bool ZaufanePolaczenie = false;
    QString ZrodloDanych, Naglowek, InsertInto, ZapytanieWstawiania, ZapytanieProbne, ListaKategoriiSQL;

    // login: the user name after "UID="; no password goes into the file.
    void UstawPolaczenie(const QString& nazwaKostki, const QString& from, const QString& where, bool zaufane,
                         const QString& bazaDanych, const QString& serwer, const QString& login);
    void ZbudujDefinicje();
    QString Tresc() const;
    QByteArray TrescPliku() const;   // Windows-1250
    bool ZapiszDoPliku(const QString& sciezka) const;

private:
    void ZbudujPoziomy();
    void ZbudujListy();
};

} // namespace qx::reports_olap
