// SPDX-License-Identifier: GPL-3.0-or-later
// The book list window's operations on its entries: prints and the chart,
// delete, settle, the related-object views, the statement, the summings,
// classifications, e-documents and edit, and the art. 24d and art. 89a
// operations.
#include "book_browse_ui/book_list/operations_ui.h"
#include "book/services/asset_services.h"
#include "book/art24d/art24d_run.h"
#include "book/art24d/art24d_state.h"
#include "book_browse/book_list/operations.h"
#include "book_browse_ui/book_list/book_list_window.h"
#include "book_browse_ui/summation/summation_window.h"
#include "book_browse_ui/summing/summing_dialog.h"
#include "book_ui/art24d_check/discrepancies_window.h"
#include "book_ui/art24d_ops/operations_frame.h"
#include "book_ui/settlement/settlement_windows.h"
#include "core/data/data_module.h"
#include "core/data/scoped.h"
#include "core/lookups/addresses.h"
#include "core/lookups/firm_lookups.h"
#include "core/messages/emess_out.h"
#include "core/messages/hooks.h"
#include "core/messages/message_box_flags.h"
#include "core/messages/messages.h"
#include "core/rights/rights.h"
#include "core/session/session_records.h"
#include "core/ui/application_exception.h"
#include "dictionaries_ui/classification_windows.h"
#include "framework/browser/document_history.h"
#include "framework/browser/query_browser.h"
#include "framework/browser/record_operations.h"
#include "framework/browser/type_set.h"
#include "framework/dialogs/markup_builders.h"
#include "framework/dialogs/task_dialog.h"
#include "framework/forms/form_services.h"
#include "framework/forms/widgets.h"
#include "framework/grid/db_grid.h"
#include "reports/print_report.h"
#include "reports/wybierz_wydruk.h"
#include "shell/month_question/month_question.h"
#include "shell/notices/art24d.h"
#include <QAction>
#include <QBoxLayout>
#include <QMenu>
#include <QToolButton>
#include <algorithm>
#include <stdexcept>

namespace qx::book_browse_ui {

namespace {

namespace bb = qx::book_browse;

constexpr int kTypZestawienia = 76;
constexpr int kTypRejestruVAT = 102;
constexpr int kTypHistorii = 93;
constexpr int kTypDowoduWewnetrznego = 23;
// The automatic postings of art. 24d: costs and revenue.
constexpr int kZdarzenie24dKoszty = 10;
constexpr int kZdarzenie24dPrzychody = 11;

qx::db::Connection& polaczenieOperacji()
{
    if (!DataM)
        throw std::logic_error("book list operation without a data module");
    return DataM->EditConnection.Physical();
}

[[noreturn]] void niedostepneOperacji()
{
    throw EMessOut(NiedostepnaFunkcja);
}

QDate koniecMiesiacaOperacji()
{
    return QDate(AktualnyMiesiac.year(), AktualnyMiesiac.month(), 1).addMonths(1).addDays(-1);
}

QDate poczatekMiesiacaOperacji()
{
    return QDate(AktualnyMiesiac.year(), AktualnyMiesiac.month(), 1);
}

// The chooser of the items; the chosen position, or -1 on cancel.
int wybierzOperacji(QWidget* owner, const QString& tytul, const QStringList& pozycje)
{
    TFWybierzWydruk wybor(owner);
    wybor.UstawNaglowek(tytul);
    for (qsizetype i = 0; i < pozycje.size(); ++i)
        wybor.DodajWydruk(pozycje.at(i), int(i));
    if (wybor.exec() != QDialog::Accepted)
        return -1;
    return wybor.Tag.toInt();
}

// The book's renumbering as the menu's "Renumeracja" opens it: its form
// (type 908) on the firm's settings row, added when there is none yet.
constexpr int kTypRenumeracji = 908;

void renumerujZapisy()
{
    if (!SprawdzUprawnienie(QStringLiteral("RV.Admin.Renum")))
        return;
    const int firma = AktualnaFirma.Id;
    const bool jest = !polaczenieOperacji()
                           .exec(QStringLiteral("select ID from RV_DANE_FIRMY where ID = ?"),
                                 qx::db::Params(QVariantList{firma}))
                           .eof();
    if (jest)
        EditRecord(*DataM, kTypRenumeracji, nullptr, &DataM->EditCommand, true, QString::number(firma), true);
    else
        AddRecord(*DataM, kTypRenumeracji, nullptr, &DataM->EditCommand, false, true);
    TZbiorTypow typy;
    typy.Dodaj(8);
    RefreshBrowsers(typy, true);
}

void polaczOperacje(TFZapisKPVatB* okno, QAbstractButton* b, const std::function<void()>& f)
{
    QObject::disconnect(b, &QAbstractButton::clicked, nullptr, nullptr);
    QObject::connect(b, &QAbstractButton::clicked, okno, [f] { WykonajZKomunikatem(f); });
}

void polaczOperacje(TFZapisKPVatB* okno, QAction* a, const std::function<void()>& f)
{
    QObject::disconnect(a, &QAction::triggered, nullptr, nullptr);
    QObject::connect(a, &QAction::triggered, okno, [f] { WykonajZKomunikatem(f); });
}

} // namespace

TUslugiListyKsiegi& UslugiListyKsiegi()
{
    static TUslugiListyKsiegi u{
        [](const QString& raport, int wariant, const QVariantList& p) { return PrintReport(raport, wariant, p, true); },
        [](const QString& biblioteka, const QVariant& dane) { ShowChart(biblioteka, dane); },
        [](QWidget* wlasciciel, const QString& tytul, int idRejestru, int tryb) {
            PokazSumowanieKK(wlasciciel, tytul, idRejestru, tryb);
        }};
    return u;
}

void AktualizujOperacje24dFirmy(int idFirmy)
{
    bb::TWynikAktualizacji24d w;
    {
        TWaitCursor czekaj;
        w = bb::AktualizujOperacje24d(polaczenieOperacji(), idFirmy, bb::FolderDiagnostyki24d());
    }
    if (!w.Nieudane.isEmpty())
        PokazKomunikat(bb::KomunikatNieudanych24d(w.Nieudane), QStringLiteral("Uwaga"), MB_ICONWARNING | MB_OK);
}

QList<int> TFZapisKPVatB::Zaznaczenie() const
{
    QList<int> ids;
    for (qint64 id : DBGrid->MarkedIds())
        ids << int(id);
    if (ids.isEmpty() && biezacyId() != 0)
        ids << biezacyId();
    std::sort(ids.begin(), ids.end());
    return ids;
}

void TFZapisKPVatB::zbudujOperacje()
{
    BEDokumenty->show();

    polaczOperacje(this, BDrukuj, [this] { BDrukujClick(1); });
    polaczOperacje(this, Button1, [this] { BDrukujClick(-1); });
    polaczOperacje(this, BGrafika, [this] { BGrafikaClick(1); });
    polaczOperacje(this, Button2, [this] { BGrafikaClick(-1); });
    polaczOperacje(this, BDel, [this] { BDelClick(); });
    polaczOperacje(this, BUpdate, [this] { BUpdateClick(); });
    polaczOperacje(this, BRozlicz, [this] { BRozliczClick(); });
    polaczOperacje(this, BZestawienieFaktur, [this] { BZestawienieFakturClick(); });
    polaczOperacje(this, BSumowanie, [this] { BSumowanieClick(); });
    polaczOperacje(this, BKlasyfikacje, [this] { BKlasyfikacjeClick(); });
    polaczOperacje(this, BHistoria, [this] { BHistoriaClick(); });
    polaczOperacje(this, BEDokumenty, [this] { EdokumentyClick(); });
    polaczOperacje(this, mEDokumenty, [this] { EdokumentyClick(); });

    SumowaniaMenu = new QMenu(this);
    SumowaniaMenu->setObjectName(QStringLiteral("SumowaniaMenu"));
    Sumowaniezwyke1 = SumowaniaMenu->addAction(QStringLiteral("Sumowanie zwykle"));
    Sumowaniezwyke1->setObjectName(QStringLiteral("Sumowaniezwyke1"));
    Sumowaniezuwzgldnieniemkategoriiiklasyfikacji1 =
        SumowaniaMenu->addAction(QStringLiteral("Sumowanie z uwzględnieniem kategorii i klasyfikacji"));
    Sumowaniezuwzgldnieniemkategoriiiklasyfikacji1->setObjectName(
        QStringLiteral("Sumowaniezuwzgldnieniemkategoriiiklasyfikacji1"));
    polaczOperacje(this, Sumowaniezwyke1, [this] { Sumowaniezwyke1Click(); });
    polaczOperacje(this, Sumowaniezuwzgldnieniemkategoriiiklasyfikacji1,
                   [this] { Sumowaniezuwzgldnieniemkategoriiiklasyfikacji1Click(); });

    // The "Pokaż" menu of the grid's popup.
    QMenu* pokaz = mPokaz->menu();
    mPokazDR = new QAction(QStringLiteral("Dokumenty rozliczające"), pokaz);
    mPokazDR->setObjectName(QStringLiteral("mPokazDR"));
    mWRejestrze = new QAction(QStringLiteral("W rejestrze VAT"), pokaz);
    mWRejestrze->setObjectName(QStringLiteral("mWRejestrze"));
    pokaz->insertAction(mHistoriaDokumentu, mPokazDR);
    pokaz->insertAction(mHistoriaDokumentu, mWRejestrze);
    mDokumentywyrejestrowujcenapodstart89aVAT1 =
        pokaz->addAction(QStringLiteral("Dokumenty wyrejestrowujące na podst art 89a VAT"));
    mDokumentywyrejestrowujcenapodstart89aVAT1->setObjectName(
        QStringLiteral("mDokumentywyrejestrowujcenapodstart89aVAT1"));
    for (QAction* a : {mPokazDR, mWRejestrze, mHistoriaDokumentu})
        polaczOperacje(this, a, [this, a] { mPokazClick(a); });
    polaczOperacje(this, mDokumentywyrejestrowujcenapodstart89aVAT1,
                   [this] { mDokumentywyrejestrowujcenapodstart89aVAT1Click(); });

    mDowodWewnetrzny = BrowserMenu->addAction(QStringLiteral("Dowód wewnętrzny będący podstawą zaksięgowania zapisu"));
    mDowodWewnetrzny->setObjectName(QStringLiteral("mDowodWewnetrzny"));
    mDowodywewnetrzne24PDOF =
        BrowserMenu->addAction(QStringLiteral("Dowody wewnętrzne z art 24d PDOF za/wyksięgowujące kwotę zapisu"));
    mDowodywewnetrzne24PDOF->setObjectName(QStringLiteral("mDowodywewnetrzne24PDOF"));
    mAktualizujoperacje24D =
        BrowserMenu->addAction(QStringLiteral("Aktualizuj operacje związane z art 24d PDOF dla tego zapisu"));
    mAktualizujoperacje24D->setObjectName(QStringLiteral("mAktualizujoperacje24D"));
    polaczOperacje(this, mDowodWewnetrzny, [this] { mDowodWewnetrznyClick(); });
    polaczOperacje(this, mDowodywewnetrzne24PDOF, [this] { mDowodywewnetrzne24PDOFClick(); });
    polaczOperacje(this, mAktualizujoperacje24D, [this] { mAktualizujoperacje24DClick(); });
    connect(BrowserMenu, &QMenu::aboutToShow, this, [this] { WykonajZKomunikatem([this] { BrowserMenuPopup(); }); });

    // The art. 24d items of the operations menu.
    OperacjeMenu->addSeparator();
    mWyksieguj24dPDOF = OperacjeMenu->addAction(QStringLiteral("Wyksięguj przeterminowane (art. 24d PDOF)"));
    mWyksieguj24dPDOF->setObjectName(QStringLiteral("mWyksieguj24dPDOF"));
    mSkontrolujZapisy24dPDOF = OperacjeMenu->addAction(QStringLiteral("Skontroluj zapisy pod katem art.24d PDOF"));
    mSkontrolujZapisy24dPDOF->setObjectName(QStringLiteral("mSkontrolujZapisy24dPDOF"));
    mAktualizuj24D = OperacjeMenu->addAction(QStringLiteral("Aktualizuj operacje art 24d PDOF"));
    mAktualizuj24D->setObjectName(QStringLiteral("mAktualizuj24D"));
    mWyksieguj24dPDOF->setVisible(rodzaj_ == 1);
    mSkontrolujZapisy24dPDOF->setVisible(rodzaj_ == 1);
    polaczOperacje(this, mWyksieguj24dPDOF, [this] { mWyksieguj24dPDOFClick(); });
    polaczOperacje(this, mSkontrolujZapisy24dPDOF, [this] { mSkontrolujZapisy24dPDOFClick(); });
    polaczOperacje(this, mAktualizuj24D, [this] { mAktualizuj24DClick(); });
}

void TFZapisKPVatB::pokazOperacje24d(bool trybListy)
{
    DBGrid->SynchronizeDataSet();
    if (BWyksiegowania->isChecked())
        FrWyksiegowania->PokazOperacje(QString::number(biezacyId()), false, true, trybListy);
}

// ---- Prints and the chart ----

bool TFZapisKPVatB::CzyZestawienieSprzedazy()
{
    DBGrid->SynchronizeDataSet();
    const int id = biezacyId();
    return id != 0 && bb::CzyZestawienieSprzedazy(polaczenieOperacji(), id);
}

bool TFZapisKPVatB::CzyWpisyWKolumnie12()
{
    return bb::CzyWpisyWKolumnie12(polaczenieOperacji(), idFirmy_, AktualnyMiesiac.year(), AktualnyMiesiac.month());
}

bool TFZapisKPVatB::CzyBezRozliczonychZaliczek()
{
    return bb::CzyBezRozliczonychZaliczek(polaczenieOperacji(), Zaznaczenie());
}

void TFZapisKPVatB::BDrukujClick(int tag)
{
    const int id = biezacyId();
    const bool zestawienie = rodzaj_ != 2 && CzyZestawienieSprzedazy();
    bb::TZapisZestawienia z;
    if (zestawienie)
        z = bb::DaneZestawienia(polaczenieOperacji(), id);
    const QList<bb::TWydrukKsiegi> wydruki =
        bb::WydrukiListyKsiegi(rodzaj_, tag, zestawienie ? z.Numer : QString(), z.DataWystawienia);
    if (wydruki.isEmpty())
        return;
    bb::TWydrukKsiegi wydruk;
    if (rodzaj_ == 2) {
        // The record print runs at once.
        SprawdzUprawnienie(wydruki.first().Prawo);
        wydruk = wydruki.first();
    } else {
        QStringList pozycje;
        for (const auto& w : wydruki)
            pozycje << w.Podpis;
        const int wybor = wybierzOperacji(this, bb::TytulWyboruWydrukuKsiegi(rodzaj_, tag), pozycje);
        if (wybor < 0 || wybor >= wydruki.size())
            return;
        wydruk = wydruki.at(wybor);
    }
    bb::TDaneWydrukuKsiegi d;
    d.IdFirmy = idFirmy_;
    d.Tag = tag;
    d.Rok = AktualnyMiesiac.year();
    d.Miesiac = AktualnyMiesiac.month();
    d.NazwaPelna = AktualnaFirma.NazwaPelna;
    d.Adres = PobierzAdresFirmy(koniecMiesiacaOperacji(), idFirmy_).AdresPelny;
    d.Nip = AktualnaFirma.NIP;
    TQXADODataSet wydrukowane = BrowseDataSet;
    if (rodzaj_ == 1)
        wydrukowane.SqlSource = bb::ZrodloWydrukuKsiegi();
    d.ZapytanieListy = bb::ZapytanieWydrukuKsiegi(wydrukowane.SelectWithoutOrder());
    d.OpisFiltru = PobierzOpisFiltru();
    d.Wartosci = BrowseDataSet.Parameters;
    d.NowyWzor = rodzaj_ == 1 && NowyWzorKPiR(AktualnyMiesiac.year());
    d.IdUzytkownika = AktualnyUzytkownik.Id;
    if (wydruk.Zestawienie) {
        d.IdZestawienia = id;
        d.NrZestawienia = z.Numer;
        d.DataZestawienia = z.DataZapisu;
    }
    if (rodzaj_ == 1 && bb::PytanieOKolumnie12(d.NowyWzor, wydruk, CzyWpisyWKolumnie12())
        && PokazKomunikat(bb::PytanieKolumny12(), QStringLiteral("Pytanie"),
                          MB_ICONQUESTION | MB_YESNO | MB_DEFBUTTON2)
               != IDYES)
        return;
    if (rodzaj_ != 2)
        SprawdzUprawnienie(wydruk.Prawo);
    // The Lp. are the book's numbers: where they disagree with the dates
    // the book's renumbering is offered first.
    if (tag >= 0 && bb::WydrukNumerujeZapisy(wydruk.Raport)
        && !bb::NumeryZgodneZDatami(polaczenieOperacji(), idFirmy_, rodzaj_, d.Rok, d.Miesiac)
        && PokazKomunikat(bb::PytanieORenumeracje(), QStringLiteral("Pytanie"),
                          MB_ICONQUESTION | MB_YESNO | MB_DEFBUTTON2)
               == IDYES)
        renumerujZapisy();
    const QVariantList p = bb::ParametryWydrukuKsiegi(rodzaj_, d, wydruk.Zestawienie);
    UslugiListyKsiegi().Drukuj(wydruk.Raport, 1, p);
}

void TFZapisKPVatB::BGrafikaClick(int tag)
{
    TFMonthQuestion miesiace(this);
    if (miesiace.exec() != QDialog::Accepted)
        return;
    if (rodzaj_ != 1 && rodzaj_ != 3)
        return;
    if (wybierzOperacji(this, QStringLiteral("Graficzna prezentacja danych"), {QStringLiteral("Zestawienie roczne")})
        != 0)
        return;
    const QVariantList wartosci = bb::ParametryWykresuKsiegi(rodzaj_, tag, AktualnyMiesiac.year(), idFirmy_,
                                                             AktualnyUzytkownik.Id, miesiace.Maska, AktualnaFirma.Nazwa);
    UslugiListyKsiegi().PokazWykres(QStringLiteral("KsiegaRokWykres"), QVariant(wartosci));
}

// ---- Delete ----

void TFZapisKPVatB::BDelClick()
{
    if (!BDel->isEnabled())
        return;
    const QList<int> ids = Zaznaczenie();
    if (ids.isEmpty())
        return;
    bb::TPrawaUsuwania prawa;
    prawa.OkresyZablokowane = SprawdzUprawnienie(QStringLiteral("RV.Narz.EdyOkrZablok"), false);
    prawa.OperacjeBezposrednie = AktualnyUzytkownik.OperacjeBezposrednie;
    const QString odmowa = bb::OdmowaUsunieciaZapisowKsiegi(polaczenieOperacji(), idFirmy_, ids, prawa);
    if (!odmowa.isEmpty())
        throw EMessOut(odmowa);
    book::PotwierdzKorekty24dPrzedUsunieciem(ids);
    book::PotwierdzUsuniecieDokumentowPowiazanych(ids);
    SprawdzUprawnienieFormatki(TypObiektu, QStringLiteral(".Usu"), -1);
    if (PokazKomunikat(PytanieOUsuniecie(TypObiektu, int(DBGrid->MarkedIds().size())), QStringLiteral("Pytanie"),
                       MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2)
        != IDYES)
        return;
    {
        TWaitCursor czekaj;
        bb::UsunZapisyKsiegi(*DataM, idFirmy_, ids);
    }
    DBGrid->SetMarkedIds({});
    TZbiorTypow typy;
    for (int t : {8, 36, 102, 112, 113, 83})
        typy.Dodaj(t);
    RefreshBrowsers(typy, true);
    DBGrid->setFocus();
    if (CzySaZapisyDoWyksiegowania(idFirmy_, koniecMiesiacaOperacji()))
        PokazPrzypomnienie24dPDOF();
}

// ---- Settle, views, history ----

void TFZapisKPVatB::BRozliczClick()
{
    SprawdzUprawnienie(QStringLiteral("RV.Fm.Op.KPiR.RozlDok"));
    if (book_ui::RozliczZaznaczoneDokumenty(&DataM->EditCommand, DBGrid)) {
        if (DBGrid->MarkedCount() > 0
            && PokazKomunikat(QStringLiteral("Rozliczono zaznaczone dokumenty, czy zlikwidować zaznaczenie ?"),
                              QStringLiteral("Pytanie"), MB_ICONQUESTION | MB_YESNO)
                   == IDYES)
            DBGrid->SetMarkedIds({});
        DBGrid->RefreshIt();
        if (AktualnaFirma.Auto24D != 0)
            pokazOperacje24d(false);
    }
    DBGrid->setFocus();
}

void TFZapisKPVatB::mPokazClick(QAction* pozycja)
{
    const QList<int> ids = Zaznaczenie();
    if (pozycja == mPokazDR) {
        SprawdzUprawnienie(QStringLiteral("RV.Fm.Op.KPiR.DokRozl"));
        book_ui::PokazDokumentyRozliczajace(DBGrid);
        return;
    }
    if (ids.isEmpty())
        return;
    if (pozycja == mWRejestrze) {
        const QList<bb::TRejestrZapisow> rejestry = bb::RejestryZapisow(polaczenieOperacji(), ids);
        if (rejestry.isEmpty()) {
            PokazKomunikat(QStringLiteral("Zaznaczone zapisy muszą być dokumentami VAT !"),
                           QStringLiteral("Informacja"), MB_ICONINFORMATION | MB_OK);
            return;
        }
        int rejestr = rejestry.first().Id;
        if (rejestry.size() > 1) {
            TFWybierzWydruk wybor(this);
            wybor.TrybDanych = true;
            wybor.UstawNaglowek(QStringLiteral("Wybierz rejestr VAT, w którym chcesz zobaczyć zapisy"));
            for (const auto& r : rejestry)
                wybor.DodajWydruk(r.Nazwa, r.Id);
            if (wybor.exec() != QDialog::Accepted)
                return;
            rejestr = wybor.Tag.toInt();
        }
        OtworzBrowserWgZapytania(kTypRejestruVAT, rejestr, bb::ZapytanieZapisowWRejestrze(ids));
        return;
    }
    if (pozycja == mHistoriaDokumentu)
        OtworzBrowserWgZapytania(kTypHistorii, 0, bb::ZapytanieHistoriiZapisow(ids));
}

void TFZapisKPVatB::mDowodWewnetrznyClick()
{
    const QList<int> ids = Zaznaczenie();
    if (!ids.isEmpty())
        OtworzBrowserWgZapytania(kTypDowoduWewnetrznego, 0, bb::ZapytanieDowoduPodstawy(ids));
}

void TFZapisKPVatB::mDowodywewnetrzne24PDOFClick()
{
    const QList<int> ids = Zaznaczenie();
    if (!ids.isEmpty())
        OtworzBrowserWgZapytania(kTypDowoduWewnetrznego, 0, bb::ZapytanieDowodow24d(ids));
}

void TFZapisKPVatB::BrowserMenuPopup()
{
    const bool ksiega = rodzaj_ == 1;
    mDowodWewnetrzny->setVisible(ksiega);
    mDowodywewnetrzne24PDOF->setVisible(ksiega);
    if (!ksiega)
        return;
    DBGrid->SynchronizeDataSet();
    const int id = biezacyId();
    const bool podstawa = id != 0 && bb::DowodPodstawyZapisu(polaczenieOperacji(), id) != 0;
    mDowodWewnetrzny->setEnabled(podstawa);
    mDowodywewnetrzne24PDOF->setEnabled(!podstawa);
}

void TFZapisKPVatB::BHistoriaClick()
{
    PokazHistorieDokumentu(DBGrid, TypObiektu, -1);
}

// ---- Statement, summing, classifications, e-documents, edit ----

void TFZapisKPVatB::BZestawienieFakturClick()
{
    SprawdzUprawnienie(QStringLiteral("RV.Fm.Op.KPiR.Dod"));
    if (!AddRecord(*DataM, kTypZestawienia, nullptr, &DataM->EditCommand, true, false).isEmpty())
        DBGrid->RefreshIt();
}

void TFZapisKPVatB::BSumowanieClick()
{
    SprawdzUprawnienie(QStringLiteral("RV.Fm.Op.KPiR.SumMiesKs"));
    SumowaniaMenu->popup(BSumowanie->mapToGlobal(QPoint(0, 0)));
}

void TFZapisKPVatB::Sumowaniezwyke1Click()
{
    WykonajSumowanie(parentWidget(), bb::TytulSumowaniaKsiegi(rodzaj_), 0);
}

void TFZapisKPVatB::Sumowaniezuwzgldnieniemkategoriiiklasyfikacji1Click()
{
    const auto& sumowanie = UslugiListyKsiegi().SumowanieKategorii;
    if (!sumowanie)
        niedostepneOperacji();
    sumowanie(parentWidget(), bb::TytulSumowaniaKsiegi(rodzaj_), 0, bb::TrybSumowaniaKategorii(rodzaj_));
}

void TFZapisKPVatB::BKlasyfikacjeClick()
{
    const QList<int> ids = Zaznaczenie();
    if (ids.isEmpty())
        return;
    QList<qint64> zapisy;
    for (int id : ids)
        zapisy << id;
    dictionaries_ui::TFKategorieZapisow okienko(this, idFirmy_);
    okienko.Polaczenie = []() -> qx::db::Connection& { return polaczenieOperacji(); };
    okienko.WczytajDlaZapisow(zapisy);
    if (okienko.exec() == QDialog::Accepted) {
        DBGrid->RefreshIt();
        DBGrid->setFocus();
    }
}

void TFZapisKPVatB::EdokumentyClick()
{
    DBGrid->SynchronizeDataSet();
    const int id = biezacyId();
    if (id == 0)
        return;
    const int kierunek = bb::KierunekZapisuKsiegi(polaczenieOperacji(), id);
    PokazEDokumentyObiektu(TypObiektu, id, kierunek == 1 ? 3 : 4);
}

void TFZapisKPVatB::BUpdateClick()
{
    TFBrowser::BUpdateClick();
    DBGrid->SynchronizeDataSet();
    if (AktualnaFirma.Auto24D != 0 && BWyksiegowania->isChecked())
        FrWyksiegowania->PokazOperacje(QString::number(biezacyId()), false, true, false);
}

// ---- Art. 24d and art. 89a ----

void TFZapisKPVatB::WykonajOperacje24d()
{
    SprawdzUprawnienie(QStringLiteral("RV.Fm.Op.KPiR.Operacje24D"));
    const QDate miesiac = poczatekMiesiacaOperacji();
    if (const QString stop = bb::PrzeszkodaRoku24d(miesiac); !stop.isEmpty()) {
        PokazKomunikat(stop, QStringLiteral("Informacja"), MB_ICONINFORMATION | MB_OK);
        return;
    }
    qx::db::Connection& c = polaczenieOperacji();
    const QList<bb::TBladSrodka24d> bledy = bb::BledySrodkow24d(c, idFirmy_);
    if (!bledy.isEmpty()) {
        TDaneMarkup dane;
        dane.Pola = {{QStringLiteral("Środek trwały"), TypPolaMarkup::Tekst},
                     {QStringLiteral("Opis błędu"), TypPolaMarkup::Tekst}};
        for (const auto& b : bledy)
            dane.Rekordy << QVariantList{b.Srodek, b.Opis};
        const int odp = PokazTaskDialog(
            GlownyTaskDialog(), MB_ICONWARNING, TD_TAK | TD_NIE,
            QStringLiteral("Wśród środków trwałych znajdują się takie, których ewentualne operacje związane z art 24d "
                           "PDOF nie będą uwzględnione, ze względu na błędy w danych w tych środkach trwałych.\r\n"
                           "Należy skorygować te błędy, lub wyłączyć środki trwałe z operacji 24d PDOF. \r\n"
                           "Kontynuowanie bez dokonania tych zmian jest możliwe, ale może spowodować, że kwota "
                           "podlegająca usunięciu z kosztów uzyskania przychodów nie będzie poprawna."),
            QStringLiteral("Uwaga !"),
            QStringLiteral("Stan danych części środków trwałych nie pozwala na ich uwzględnienie w operacjach z art "
                           "24d PDOF.<LineBreak/>Czy kontynuować ?"),
            QStringLiteral("Pokaż środki trwałe i ich błędy"),
            UtworzTabeleMarkupZTytulem(dane, QStringLiteral("Lista środków trwałych wraz z błędami")));
        if (odp != IDYES)
            return;
    }
    if (const QString stop = bb::PrzeszkodaKontroli24d(miesiac, AktualnaFirma.Miesiac24d); !stop.isEmpty()) {
        PokazKomunikat(stop, QStringLiteral("Informacja"), MB_ICONINFORMATION | MB_OK);
        return;
    }
    for (int rodzaj : {kZdarzenie24dKoszty, kZdarzenie24dPrzychody})
        if (IdZdarzeniaAutomatycznego(rodzaj, idFirmy_) == 0) {
            book::SprawdzZdarzenieAutomatu(rodzaj);
            return;
        }
    if (book::CzyAmortyzacjaDoWykonania(c, idFirmy_, miesiac)
        && PokazKomunikat(QStringLiteral("W bieżącym miesiącu nie dokonano jeszcze amortyzacji środków trwałych, co "
                                         "jest konieczne przed wykonaniem operacji wynikających z art 24d PDOF. \r\n"
                                         "Czy kontynuować?"),
                          QStringLiteral("Uwaga"), MB_ICONWARNING | MB_YESNO)
               != IDYES)
        return;
    // With the firm's control off, the run sees it on: inside its own
    // transaction, switched back before that commits. The question comes
    // first, so no row is held while it is open.
    const bool wlacz = AktualnaFirma.Auto24D == 0;
    const QDate koniec = koniecMiesiacaOperacji();
    bool aktualizuj = false;
    if (wlacz)
        aktualizuj =
            PokazTaskDialogGlowny(
                MB_ICONWARNING, TD_TAK | TD_NIE,
                QStringLiteral(
                    "Automatyczna aktualizacja operacji związanych z art. 24d PDOF jest wyłączona, wobec czego "
                    "informacje zapisane w bazie mogą nie być aktualne.\r\n\r\nAby mieć pewność, że kwoty wyłączane z "
                    "kosztów są aktualne należy uruchomić przed ich wyliczeniem procedury aktualizacyjne, bądź "
                    "włączyć (w danych firmy) na stałe bieżące ich wyliczanie.\r\n\r\nOperacja aktualizacji może "
                    "potrwać dłuższy czas, w trakcie jej wykonywania może być również zauważalne spowolnienie pracy "
                    "programu na innych stanowiskach.\r\n\r\nJeśli jesteś pewien, że informacje zawarte w bazie są "
                    "aktualne - możesz kliknąć NIE i nie uruchamiać tym razem procedur aktualizujących informacje "
                    "związane z art.24d PDOF"),
                QStringLiteral("Pytanie"), QStringLiteral("Czy uruchomić aktualizację danych związanych z art.24d PDOF ?"),
                QString(), QString())
            == IDYES;
    bb::WykonajZKontrola24d(c, idFirmy_, wlacz, [&] {
        if (aktualizuj)
            AktualizujOperacje24dFirmy(idFirmy_);
        book::WykonajWyksiegowania24d(&DataM->EditCommand, koniec);
    });
    if (CzySaZapisyDoWyksiegowania(idFirmy_, koniec))
        PokazPrzypomnienie24dPDOF();
    TZbiorTypow typy;
    typy.Dodaj(8);
    typy.Dodaj(kTypRejestruVAT);
    RefreshBrowsers(typy, true);
    if (FrWyksiegowania->isVisible() && AktualnaFirma.Auto24D != 0)
        FrWyksiegowania->PokazOperacje(QString::number(biezacyId()), false, true, false);
}

void TFZapisKPVatB::mWyksieguj24dPDOFClick()
{
    WykonajOperacje24d();
    pokazOperacje24d(true);
}

void TFZapisKPVatB::mSkontrolujZapisy24dPDOFClick()
{
    book_ui::PokazRozbieznosci24d(this, idFirmy_, koniecMiesiacaOperacji());
}

void TFZapisKPVatB::mAktualizuj24DClick()
{
    AktualizujOperacje24dFirmy(idFirmy_);
    pokazOperacje24d(true);
}

void TFZapisKPVatB::mAktualizujoperacje24DClick()
{
    if (!BWyksiegowania->isChecked())
        return;
    DBGrid->SynchronizeDataSet();
    const int id = biezacyId();
    if (id == 0)
        return;
    {
        qx::db::Connection& c = polaczenieOperacji();
        qx::db::Transaction t(c);
        book::AktualizujOperacje24dZapisu(c, id);
        t.commit();
    }
    FrWyksiegowania->PokazOperacje(QString::number(id), false, true, true);
}

void TFZapisKPVatB::mDokumentywyrejestrowujcenapodstart89aVAT1Click()
{
    DBGrid->SynchronizeDataSet();
    const int id = biezacyId();
    if (id == 0)
        return;
    const int rejestr = bb::RejestrZapisu(polaczenieOperacji(), id);
    OtworzBrowserWgZapytania(kTypRejestruVAT, rejestr, bb::ZapytanieDokumentow89a(id));
}

} // namespace qx::book_browse_ui
