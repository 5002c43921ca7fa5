// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One VAT position in memory (a child row of a book entry, or a register
// entry), with exact amounts: the per-rate net and VAT amounts by column
// name (N23, V23, ..., N0, N0E, NZW, NNP, NDK) and their totals.
#include "core/common/currency.h"
#include <QDate>
#include <QMap>
#include <QString>
#include <QStringList>

namespace qx::vat {

struct TStrukturaZapisuVAT {
    int Id = 0;
    int IdFirmy = 0;
    int IdKontrahenta = 0;
    int IdRejestru = 0;
    QDate DataZapisu;
    QDate DataOtrzymania;
    QDate DataNaliczeniaVAT;
    QDate DataWystawienia;
    QDate MiesiacOdliczenia;
    QDate DataPlatnosci;
    QString NrDokumentu;
    QString NrDokumentuPierwotnego;
    int NrKsiegi = 0;
    int NrRejestru = 0;
    QMap<QString, Currency> Kwoty;
    Currency Netto;
    Currency Vat;
    int Przeliczaj = 0;
    Currency KwotaDoNadrzednego;
    int RodzajKwotyDoNadrzednego = 0;   // 0 net, 1 gross, 2 other, 3 fixed asset
    int RodzajKwotyRozrach = 0;         // 0 net, 1 gross, 2 other
    int Korekta = 0;
    int OdliczenieVAT = 0;
    int BezOdliczeniaTyp = 0;
    QString KontrahentNip;
    QString KontrahentNazwa;
    QString KontrahentAdres;
    QString TypKontrahenta = QStringLiteral("K");
    int IdSamochodu = 0;
    int ZakupPaliwa = 0;
    int TaxFree = 0;
    int Kierunek = 0;
    bool MP = false;
    bool Marza = false;
    Currency Wartosc;
    bool NieRozliczaj = false;
    int TypVAT = 0;
    bool Trojstronna = false;
    int IdPierwotnego = 0;
    bool Fiskalny = false;
    int IdNadrzednego = 0;

    // The totals from the per-rate amounts.
    void SumujNetto();
    void SumujVAT();

    // The net columns and the VAT columns of the rates.
    static const QStringList& KolumnyNetto();
    static const QStringList& KolumnyVAT();
};

// Splits the net amount (and the VAT amount when both VAT outputs are
// given) into the rest and the percent's share, each rounded half away from
// zero to 0.01; the remainder goes to the first part when positive, else to
// the second, so the parts add up to the amount (100.01 at 50 %: 50.01 and
// 50.00).
void PodzielKwotyProcentowo(Currency& netto1, Currency* vat1, Currency& netto2, Currency netto, Currency vat,
                            Currency procent, Currency* vat2, int flaga = 1);

} // namespace qx::vat
