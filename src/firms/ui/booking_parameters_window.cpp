// SPDX-License-Identifier: GPL-3.0-or-later
// The firm's booking parameters card (form type 58).
#include "core/data/command.h"
#include "core/data/connection.h"
#include "core/data/data_module.h"
#include "core/data/dataset.h"
#include "core/lookups/firm_lookups.h"
#include "core/messages/emess_out.h"
#include "core/messages/messages.h"
#include "core/session/session_records.h"
#include "firms/booking_parameters.h"
#include "firms_ui/booking_parameters_window.h"
#include "firms_ui/users_lists.h"
#include "framework/browser/record_operations.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace qx::firms_ui {

namespace {

const char* const TytulyGrup[qx::firms::LiczbaGrupZdarzen] = {
    "  Listy płac   ", "  Rachunki do umów cywilno - prawnych  ", "  Składki ZUS  ", "  Amortyzacja  ",
    "  Koszty samochodu  ", " Detal ", " Sprzedaż zbiorcza z Rejestru VAT ",
    "Wyksięgowanie/księgowanie w koszty na podst art.24d PDOF", "Księgowanie w przychody na podst art.24d PDOF"};

const char* const Rozliczenia[6] = {"Rozliczaj  faktury MP",         "Rozliczaj dokumenty VAT",
                                    "Rozliczaj dokumenty bez VAT",   "Rozliczaj dokumenty bez kontrahenta",
                                    "Rozliczaj dokumenty dla właściciela", "Rozliczaj dokumenty dla pracownika"};

} // namespace

TFDaneFirmy::TFDaneFirmy(QWidget* owner) : TFFormatkaEdit(owner)
{
    setWindowTitle(QStringLiteral("Edycja parametrów księgowania"));
    UstawNaglowek(LabelName, LName, QStringLiteral("Konfiguracje parametrów księgowania."));
    Zakladki = new QTabWidget(Klient);
    (new QVBoxLayout(Klient))->addWidget(Zakladki);

    auto* zdarzenia = new QWidget;
    auto* siatka = new QGridLayout(zdarzenia);
    for (int i = 0; i < qx::firms::LiczbaGrupZdarzen; ++i) {
        auto* g = new QGroupBox(QString::fromUtf8(TytulyGrup[i]), zdarzenia);
        auto* l = new QGridLayout(g);
        Tresc[i] = new QPlainTextEdit(g);
        Tresc[i]->setReadOnly(true);
        Tresc[i]->setMaximumHeight(48);
        Kolumna[i] = new QLineEdit(g);
        Kolumna[i]->setReadOnly(true);
        Kolumna[i]->setMaximumWidth(60);
        Wybierz[i] = new QPushButton(QStringLiteral("Wybierz"), g);
        Wybierz[i]->setProperty("Tag", i);
        l->addWidget(new QLabel(QStringLiteral("Treść"), g), 0, 0);
        l->addWidget(Tresc[i], 0, 1, 1, 3);
        l->addWidget(new QLabel(QStringLiteral("Kolumna"), g), 1, 0);
        l->addWidget(Kolumna[i], 1, 1);
        l->addWidget(Wybierz[i], 1, 3);
        Grupy[i] = g;
        if (i != qx::firms::ZdDetal)
            siatka->addWidget(g, siatka->count() / 2, siatka->count() % 2);
        else
            g->hide();
        connect(Wybierz[i], &QPushButton::clicked, this, [this, i] { WykonajZKomunikatem([this, i] { BZdarzenieClick(i); }); });
        DodajPole(qx::firms::KolumnyZdarzen()[size_t(i)], &Wartosci[size_t(i)]);
    }
    Zakladki->addTab(zdarzenia, QStringLiteral(" Zdarzenia gospodarcze "));

    auto* rozl = new QWidget;
    auto* vr = new QVBoxLayout(rozl);
    for (int b = 0; b < 6; ++b) {
        Bity[b] = new QCheckBox(QString::fromUtf8(Rozliczenia[b]), rozl);
        vr->addWidget(Bity[b]);
    }
    for (const char* uwaga :
         {"Konfiguracja ta ustala jedynie domyślne zachowanie systemu przy dodawaniu zapisów odpowiadającym wymienionym "
          "wyżej kategoriom. Na formatce zapisu można zmienić ten parametr.",
          "Konfiguracje odnoszące się do dokumentów VAT nie dotyczą Małego Podatnika. Jeśli podmiot jest Małym "
          "podatnikiem, to rozliczanie dokumentów VAT jest obligatoryjne."}) {
        auto* n = new QLabel(QString::fromUtf8(uwaga), rozl);
        n->setWordWrap(true);
        vr->addWidget(n);
    }
    vr->addStretch();
    Zakladki->addTab(rozl, QStringLiteral(" Rozliczanie dokumentów "));

    auto* place = new QWidget;
    auto* vp = new QVBoxLayout(place);
    CPlaceBrutto = new QRadioButton(QStringLiteral("Księgowana jest wartość brutto list płac i umów cywilno-prawnych."), place);
    CPlaceBruttobezUbezpieczonego = new QRadioButton(
        QStringLiteral("Księgowana jest wartość brutto pomniejszona o składki ubezpieczenia płacone przez"), place);
    vp->addWidget(CPlaceBrutto);
    vp->addWidget(CPlaceBruttobezUbezpieczonego);
    auto* dalej = new QLabel(QStringLiteral("pracownika. Składki pracownika są dodawane do dowodu wewnętrznego "
                                            "tworzonego podczas generacji rozliczenia ZUS."),
                             place);
    dalej->setWordWrap(true);
    vp->addWidget(dalej);
    vp->addStretch();
    Zakladki->addTab(place, QStringLiteral("Płace"));

    DodajPole(QStringLiteral("ROZLICZANIE"), &Rozliczanie);
    DodajPole(QStringLiteral("TYP_KSIEGOWANIA_PLAC"), &TypPlac);
    QStringList kolumny, parametry, przypisania;
    for (const auto& k : qx::firms::KolumnyZdarzen()) {
        kolumny << k;
        parametry << u':' + k;
        przypisania << k + QStringLiteral(" = :") + k;
    }
    InsertCommand = QStringLiteral("insert into RV_DANE_FIRMY (ID, ") + kolumny.join(QStringLiteral(", "))
                    + QStringLiteral(", ROZLICZANIE, TYP_KSIEGOWANIA_PLAC) values (:ID, ") + parametry.join(QStringLiteral(", "))
                    + QStringLiteral(", :ROZLICZANIE, :TYP_KSIEGOWANIA_PLAC)");
    UpdateCommand = QStringLiteral("update RV_DANE_FIRMY set ") + przypisania.join(QStringLiteral(", "))
                    + QStringLiteral(", ROZLICZANIE = :ROZLICZANIE, TYP_KSIEGOWANIA_PLAC = :TYP_KSIEGOWANIA_PLAC where ID = :ID");

    // By the firm's kind of records and VAT status.
    rodzaj_ = AktualnaFirma.Id ? qx::RodzajEwidencji(AktualnaFirma.Id, 0) : 0;
    if (rodzaj_ == 3) {
        Zakladki->setCurrentIndex(1);
        Zakladki->setTabVisible(0, false);
        Zakladki->setTabVisible(2, false);
        Zakladki->setTabEnabled(0, false);
        Zakladki->setTabEnabled(2, false);
    }
    if (!AktualnaFirma.PlatnikVAT) {
        Grupy[qx::firms::ZdRejestr]->setEnabled(false);
    }
}

void TFDaneFirmy::PrepareForm(bool)
{
    if (trybEdycji() == 2 && Rekord) {
        WczytajPola(Rekord);
        UstawIdObiektu(Rekord->Field(0).AsInteger());
    } else {
        Wartosci = {};
        Rozliczanie = 0;
        TypPlac = 0;
        UstawIdObiektu(AktualnaFirma.Id);
    }
    for (int i = 0; i < qx::firms::LiczbaGrupZdarzen; ++i)
        pokazZdarzenie(i, false);
    for (int b = 0; b < 6; ++b)
        Bity[b]->setChecked((Rozliczanie >> b) & 1);
    CPlaceBrutto->setAutoExclusive(false);
    CPlaceBruttobezUbezpieczonego->setAutoExclusive(false);
    CPlaceBrutto->setChecked(TypPlac == 1);
    CPlaceBruttobezUbezpieczonego->setChecked(TypPlac == 2);
    CPlaceBrutto->setAutoExclusive(true);
    CPlaceBruttobezUbezpieczonego->setAutoExclusive(true);
}

void TFDaneFirmy::pokazZdarzenie(int i, bool ostrzegaj)
{
    const auto z = qx::firms::WczytajZdarzenieKsiegowania(Polaczenie(), Wartosci[size_t(i)]);
    if (!z.Jest) {
        Wartosci[size_t(i)] = 0;
        Tresc[i]->clear();
        Kolumna[i]->clear();
        return;
    }
    Tresc[i]->setPlainText(z.Opis);
    Kolumna[i]->setText(qx::NumerKolumnyKPiR(z.Kolumna, AktualnyRok));
    if (ostrzegaj && z.Kolumna == 12 && qx::NowyWzorKPiR(AktualnyRok))
        PokazKomunikat(QStringLiteral("Wybrałeś kolumnę, która nie istnieje w nowym wzorze KPiR"), QStringLiteral("Uwaga"),
                       MB_ICONWARNING | MB_OK);
}

void TFDaneFirmy::BZdarzenieClick(int i)
{
    const QString id = SelectFromBrowser(12, QString::number(Wartosci[size_t(i)]), nullptr, false, 0, nullptr);
    if (id.isEmpty() || id == QStringLiteral("0"))
        return;
    Wartosci[size_t(i)] = id.toInt();
    pokazZdarzenie(i, true);
}

qx::firms::ParametryKsiegowania TFDaneFirmy::Parametry() const
{
    qx::firms::ParametryKsiegowania p;
    p.Zdarzenia = Wartosci;
    for (int b = 0; b < 6; ++b)
        if (Bity[b]->isChecked())
            p.Rozliczanie |= 1 << b;
    p.TypKsiegowaniaPlac = rodzaj_ == 3 ? TypPlac : CPlaceBrutto->isChecked() ? 1 : CPlaceBruttobezUbezpieczonego->isChecked() ? 2 : 0;
    return p;
}

void TFDaneFirmy::BOKClick()
{
    qx::firms::WarunkiParametrow w;
    w.RodzajEwidencji = rodzaj_;
    w.Rok = AktualnyRok;
    w.Monitoruje24d = qx::firms::FirmaMonitoruje24d(Polaczenie(), AktualnaFirma.Id);
    const auto odmowa = qx::firms::SprawdzParametryKsiegowania(Polaczenie(), Parametry(), w);
    if (odmowa.Komunikat.isEmpty())
        return;
    for (int t = 0; t < Zakladki->count(); ++t)
        if (Zakladki->tabText(t) == odmowa.Zakladka)
            Zakladki->setCurrentIndex(t);
    throw EMessOut(odmowa.Komunikat);
}

void TFDaneFirmy::ApplyChanges(TCommand& p)
{
    const auto par = Parametry();
    Rozliczanie = par.Rozliczanie;
    TypPlac = par.TypKsiegowaniaPlac;
    ZapiszPola(p);
    p.ParamByName(QStringLiteral("ID")).Value = AktualnaFirma.Id;
    AktualnaFirma.Rozliczanie = Rozliczanie;
}

} // namespace qx::firms_ui
