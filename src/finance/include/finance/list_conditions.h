// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "framework/filters/filter_component.h"
#include <vector>

// The filter conditions of the financial documents list whose values are
// fixed: payee kind (302), document kind (303), direction (304) and the
// state of settlement (305). Codes are stored in saved trees.
namespace qx::finance {

class TFCListaStala : public TFilterComponent {
public:
    struct Wartosc {
        int Kod;
        QString Podpis;
        QString Warunek;
    };
    TFCListaStala(TFilterHost* wlasciciel, const QString& nazwa, int idKomponentu, std::vector<Wartosc> wartosci);
    TFilterNode* WarunekSQL(TFilterNode* wezel, int wartosc, SQLInfo& wynik) override;
    void DodajWezlyWartosci(TFilterHost& okno, TFilterNode* grupa, int tag) override;
    void WypelnijWartosciFiltru(int linia, TFilterValueSink& dialog) override;

private:
    std::vector<Wartosc> wartosci_;
};

class TFCDFTypOdbiorcy : public TFCListaStala {
public:
    explicit TFCDFTypOdbiorcy(TFilterHost* wlasciciel);
};
class TFCDFTypDokumentu : public TFCListaStala {
public:
    explicit TFCDFTypDokumentu(TFilterHost* wlasciciel);
};
class TFCDFKierunek : public TFCListaStala {
public:
    explicit TFCDFKierunek(TFilterHost* wlasciciel);
};
class TFCRozliczanie : public TFCListaStala {
public:
    explicit TFCRozliczanie(TFilterHost* wlasciciel);
};

// The list's statement parts: the reserved rows never show, the firm's own
// rows and those of its buffer (negated firm) in date order by the index
// on abs(ID_FIRMY).
QString ZrodloListyDokumentow();
QString FiltrGlownyListyDokumentow();   // with :firma

} // namespace qx::finance
