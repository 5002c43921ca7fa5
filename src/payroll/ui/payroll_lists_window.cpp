// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/data/command.h"
#include "core/data/connection.h"
#include "core/data/data_module.h"
#include "core/messages/hooks.h"
#include "core/messages/message_box_flags.h"
#include "core/messages/messages.h"
#include "core/rights/rights.h"
#include "core/session/session_records.h"
#include "core/session_start/session_start.h"
#include "core/settings/user_files.h"
#include "core/ui/application_exception.h"
#include "dictionaries_ui/office_bank_lists.h"
#include "framework/browser/record_operations.h"
#include "framework/dispatch/special_forms.h"
#include "framework/forms/widgets.h"
#include "framework/forms/window_helpers.h"
#include "framework/grid/browse_model.h"
#include "framework/grid/cell_icon.h"
#include "framework/grid/db_grid.h"
#include "reports/results/wyniki.h"
#include "payroll/payroll_lists.h"
#include "payroll/payroll_summary.h"
#include "payroll_ui/payroll_list_windows.h"
#include "platform/db/connection.h"
#include "reports/print_report.h"
#include "reports/wybierz_wydruk.h"
#include "shell/menu/menu_commands.h"
#include "shell/month_question/month_question.h"
#include <QBoxLayout>
#include <QTextEdit>

namespace qx::payroll_ui {

namespace {

QDate miesiacListy()
{
    return AktualnyMiesiac.isValid() ? AktualnyMiesiac : QDate::currentDate();
}

} // namespace

TQXButton* PrzyciskObokDrukuj(TFBrowser* okno, const char* tekst, const char* skrot)
{
    auto* b = new TQXButton(QString::fromUtf8(tekst), okno);
    b->setShortcut(QKeySequence(QString::fromLatin1(skrot)));
    if (auto* pasek = qobject_cast<QBoxLayout*>(okno->BDrukuj->parentWidget() ? okno->BDrukuj->parentWidget()->layout()
                                                                              : nullptr))
        pasek->insertWidget(pasek->indexOf(okno->BDrukuj) + 1, b);
    return b;
}

void UsunPoSprawdzeniuBlokady(TFBrowser* okno, const QString& kolumnaDaty, const QString& tabela)
{
    if (!okno->BDel->isEnabled())
        return;
    ZaznaczoneWierszeSiatki z(okno->DBGrid);
    SprawdzBlokadeZaznaczonych(z, kolumnaDaty, tabela, AktualnaFirma.Id);
    okno->BDelClick();
}

QString ZaznaczoneWierszeSiatki::CheckedString() const
{
    return siatka_->MarkedCount() > 0 ? siatka_->CheckedString() : QString();
}

void ZaznaczoneWierszeSiatki::Synchronizuj()
{
    siatka_->SynchronizeDataSet();
}

QVariant ZaznaczoneWierszeSiatki::PoleBiezacegoWiersza(const QString& nazwa) const
{
    return siatka_->FieldValue(nazwa);
}

TFListaPlacB::TFListaPlacB(QWidget* owner) : TFBrowser(owner)
{
    setObjectName(QStringLiteral("FListaPlacB"));
    setWindowTitle(QStringLiteral("Listy płac"));
    LBig->setText(QStringLiteral("Listy płac"));
    UstawTypObiektu(payroll::TypListyPlac);
    BrowseDataSet.SqlSource = QStringLiteral(
        "select ID, DATA_LISTY, NUMER, ID_KSIEGOWANIA_LISTY, ID_KSIEGOWANIA_ZUS, ILOSC_POZYCJI, BRUTTO, WYPLATA, "
        "PODATEK, ZUS, OKRES_OD, OKRES_DO, case when coalesce(ID_KSIEGOWANIA_LISTY, 0) <> 0 then 'X' else '' end as K "
        "from RV_LISTA_PLAC");
    BrowseDataSet.SqlMainID = QStringLiteral("ID");
    BrowseDataSet.SqlMainFilter = QStringLiteral("ID_FIRMY = :firma");
    BrowseDataSet.Parameters = {{QStringLiteral("firma"), AktualnaFirma.Id}};
    BrowseDataSet.SqlOrder = QStringLiteral("DATA_LISTY");
    KolumnaRoku = QStringLiteral("data_listy");
    BRokFiltruj->setToolTip(QStringLiteral("Pokaż tylko aktualny rok (data listy)  <F9>"));
    BRokFiltruj->setChecked(false);
    BRokFiltruj->show();
    if (BrowseModel* m = DBGrid->Model()) {
        for (const char* k : {"BRUTTO", "WYPLATA", "PODATEK", "ZUS"})
            m->SetKind(QString::fromLatin1(k), BrowseModel::Kind::Money);
        m->SetKind(QStringLiteral("DATA_LISTY"), BrowseModel::Kind::Date);
        m->SetKind(QStringLiteral("ILOSC_POZYCJI"), BrowseModel::Kind::Integer);
    }
    dictionaries_ui::UstawKolumnyListy(DBGrid, {{QStringLiteral("DATA_LISTY"), QStringLiteral("Data"), 0},
                                                {QStringLiteral("NUMER"), QStringLiteral("Numer"), 0},
                                                {QStringLiteral("K"), QStringLiteral("K"), 30},
                                                {QStringLiteral("ILOSC_POZYCJI"), QStringLiteral("Il"), 0},
                                                {QStringLiteral("BRUTTO"), QStringLiteral("Brutto"), 0},
                                                {QStringLiteral("WYPLATA"), QStringLiteral("Wypłata"), 0},
                                                {QStringLiteral("PODATEK"), QStringLiteral("Podatek"), 0},
                                                {QStringLiteral("ZUS"), QStringLiteral("ZUS"), 0}});
    // A booked list shows a tick.
    DBGrid->OnDrawCell = [this](const QModelIndex& i, QPainter* p, const QRect& r, QString& tekst) {
        if (BrowseModel* m = DBGrid->Model())
            DrawCellIcon(i.column(), true, QStringLiteral("X"), 0, m->ColumnIndex(QStringLiteral("K")), p, r, tekst);
    };
    BDrukuj->show();
    DrukWymagaWierszy = true;
    BKsieguj = PrzyciskObokDrukuj(this, "&Księguj", "Ctrl+K");
    BGrafika = PrzyciskObokDrukuj(this, "&Grafika", "Ctrl+G");
    BZestawienie = PrzyciskObokDrukuj(this, "&Zestawienie", "Ctrl+Z");
    UstawPrzyciskiWierszy(false);
    disconnect(BDrukuj, &QAbstractButton::clicked, this, nullptr);
    connect(BDrukuj, &QAbstractButton::clicked, this, [this] { WykonajZKomunikatem([this] { BDrukujClick(); }); });
    disconnect(BDel, &QAbstractButton::clicked, this, nullptr);
    connect(BDel, &QAbstractButton::clicked, this, [this] { WykonajZKomunikatem([this] { BDelListyClick(); }); });
    connect(BKsieguj, &QAbstractButton::clicked, this, [this] { WykonajZKomunikatem([this] { BKsiegujClick(); }); });
    connect(BZestawienie, &QAbstractButton::clicked, this,
            [this] { WykonajZKomunikatem([this] { BZestawienieClick(); }); });
    connect(BGrafika, &QAbstractButton::clicked, this, [this] { WykonajZKomunikatem([this] { BGrafikaClick(); }); });
    connect(DBGrid, &TQXDBGrid::HaveRows, this, [this] { UstawPrzyciskiWierszy(true); });
    connect(DBGrid, &TQXDBGrid::DontHaveRows, this, [this] { UstawPrzyciskiWierszy(false); });
}

void TFListaPlacB::UstawPrzyciskiWierszy(bool saWiersze)
{
    BZestawienie->setEnabled(saWiersze);
    // Lump-sum records (kind 3) keep no book to book into.
    BKsieguj->setEnabled(saWiersze && AktualnaFirma.IdRodzaju != 3);
}

QString TFListaPlacB::SekcjaPrzelacznikaRoku() const
{
    return QStringLiteral("BROW_POS ") + objectName().mid(1) + QStringLiteral(" 0");
}

void TFListaPlacB::showEvent(QShowEvent* e)
{
    if (!rokWczytany_) {
        rokWczytany_ = true;
        BRokFiltruj->setChecked(UserIni.ReadInteger(SekcjaPrzelacznikaRoku(), QStringLiteral("BRokFiltruj"), 0) != 0);
    }
    TFBrowser::showEvent(e);
}

void TFListaPlacB::closeEvent(QCloseEvent* e)
{
    TFBrowser::closeEvent(e);
    UserIni.WriteString(SekcjaPrzelacznikaRoku(), QStringLiteral("BRokFiltruj"),
                        BRokFiltruj->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
}

void TFListaPlacB::BKsiegujClick()
{
    if (!SprawdzUprawnienie(QStringLiteral("RV.Fm.Op.Plac.ListPlac.Ksieg")))
        return;
    DBGrid->SynchronizeDataSet();
    const auto id = DBGrid->CurrentId();
    if (!id)
        return;
    const int typ = PayrollBookingType(*DataM, false);
    TCommand* polecenie = Polecenie ? Polecenie : &DataM->EditCommand;
    auto& c = polecenie->Connection->Physical();
    // The list's row stays locked until the booking ends, whichever way;
    // an exception rolls back and frees it.
    qx::db::Transaction t(c);
    const auto lista = payroll::ZablokujListe(c, int(*id));
    if (!lista) {
        t.rollback();
        return;
    }
    Currency kwota = payroll::KwotaKsiegowaniaListy(lista->Brutto, payroll::SumujPozycjeListy(c, lista->Id), typ);
    if (payroll::ZapisKsiegiIstnieje(c, lista->IdKsiegowania)) {
        const int odpowiedz =
            PokazKomunikat(QStringLiteral("Ta lista została już zaksięgowana.\r\n Czy chcesz wstawić nową wartość do "
                                          "istniejącego księgowania ?"),
                           QStringLiteral("Uwaga !"), MB_ICONQUESTION | MB_YESNOCANCEL | MB_DEFBUTTON2);
        if (odpowiedz == IDCANCEL) {
            t.rollback();
            return;
        }
        // Saved or not, the link stays as it is.
        const QString wpis = QString::number(lista->IdKsiegowania);
        if (odpowiedz == IDYES)
            EdytujZapisZNowaKwota(*DataM, wpis, kwota, polecenie);
        else
            EditRecord(*DataM, 8, nullptr, polecenie, false, wpis, false);
        t.commit();
        return;
    }
    const payroll::TZdarzenieKsiegowania z =
        payroll::ZdarzenieKsiegowania(c, AktualnaFirma.Id, payroll::TDokumentyPlac::Listy);
    if (z.Id == 0) {
        t.rollback();
        // The event is the firm's own: set in the booking parameters, the
        // booking starts again.
        if (UstawZdarzenieKsiegowania(QStringLiteral("Zdefiniuj zdarzenie dla księgowania listy płac w konfiguracji !"),
                                      [&c] {
                                          return payroll::ZdarzenieKsiegowania(c, AktualnaFirma.Id,
                                                                               payroll::TDokumentyPlac::Listy)
                                              .Id;
                                      }))
            BKsiegujClick();
        return;
    }
    const Currency swiadczenia = payroll::SumaSwiadczenBezKosztu(c, lista->Id, AktualnaFirma.RCA != 0);
    if (payroll::SwiadczeniaDoPytania(swiadczenia)
        && PokazKomunikat(payroll::PytanieOSwiadczeniach(swiadczenia), QStringLiteral("Pytanie"),
                          MB_ICONQUESTION | MB_YESNO)
               == IDYES)
        kwota -= swiadczenia;
    TKsiegowanieAutomatyczne k;
    k.IdZdarzenia = z.Id;
    k.Zdarzenie = z.Opis;
    k.Data = lista->DataListy;
    k.Numer = lista->Numer;
    k.Kwota = kwota;
    k.BezVAT = true;
    k.Kolumna = z.Kolumna;
    const QString wpis = DodajZapisKsiegowany(*DataM, k, polecenie, false);
    if (wpis.isEmpty() || wpis == u"0") {
        t.rollback();
        return;
    }
    payroll::PowiazListeZZapisem(c, lista->Id, wpis.toInt());
    t.commit();
    Odswiez();
}

void TFListaPlacB::BDrukujClick()
{
    const auto id = DBGrid->CurrentId();
    if (!id)
        return;
    TFWybierzWydruk wybor(this);
    wybor.UstawNazwy(QString(), QString());
    wybor.UstawNaglowek(QStringLiteral("Wydruki list płac"));
    const QList<payroll::TWydrukPlac> wydruki = payroll::WydrukiListPlac();
    for (int i = 0; i < wydruki.size(); ++i)
        wybor.DodajWydruk(wydruki[i].Nazwa, i);
    if (wybor.exec() != QDialog::Accepted)
        return;
    const int pozycja = wybor.Tag.toInt();
    if (pozycja < 0 || pozycja >= wydruki.size())
        return;
    if (!SprawdzUprawnienie(wydruki[pozycja].Prawo))
        return;
    const auto lista = payroll::WczytajListe(DataM->BrowseConnection.Physical(), int(*id));
    if (!lista)
        return;
    const QDate m = miesiacListy();
    PrintReport(wydruki[pozycja].Raport, 1,
                pozycja == 0 ? payroll::ParametryListyPlac(m, *lista, AktualnaFirma.NIP) : payroll::ParametryPaskow(m, *lista),
                true);
}

void TFListaPlacB::BDelListyClick()
{
    UsunPoSprawdzeniuBlokady(this, QStringLiteral("DATA_LISTY"), QStringLiteral("RV_LISTA_PLAC"));
}

void TFListaPlacB::BZestawienieClick()
{
    if (!SprawdzUprawnienie(QStringLiteral("RV.Fm.Op.Plac.ListPlac.Zest")))
        return;
    DBGrid->SynchronizeDataSet();
    const auto id = DBGrid->CurrentId();
    if (!id)
        return;
    payroll::PobierzStawkiZUS(DBGrid->FieldValue(QStringLiteral("DATA_LISTY")).toDate());
    TFWyniki& w = Wyniki();
    w.Memo->clear();
    const auto sumy = payroll::WczytajSumyZestawienia(DataM->BrowseConnection.Physical(), int(*id));
    if (!sumy) {
        PokazKomunikat(QStringLiteral("Ta lista nie posiada żadnej pozycji"), QStringLiteral("Uwaga !"),
                       MB_ICONWARNING | MB_OK);
        return;
    }
    const QColor kolor = w.Memo->palette().color(QPalette::Text);
    for (const auto& l : payroll::LinieZestawieniaListy(AktualnaFirma.Nazwa,
                                                        DBGrid->FieldValue(QStringLiteral("NUMER")).toString(),
                                                        payroll::BiezaceStawkiZUS, *sumy)) {
        TStylCzcionki styl;
        styl.Pogrubiona = l.Pogrubiona;
        DodajLinieRichEdit(w.Memo, l.Tekst, kolor, styl, 0, TNumeracja::Brak, Qt::AlignLeft);
    }
    w.Panel1->setVisible(true);
    w.UstawUprawnieniaIPokaz(QStringLiteral("RV.Fm.Op.Plac.ListPlac.Zest.WysylEx"),
                             QStringLiteral("RV.Fm.Op.Plac.ListPlac.Zest.WysylEx"),
                             QStringLiteral("RV.Fm.Op.Plac.ListPlac.Zest.Druk"));
}

void TFListaPlacB::BGrafikaClick()
{
    TFMonthQuestion miesiace(this);
    if (miesiace.exec() != QDialog::Accepted)
        return;
    TFWybierzWydruk wybor(this);
    wybor.UstawNazwy(QString(), QString());
    wybor.UstawNaglowek(QStringLiteral("Graficzna prezentacja danych"));
    wybor.DodajWydruk(QStringLiteral("Zestawienie list płac"), 0);
    if (wybor.exec() != QDialog::Accepted || wybor.Tag.toInt() != 0)
        return;
    ShowChart(QStringLiteral("KsiegaRokWykres"),
              payroll::DaneWykresuListPlac(AktualnyRok, AktualnaFirma.Id, AktualnyUzytkownik.Id, miesiace.Maska,
                                           AktualnaFirma.Nazwa));
}

} // namespace qx::payroll_ui
