// SPDX-License-Identifier: GPL-3.0-or-later
#include "vat_ui/list/operations_ui.h"
#include "core/data/data_module.h"
#include "core/data/scoped.h"
#include "core/lookups/firm_lookups.h"
#include "core/messages/emess_out.h"
#include "core/messages/hooks.h"
#include "core/messages/message_box_flags.h"
#include "core/messages/messages.h"
#include "core/rights/rights.h"
#include "core/session/session_records.h"
#include "core/settings/system_options.h"
#include "core/ui/application_exception.h"
#include "dictionaries_ui/classification_windows.h"
#include "framework/browser/document_history.h"
#include "framework/browser/query_browser.h"
#include "framework/browser/record_operations.h"
#include "framework/browser/type_set.h"
#include "framework/dialogs/task_dialog.h"
#include "framework/dispatch/special_forms.h"
#include "framework/forms/form_services.h"
#include "framework/grid/db_grid.h"
#include "framework/parameter_list.h"
#include "reports/wybierz_wydruk.h"
#include "shell/notices/art24d.h"
#include "vat/entries/model.h"
#include "vat/list/operations.h"
#include "vat_ui/list/register_list_window.h"
#include "vat_ui/summing/summing_window.h"
#include <QMenu>
#include <algorithm>
#include <stdexcept>

namespace qx::vat_ui {

namespace {

constexpr int TypZapisuKsiegiListy = 8;
constexpr int TypDokumentuWewnetrznegoListy = 23;
constexpr int TypRejestruZaOkresListy = 113;
constexpr int ObrazekRejestruZaOkresListy = 6;
// The internal-document source of register postings.
constexpr int ZrodloObrotuRejestruListy = 5;

TDataM& modulDanychListy()
{
    if (!DataM)
        throw std::logic_error("register list operation without a data module");
    return *DataM;
}

qx::db::Connection& polaczenieListy()
{
    return modulDanychListy().EditConnection.Physical();
}

const qx::vat::TUslugiKsiegiRejestru& uslugiKsiegiListy()
{
    return qx::vat::UslugiKsiegiRejestru();
}

[[noreturn]] void niedostepneListy()
{
    throw EMessOut(NiedostepnaFunkcja);
}

// The context and name the entry form reads.
void przekazRejestrListy(const TFZapisRejestrB& okno)
{
    qx::vat::TRejestrBiezacy& r = qx::vat::RejestrBiezacy;
    r.Id = okno.IdRejestru;
    r.TrybOdliczenia = okno.Rejestr.Tryb_Odliczenia;
    r.WariantVat7 = okno.Rejestr.Wariant_Vat7;
    r.RodzajDokumentu = okno.Rejestr.Rodzaj_Dokumentu;
    r.Marza = okno.Rejestr.Marza;
    TListaParametrow::Dodaj(QStringLiteral("Rejestr_Nazwa"), okno.Rejestr.Nazwa);
}

// What either move ends with: the lists of book and register entries show
// the new state at once, the renumbering reminder and the art. 24d one.
void poPrzeniesieniuListy()
{
    TZbiorTypow typy;
    typy.Dodaj(TypZapisuKsiegiListy);
    typy.Dodaj(qx::vat::TypListyRejestru);
    RefreshBrowsers(typy, true);
    PokazKomunikat(QStringLiteral("Przed wydrukiem księgi i rejestrów VAT konieczna może być renumeracja zapisów"),
                   QStringLiteral("Informacja"), MB_ICONINFORMATION | MB_OK);
    SprawdzPrzypomnienie24dPDOF(AktualnaFirma.Id, AktualnyKoniecMiesiaca);
}

// The marked entries, or "Nie wybrano zapisów" and nothing.
QList<int> wybraneDoPokazaniaListy(const TFZapisRejestrB& okno)
{
    const QList<int> ids = ZaznaczoneZapisy(*okno.DBGrid);
    if (ids.isEmpty())
        PokazKomunikat(QStringLiteral("Nie wybrano zapisów"), QStringLiteral("Uwaga !"), MB_ICONWARNING | MB_OK);
    return ids;
}

// Runs the operation with its messages; the grid has the focus after it.
void polaczListy(TFZapisRejestrB& okno, QAbstractButton* b, void (*operacja)(TFZapisRejestrB&))
{
    QObject::disconnect(b, &QAbstractButton::clicked, nullptr, nullptr);
    QObject::connect(b, &QAbstractButton::clicked, &okno, [&okno, operacja] {
        WykonajZKomunikatem([&okno, operacja] { operacja(okno); });
        okno.DBGrid->setFocus();
    });
}

void polaczListy(TFZapisRejestrB& okno, QAction* a, void (*operacja)(TFZapisRejestrB&))
{
    QObject::disconnect(a, &QAction::triggered, nullptr, nullptr);
    QObject::connect(a, &QAction::triggered, &okno, [&okno, operacja] {
        WykonajZKomunikatem([&okno, operacja] { operacja(okno); });
        okno.DBGrid->setFocus();
    });
}

} // namespace

TUslugiRozliczenRejestru& UslugiRozliczenRejestru()
{
    static TUslugiRozliczenRejestru u;
    return u;
}

QList<int> ZaznaczoneZapisy(const TQXDBGrid& siatka)
{
    QList<int> ids;
    const QSet<qint64> zaznaczone = siatka.MarkedIds();
    for (qint64 id : zaznaczone)
        ids << int(id);
    if (ids.isEmpty())
        if (const std::optional<qint64> biezacy = siatka.CurrentId())
            ids << int(*biezacy);
    std::sort(ids.begin(), ids.end());
    return ids;
}

void DodajZapis(TFZapisRejestrB& okno)
{
    przekazRejestrListy(okno);
    okno.BInsertClick();
}

void PoprawZapis(TFZapisRejestrB& okno)
{
    const std::optional<qint64> biezacy = okno.DBGrid->CurrentId();
    if (!biezacy || !okno.BUpdate->isEnabled())
        return;
    const int id = int(*biezacy);
    if (!uslugiKsiegiListy().SprawdzZaleznoscZapisu)
        niedostepneListy();
    qx::db::Connection& c = polaczenieListy();
    // A VAT position of a book document is edited through that document.
    if (const int rodzic = uslugiKsiegiListy().SprawdzZaleznoscZapisu(c, qx::vat::ZaleznoscDokumentNadrzedny, id)) {
        PokazKomunikat(
            QStringLiteral("Edycji tego dokumentu można dokonać wyłącznie przez edycję dokumentu nadrzędnego"),
            QStringLiteral("Informacja"), MB_ICONINFORMATION | MB_OK);
        TListaParametrow::Dodaj(QStringLiteral("UsuwanieZapisuRejestru"), id);
        EditRecord(modulDanychListy(), TypZapisuKsiegiListy, nullptr, &modulDanychListy().EditCommand, true, QString::number(rodzic),
                   false);
        TZbiorTypow typy;
        typy.Dodaj(qx::vat::TypListyRejestru);
        RefreshBrowsers(typy, true);
        return;
    }
    if (uslugiKsiegiListy().SprawdzZaleznoscZapisu(c, qx::vat::ZaleznoscSrodekTrwaly, id) != 0) {
        const int odp = PokazTaskDialogGlowny(
            MB_ICONWARNING, TD_TAK | TD_NIE,
            QStringLiteral("Zmiana wartości dokumentu może spowodować powstanie rozbieżności w księdze z uwagi na to, "
                           "że kwota netto tego dokumentu wprowadzana jest do księgi poprzez odpisy amortyzacyjne. "),
            QString(),
            QStringLiteral("Ten zapis powiązany jest ze środkiem trwałym. <LineBreak/>Nie należy zmieniać jego "
                           "wartości, jeśli nie jest to absolutnie konieczne.<LineBreak/>Czy kontynuować?"),
            QString(), QString());
        if (odp != IDYES)
            return;
        if (const auto p = qx::vat::PowiazanieZeSrodkiemTrwalym(c, id)) {
            TListaParametrow::Dodaj(QStringLiteral("RodzajOperacjiSTPowiazanego"), QString::number(p->Rodzaj));
            TListaParametrow::Dodaj(QStringLiteral("IDOperacjiSTPowiazanego"), QString::number(p->IdOperacji));
            TListaParametrow::Dodaj(QStringLiteral("IDSTPowiazanego"), QString::number(p->IdSrodka));
        }
    }
    przekazRejestrListy(okno);
    okno.BUpdateClick();
}

void UsunZapisy(TFZapisRejestrB& okno)
{
    if (!okno.BDel->isEnabled())
        return;
    const QList<int> ids = ZaznaczoneZapisy(*okno.DBGrid);
    const QString odmowa = qx::vat::OdmowaUsunieciaZapisow(polaczenieListy(), AktualnaFirma.Id, ids);
    if (!odmowa.isEmpty())
        throw EMessOut(odmowa);
    okno.BDelClick();
}

void DoKsiegi(TFZapisRejestrB& okno)
{
    if (!SprawdzUprawnienie(QStringLiteral("Rv.Fm.Op.RejVAT.DoKsiegi")))
        return;
    TDataM& dm = modulDanychListy();
    int zdarzenie = 0;
    if (AktualnaFirma.IdRodzaju == 1) {
        zdarzenie = qx::vat::ZdarzenieObrotuRejestru(polaczenieListy(), AktualnaFirma.Id);
        if (zdarzenie == 0) {
            PokazKomunikat(
                QStringLiteral("Zdefiniuj zdarzenie dla księgowania sprzedaży zbiorczej z Rejestru VAT w konfiguracji !"),
                QStringLiteral("Uwaga !"), MB_ICONWARNING | MB_OK);
            return;
        }
    }
    OpcjeSystemowe opcja;
    const bool wgObowiazku =
        PobierzOpcjeSystemowa(dm, opcja, QStringLiteral("KsiegowanieReczne"), 0, int(TypWartosci::Calkowita),
                              int(ZakresOpcji::Firma), AktualnaFirma.Id, 0)
            .toInt()
        != 0;
    const std::optional<Currency> suma =
        qx::vat::SumaRecznychWpisow(dm.BrowseConnection.Physical(), AktualnaFirma.Id, okno.IdRejestru,
                                    AktualnyMiesiac, AktualnyKoniecMiesiaca, wgObowiazku);
    if (!suma) {
        PokazKomunikat(QStringLiteral("Rejestr nie posiada żadnych ręcznych wpisów w tym miesiącu"),
                       QStringLiteral("Uwaga !!"), MB_ICONWARNING | MB_OK);
        return;
    }
    if (*suma == Currency()
        && PokazKomunikat(QStringLiteral("Suma wartości zapisów ręcznych jest zerowa. Czy chcesz kontynuować "
                                         "tworzenie dokumentu ?"),
                          QStringLiteral("Pytanie"), MB_ICONQUESTION | MB_YESNO)
               != IDYES)
        return;
    KontekstNowegoDW.Wyczysc();
    KontekstNowegoDW.IdZrodla = IdZrodlaDW(ZrodloObrotuRejestruListy);
    KontekstNowegoDW.IdZdarzenia = zdarzenie;
    KontekstNowegoDW.OpisPozycji = true;
    KontekstNowegoDW.Zaksieguj = true;
    KontekstNowegoDW.Opis1 = qx::vat::OpisObrotuRejestru(AktualnyMiesiac);
    KontekstNowegoDW.MyCreator.ListaOpisow = {TPozycjeOpis{QStringLiteral("Obrót"), *suma, 0}};
    AddRecordSimple(dm, TypDokumentuWewnetrznegoListy, nullptr, &dm.EditCommand, true, 0, true);
}

void PrzeniesDoRejestru(TFZapisRejestrB& okno)
{
    if (!SprawdzUprawnienie(QStringLiteral("RV.Fm.Op.RejVAT.Edy")))
        return;
    qx::vat::TWynikPrzeniesieniaRejestru wynik;
    {
        TWaitCursor czekaj;
        wynik = qx::vat::PrzeniesZBuforaDoRejestru(modulDanychListy(), AktualnaFirma.Id, AktualnaFirma.IdRodzaju,
                                                   ZaznaczoneZapisy(*okno.DBGrid));
    }
    if (!wynik.OdrzuconeNumery.isEmpty())
        PokazKomunikat(wynik.Komunikat, QStringLiteral("Uwaga"),
                       MB_ICONWARNING | MB_OK);
    poPrzeniesieniuListy();
}

void PrzeniesDoBufora(TFZapisRejestrB& okno)
{
    if (!SprawdzUprawnienie(QStringLiteral("RV.Fm.Op.RejVAT.Edy")))
        return;
    {
        TWaitCursor czekaj;
        qx::vat::PrzeniesZRejestruDoBufora(modulDanychListy(), AktualnaFirma.Id, ZaznaczoneZapisy(*okno.DBGrid));
    }
    poPrzeniesieniuListy();
}

void Rozlicz(TFZapisRejestrB& okno)
{
    if (!SprawdzUprawnienie(QStringLiteral("Rv.Fm.Op.RejVAT.Rozlicz")))
        return;
    const auto& rozlicz = UslugiRozliczenRejestru().RozliczZaznaczoneDokumenty;
    if (!rozlicz)
        niedostepneListy();
    TListaParametrow::Dodaj(QStringLiteral("RozliczanieZPoziomuRejestru"), 1);
    TQXDBGrid& siatka = *okno.DBGrid;
    if (rozlicz(&modulDanychListy().EditCommand, &siatka) && siatka.MarkedCount() > 0
        && PokazKomunikat(QStringLiteral("Rozliczono zaznaczone dokumenty, czy zlikwidować zaznaczenie ?"),
                          QStringLiteral("Pytanie"), MB_ICONQUESTION | MB_YESNO)
               == IDYES)
        siatka.SetMarkedIds({});
    siatka.RefreshIt();
    okno.DBGridChangeSelection();
}

void PokazDokumentyRozliczajace(TFZapisRejestrB& okno)
{
    if (wybraneDoPokazaniaListy(okno).isEmpty())
        return;
    if (!SprawdzUprawnienie(QStringLiteral("Rv.Fm.Op.RejVAT.DokRozl")))
        return;
    const auto& pokaz = UslugiRozliczenRejestru().PokazDokumentyRozliczajace;
    if (!pokaz)
        niedostepneListy();
    pokaz(okno.DBGrid);
}

void PokazWKsiedze(TFZapisRejestrB& okno)
{
    const QList<int> ids = wybraneDoPokazaniaListy(okno);
    if (ids.isEmpty())
        return;
    if (!uslugiKsiegiListy().DolaczDokumentyNadrzedne)
        niedostepneListy();
    OtworzBrowserWgZapytania(TypZapisuKsiegiListy, 0,
                             qx::vat::ZapytanieZapisowWKsiedze(uslugiKsiegiListy().DolaczDokumentyNadrzedne(ids)));
}

void PokazHistorie(TFZapisRejestrB& okno)
{
    PokazHistorieDokumentu(okno.DBGrid, qx::vat::TypListyRejestru, -1);
}

void PokazKorekty89a(TFZapisRejestrB& okno)
{
    const std::optional<qint64> id = okno.DBGrid->CurrentId();
    if (!id)
        return;
    OtworzBrowserWgZapytania(qx::vat::TypListyRejestru, okno.IdRejestru, qx::vat::ZapytanieKorekt89a(int(*id)));
}

void Klasyfikacje(TFZapisRejestrB& okno)
{
    const QList<int> ids = ZaznaczoneZapisy(*okno.DBGrid);
    if (ids.isEmpty())
        return;
    QList<qint64> zapisy;
    for (int id : ids)
        zapisy << id;
    qx::dictionaries_ui::TFKategorieZapisow okienko(&okno, AktualnaFirma.Id);
    okienko.Polaczenie = [] () -> qx::db::Connection& { return polaczenieListy(); };
    okienko.WczytajDlaZapisow(zapisy);
    if (okienko.exec() == QDialog::Accepted)
        okno.DBGrid->RefreshIt();
}

void Sumowanie(TFZapisRejestrB& okno)
{
    std::optional<TWaitCursor> czekaj(std::in_place);
    if (!SprawdzUprawnienie(QStringLiteral("Rv.Fm.Op.RejVAT.Sum")))
        return;
    TListaParametrow::Dodaj(QStringLiteral("IDRejestruVAT"), okno.IdRejestru);
    auto* sumowanie = new TFSumowanieZapisow(&okno);
    sumowanie->setAttribute(Qt::WA_DeleteOnClose);
    czekaj.reset();
    sumowanie->exec();
}

void RejestrZaBiezacyOkres(TFZapisRejestrB& okno)
{
    if (!SprawdzUprawnienie(QStringLiteral("RV.Fm.Op.RejVAT.Kasowy")))
        return;
    if (AktualnyRok < 2014) {
        if (AktualnaFirma.MalyPodatnik == 0) {
            PokazKomunikat(QStringLiteral("Aktualnie Firma nie jest Małym Podatnikiem"), QStringLiteral("Uwaga !"),
                           MB_ICONWARNING | MB_OK);
            return;
        }
        TWaitCursor czekaj;
        KontekstOknaTekst = okno.windowTitle() + QStringLiteral(" - widok Kasowy");
        OpenBrowser(TypRejestruZaOkresListy, okno.IdRejestru, nullptr, ObrazekRejestruZaOkresListy);
        return;
    }
    const int wariant = okno.Rejestr.Wariant_Vat7;
    int tryb = wariant == 1 ? 1 : 2;
    if (wariant == 4 || wariant == 5) {
        TFWybierzWydruk wybor(&okno);
        wybor.TrybDanych = true;
        wybor.UstawNaglowek(QStringLiteral("Wydruki rejestru."));
        wybor.DodajWydruk(QStringLiteral("Rejestr VAT należny "), 1);
        wybor.DodajWydruk(QStringLiteral("Rejestr VAT naliczony "), 2);
        if (wybor.exec() != QDialog::Accepted)
            return;
        tryb = wybor.Tag.toInt();
    }
    TWaitCursor czekaj;
    KontekstOknaTekst = okno.windowTitle() + QStringLiteral(" - pozycje za bieżący okres");
    TListaParametrow::Dodaj(QStringLiteral("TrybRejestruOO"), tryb);
    OpenBrowser(TypRejestruZaOkresListy, okno.IdRejestru, nullptr, ObrazekRejestruZaOkresListy);
}

void EDokumenty(TFZapisRejestrB& okno)
{
    okno.DBGrid->SynchronizeDataSet();
    const std::optional<qint64> id = okno.DBGrid->CurrentId();
    if (!id)
        return;
    // The list's view does not carry the direction.
    const int kierunek = qx::vat::KierunekZapisu(polaczenieListy(), int(*id));
    PokazEDokumentyObiektu(qx::vat::TypListyRejestru, int(*id), kierunek == 1 ? 3 : 4);
}

QMenu* UtworzMenuOperacji(TFZapisRejestrB& okno)
{
    auto* menu = new QMenu(&okno);
    menu->setObjectName(QStringLiteral("OperacjeMenu"));
    polaczListy(okno, menu->addAction(QStringLiteral("Przenieś zaznaczone zapisy z bufora do rejestru")), PrzeniesDoRejestru);
    menu->actions().constLast()->setObjectName(QStringLiteral("PrzeniesDoKsiegi"));
    polaczListy(okno, menu->addAction(QStringLiteral("Przenieś zaznaczone zapisy z rejestru do bufora")), PrzeniesDoBufora);
    menu->actions().constLast()->setObjectName(QStringLiteral("PrzeniesDoBufora"));
    menu->addSeparator();
    // The vehicle of an entry is set in the entry form.
    for (const char* tekst : {"Przypisz zaznaczone do samochodu", "Usuń przypisanie zaznaczonych do samochodu"})
        menu->addAction(QString::fromUtf8(tekst))->setVisible(false);
    return menu;
}

QMenu* UtworzMenuPokaz(TFZapisRejestrB& okno)
{
    auto* menu = new QMenu(&okno);
    menu->setObjectName(QStringLiteral("PokazMenu"));
    polaczListy(okno, menu->addAction(QStringLiteral("Dokumenty rozliczające")), PokazDokumentyRozliczajace);
    polaczListy(okno, menu->addAction(QStringLiteral("W księdze")), PokazWKsiedze);
    polaczListy(okno, menu->addAction(QStringLiteral("Historię dokumentu")), PokazHistorie);
    polaczListy(okno, menu->addAction(QStringLiteral("Dokumenty wyrejestrowujące na podst art 89a VAT")), PokazKorekty89a);
    return menu;
}

void PolaczOperacje(TFZapisRejestrB& okno)
{
    polaczListy(okno, okno.BInsert, DodajZapis);
    polaczListy(okno, okno.BUpdate, PoprawZapis);
    polaczListy(okno, okno.BDel, UsunZapisy);
    polaczListy(okno, okno.mDodaj, DodajZapis);
    polaczListy(okno, okno.mPopraw, PoprawZapis);
    polaczListy(okno, okno.mUsun, UsunZapisy);
    polaczListy(okno, okno.BSumowanie, Sumowanie);
    polaczListy(okno, okno.BDoKsiegi, DoKsiegi);
    polaczListy(okno, okno.BRozlicz, Rozlicz);
    polaczListy(okno, okno.BKasowy, RejestrZaBiezacyOkres);
    polaczListy(okno, okno.BKlasyfikacje, Klasyfikacje);
    polaczListy(okno, okno.BHistoria, PokazHistorie);
    polaczListy(okno, okno.BEDokumenty, EDokumenty);
    polaczListy(okno, okno.mEDokumenty, EDokumenty);
    QMenu* operacje = UtworzMenuOperacji(okno);
    QAbstractButton* przycisk = okno.btOperacje;
    QObject::disconnect(przycisk, &QAbstractButton::clicked, nullptr, nullptr);
    QObject::connect(przycisk, &QAbstractButton::clicked, &okno,
                     [operacje, przycisk] { operacje->popup(przycisk->mapToGlobal(QPoint(0, 0))); });
    okno.mPokaz->setMenu(UtworzMenuPokaz(okno));
    okno.mPokaz->setVisible(true);
}

} // namespace qx::vat_ui
