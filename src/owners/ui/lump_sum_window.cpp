// SPDX-License-Identifier: GPL-3.0-or-later
#include "owners_ui/lump_sum_window.h"
#include "book/settlement/settlement.h"
#include "book_browse/summing/book_summing.h"
#include "core/common/formatter.h"
#include "core/data/connection.h"
#include "core/data/data_module.h"
#include "core/data/query.h"
#include "core/messages/emess_out.h"
#include "core/messages/message_box_flags.h"
#include "core/messages/messages.h"
#include "core/rights/rights.h"
#include "core/session/session_records.h"
#include "core/settings/program_options.h"
#include "finance/document_rules.h"
#include "framework/browser/browser.h"
#include "framework/browser/record_operations.h"
#include "framework/forms/window_helpers.h"
#include "reports/results/wyniki.h"
#include "owners/income_by_months.h"
#include "owners/lump_sum_advance.h"
#include "shell/context/working_period.h"
#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QRadioButton>
#include <QTextEdit>
#include <QVBoxLayout>

namespace qx::owners_ui {

namespace {

constexpr int TypDokumentuFinansowego = 36;

qx::db::Connection& polaczenie()
{
    return DataM->EditConnection.Physical();
}

QRadioButton* radio(const QString& tekst, QGroupBox* g, QVBoxLayout* l)
{
    auto* r = new QRadioButton(tekst, g);
    l->addWidget(r);
    return r;
}

} // namespace

void PokazWObszarzeOkien(QWidget* okno)
{
    if (!TFBrowser::ObszarOkien) {
        okno->show();
        return;
    }
    QMdiSubWindow* ramka = TFBrowser::ObszarOkien->addSubWindow(okno);
    ramka->setAttribute(Qt::WA_DeleteOnClose);
    ramka->show();
}

void PokazWyniki(const QString& tytul, const QList<owners::TLiniaWyniku>& linie)
{
    TFWyniki& w = Wyniki();
    w.Memo->clear();
    w.setWindowTitle(tytul);
    const QColor kolor = QApplication::palette().color(QPalette::WindowText);
    for (const owners::TLiniaWyniku& l : linie) {
        TStylCzcionki styl;
        styl.Pogrubiona = l.Pogrubiona;
        DodajLinieRichEdit(w.Memo, l.Tekst, kolor, styl, 0, TNumeracja::Brak, Qt::AlignLeft);
    }
    w.Panel1->show();
    w.setWindowTitle(tytul);
    w.Pokaz();
}

TFRyczaltOblicz::TFRyczaltOblicz(QWidget* owner) : TFFormatka(owner)
{
    setObjectName(QStringLiteral("FRyczaltOblicz"));
    setWindowTitle(QStringLiteral("Obliczenie podatku zryczałtowanego"));
    setAttribute(Qt::WA_DeleteOnClose);
    Belka->hide();
    auto* uklad = new QHBoxLayout(Klient);
    auto* g1 = new QGroupBox(QStringLiteral(" Rodzaj okresu "), Klient);
    auto* l1 = new QVBoxLayout(g1);
    BMiesiac = radio(QStringLiteral("Miesiąc"), g1, l1);
    BKwartal = radio(QStringLiteral("Kwartał"), g1, l1);
    BPolRoku = radio(QStringLiteral("Pół roku"), g1, l1);
    BRok = radio(QStringLiteral("Rok"), g1, l1);
    BMiesiac->setChecked(true);
    auto* g2 = new QGroupBox(QStringLiteral("Obliczenia "), Klient);
    auto* l2 = new QVBoxLayout(g2);
    CZaOkres = radio(QStringLiteral("Za okres (Zaliczkowe)"), g2, l2);
    COdPoczatku = radio(QStringLiteral("Od początku roku (Narastające)"), g2, l2);
    CZaOkres->setChecked(true);
    uklad->addWidget(g1);
    uklad->addWidget(g2);
    for (QRadioButton* r : {BMiesiac, BKwartal, BPolRoku, BRok})
        connect(r, &QRadioButton::clicked, this, [this] { BOKresClick(); });

    // "Oblicz" computes and leaves the window open.
    BOK->setText(QStringLiteral("Oblicz"));
    BOK->ModalResult = 0;
    disconnect(BOK, &QPushButton::clicked, this, nullptr);
    connect(BOK, &QPushButton::clicked, this, [this] {
        try {
            Oblicz();
        } catch (const EMessOut& e) {
            PokazEMessOut(e);
        }
    });
    BAnuluj->setText(QStringLiteral("Zamknij"));
    auto* pasek = qobject_cast<QBoxLayout*>(Panel1->layout());
    TQXShortcutLabel* lp = nullptr;
    TQXShortcutLabel* lz = nullptr;
    BPrzelew = DodajPrzyciskZeSkrotem(Panel1, pasek, QStringLiteral("Przelew"), QStringLiteral("Ctrl+P"),
                                      0, lp);
    BZapiszZaliczke = DodajPrzyciskZeSkrotem(Panel1, pasek, QStringLiteral("Zapisz zaliczkę"),
                                             QStringLiteral("Ctrl+D"), 0, lz);
    BPrzelew->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    BZapiszZaliczke->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
    BPrzelew->setObjectName(QStringLiteral("BPrzelew"));
    BZapiszZaliczke->setObjectName(QStringLiteral("BZapiszZaliczke"));
    BPrzelew->setEnabled(false);
    BZapiszZaliczke->setEnabled(false);
    const auto chronione = [](const std::function<void()>& f) {
        try {
            f();
        } catch (const EMessOut& e) {
            PokazEMessOut(e);
        }
    };
    connect(BPrzelew, &QPushButton::clicked, this, [this, chronione] { chronione([this] { BPrzelewClick(); }); });
    connect(BZapiszZaliczke, &QPushButton::clicked, this,
            [this, chronione] { chronione([this] { BZapiszZaliczkeClick(); }); });
}

QChar RodzajOkresuPrzyciskow(const QRadioButton* rok, const QRadioButton* polRoku, const QRadioButton* kwartal)
{
    if (rok->isChecked())
        return u'R';
    if (polRoku->isChecked())
        return u'P';
    if (kwartal->isChecked())
        return u'K';
    return u'M';
}

QChar TFRyczaltOblicz::RodzajOkresu() const
{
    return RodzajOkresuPrzyciskow(BRok, BPolRoku, BKwartal);
}

void TFRyczaltOblicz::BOKresClick()
{
    // A year is always computed from 1 January.
    if (BRok->isChecked())
        COdPoczatku->setChecked(true);
    CZaOkres->setEnabled(!BRok->isChecked());
    COdPoczatku->setEnabled(!BRok->isChecked());
    BPrzelew->setEnabled(false);
    BZapiszZaliczke->setEnabled(false);
}

void TFRyczaltOblicz::Oblicz()
{
    SprawdzUprawnienie(QStringLiteral("RV.Ud.Op.ObliczPodZrycz.Oblicz"));
    owners::TZadanieRyczaltu z;
    z.Rodzaj = RodzajOkresu();
    z.Narastajaco = COdPoczatku->isChecked();
    z.MiesiacRoboczy = OkresRoboczy.Data;
    z.IdUdzialowca = AktualnyUdzialowiec.Id;
    z.Nazwisko = AktualnyUdzialowiec.Nazwisko;
    z.Imie1 = AktualnyUdzialowiec.Imie1;
    z.Imie2 = AktualnyUdzialowiec.Imie2;
    z.DokladnoscUdzialow = OpcjeProgramu.DokladnoscUdzialow;
    qx::db::Connection& c = polaczenie();
    // Without rates for the year the rates stay 0, as the context switch
    // has already warned.
    z.Stawki = book_browse::StawkiRyczaltuRoku(c, z.MiesiacRoboczy.year()).value_or(std::array<Currency, 6>{});
    const owners::TWynikRyczaltu w = owners::ObliczRyczalt(c, z);
    PokazWyniki(QStringLiteral("Obliczenie podatku zryczałtowanego"), w.Linie);
    ObliczonaKwota = w.ObliczonaKwota;
    BPrzelew->setEnabled(ObliczonaKwota != Currency());
    BZapiszZaliczke->setEnabled(ObliczonaKwota != Currency());
}

void TFRyczaltOblicz::BPrzelewClick()
{
    SprawdzUprawnienie(QStringLiteral("RV.Ud.Op.ObliczPodZrycz.Przel"));
    const QChar rodzaj = RodzajOkresu();
    const QDate miesiac = OkresRoboczy.Data;
    // A fresh preset record: the form takes it whole and finds the owner's
    // PIT account itself in the "PIT" context.
    finance::NowyDokumentFinansowy = {};
    auto& u = finance::NowyDokumentFinansowy;
    u.Opis = QStringLiteral("Płaci : ") + AktualnyUdzialowiec.Nazwisko + QStringLiteral(" ")
             + AktualnyUdzialowiec.Imie1;
    u.KontekstWyboru = QStringLiteral("PIT");
    u.Kwota = ObliczonaKwota;
    u.TypPlatnika = QStringLiteral("U");
    u.RachunekUrzedu = QStringLiteral("-3");
    u.Tytulem = owners::TytulPrzelewu(rodzaj, miesiac, AktualnyUdzialowiec.NIP);
    finance::TCiagPodatkowy ciag;
    ciag.NIP = AktualnyUdzialowiec.NIP;
    ciag.Rok = miesiac.toString(QStringLiteral("yy"));
    ciag.TypOkresu = QString(rodzaj);
    ciag.NrOkresu = owners::NumerOkresuPrzelewu(rodzaj, miesiac);
    ciag.Symbol = QStringLiteral("PPE");
    u.CiagPodatkowy = ciag.Zbuduj();
    u.IdTypu = 1;
    const QString id = AddRecordSimple(*DataM, TypDokumentuFinansowego, nullptr, nullptr, true, 0, true);
    if (id.toInt() > 0 && book::DrukujDokumentFinansowyPoDodaniu && book::DrukujDokumentFinansowy)
        book::DrukujDokumentFinansowy(id.toInt());
}

void TFRyczaltOblicz::BZapiszZaliczkeClick()
{
    SprawdzUprawnienie(QStringLiteral("RV.Ud.Op.ObliczPodZrycz.ZapZal"));
    const auto pytanie = PytajOZastapienie ? PytajOZastapienie : [](Currency zapisana) {
        return PokazKomunikat(QStringLiteral("W systemie już jest zapisana zaliczka za ten okres o wartości : ")
                                  + FormatujKwote(zapisana, 2) + QStringLiteral(".\nCzy wpisać nową wartość ?"),
                              QStringLiteral("Pytanie"), MB_YESNO | MB_ICONQUESTION)
               == IDYES;
    };
    if (owners::ZapiszZaliczke(polaczenie(), AktualnyUdzialowiec.Id, RodzajOkresu(), OkresRoboczy.Data,
                               ObliczonaKwota, pytanie)
        == owners::TZapisZaliczki::Zapisana)
        PokazKomunikat(QStringLiteral("Zaliczka została zapisana."), QStringLiteral("Informacja"),
                       MB_ICONINFORMATION | MB_OK);
}

void mObliczenieRyczaltuClick()
{
    SprawdzUprawnienie(QStringLiteral("RV.Ud.Op.ObliczPodZrycz"));
    PokazWObszarzeOkien(new TFRyczaltOblicz(nullptr));
}

void mZestawienieDochodowWMiesiacachClick()
{
    SprawdzUprawnienie(QStringLiteral("RV.Ud.Op.RoczStrPrzych"));
    QList<owners::TMiesiacDochodu> wiersze;
    {
        // A procedure that fails reads as no rows.
        Tex q(QStringLiteral("exec RV_StrukturaPrzychodu ?, ?"),
              qx::db::Params(QVariantList{OkresRoboczy.KoniecMiesiaca, AktualnyUdzialowiec.Id}));
        for (; !q.Eof(); q.Next()) {
            owners::TMiesiacDochodu w;
            w.Miesiac = q.Field(0).AsDate();
            Currency* pola[] = {&w.Sprzedaz, &w.Pozostale, &w.Przychod, &w.RazemKoszty, &w.RoznicaRemanentow,
                                &w.Dochod};
            for (int i = 0; i < 6; ++i)
                *pola[i] = Currency::fromStored(q.Field(i + 1).Value());
            wiersze.append(w);
        }
    }
    if (wiersze.isEmpty()) {
        Wyniki().Pokaz();
        return;
    }
    PokazWyniki(QStringLiteral("Zestawienie dochodu w miesiącach"),
                owners::RaportDochodowWMiesiacach(wiersze,
                                                  AktualnyUdzialowiec.Nazwisko + QStringLiteral(" ")
                                                      + AktualnyUdzialowiec.Imie1,
                                                  OkresRoboczy.Rok));
}

} // namespace qx::owners_ui
