// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Sumowanie z uwzględnieniem kategorii i klasyfikacji": the sums of a date
// range broken down by classification categories and classifications, in
// one of six modes (book, sales register, lump sum, rental, VAT due, VAT
// input), shown in two tree layouts and printed into the results window.
#include "book_browse/summation/procedures.h"
#include "core/common/currency.h"
#include "framework/forms/formatka.h"
#include "framework/xml/tree_xml_load.h"

#include <QDate>
#include <QList>
#include <QPair>
#include <QString>
#include <array>
#include <functional>
#include <memory>
#include <vector>

class QAction;
class QButtonGroup;
class QCheckBox;
class QDateEdit;
class QGroupBox;
class QMenu;
class QRadioButton;
class QTabWidget;
class QTextEdit;

namespace qx::book_browse_ui {

// One row of a summation procedure. A negative IdKlasyfikacji is a category
// (its id negated), 0 the totals row, a positive one a classification.
struct TDaneWezla {
    int IdKlasyfikacji = 0;
    int Korekta = 0;
    int IdKorzenia = 0;
    int IdGrupyKlasyfikacji = 0;
    int TypVat = 0;
    QString Nazwa;
    std::array<Currency, 30> Kwoty{};
};

// The data of a tree node: a record of the window's list it only points at,
// or a record made for the node alone, which it owns.
class TDaneWezlaNode : public TFlyTreeNodeData {
public:
    explicit TDaneWezlaNode(TDaneWezla* wskazany) : wskazany_(wskazany) {}
    explicit TDaneWezlaNode(std::unique_ptr<TDaneWezla> wlasny) : wlasny_(std::move(wlasny)) {}
    TDaneWezla* Dane() const { return wlasny_ ? wlasny_.get() : wskazany_; }
    bool Wlasny() const { return bool(wlasny_); }

private:
    TDaneWezla* wskazany_ = nullptr;
    std::unique_ptr<TDaneWezla> wlasny_;
};

// The node's record; nullptr when it has none (any more).
TDaneWezla* DaneWezla(QTreeWidgetItem* wezel);

class TFZapisyKonfiguracjaSumKK : public TFFormatka {
public:
    explicit TFZapisyKonfiguracjaSumKK(QWidget* owner = nullptr);
    ~TFZapisyKonfiguracjaSumKK() override;

    // The entry point: with a register id its variant decides the mode
    // (1 for variant 1, 4 for variants 4 and 5, 5 otherwise). Modal.
    int ShowMe(const QString& caption, int idRejestru, int tryb);

    QGroupBox* GVAT;
    QRadioButton* BNalezny;
    QRadioButton* BNaliczony;
    QGroupBox* GSumowanie;
    QDateEdit* EDataOd;
    QDateEdit* EDataDo;
    QGroupBox* rgJakieSumowac;
    QButtonGroup* bgJakieSumowac; // 0 "zaksięgowane", 1 "niezaksięgowane (w buforze)"
    TQXButton* BSumowanie;
    TQXButton* BDrukuj;
    QCheckBox* cbUzyjKolorow;
    QTabWidget* pcSumowania;
    QWidget* tsSprzedaz;
    QWidget* TabSheet2;
    TFlyTreeView* FT;
    TFlyTreeView* FT1;

    QMenu* pmMenuKsiega;
    QMenu* pmMenuKsiega01;
    QMenu* pmMenuRyczalt;
    QMenu* pmMenuRyczalt01;
    QMenu* pmMenuNajem;
    QMenu* pmMenuNajem01;
    QMenu* pmMenuRejestr;
    QMenu* pmMenuRejestr01;
    QMenu* pmMenuVatNalezny;
    QMenu* pmMenuVatNaliczony;
    // The cumulative-range switches; their data is the tag (1: layout 2
    // shows the period amounts, 0: the amounts from 1 January).
    QAction* NarastKsiega;
    QAction* NarastRyczalt;
    QAction* NarastNajem;

    int Tryb = 0;
    int IdRejestru = 0;
    int WariantRejestru = 0;
    QString NazwaRejestru;
    int RodzajDokumentuRejestru = 0;
    std::vector<std::unique_ptr<TDaneWezla>> ListaWezlow;
    TDaneWezla* WierszSumy = nullptr;
    bool BezKategorii = false;

    void WczytajRejestr();
    void FormShow();
    void BSumowanieClick();
    void BDrukujClick();
    void ZmianaZakresu(QAction* pozycja);
    void BNaleznyClick();
    void BNaliczonyClick();
    void cbUzyjKolorowClick();

    static void RozwinDoPoziomu(TFlyTreeView* drzewo, int poziom);
    bool CzyBezKategorii(int wariant) const;
    void DrukujNaglowek(QTextEdit* edit) const;
    // Releases the records the subtree's nodes own and forgets the records
    // they point at.
    static void ZwolnijDaneWezla(TFlyTreeView* drzewo, QTreeWidgetItem* wezel);
    // Every node of both trees forgets its record, then the list goes.
    void ZwolnijRekordy();

    // The book (mode 0).
    void PrzygotujUkladKsiegi(const QDate& od, const QDate& doDnia);
    void PobierzSumyKsiegi(int idFirmy, const QDate& od, const QDate& doDnia);
    // The trees from the records of ListaWezlow (the query's second half).
    void WypelnijKsiege();
    void WypelnijUklad2Ksiegi(int narastajaco);
    void DrukujKsiege();
    static int IndeksKolumnyKsiegi(int tag);

    // The rental register (mode 3).
    void PrzygotujUkladNajmu(const QDate& od, const QDate& doDnia);
    void PobierzSumyNajmu(int idFirmy, const QDate& od, const QDate& doDnia);
    void WypelnijNajem();
    void WypelnijUklad2Najmu(int narastajaco);
    void DrukujNajem();
    // Income, expense and difference: period, cumulative (0-1 income, 2-3
    // expense by the record's places, 4-5 the difference).
    std::array<Currency, 6> SumyNajmu{};

    // The sales register (mode 1): the older layout for ranges starting
    // before September 2005, the newer (with Tax Free and PT) after.
    void PrzygotujUkladRejestru();
    void PrzygotujUkladRejestruTaxFree();
    void PobierzSumyRejestru(int idFirmy, const QDate& od, const QDate& doDnia);
    void PobierzSumyRejestruTaxFree(int idFirmy, const QDate& od, const QDate& doDnia);
    // Fills both layouts from ListaWezlow by the register's kind of
    // documents (1 originals, 2 corrections, 3 both).
    void WypelnijRejestr(int rodzajDokumentu);
    // Empties the amounts from the node (the first top row without one)
    // down and removes the rows at or below the level, the Tax Free rows
    // of their holders kept.
    void WyczyscDrzewo(TFlyTreeView* drzewo, int poziom, QTreeWidgetItem* wezel);
    void TylkoStawki();
    void DrukujRejestr();
    // 0 before May 2008, 1 a range over it, 2 after it.
    int OkresStawekRejestru() const;
    bool RejestrTaxFree = false;
    // The fixed rows of a section by tag: its row, its two groups with
    // their rows (tag, place in Kwoty), the Tax Free holder and sub-row.
    struct TSekcjaRejestru {
        int Tag = -1;
        int TagOpodatkowanej = -1;
        int TagNieopodatkowanej = -1;
        int TagUchwytu = -1;
        int TagTaxFree = -1;
        QList<QPair<int, int>> Opodatkowana;
        QList<QPair<int, int>> Nieopodatkowana;
    };
    std::array<TSekcjaRejestru, 2> SekcjeRejestru;
    int TagKorzeniaRejestru = -1;
    struct TSumyRejestru {
        std::array<Currency, 2> Netto{};
        std::array<Currency, 2> Vat{};
        Currency NettoOgolem;
        Currency VatOgolem;
    };
    TSumyRejestru SumyRejestru;

    // The lump-sum register (mode 2). The rates are the year's, in the
    // procedure's order (ST20 ... ST2).
    void WczytajStawkiRyczaltu(int rok);
    QString EtykietaStawkiRyczaltu(int i, bool podatek) const;
    void PrzygotujUkladRyczaltu(const QDate& od, const QDate& doDnia);
    void PobierzSumyRyczaltu(int idFirmy, const QDate& od, const QDate& doDnia);
    void WypelnijRyczalt();
    void WypelnijUklad2Ryczaltu(int narastajaco);
    void DrukujRyczalt();
    std::array<Currency, 6> StawkiRyczaltu{};
    // Revenue and its tax, period and cumulative; the taxes unrounded.
    struct TSumyRyczaltu {
        Currency PrzychodOkres;
        Currency PrzychodNarast;
        qx::book_browse::KwotaDokladna PodatekOkres;
        qx::book_browse::KwotaDokladna PodatekNarast;
    };
    TSumyRyczaltu SumyRyczaltu;

    // VAT due (mode 4) and VAT input (mode 5), layout 1 only.
    void PrzygotujUkladVatNaleznego();
    void PobierzSumyVatNaleznego(int idFirmy, const QDate& od, const QDate& doDnia);
    void WypelnijVatNalezny();
    void PrzygotujUkladVatNaliczonego();
    void PobierzSumyVatNaliczonego(int idFirmy, const QDate& od, const QDate& doDnia);
    void WypelnijVatNaliczony();
    void DrukujVat();
    static int IndeksSumyVatNaliczonego(int grupa);
    Currency SumaNettoVatNaleznego;
    Currency SumaVatNaleznego;
    std::array<Currency, 15> SumyNettoVatNaliczonego{};
    std::array<Currency, 15> SumyVatNaliczonego{};
    // One rate row below a group of VAT input: its tag (offset from the
    // group's), text, net's place in Kwoty and whether it has a tax.
    struct StawkaVatKK {
        int Przesuniecie;
        QString Tekst;
        int Pozycja;
        bool ZPodatkiem;
    };
    QList<StawkaVatKK> StawkiVatNaliczonego(bool zw) const;

    // The rows a print-out writes: displayed and not marked 1.
    static QList<QTreeWidgetItem*> WierszeWydruku(const TFlyTreeView* drzewo);
    // The line written, its style and the empty lines before it.
    void Drukuj(QTextEdit* edit, const QString& tekst, bool pogrubiona = false, bool podkreslona = false) const;

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void WypelnijWierszKsiegi(int tag);
    void PoliczWierszeWyliczane();
    void WypelnijWierszNajmu(int rodzaj);
    void WypelnijDochodNajmu();
    void PrzygotujRejestr(bool taxFree);
    void PobierzRejestr(const QString& polecenie, int idFirmy, const QDate& od, const QDate& doDnia);
    void WypelnijSekcjeRejestru(int s);
    void WypelnijWierszStawki(int s, TFlyTreeNode* r, int p, Currency& netto, Currency& vat);
    void WypelnijUklad2Rejestru();
    bool CzyPodwiersz(const QTreeWidgetItem* w) const;
    void WypelnijStawkeRyczaltu(int i);
    void WypelnijSumyRyczaltu();
    void WypelnijRodzajVatNaleznego(int rodzaj);
    void WypelnijRazemVatNaleznego(int tag);
    void DodajStawkiVat(TFlyTreeNode* grupa, bool zw);
    void WypelnijStawkeVatNaliczonego(TFlyTreeNode* r, int korekta, int odliczenie, size_t p, bool bezPodatku,
                                      int indeks);
    void WypelnijSumyVatNaliczonego();
    // What the modes share in hanging records into the trees: the
    // classifications below a node (C below the node of record K: a top
    // classification of K's category or one under the classification K),
    // those the filter lets through, followed to any depth.
    using KomorkiWezla = std::function<void(QTreeWidgetItem*, const TDaneWezla&)>;
    using FiltrKlasyfikacji = std::function<bool(const TDaneWezla&)>;
    // Layout 1: each child owns a record of the classification's id and
    // name; tagged in creation order unless the tree's tags are fixed.
    void DodajKlasyfikacjeWlasne(TFlyTreeView* drzewo, TFlyTreeNode* wezel, const FiltrKlasyfikacji& pokaz,
                                 const KomorkiWezla& komorki, bool tagowane = true);
    // Layout 2: each child points at the list's record.
    void DodajKlasyfikacjeWskazane(TFlyTreeView* drzewo, TFlyTreeNode* wezel, const FiltrKlasyfikacji& pokaz,
                                   const KomorkiWezla& komorki);
    // Layout 2 below its one top row "Całość": the totals on it, every
    // category below it and their classifications.
    void WypelnijCalosc(const KomorkiWezla& komorki);
    void UstawNarastanie(QAction* pozycja, int tag);
    void OdswiezAtrybuty(TFlyTreeView* drzewo) const;
    QMenu* menu(const QString& nazwa, const QList<std::pair<QString, int>>& pozycje, TFlyTreeView* drzewo);
    void ustawMenu(TFlyTreeView* drzewo, QMenu* menu);
    int JakieSumowac() const;

    bool nowyWzor_ = false;
    QMenu* menuFT_ = nullptr;
    QMenu* menuFT1_ = nullptr;
};

// Modal; what ShowMe returns. The book list's entry point (register 0 and
// the mode by the firm's kind of records).
int PokazSumowanieKK(QWidget* owner, const QString& caption, int idRejestru, int tryb);

} // namespace qx::book_browse_ui
