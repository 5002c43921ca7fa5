// SPDX-License-Identifier: GPL-3.0-or-later
#include "vat_ui/entries/entry_form_window.h"
#include "core/common/formatter.h"
#include "core/common/text_helpers.h"
#include "core/data/command.h"
#include "core/data/connection.h"
#include "core/history/form_image.h"
#include "core/messages/hooks.h"
#include "platform/db/connection.h"
#include "core/data/data_module.h"
#include "core/data/dataset.h"
#include "core/messages/emess_out.h"
#include "core/messages/message_box_flags.h"
#include "core/messages/messages.h"
#include "core/session/session_records.h"
#include "core/settings/ini_options.h"
#include "core/settings/program_options.h"
#include "core/ui/application_exception.h"
#include "dictionaries_ui/classification_windows.h"
#include "dictionaries_ui/counterparty_frame.h"
#include "framework/browser/document_history.h"
#include "framework/browser/record_operations.h"
#include "framework/forms/date_edit.h"
#include "framework/forms/window_helpers.h"
#include "framework/frames/month_year_combo.h"
#include "framework/object_type_registry.h"
#include "framework/parameter_list.h"
#include "shell/context/working_period.h"
#include "vat/entries/art89a.h"
#include "vat/entries/checks.h"
#include "vat/entries/corrections.h"
#include "vat/entries/defaults.h"
#include "vat/entries/load.h"
#include "vat/entries/positions.h"
#include "vat/entries/save.h"
#include "vat/entry_settlements.h"
#include "vat/list/operations.h"
#include "vat/list/register_entries.h"
#include "vat_ui/entries/correction_notes_window.h"
#include "vat_ui/entries/entry_form_controls.h"
#include "vat_ui/entries/corrections.h"
#include "vat/rates.h"
#include "vat_ui/vat_line_frame.h"
#include <QBoxLayout>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <algorithm>
#include <tuple>

namespace qx::vat_ui {

using qx::vat::FormularzZapisuRejestru;
using qx::vat::LiniaVatZapisu;
using qx::vat::PoleKwotyZapisu;
using qx::vat::StawkiVAT;

namespace {

const QString kPodpowiedzSpacji = QStringLiteral("Wciśnij spację żeby wybrać");

constexpr std::array<int, 9> kIdLiniiFormularza{2, 3, 4, 5, 6, 7, 8, 14, 9};
constexpr std::array<const char*, 9> kNazwyLiniiFormularza{"FrLiniaVAT23", "FrLiniaVAT22", "FrLiniaVAT12",
                                                          "FrLiniaVAT8",  "FrLiniaVAT7",  "FrLiniaVAT5",
                                                          "FrLiniaVAT5n", "FrLiniaVAT4",  "FrLiniaVAT3"};

template <class W>
W* nazwanyFormularza(W* w, const char* nazwa)
{
    w->setObjectName(QString::fromLatin1(nazwa));
    return w;
}

TQXNumEdit* kwotaFormularza(QWidget* rodzic, const char* nazwa, bool tylkoOdczyt = false)
{
    auto* e = nazwanyFormularza(new TQXNumEdit(rodzic), nazwa);
    e->setReadOnly(tylkoOdczyt);
    return e;
}

TQXDateEdit* dataFormularza(QWidget* rodzic, const char* nazwa)
{
    return nazwanyFormularza(new TQXDateEdit(rodzic), nazwa);
}

void ustawCheck(QCheckBox* c, bool zaznaczony)
{
    if (c->isChecked() != zaznaczony)
        c->setChecked(zaznaczony);
}

// One radio of a group checked, or none (-1).
template <std::size_t N>
void ustawRadio(const std::array<QRadioButton*, N>& r, int indeks)
{
    for (std::size_t i = 0; i < N; ++i) {
        r[i]->setAutoExclusive(false);
        r[i]->setChecked(int(i) == indeks);
        r[i]->setAutoExclusive(true);
    }
}

} // namespace

int TFZapisRejestr::IdLinii(int i)
{
    return kIdLiniiFormularza[std::size_t(i)];
}

TFZapisRejestr::TFZapisRejestr(QWidget* owner) : TFFormatkaEdit(owner)
{
    setObjectName(QStringLiteral("FZapisRejestr"));
    ZwolnijPoUzyciu = true;
    Rozciagliwa = true;
    resize(860, 760);
    auto* uklad = new QVBoxLayout(Klient);
    uklad->setContentsMargins(0, 0, 0, 0);
    PageControl = nazwanyFormularza(new QTabWidget(Klient), "PageControl");
    uklad->addWidget(PageControl);
    const auto zakladka = [this](const char* nazwa, const QString& tytul) {
        auto* w = nazwanyFormularza(new QWidget(PageControl), nazwa);
        PageControl->addTab(w, tytul);
        return w;
    };
    TabPodstawowe = zakladka("TabPodstawowe", QStringLiteral("&Podstawowe"));
    TabVAT = zakladka("TabVAT", QStringLiteral("&VAT"));
    TabKlasyfikacje = zakladka("TabKlasyfikacje", QStringLiteral("K&lasyfikacje"));
    TabPlatnosci = zakladka("TabPlatnosci", QStringLiteral("Pł&atności"));
    TabHistoria = zakladka("TabHistoria", QStringLiteral("&Historia dokumentu"));

    zbudujPodstawowe();
    zbudujVAT();
    zbudujPlatnosci();

    auto* k = new QVBoxLayout(TabKlasyfikacje);
    FrKlasyfikacje = nazwanyFormularza(new dictionaries_ui::TFrKlasyfikacje(TabKlasyfikacje), "FrKlasyfikacje");
    k->addWidget(FrKlasyfikacje);
    k->addWidget(new QLabel(QStringLiteral("Ctrl+K"), TabKlasyfikacje));
    auto* h = new QVBoxLayout(TabHistoria);
    FrHistoriaDokumentu1 = nazwanyFormularza(new TFrHistoriaDokumentu(TabHistoria), "FrHistoriaDokumentu1");
    h->addWidget(FrHistoriaDokumentu1);

    std::tie(btnDoBufora, qxslDoBufora) = DodajPrzyciskDoBufora(*this);
    // Shown in edit mode (tag bit 4): the notes belong to a saved entry.
    BNotaKorygujaca = nazwanyFormularza(DodajPrzyciskBelki(QStringLiteral("Nota korygująca"), 4), "BNotaKorygujaca");
    imBuforowana = nazwanyFormularza(new QLabel(QStringLiteral("Bufor"), Belka), "imBuforowana");
    imBuforowana->hide();
    polacz();
    polaczKwoty();
}

TFZapisRejestr::~TFZapisRejestr()
{
    // The rate list binds the model's lines: free it for the next form.
    Model.Zamknij();
}

void TFZapisRejestr::zbudujPodstawowe()
{
    auto* zewn = new QVBoxLayout(TabPodstawowe);
    ScrollBox = nazwanyFormularza(new QScrollArea(TabPodstawowe), "ScrollBox");
    ScrollBox->setWidgetResizable(true);
    zewn->addWidget(ScrollBox);
    auto* t = new QWidget(ScrollBox);
    ScrollBox->setWidget(t);
    auto* g = new QGridLayout(t);

    FrKontrahent = nazwanyFormularza(new dictionaries_ui::TFrKontrahent(t), "FrKontrahent");
    g->addWidget(FrKontrahent, 0, 0, 1, 2);

    GDaneOpisowe = nazwanyFormularza(new QGroupBox(QStringLiteral(" Dane opisowe "), t), "GDaneOpisowe");
    auto* d = new QGridLayout(GDaneOpisowe);
    ENumerDowodu = nazwanyFormularza(new QLineEdit(GDaneOpisowe), "ENumerDowodu");
    ENumerDowodu->setMaxLength(60);
    LNumer = nazwanyFormularza(new QLabel(QStringLiteral("Nr w Rej."), GDaneOpisowe), "LNumer");
    ENumer = nazwanyFormularza(new QSpinBox(GDaneOpisowe), "ENumer");
    ENumer->setRange(0, 999999999);
    BKorekta = nazwanyFormularza(new QCheckBox(GDaneOpisowe), "BKorekta");
    lbKorekta = nazwanyFormularza(new QLabel(QStringLiteral("Korekta do"), GDaneOpisowe), "lbKorekta");
    ENumerPierwotnego = nazwanyFormularza(new QLineEdit(GDaneOpisowe), "ENumerPierwotnego");
    ENumerPierwotnego->setMaxLength(60);
    ENumerPierwotnego->setToolTip(kPodpowiedzSpacji);
    BDokumentPierwotny = nazwanyFormularza(new QPushButton(QStringLiteral("..."), GDaneOpisowe), "BDokumentPierwotny");
    CMP = nazwanyFormularza(new QCheckBox(QStringLiteral("Faktura MP"), GDaneOpisowe), "CMP");
    wfcbFiskalny = nazwanyFormularza(new QCheckBox(QStringLiteral("Paragon fisk."), GDaneOpisowe), "wfcbFiskalny");
    cbMarza = nazwanyFormularza(new QCheckBox(QStringLiteral("VAT marża"), GDaneOpisowe), "cbMarza");
    cbMarza->setEnabled(false);
    d->addWidget(new QLabel(QStringLiteral("Nr dowodu"), GDaneOpisowe), 0, 0);
    d->addWidget(ENumerDowodu, 0, 1, 1, 3);
    d->addWidget(LNumer, 0, 4);
    d->addWidget(ENumer, 0, 5);
    d->addWidget(BKorekta, 1, 0, Qt::AlignRight);
    d->addWidget(lbKorekta, 1, 1);
    d->addWidget(ENumerPierwotnego, 1, 2, 1, 2);
    d->addWidget(BDokumentPierwotny, 1, 4);
    d->addWidget(CMP, 2, 1);
    d->addWidget(wfcbFiskalny, 2, 2);
    d->addWidget(cbMarza, 2, 3);
    g->addWidget(GDaneOpisowe, 1, 0);

    GDaty = nazwanyFormularza(new QGroupBox(QStringLiteral(" Daty "), t), "GDaty");
    auto* dt = new QGridLayout(GDaty);
    EDataWystawienia = dataFormularza(GDaty, "EDataWystawienia");
    EDataOtrzymania = dataFormularza(GDaty, "EDataOtrzymania");
    EData_Sprzedazy = dataFormularza(GDaty, "EData_Sprzedazy");
    EDataNaliczeniaVAT = dataFormularza(GDaty, "EDataNaliczeniaVAT");
    EDataNaliczeniaVAT->setToolTip(QStringLiteral("Data powstania obowiązku podatkowego"));
    LDataWystawienia = new QLabel(QStringLiteral("Wystawienia"), GDaty);
    LDataOtrzymania = new QLabel(QStringLiteral("Odbioru"), GDaty);
    LData_Sprzedazy = new QLabel(QStringLiteral("Sprzedaży"), GDaty);
    B90 = nazwanyFormularza(new QPushButton(QStringLiteral("+ 90 dni"), GDaty), "B90");
    L90 = nazwanyFormularza(new QLabel(QStringLiteral("Ctrl+9"), GDaty), "L90");
    LDataPowstania = nazwanyFormularza(
        new QLabel(QStringLiteral("Powst. ob. pod. : zależna od rozliczenia dokumentu"), GDaty), "LDataPowstania");
    LDataPowstania->setToolTip(QStringLiteral("Data powstania obowiązku podatkowego"));
    cbDataNaliczeniaVAT = nazwanyFormularza(new QCheckBox(GDaty), "cbDataNaliczeniaVAT");
    cbDataNaliczeniaVAT->setToolTip(QStringLiteral("Data powstania obowiązku podatkowego"));
    cbDataNaliczeniaVAT->setChecked(true);
    dt->addWidget(LDataWystawienia, 0, 0);
    dt->addWidget(EDataWystawienia, 0, 1);
    dt->addWidget(LDataOtrzymania, 1, 0);
    dt->addWidget(EDataOtrzymania, 1, 1);
    dt->addWidget(B90, 1, 2);
    dt->addWidget(L90, 1, 3);
    dt->addWidget(LData_Sprzedazy, 2, 0);
    dt->addWidget(EData_Sprzedazy, 2, 1);
    dt->addWidget(cbDataNaliczeniaVAT, 3, 0, Qt::AlignRight);
    dt->addWidget(EDataNaliczeniaVAT, 3, 1);
    dt->addWidget(LDataPowstania, 4, 0, 1, 4);
    g->addWidget(GDaty, 1, 1);

    GOdliczenie = nazwanyFormularza(new QGroupBox(QStringLiteral(" Odliczenie VAT "), t), "GOdliczenie");
    auto* o = new QGridLayout(GOdliczenie);
    LMiesiacOdliczenia = nazwanyFormularza(new QLabel(QStringLiteral("M-c odliczenia VAT"), GOdliczenie),
                                           "LMiesiacOdliczenia");
    CMiesiacOdliczeniaFr = nazwanyFormularza(new TfrMonthYearCombo(GOdliczenie), "CMiesiacOdliczeniaFr");
    CMiesiacOdliczeniaFr->cbOkreslony->setChecked(true);
    COdliczenieVAT = nazwanyFormularza(new QComboBox(GOdliczenie), "COdliczenieVAT");
    for (const char* p : qx::vat::PozycjeOdliczeniaRejestru)
        COdliczenieVAT->addItem(QString::fromUtf8(p));
    pnOdliczenieWgRozrach = nazwanyFormularza(
        new QLabel(QStringLiteral("Data odliczenia VAT ustawiana automatycznie po rozliczeniu dokumentu"), GOdliczenie),
        "pnOdliczenieWgRozrach");
    pnOdliczenieWgRozrach->setWordWrap(true);
    pnOdliczenieWgRozrach->setFrameShape(QFrame::Panel);
    pnOdliczenieWgRozrach->hide();
    o->addWidget(LMiesiacOdliczenia, 0, 0);
    o->addWidget(CMiesiacOdliczeniaFr, 0, 1);
    o->addWidget(COdliczenieVAT, 0, 2);
    o->addWidget(pnOdliczenieWgRozrach, 1, 0, 1, 3);
    g->addWidget(GOdliczenie, 2, 0, 1, 2);

    gbMarza = nazwanyFormularza(new QGroupBox(t), "gbMarza");
    auto* mz = new QHBoxLayout(gbMarza);
    ESprzedazBrutto = kwotaFormularza(gbMarza, "ESprzedazBrutto");
    EZakupBrutto = kwotaFormularza(gbMarza, "EZakupBrutto");
    stMarza = nazwanyFormularza(new QLabel(QStringLiteral("0.00"), gbMarza), "stMarza");
    mz->addWidget(new QLabel(QStringLiteral("Cena brutto sprzedaży ="), gbMarza));
    mz->addWidget(ESprzedazBrutto);
    mz->addWidget(new QLabel(QStringLiteral(" zakupu ="), gbMarza));
    mz->addWidget(EZakupBrutto);
    mz->addWidget(new QLabel(QStringLiteral("marża ="), gbMarza));
    mz->addWidget(stMarza);
    mz->addStretch(1);
    gbMarza->hide();
    g->addWidget(gbMarza, 3, 0, 1, 2);

    pnKwotaDoNadrzednego = nazwanyFormularza(new QWidget(t), "pnKwotaDoNadrzednego");
    auto* kn = new QHBoxLayout(pnKwotaDoNadrzednego);
    rgKwotaDoNadrzednego = nazwanyFormularza(new QGroupBox(QStringLiteral("Kwota do podatku dochodowego"),
                                                           pnKwotaDoNadrzednego),
                                             "rgKwotaDoNadrzednego");
    auto* knr = new QHBoxLayout(rgKwotaDoNadrzednego);
    const std::array<const char*, 4> rodzajeNadrz{"Netto", "Brutto", "Inna", "Nabycie ŚT"};
    for (std::size_t i = 0; i < 4; ++i) {
        BKwotaDoNadrzednego[i] = new QRadioButton(QString::fromUtf8(rodzajeNadrz[i]), rgKwotaDoNadrzednego);
        knr->addWidget(BKwotaDoNadrzednego[i]);
    }
    edKwotaDoNadrzednego = kwotaFormularza(pnKwotaDoNadrzednego, "edKwotaDoNadrzednego");
    kn->addWidget(rgKwotaDoNadrzednego);
    kn->addWidget(edKwotaDoNadrzednego);
    kn->addStretch(1);
    pnKwotaDoNadrzednego->hide();
    g->addWidget(pnKwotaDoNadrzednego, 4, 0, 1, 2);

    auto* typ = new QHBoxLayout;
    LTypVAT = new QLabel(QStringLiteral("Typ VAT"), t);
    typ->addWidget(LTypVAT);
    CTypVAT = nazwanyFormularza(new QComboBox(t), "CTypVAT");
    typ->addWidget(CTypVAT, 1);
    CTrojstronna = nazwanyFormularza(new QCheckBox(QStringLiteral("Trans. trójstronnna"), t), "CTrojstronna");
    CArt28Art100 = nazwanyFormularza(new QCheckBox(QStringLiteral("Art. 100 ust.1 pkt 4"), t), "CArt28Art100");
    CBUslugi = nazwanyFormularza(new QCheckBox(QStringLiteral("Usługi"), t), "CBUslugi");
    typ->addWidget(CTrojstronna);
    typ->addWidget(CArt28Art100);
    typ->addWidget(CBUslugi);
    g->addLayout(typ, 5, 0, 1, 2);

    P0E = nazwanyFormularza(new QWidget(t), "P0E");
    auto* e = new QHBoxLayout(P0E);
    LExp = new QLabel(QStringLiteral("0 % exp"), P0E);
    EValue0E = nazwanyFormularza(new TPoleKwotyVat(P0E), "EValue0E");
    CTaxFree = nazwanyFormularza(new QCheckBox(QStringLiteral("Tax free"), P0E), "CTaxFree");
    CTaxFree->setEnabled(false);
    e->addWidget(LExp);
    e->addWidget(EValue0E);
    e->addWidget(CTaxFree);
    e->addStretch(1);
    P0E->hide();
    g->addWidget(P0E, 6, 0, 1, 2);

    GMainVAT = nazwanyFormularza(new QGroupBox(QStringLiteral(" Stawka VAT "), t), "GMainVAT");
    auto* m = new QGridLayout(GMainVAT);
    m->addWidget(new QLabel(QStringLiteral(" Netto"), GMainVAT), 0, 2);
    m->addWidget(new QLabel(QStringLiteral(" VAT"), GMainVAT), 0, 3);
    m->addWidget(new QLabel(QStringLiteral(" Brutto"), GMainVAT), 0, 4);
    CStawkaVAT = nazwanyFormularza(new QComboBox(GMainVAT), "CStawkaVAT");
    Panel6 = nazwanyFormularza(new QLabel(QStringLiteral("Wszystkie"), GMainVAT), "Panel6");
    Panel6->setFrameShape(QFrame::Panel);
    Panel6->hide();
    FrMainLiniaVAT = nazwanyFormularza(new TFrLiniaVat(GMainVAT), "FrMainLiniaVAT");
    TylkoPokazLinii(FrMainLiniaVAT);
    FrMainLiniaVAT->LStawka->hide();
    m->addWidget(CStawkaVAT, 1, 0);
    m->addWidget(Panel6, 1, 0);
    m->addWidget(FrMainLiniaVAT, 1, 1, 1, 5);
    BZaawansowane = nazwanyFormularza(new QPushButton(QStringLiteral("Zaawansowane"), GMainVAT), "BZaawansowane");
    BZaawansowane->hide();
    m->addWidget(BZaawansowane, 2, 5, Qt::AlignRight);
    g->addWidget(GMainVAT, 7, 0, 1, 2);

    auto* uw = new QHBoxLayout;
    uw->addWidget(new QLabel(QStringLiteral("Uwagi"), t));
    EUwagi = nazwanyFormularza(new QLineEdit(t), "EUwagi");
    EUwagi->setMaxLength(100);
    EUwagi->setToolTip(kPodpowiedzSpacji);
    uw->addWidget(EUwagi, 1);
    btUwagi = nazwanyFormularza(new QPushButton(QStringLiteral("..."), t), "btUwagi");
    btUwagi->setToolTip(kPodpowiedzSpacji);
    uw->addWidget(btUwagi);
    g->addLayout(uw, 8, 0, 1, 2);

    auto* us = new QHBoxLayout;
    lbNazwaUslugi = nazwanyFormularza(new QLabel(QStringLiteral("Nazwa usługi świadczonej poza terytorium kraju"), t),
                                      "lbNazwaUslugi");
    EOpisUslugi = nazwanyFormularza(new QLineEdit(t), "EOpisUslugi");
    EOpisUslugi->setMaxLength(100);
    us->addWidget(lbNazwaUslugi);
    us->addWidget(EOpisUslugi, 1);
    g->addLayout(us, 9, 0, 1, 2);

    pnKwotaDoRozrachunku = nazwanyFormularza(new QWidget(t), "pnKwotaDoRozrachunku");
    auto* kr = new QHBoxLayout(pnKwotaDoRozrachunku);
    rgKwotaRozrachunku = nazwanyFormularza(new QGroupBox(QStringLiteral("Kwota do rozrachunków "), pnKwotaDoRozrachunku),
                                           "rgKwotaRozrachunku");
    auto* krr = new QHBoxLayout(rgKwotaRozrachunku);
    const std::array<const char*, 3> rodzajeRozr{"Netto", "Brutto", "Inna"};
    for (std::size_t i = 0; i < 3; ++i) {
        BKwotaRozrachunku[i] = new QRadioButton(QString::fromUtf8(rodzajeRozr[i]), rgKwotaRozrachunku);
        krr->addWidget(BKwotaRozrachunku[i]);
    }
    EWartoscDokumentu = kwotaFormularza(pnKwotaDoRozrachunku, "EWartoscDokumentu");
    kr->addWidget(rgKwotaRozrachunku);
    kr->addWidget(EWartoscDokumentu);
    kr->addStretch(1);
    g->addWidget(pnKwotaDoRozrachunku, 10, 0, 1, 2);

    gbVAT150 = nazwanyFormularza(new QGroupBox(QStringLiteral("Art 89a ustawy o VAT"), t), "gbVAT150");
    auto* a = new QGridLayout(gbVAT150);
    edNrZrodlowego = nazwanyFormularza(new QLineEdit(gbVAT150), "edNrZrodlowego");
    edNrZrodlowego->setReadOnly(true);
    edNrZrodlowego->setMaxLength(40);
    btWybierzZrodlowy = nazwanyFormularza(new QPushButton(QStringLiteral("..."), gbVAT150), "btWybierzZrodlowy");
    btUsunDokZrodlowy = nazwanyFormularza(new QPushButton(QStringLiteral("X"), gbVAT150), "btUsunDokZrodlowy");
    cbNieDotyczyArt89 = nazwanyFormularza(
        new QCheckBox(QStringLiteral("Zapis nie podlega regulacjom art. 89a ustawy o VAT"), gbVAT150), "cbNieDotyczyArt89");
    a->addWidget(new QLabel(QStringLiteral("Wskaż dokument, dla którego bieżący jest korektą wynikającą z art 89a "
                                           "ustawy o VAT"),
                            gbVAT150),
                 0, 0, 1, 3);
    a->addWidget(edNrZrodlowego, 1, 0);
    a->addWidget(btWybierzZrodlowy, 1, 1);
    a->addWidget(btUsunDokZrodlowy, 1, 2);
    a->addWidget(cbNieDotyczyArt89, 2, 0, 1, 3);
    g->addWidget(gbVAT150, 11, 0, 1, 2);
    g->setRowStretch(12, 1);
}

void TFZapisRejestr::zbudujVAT()
{
    auto* zewn = new QVBoxLayout(TabVAT);
    auto* grupa = nazwanyFormularza(new QGroupBox(QStringLiteral(" Stawka "), TabVAT), "GStawki");
    zewn->addWidget(grupa);
    auto* g = new QGridLayout(grupa);
    g->addWidget(new QLabel(QStringLiteral(" Netto "), grupa), 0, 1);
    g->addWidget(new QLabel(QStringLiteral(" VAT "), grupa), 0, 2);
    g->addWidget(new QLabel(QStringLiteral(" Brutto "), grupa), 0, 3);
    for (std::size_t i = 0; i < 9; ++i) {
        LinieVAT[i] = nazwanyFormularza(new TFrLiniaVat(grupa), kNazwyLiniiFormularza[i]);
        TylkoPokazLinii(LinieVAT[i]);
        g->addWidget(LinieVAT[i], int(i) + 1, 0, 1, 5);
    }
    Panel2 = nazwanyFormularza(new QWidget(grupa), "Panel2");
    auto* p = new QGridLayout(Panel2);
    const auto pole = [this, p](const char* nazwa, const QString& etykieta, int wiersz, const QString& opis = {}) {
        auto* e = nazwanyFormularza(new TPoleKwotyVat(Panel2), nazwa);
        p->addWidget(new QLabel(etykieta, Panel2), wiersz, 0);
        p->addWidget(e, wiersz, 1);
        QLabel* l = nullptr;
        if (!opis.isEmpty()) {
            l = new QLabel(opis, Panel2);
            p->addWidget(l, wiersz, 2);
        }
        return std::pair<TPoleKwotyVat*, QLabel*>{e, l};
    };
    EValue0 = pole("EValue0", QStringLiteral("0 %"), 0).first;
    EValueZW = pole("EValueZW", QStringLiteral("ZW"), 1).first;
    EValueNP = pole("EValueNP", QStringLiteral("NP"), 2, QStringLiteral("Nie podlega ustawie o VAT")).first;
    const auto dk = pole("EValueDK", QStringLiteral("SPZ"), 3, QStringLiteral("Sprzedaż złomu"));
    EValueDK = dk.first;
    LValueDK2 = dk.second;
    LValueDK = qobject_cast<QLabel*>(p->itemAtPosition(3, 0)->widget());
    ENettoRazem = kwotaFormularza(Panel2, "ENettoRazem", true);
    EVATRazem = kwotaFormularza(Panel2, "EVATRazem", true);
    EBruttoRazem = kwotaFormularza(Panel2, "EBruttoRazem", true);
    auto* razem = new QHBoxLayout;
    razem->addWidget(new QLabel(QStringLiteral("RAZEM"), Panel2));
    razem->addWidget(ENettoRazem);
    razem->addWidget(EVATRazem);
    razem->addWidget(EBruttoRazem);
    p->addLayout(razem, 4, 0, 1, 3);
    g->addWidget(Panel2, 10, 0, 1, 5);
    zewn->addStretch(1);
}

void TFZapisRejestr::zbudujPlatnosci()
{
    auto* g = new QGridLayout(TabPlatnosci);
    EDataWystawienia2 = dataFormularza(TabPlatnosci, "EDataWystawienia2");
    ETermin = nazwanyFormularza(new QSpinBox(TabPlatnosci), "ETermin");
    ETermin->setRange(-1000, 1000);
    EData_Platnosci = dataFormularza(TabPlatnosci, "EData_Platnosci");
    PZaplacono = nazwanyFormularza(new QLabel(QStringLiteral("Zapłacono przy odbiorze"), TabPlatnosci), "PZaplacono");
    PZaplacono->setFrameShape(QFrame::Panel);
    PZaplacono->hide();
    g->addWidget(new QLabel(QStringLiteral("Data wystawienia"), TabPlatnosci), 0, 0);
    g->addWidget(EDataWystawienia2, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Termin Płatności"), TabPlatnosci), 1, 0);
    g->addWidget(ETermin, 1, 1);
    g->addWidget(new QLabel(QStringLiteral("dni"), TabPlatnosci), 1, 2);
    g->addWidget(new QLabel(QStringLiteral("Upływa"), TabPlatnosci), 2, 0);
    g->addWidget(EData_Platnosci, 2, 1);
    g->addWidget(PZaplacono, 2, 2);
    g->addWidget(new QLabel(QStringLiteral("Dokumenty rozliczające"), TabPlatnosci), 3, 0, 1, 3);
    BSet = nazwanyFormularza(new QTableWidget(0, 3, TabPlatnosci), "BSet");
    BSet->setHorizontalHeaderLabels({QStringLiteral("Numer"), QStringLiteral("Data"), QStringLiteral("Kwota")});
    BSet->setEditTriggers(QAbstractItemView::NoEditTriggers);
    BSet->horizontalHeader()->setStretchLastSection(true);
    g->addWidget(BSet, 4, 0, 1, 4);
    EPozostalo = kwotaFormularza(TabPlatnosci, "EPozostalo", true);
    g->addWidget(new QLabel(QStringLiteral("Pozostało do rozliczenia"), TabPlatnosci), 5, 0);
    g->addWidget(EPozostalo, 5, 1);
    CNie_Rozliczaj = nazwanyFormularza(new QCheckBox(QStringLiteral("Nie podlega rozliczaniu"), TabPlatnosci),
                                       "CNie_Rozliczaj");
    g->addWidget(CNie_Rozliczaj, 6, 0, 1, 2);
    g->setColumnStretch(3, 1);
}

void TFZapisRejestr::edycja(const std::function<void()>& f)
{
    if (pokazuje_)
        return;
    WykonajZKomunikatem([this, &f] {
        f();
        // A position's income-tax amount follows its main line and totals.
        vat::PrzeliczKwoteDoNadrzednego(Model);
        Pokaz();
    });
}

void TFZapisRejestr::polacz()
{
    using P3 = FormularzZapisuRejestru::Pole3;
    connect(CTypVAT, &QComboBox::activated, this,
            [this](int i) { edycja([this, i] { Model.WybierzTypVAT(CTypVAT->itemText(i)); }); });
    connect(COdliczenieVAT, &QComboBox::activated, this,
            [this](int i) { edycja([this, i] { Model.WybierzOdliczenie(i); }); });
    connect(CMP, &QCheckBox::clicked, this, [this](bool b) { edycja([this, b] { Model.KliknijZnacznik(P3::FakturaMP, b); }); });
    connect(BKorekta, &QCheckBox::clicked, this, [this](bool b) { edycja([this, b] { Model.KliknijZnacznik(P3::Korekta, b); }); });
    connect(wfcbFiskalny, &QCheckBox::clicked, this,
            [this](bool b) { edycja([this, b] { Model.KliknijZnacznik(P3::Fiskalny, b); }); });
    connect(CTrojstronna, &QCheckBox::clicked, this, [this](bool b) { edycja([this, b] { Model.Trojstronna = b; }); });
    connect(CArt28Art100, &QCheckBox::clicked, this, [this](bool b) { edycja([this, b] { Model.Art28Art100 = b; }); });
    connect(CBUslugi, &QCheckBox::clicked, this, [this](bool b) { edycja([this, b] { Model.KliknijUslugi(b); }); });
    connect(CTaxFree, &QCheckBox::clicked, this, [this](bool b) { edycja([this, b] { Model.TaxFree = b; }); });
    connect(cbDataNaliczeniaVAT, &QCheckBox::clicked, this,
            [this](bool b) { edycja([this, b] { Model.KliknijNaliczenieOkreslone(b); }); });
    connect(CNie_Rozliczaj, &QCheckBox::clicked, this, [this](bool b) { edycja([this, b] { Model.KliknijNieRozliczaj(b); }); });
    connect(B90, &QPushButton::clicked, this, [this] { edycja([this] { Model.B90Click(); }); });
    connect(ETermin, &QSpinBox::valueChanged, this, [this](int d) {
        if (ETermin->hasFocus())
            edycja([this, d] { Model.WpiszTermin(d); });
    });
    const auto naData = [this](TQXDateEdit* e, void (FormularzZapisuRejestru::*f)(const QDate&)) {
        e->Wpisano = [this, f](const QDate& d) { edycja([this, f, d] { (Model.*f)(d); }); };
    };
    naData(EDataWystawienia, &FormularzZapisuRejestru::WpiszDateWystawienia);
    naData(EData_Sprzedazy, &FormularzZapisuRejestru::WpiszDateZapisu);
    naData(EDataOtrzymania, &FormularzZapisuRejestru::WpiszDateOtrzymania);
    naData(EDataNaliczeniaVAT, &FormularzZapisuRejestru::WpiszDateNaliczenia);
    naData(EDataWystawienia2, &FormularzZapisuRejestru::WpiszDateWystawienia2);
    naData(EData_Platnosci, &FormularzZapisuRejestru::WpiszDatePlatnosci);
    for (std::size_t i = 0; i < 3; ++i)
        connect(BKwotaRozrachunku[i], &QRadioButton::clicked, this,
                [this, i] { edycja([this, i] { Model.WybierzKwoteRozrachunku(int(i)); }); });
    for (std::size_t i = 0; i < 4; ++i)
        connect(BKwotaDoNadrzednego[i], &QRadioButton::clicked, this,
                [this, i] { edycja([this, i] { vat::WybierzKwoteDoNadrzednego(Model, int(i)); }); });
    connect(EWartoscDokumentu, &QLineEdit::textEdited, this,
            [this] { edycja([this] { Model.WpiszKwoteRozrachunku(EWartoscDokumentu->Kwota()); }); });

    // The counterparty: its kind buttons and its choice.
    connect(FrKontrahent->Rodzaje, &QButtonGroup::buttonClicked, this, [this](QAbstractButton*) {
        edycja([this] {
            zbierzKontrahenta();
            Model.WybranoRodzajKontrahenta(Model.TypKontrahenta);
        });
    });
    connect(FrKontrahent->BKontrahent, &QPushButton::clicked, this, [this] {
        edycja([this] {
            const int id = FrKontrahent->IdKontrahenta();
            const QChar typ = FrKontrahent->RodzajKontrahenta.isNull() ? QChar(u'K') : FrKontrahent->RodzajKontrahenta;
            Model.WybranoKontrahenta(id, typ);
        });
    });

    // Typing the NIP: when the frame's own rule chose a counterparty, the
    // focus goes where the model says.
    connect(FrKontrahent->ENip, &QLineEdit::textEdited, this, [this] {
        const int id = FrKontrahent->IdKontrahenta();
        if (id == 0 || id == Model.IdKontrahenta)
            return;
        edycja([this, id] {
            Model.WybranoKontrahenta(id, FrKontrahent->RodzajKontrahenta.isNull() ? QChar(u'K')
                                                                                 : FrKontrahent->RodzajKontrahenta);
        });
        using Cel = FormularzZapisuRejestru::CelFokusu;
        switch (Model.FokusPoWyborzeKontrahenta()) {
        case Cel::TypVAT:
            CTypVAT->setFocus();
            break;
        case Cel::Stawka:
            CStawkaVAT->setFocus();
            break;
        case Cel::Eksport:
            EValue0E->setFocus();
            break;
        case Cel::ZakladkaVAT:
            PageControl->setCurrentWidget(TabVAT);
            break;
        }
    });
    connect(PageControl, &QTabWidget::currentChanged, this, [this](int i) {
        QWidget* z = PageControl->widget(i);
        Model.ZakladkaPodstawowa = z == TabPodstawowe;
        if (z == TabHistoria)
            if (const std::optional<vat::TZadanieHistorii> h = vat::HistoriaZapisu(PobierzIdObiektu()))
                WykonajZKomunikatem([this, h] { FrHistoriaDokumentu1->WczytajHistorie(h->IdObiektu, h->Typ, std::nullopt); });
        if (z == TabKlasyfikacje && FrKlasyfikacje->DoPrzeladowania && Polecenie && Polecenie->Connection) {
            WykonajZKomunikatem([this] {
                FrKlasyfikacje->Wczytaj([this]() -> qx::db::Connection& { return Polecenie->Connection->Physical(); },
                                        QStringLiteral("RV_klasyfikacja_zapisu"), Model.IdDokumentuNadrzednego,
                                        PobierzIdObiektu());
            });
        }
    });
    connect(btnDoBufora, &QPushButton::clicked, this, [this] { btnDoBuforaClick(); });
    connect(BNotaKorygujaca, &QToolButton::clicked, this, [this] {
        WykonajZKomunikatem([this] {
            zbierzPola();
            vat::ParametryNotKorygujacych p;
            p.IdDokumentu = PobierzIdObiektu();
            p.Kontrahent = Pola.KontrahentNazwa;
            p.NIPKontrahenta = Pola.KontrahentNip;
            p.AdresKontrahenta = Pola.KontrahentAdres;
            p.NumerFaktury = Pola.NrDowodu;
            p.DataFaktury = Model.DataWystawienia;
            // Purchase notes are numbered, sales notes are not.
            p.Kierunek = Model.Kierunek;
            DodajParametryNotKorygujacych(p);
            PokazListeNotKorygujacych(this);
        });
    });
    connect(BDokumentPierwotny, &QPushButton::clicked, this, [this] { edycja([this] { BDokumentPierwotnyClick(); }); });
    connect(ENumerPierwotnego, &QLineEdit::textEdited, this,
            [this](const QString& t) { edycja([this, t] { Model.NumerPierwotnego = t; }); });
    connect(btUwagi, &QPushButton::clicked, this, [this] { edycja([this] { btUwagiClick(); }); });
    connect(EUwagi, &QLineEdit::textEdited, this, [this] { EUwagiChange(EUwagi); });
    connect(EOpisUslugi, &QLineEdit::textEdited, this, [this] { EUwagiChange(EOpisUslugi); });
    connect(BZaawansowane, &QPushButton::clicked, this, [this] { edycja([this] { BZaawansowaneClick(); }); });
    connect(ESprzedazBrutto, &QLineEdit::textEdited, this, [this] {
        edycja([this] { vat::WpiszCenyMarzy(Model, ESprzedazBrutto->Kwota(), Model.ZakupBrutto); });
    });
    connect(EZakupBrutto, &QLineEdit::textEdited, this, [this] {
        edycja([this] { vat::WpiszCenyMarzy(Model, Model.SprzedazBrutto, EZakupBrutto->Kwota()); });
    });
    connect(edKwotaDoNadrzednego, &QLineEdit::textEdited, this,
            [this] { edycja([this] { vat::WpiszKwoteDoNadrzednego(Model, edKwotaDoNadrzednego->Kwota()); }); });
    connect(btWybierzZrodlowy, &QPushButton::clicked, this, [this] { edycja([this] { btWybierzZrodlowyClick(); }); });
    connect(btUsunDokZrodlowy, &QPushButton::clicked, this, [this] { edycja([this] { UstawDokumentZrodlowy(0); }); });
    connect(cbNieDotyczyArt89, &QCheckBox::clicked, this, [this] { edycja([this] { cbNieDotyczyArt89Click(); }); });
}

void TFZapisRejestr::BDokumentPierwotnyClick()
{
    zbierzPola();
    auto& c = Polecenie->Connection->Physical();
    vat::KrokiWyboruPierwotnegoRejestru kroki;
    kroki.Wybierz = [this](const vat::ParametryWyboruPierwotnego& p, int biezacy) {
        return WybierzPierwotnyZListyRejestru(Polecenie, p, biezacy);
    };
    kroki.Pytaj = [](const QString& t) {
        return PokazKomunikat(t, QStringLiteral("Uwaga!"), MB_YESNO | MB_ICONWARNING) == IDYES;
    };
    kroki.Informuj = [](const QString& t) { PokazKomunikat(t, QStringLiteral("Informacja"), MB_ICONINFORMATION | MB_OK); };
    const vat::WynikWyboruPierwotnegoRejestru w =
        vat::WybierzDokumentPierwotnyRejestru(c, Model, PobierzIdObiektu(), Pola.KontrahentNip, kroki);
    if (w == vat::WynikWyboruPierwotnegoRejestru::BrakKontrahenta) {
        PageControl->setCurrentWidget(TabPodstawowe);
        throw EMessOut(FrKontrahent->BKontrahent, nullptr, vat::TekstBrakKontrahentaPierwotnego(),
                       QStringLiteral("Błąd!"), MB_ICONERROR);
    }
    if (w == vat::WynikWyboruPierwotnegoRejestru::Wybrano)
        ENumerPierwotnego->setText(Model.NumerPierwotnego);
}

void TFZapisRejestr::btWybierzZrodlowyClick()
{
    zbierzPola();
    if (Model.IdKontrahenta == 0) {
        PageControl->setCurrentWidget(TabPodstawowe);
        throw EMessOut(FrKontrahent->BKontrahent, nullptr,
                       QStringLiteral("Przed wyborem dokumentu należy wybrać kontrahenta!"), QStringLiteral("Błąd!"),
                       MB_ICONERROR);
    }
    // The register list offers the counterparty's entries of the register's
    // variant up to the issue date, without this one and without any that
    // names a source itself.
    DodajParametryWyboruPierwotnego(vat::ParametryWyboruPierwotnegoRejestru(Model, PobierzIdObiektu(), Pola.KontrahentNip));
    TListaParametrow::Dodaj(vat::ParametrWyboruArt89a, true);
    const int id =
        SelectFromBrowser(vat::TypListyRejestru, QString::number(Model.IdVat150), Polecenie, false, 0, nullptr).toInt();
    if (id != 0)
        UstawDokumentZrodlowy(id);
}

void TFZapisRejestr::UstawDokumentZrodlowy(int id)
{
    Model.IdVat150 = id;
    if (id == 0) {
        edNrZrodlowego->clear();
        return;
    }
    edNrZrodlowego->setText(vat::NumerDokumentuZapisu(Polecenie->Connection->Physical(), id).value_or(QString()).trimmed());
    cbNieDotyczyArt89->setChecked(false);
}

void TFZapisRejestr::cbNieDotyczyArt89Click()
{
    if (!cbNieDotyczyArt89->isChecked())
        return;
    if (PobierzIdObiektu() > 0) {
        const auto& sprawdz = vat::UslugiKsiegiRejestru().SprawdzZaleznoscZapisu;
        if (!sprawdz) {
            cbNieDotyczyArt89->setChecked(false);
            throw EMessOut(NiedostepnaFunkcja);
        }
        if (sprawdz(Polecenie->Connection->Physical(), vat::ZaleznoscKorektaArt89a, PobierzIdObiektu()) != 0) {
            cbNieDotyczyArt89->setChecked(false);
            PokazKomunikat(QStringLiteral("Nie można zmienić tego ustawienia, ponieważ w bazie znajdują się zapisy "
                                          "wyrejestrowujące kwoty związane z tym dokumentem zgodnie z art 89A ustawy "
                                          "o VAT.\r\nUsuń najpierw te zapisy a potem spróbuj ponownie."),
                           QStringLiteral("Informacja"), MB_ICONINFORMATION | MB_OK);
            return;
        }
    }
    if (Model.IdVat150 != 0)
        UstawDokumentZrodlowy(0);
}

void TFZapisRejestr::btUwagiClick()
{
    const int id = SelectFromBrowser(115, QStringLiteral("0"), Polecenie, false, 0, nullptr).toInt();
    if (id == 0)
        return;
    if (const std::optional<QString> t = vat::TekstUwagi(Polecenie->Connection->Physical(), id))
        EUwagi->setText(UtnijTekst(*t, 100));
}

void TFZapisRejestr::EUwagiChange(QLineEdit* pole)
{
    if (pokazuje_ || !Polecenie || !Polecenie->Connection)
        return;
    WykonajZKomunikatem([this, pole] {
        const vat::WynikAkronimu w = vat::RozwinAkronimUwagi(Polecenie->Connection->Physical(), pole->text(),
                                                            OpcjeProgramu.Akronimy != 0);
        if (w.Tekst != pole->text())
            pole->setText(UtnijTekst(w.Tekst, 100));
        if (!w.Komunikat.isEmpty())
            PokazKomunikat(w.Komunikat, QStringLiteral("Informacja"), MB_ICONINFORMATION | MB_OK);
    });
}

void TFZapisRejestr::BZaawansowaneClick()
{
    zbierzPola();
    vat::TDokumentZaawansowanych d;
    d.IdFirmy = AktualnaFirma.Id;
    d.IdKontrahenta = Model.IdKontrahenta;
    d.KontrahentNip = Pola.KontrahentNip;
    d.KontrahentNazwa = Pola.KontrahentNazwa;
    d.KontrahentAdres = Pola.KontrahentAdres;
    d.NrDokumentu = Pola.NrDowodu;
    d.MiesiacOdliczenia = Pola.MiesiacOdliczenia;
    // After a split the form saves and closes, as the dialog's OK asks.
    if (vat::KliknijZaawansowane(Polecenie->Connection->Physical(), Model, d)) {
        Pokaz();
        Zatwierdz();
    }
}

void TFZapisRejestr::polaczKwoty()
{
    // What the user typed goes to the model, which answers for every other box.
    const auto naKwote = [this](TQXNumEdit* e, std::function<void(Currency)> f) {
        connect(e, &QLineEdit::textEdited, this, [this, e, f] { edycja([e, f] { f(e->Kwota()); }); });
    };
    naKwote(FrMainLiniaVAT->ENetto, [this](Currency c) { Model.WpiszNettoGlowne(c); });
    naKwote(FrMainLiniaVAT->EVAT, [this](Currency c) { Model.WpiszVatGlowny(c); });
    naKwote(FrMainLiniaVAT->EBrutto, [this](Currency c) { Model.WpiszBruttoGlowne(c); });
    for (std::size_t i = 0; i < 9; ++i) {
        TFrLiniaVat* l = LinieVAT[i];
        const int id = kIdLiniiFormularza[i];
        naKwote(l->ENetto, [this, id](Currency c) { Model.WpiszNettoStawki(id, c); });
        naKwote(l->EVAT, [this, id](Currency c) { Model.WpiszVatStawki(id, c); });
        naKwote(l->EBrutto, [this, id](Currency c) { Model.WpiszBruttoStawki(id, c); });
        connect(l->CPrzeliczaj, &QCheckBox::clicked, this, [this, id](bool b) {
            edycja([this, id, b] {
                if (LiniaVatZapisu* m = Model.Linia(id)) {
                    m->Przeliczaj = b;
                    Model.WpiszNettoStawki(id, m->Netto());
                }
            });
        });
    }
    // "Licz VAT" of the main line: the rate's line follows it on "&Podstawowe".
    connect(FrMainLiniaVAT->CPrzeliczaj, &QCheckBox::clicked, this, [this](bool b) {
        edycja([this, b] {
            Model.Glowna.Przeliczaj = b;
            if (Model.Glowna.OdBrutto)
                Model.Glowna.PrzeliczZBrutto();
            else
                Model.Glowna.PrzeliczZNetto();
            vat::KliknijPrzeliczajGlownej(Model, b);
        });
    });
    naKwote(EValue0, [this](Currency c) { Model.WpiszKwoteStawki(10, c); });
    naKwote(EValue0E, [this](Currency c) { Model.WpiszEksport(c); });
    naKwote(EValueZW, [this](Currency c) { Model.WpiszKwoteStawki(12, c); });
    naKwote(EValueNP, [this](Currency c) { Model.WpiszKwoteStawki(13, c); });
    naKwote(EValueDK, [this](Currency c) { Model.WpiszKwoteStawki(15, c); });
    connect(CStawkaVAT, &QComboBox::activated, this,
            [this](int i) { edycja([this, i] { Model.WybierzStawke(CStawkaVAT->itemText(i)); }); });
}

void TFZapisRejestr::zbierzKontrahenta()
{
    Model.IdKontrahenta = FrKontrahent->IdKontrahenta();
    Model.TypKontrahenta = FrKontrahent->RodzajKontrahenta.isNull() ? QChar(u'K') : FrKontrahent->RodzajKontrahenta;
}

void TFZapisRejestr::pokazKwoty()
{
    const FormularzZapisuRejestru& m = Model;
    PokazLinieZapisu(FrMainLiniaVAT, m.Glowna);
    FrMainLiniaVAT->LStawka->hide();
    for (std::size_t i = 0; i < 9; ++i) {
        const int id = kIdLiniiFormularza[i];
        const LiniaVatZapisu* l = m.Linia(id);
        PokazLinieZapisu(LinieVAT[i], *l);
        const qx::vat::TStawkaVAT* s = StawkiVAT.ZnajdzPoId(id);
        bool widoczna = l->Widoczna && s && s->Widoczna;
        if (id == 8)
            widoczna = widoczna && m.Linia5nWidoczna;
        LinieVAT[i]->setVisible(widoczna);
    }
    const std::array<std::pair<TPoleKwotyVat*, int>, 5> pola{
        {{EValue0, 10}, {EValue0E, 11}, {EValueZW, 12}, {EValueNP, 13}, {EValueDK, 15}}};
    for (const auto& para : pola) {
        const PoleKwotyZapisu* p = m.Pole(para.second);
        UstawKwoteBezZmiany(para.first, p->Wartosc);
        para.first->setEnabled(p->Dostepne);
    }
    const bool dk = m.Pole(15)->Widoczne_;
    for (QWidget* w : std::initializer_list<QWidget*>{EValueDK, LValueDK, LValueDK2})
        if (w)
            w->setVisible(dk);
    UstawKwoteBezZmiany(ENettoRazem, m.NettoRazem);
    UstawKwoteBezZmiany(EVATRazem, m.VatRazem);
    UstawKwoteBezZmiany(EBruttoRazem, m.BruttoRazem);

    UstawListeBezZmiany(CStawkaVAT, m.ListaStawek, m.IndeksStawki);
    CStawkaVAT->setVisible(m.StawkaWidoczna);
    Panel6->setVisible(!m.StawkaWidoczna);
    GMainVAT->setVisible(m.GrupaStawkiWidoczna);
    P0E->setVisible(m.PanelEksportuWidoczny);
    LExp->setText(m.EtykietaEksportu.isEmpty() ? QStringLiteral("0 % exp") : m.EtykietaEksportu);
    CTaxFree->setEnabled(m.TaxFreeDostepny);
    ustawCheck(CTaxFree, m.TaxFree);
    UstawZakladkeWidoczna(PageControl, TabVAT, m.ZakladkaVATWidoczna);
}

void TFZapisRejestr::pokazDaty()
{
    const FormularzZapisuRejestru& m = Model;
    const qx::vat::PolaDatRejestru& p = m.PolaDat;
    EDataWystawienia->UstawDate(m.DataWystawienia);
    EDataOtrzymania->UstawDate(m.DataOtrzymania);
    EData_Sprzedazy->UstawDate(m.DataZapisu);
    EDataNaliczeniaVAT->UstawDate(m.NaliczenieOkreslone ? m.DataNaliczenia : QDate());
    EDataNaliczeniaVAT->setEnabled(m.NaliczenieOkreslone);
    EDataWystawienia->Znacznik = m.RecznaWystawienia ? 1 : 0;
    EDataOtrzymania->Znacznik = m.RecznaOtrzymania ? 1 : 0;
    EDataNaliczeniaVAT->Znacznik = m.RecznaNaliczenia ? 1 : 0;
    // Before a VAT type decides (code 0) the fields keep their first state.
    const bool typ = m.KodTypuVAT() > 0;
    EDataOtrzymania->setVisible(!typ || p.DataOtrzymaniaWidoczna);
    LDataOtrzymania->setVisible(!typ || p.DataOtrzymaniaWidoczna);
    EDataOtrzymania->setEnabled(!typ || p.DataOtrzymaniaDostepna);
    // The booking date "Sprzedaży" follows the register: a sale shows it.
    EData_Sprzedazy->setVisible(m.DataZapisuWidoczna);
    LData_Sprzedazy->setVisible(m.DataZapisuWidoczna);
    EData_Sprzedazy->setEnabled(m.DataZapisuDostepna);
    const bool naliczenia = !typ || p.DataNaliczeniaWidoczna;
    EDataNaliczeniaVAT->setVisible(naliczenia);
    cbDataNaliczeniaVAT->setVisible(naliczenia && p.CheckNaliczeniaWidoczny);
    ustawCheck(cbDataNaliczeniaVAT, m.NaliczenieOkreslone);
    LDataPowstania->setVisible(p.LDataPowstaniaWidoczna);
    B90->setVisible(p.B90Widoczny);
    L90->setVisible(p.B90Widoczny);
    B90->setText(m.PodpisB90);
    CMiesiacOdliczeniaFr->UstawDateOdniesienia(m.MiesiacOdniesienia);
    const qx::vat::PolaOdliczeniaRejestru& o = m.PolaOdliczenia;
    GOdliczenie->setVisible(m.Kierunek != 1 && (o.OdliczenieWidoczne || o.MiesiacWidoczny || o.NotaWidoczna));
    COdliczenieVAT->setVisible(o.OdliczenieWidoczne);
    COdliczenieVAT->setCurrentIndex(m.IndeksOdliczenia);
    CMiesiacOdliczeniaFr->setVisible(o.MiesiacWidoczny);
    LMiesiacOdliczenia->setVisible(o.MiesiacWidoczny);
    pnOdliczenieWgRozrach->setVisible(o.NotaWidoczna);
}

void TFZapisRejestr::pokazPlatnosci()
{
    const FormularzZapisuRejestru& m = Model;
    EDataWystawienia2->UstawDate(m.DataWystawienia2);
    EData_Platnosci->UstawDate(m.DataPlatnosci);
    if (!ETermin->hasFocus() || ETermin->value() != m.Termin) {
        const QSignalBlocker b(ETermin);
        ETermin->setValue(m.Termin);
    }
    PZaplacono->setVisible(m.ZaplaconoWidoczne);
    for (QWidget* w : std::initializer_list<QWidget*>{ETermin, EData_Platnosci, BSet, EPozostalo})
        w->setEnabled(m.RozliczeniaDostepne);
    EData_Platnosci->setFocusPolicy(m.DataPlatnosciWTabulacji ? Qt::StrongFocus : Qt::ClickFocus);
    ustawCheck(CNie_Rozliczaj, m.NieRozliczaj);
    UstawKwoteBezZmiany(EPozostalo, m.Pozostalo);
    ustawRadio(BKwotaRozrachunku, m.RodzajKwotyRozrach);
    UstawKwoteBezZmiany(EWartoscDokumentu, m.KwotaRozrachunku);
    EWartoscDokumentu->setEnabled(m.KwotaRozrachunkuDostepna);
}

void TFZapisRejestr::Pokaz()
{
    pokazuje_ = true;
    const FormularzZapisuRejestru& m = Model;
    setWindowTitle(m.Podpis);
    LabelName->setText(m.NaglowekRejestru);
    LabelName->adjustSize();
    LName->clear();
    btnDoBufora->setVisible(m.DoBuforaWidoczny);
    qxslDoBufora->setVisible(m.DoBuforaWidoczny);
    imBuforowana->setVisible(m.ObrazBuforaWidoczny);

    BKorekta->setVisible(m.KorektaWidoczna);
    ustawCheck(BKorekta, m.Korekta);
    // A register of originals keeps the corrected number only while one is there.
    const bool numerPierwotnego = m.KorektaWidoczna || m.Korekta || !ENumerPierwotnego->text().isEmpty();
    for (QWidget* w : std::initializer_list<QWidget*>{lbKorekta, ENumerPierwotnego, BDokumentPierwotny})
        w->setVisible(numerPierwotnego);
    ENumerPierwotnego->setEnabled(m.NumerPierwotnegoDostepny && !m.OperacjaZPoziomuKsiegi);
    BDokumentPierwotny->setEnabled(m.NumerPierwotnegoDostepny && !m.OperacjaZPoziomuKsiegi);
    ustawCheck(CMP, m.FakturaMP);
    CMP->setEnabled(m.FakturaMPDostepna && m.PolaDat.FakturaMPDostepna && !m.OperacjaZPoziomuKsiegi);
    wfcbFiskalny->setVisible(m.FiskalnyWidoczny);
    ustawCheck(wfcbFiskalny, m.Fiskalny);
    wfcbFiskalny->setEnabled(!m.OperacjaZPoziomuKsiegi);
    BKorekta->setEnabled(!m.OperacjaZPoziomuKsiegi);
    cbMarza->setVisible(!OpcjeProgramu.NieUzywajMarzy);
    ustawCheck(cbMarza, m.Marza);
    gbMarza->setVisible(m.GrupaMarzyWidoczna && !OpcjeProgramu.NieUzywajMarzy);

    UstawListeBezZmiany(CTypVAT, m.TypyVAT, m.IndeksTypu);
    CTypVAT->setEnabled(m.TypVATDostepny);
    CTrojstronna->setEnabled(m.TrojstronnaDostepna);
    ustawCheck(CTrojstronna, m.Trojstronna);
    CArt28Art100->setVisible(m.Art28Art100Widoczny);
    if (!m.PodpisArt28.isEmpty())
        CArt28Art100->setText(m.PodpisArt28);
    ustawCheck(CArt28Art100, m.Art28Art100);
    CBUslugi->setVisible(m.UslugiWidoczne);
    ustawCheck(CBUslugi, m.Uslugi);
    lbNazwaUslugi->setVisible(m.OpisUslugiWidoczny);
    EOpisUslugi->setVisible(m.OpisUslugiWidoczny);

    // A VAT position: the amount for the parent's income tax.
    pnKwotaDoNadrzednego->setVisible(m.PanelKwotyDoNadrzednegoWidoczny || m.PozycjaVAT());
    for (std::size_t i = 0; i < BKwotaDoNadrzednego.size(); ++i)
        BKwotaDoNadrzednego[i]->setVisible(int(i) < m.PozycjeKwotyNadrzednego.size());
    ustawRadio(BKwotaDoNadrzednego, m.PozycjeKwotyNadrzednego.isEmpty() ? -1 : m.RodzajKwotyDoNadrzednego);
    UstawKwoteBezZmiany(edKwotaDoNadrzednego, m.KwotaDoNadrzednego);
    edKwotaDoNadrzednego->setEnabled(m.KwotaDoNadrzednegoDostepna);
    UstawZakladkeWidoczna(PageControl, TabPlatnosci, m.ZakladkaPlatnosciWidoczna);
    FrKontrahent->setEnabled(m.KontrahentDostepny);
    for (QWidget* w : std::initializer_list<QWidget*>{EDataWystawienia, EDataOtrzymania, EData_Sprzedazy})
        w->setEnabled(w->isEnabled() && m.DaneNadrzednegoDostepne);
    if (!m.DaneNadrzednegoDostepne)
        for (QWidget* w : std::initializer_list<QWidget*>{wfcbFiskalny, BKorekta, ENumerPierwotnego, BDokumentPierwotny,
                                                          CMP})
            w->setEnabled(false);
    BZaawansowane->setVisible(m.ZaawansowaneWidoczne);
    BZaawansowane->setEnabled(m.ZaawansowaneDostepne);

    // Margin.
    UstawKwoteBezZmiany(ESprzedazBrutto, m.SprzedazBrutto);
    UstawKwoteBezZmiany(EZakupBrutto, m.ZakupBrutto);
    stMarza->setText(vat::TekstMarzy(m.KwotaMarzy));

    // What loading decided beyond the model.
    LNumer->setVisible(Pola.NrWRejestrzeWidoczny || OpcjeIni.NumerujRecznie);
    ENumer->setVisible(Pola.NrWRejestrzeWidoczny || OpcjeIni.NumerujRecznie);
    if (!Pola.MarzaWidoczna) {
        cbMarza->hide();
        gbMarza->hide();
    }
    if (Pola.Kolumna != 0)
        EData_Sprzedazy->setEnabled(false);
    if (!Pola.NumerPierwotnegoWidoczny)
        for (QWidget* w : std::initializer_list<QWidget*>{lbKorekta, ENumerPierwotnego, BDokumentPierwotny})
            w->hide();

    pokazDaty();
    pokazKwoty();
    pokazPlatnosci();
    BOK->setEnabled(m.ZapiszDostepny);
    pokazuje_ = false;
}

void TFZapisRejestr::wczytajRozliczenia()
{
    BSet->setRowCount(0);
    const int id = PobierzIdObiektu();
    if (Model.Tryb != 2 || id <= 0 || !Polecenie || !Polecenie->Connection) {
        Model.PrzeliczPozostalo(std::nullopt);
        return;
    }
    auto& c = Polecenie->Connection->Physical();
    const QList<qx::vat::DokumentSplaty> dokumenty = qx::vat::DokumentySplatZapisu(c, id);
    BSet->setRowCount(int(dokumenty.size()));
    for (int w = 0; w < dokumenty.size(); ++w) {
        const qx::vat::DokumentSplaty& d = dokumenty[w];
        auto* n = new QTableWidgetItem(d.Numer);
        n->setData(Qt::UserRole, d.IdDokumentu);
        BSet->setItem(w, 0, n);
        BSet->setItem(w, 1, new QTableWidgetItem(FormatujDate(d.Data)));
        auto* k = new QTableWidgetItem(FormatujKwote(d.Kwota));
        k->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        BSet->setItem(w, 2, k);
    }
    Model.PrzeliczPozostalo(qx::vat::WczytajSplatyZapisu(c, id));
}

void TFZapisRejestr::PrepareForm(bool flaga)
{
    (void)flaga;
    zapisany_ = 0;
    Model.ZapisDoBufora = false;
    Model.PoPrzygotowaniu = false;
    BelkaUlozona = false;
    for (TQXDateEdit* e : {EDataWystawienia, EDataOtrzymania, EData_Sprzedazy, EDataNaliczeniaVAT, EDataWystawienia2,
                           EData_Platnosci})
        e->Resetuj();
    FrKontrahent->Wyczysc(false);
    FrKlasyfikacje->UstawFirme(AktualnaFirma.Id);
    FrKlasyfikacje->DoPrzeladowania = true;
    FrHistoriaDokumentu1->Wyczysc();
    if (!Polecenie || !Polecenie->Connection)
        throw EMessOut(NiedostepnaFunkcja);

    const int trybBazy = trybEdycji() == 2 ? 2 : 1;
    const bool zWiersza = Rekord && Rekord->Active() && !Rekord->Eof();
    if (trybBazy == 2 && !zWiersza)
        throw EMessOut(QStringLiteral("Zapis został usunięty przez innego użytkownika."));
    const vat::TrybWczytaniaRejestru tryb = trybBazy == 2 ? vat::TrybWczytaniaRejestru::Edycja
                                            : zWiersza    ? vat::TrybWczytaniaRejestru::Kopia
                                                          : vat::TrybWczytaniaRejestru::Nowy;
    vat::ParametryFormularzaRejestru p;
    const auto liczba = [this](const char* nazwa) { return PobierzParametr(QString::fromLatin1(nazwa)).toInt(); };
    const auto znacznik = [this](const char* nazwa) { return PobierzParametr(QString::fromLatin1(nazwa)).toBool(); };
    const auto tekst = [this](const char* nazwa) { return PobierzParametr(QString::fromLatin1(nazwa)).toString(); };
    const auto data = [this](const char* nazwa) { return PobierzParametr(QString::fromLatin1(nazwa)).toDate(); };
    p.NazwaRejestru = tekst("Rejestr_Nazwa");
    p.RodzajOperacjiSTPowiazanego = liczba("RodzajOperacjiSTPowiazanego");
    p.IDOperacjiSTPowiazanego = liczba("IDOperacjiSTPowiazanego");
    p.IDSTPowiazanego = liczba("IDSTPowiazanego");
    p.OperacjaZPoziomuKsiegi = liczba("OperacjaZPoziomuKsiegi") != 0;
    p.IdDokumentuNadrzednego = liczba("IDDokumentuNadrzednego");
    p.PokazZaawansowane = znacznik("PokazZaawansowane");
    p.NieSprawdzajDubli = liczba("NieSprawdzajDubli") != 0;
    p.IdDokumentuPierwotnego = liczba("IDDokumentuPierwotnego");
    p.FiskalnyDoPodrzednych = znacznik("FiskalnyDoPodrzednych");
    p.KorygujacyDoPodrzednych = znacznik("KorygujacyDoPodrzednych");
    p.NumerPierwotnegoDoPodrzednych = tekst("NumerPierwotnegoDoPodrzednych");
    p.DataWystawieniaDoPodrzednych = data("DataWystawieniaDoPodrzednych");
    p.DataOtrzymaniaDoPodrzednych = data("DataOtrzymaniaDoPodrzednych");
    p.DataSprzedazyDoPodrzednych = data("DataSprzedazyDoPodrzednych");
    p.FakturaMPDoPodrzednych = znacznik("FakturaMPDoPodrzednych");
    p.MarzaDoPodrzednych = znacznik("MarzaDoPodrzednych");
    p.IDKontrahentaZKsiegi = liczba("IDKontrahentaZKsiegi");
    kolumnaNadrzednego_ = liczba("KolumnaDokumentuNadrzednego");
    p.NumerDowoduKsiegowego = tekst("NumerDowoduKsiegowego");
    daneNadrzednego_ = {p.IDKontrahentaZKsiegi, p.NumerDowoduKsiegowego};
    if (tryb == vat::TrybWczytaniaRejestru::Nowy) {
        p.Defaults = static_cast<const vat::WartosciDomyslneZapisu*>(
            TListaParametrow::PobierzObiekt(QStringLiteral("Defaults"), NumerFormatki));
    }
    // A position opened from the book level has no register list behind it.
    const vat::TRejestrBiezacy rejestr =
        p.OperacjaZPoziomuKsiegi ? vat::RejestrPozycjiZKsiegi(p.MarzaDoPodrzednych) : vat::RejestrBiezacy;
    auto& c = Polecenie->Connection->Physical();
    const int idNowego = tryb == vat::TrybWczytaniaRejestru::Edycja || !DataM ? 0 : DataM->NewId(8) + 1;
    Pola = {};
    vat::WczytajZapisRejestru(c, tryb, zWiersza ? &Rekord->Result() : nullptr, idNowego, rejestr, p,
                              vat::KontekstWczytaniaRejestruBiezacy(), Model, Pola);
    UstawIdObiektu(Pola.IdZapisu);
    if (p.IdDokumentuNadrzednego != 0 || Model.IdDokumentuNadrzednego != 0)
        ustawNadrzedny(Model.IdDokumentuNadrzednego != 0 ? Model.IdDokumentuNadrzednego : p.IdDokumentuNadrzednego);

    // The texts the model does not keep.
    ENumerDowodu->setText(Pola.NrDowodu);
    ENumer->setValue(Pola.NrWRejestrze);
    ENumerPierwotnego->setText(Model.NumerPierwotnego);
    EUwagi->setText(Pola.Uwagi);
    EOpisUslugi->setText(Pola.OpisUslugi);
    UstawDokumentZrodlowy(Model.IdVat150);
    cbNieDotyczyArt89->setChecked(Pola.NieDotyczyVAT150);
    if (Model.IdKontrahenta != 0 || !Pola.KontrahentNazwa.isEmpty() || !Pola.KontrahentNip.isEmpty())
        FrKontrahent->WczytajZZapisu(Model.IdKontrahenta, Model.TypKontrahenta, Pola.KontrahentNip,
                                     Pola.KontrahentNazwa, Pola.KontrahentAdres);
    FrKontrahent->CzyKontrahentUE = Pola.KontrahentUE;
    CMiesiacOdliczeniaFr->UstawDateOdniesienia(Model.MiesiacOdniesienia);
    CMiesiacOdliczeniaFr->UstawDate(Pola.MiesiacOdliczenia);
    if (CMiesiacOdliczeniaFr->cbOkreslony->isChecked() != Pola.MiesiacOkreslony) {
        CMiesiacOdliczeniaFr->cbOkreslony->setChecked(Pola.MiesiacOkreslony);
        CMiesiacOdliczeniaFr->cbOkreslonyClick();
    }
    FrKlasyfikacje->setEnabled(PobierzIdObiektu() > 0);
    // The parent book document's classifications can be taken over only from the book level.
    FrKlasyfikacje->PokazPobierzZNadrzednego(Model.OperacjaZPoziomuKsiegi);
    wczytajRozliczenia();
    PageControl->setCurrentWidget(TabPodstawowe);
    Pokaz();
    ENumerDowodu->setFocus();
}

void TFZapisRejestr::ustawNadrzedny(int idNadrzednego)
{
    const vat::TPoUstawieniuNadrzednego w =
        vat::UstawDokumentNadrzedny(Model, idNadrzednego, daneNadrzednego_, ENumerDowodu->text());
    if (w.IdKontrahenta)
        FrKontrahent->UstawIdKontrahenta(*w.IdKontrahenta);
    if (w.NrDokumentu && ENumerDowodu->text().isEmpty())
        ENumerDowodu->setText(*w.NrDokumentu);
}

void TFZapisRejestr::zbierzPola()
{
    zbierzKontrahenta();
    Pola.NrDowodu = ENumerDowodu->text().trimmed();
    Pola.NrWRejestrze = ENumer->value();
    Model.NumerPierwotnego = ENumerPierwotnego->text().trimmed();
    Pola.Uwagi = EUwagi->text();
    Pola.OpisUslugi = EOpisUslugi->text();
    Pola.KontrahentNip = FrKontrahent->ENip->text();
    Pola.KontrahentNazwa = FrKontrahent->ENazwa->text();
    Pola.KontrahentAdres = FrKontrahent->EAdres->text();
    Pola.KontrahentUE = FrKontrahent->CzyKontrahentUE;
    Pola.MiesiacOkreslony = CMiesiacOdliczeniaFr->cbOkreslony->isChecked();
    // Before 2014 the picker lists three months and has no box: its month is always chosen.
    Pola.MiesiacWTrybieListy = CMiesiacOdliczeniaFr->TrybListy();
    Pola.MiesiacOdliczenia = Pola.MiesiacOkreslony || Pola.MiesiacWTrybieListy ? CMiesiacOdliczeniaFr->PobierzDate()
                                                                             : QDate();
    Pola.NieDotyczyVAT150 = cbNieDotyczyArt89->isChecked();
}

void TFZapisRejestr::btnDoBuforaClick()
{
    Model.ZapisDoBufora = true;
    Zatwierdz();
    Model.ZapisDoBufora = false;
}

void TFZapisRejestr::BOKClick()
{
    if (!Polecenie || !Polecenie->Connection)
        throw EMessOut(NiedostepnaFunkcja);
    zbierzPola();
    auto& c = Polecenie->Connection->Physical();
    const bool doBufora = Model.ZapisDoBufora;

    vat::DaneSprawdzenRejestru d;
    d.DoBufora = doBufora;
    d.IdZapisu = PobierzIdObiektu();
    d.IdFirmy = AktualnaFirma.Id;
    d.NrDowodu = Pola.NrDowodu;
    d.KontrahentUE = Pola.KontrahentUE;
    d.OpisUslugi = Pola.OpisUslugi;
    d.MiesiacOdliczeniaOkreslony = Pola.MiesiacOkreslony;
    d.MiesiacOdliczenia = Pola.MiesiacOdliczenia;
    d.Rozrachunkow = BSet->rowCount();
    d.MiesiacRoboczy = AktualnyMiesiac;
    d.PozycjeZapisane = Model.PozycjeZapisane;
    vat::WczytajDaneSprawdzenRejestru(c, Model, d);

    vat::PytaniaSprawdzenRejestru pytania;
    pytania.Pytaj = [](const QString& t) {
        return PokazKomunikat(t, QStringLiteral("Uwaga !"), MB_YESNO | MB_ICONWARNING) == IDYES;
    };
    pytania.PytajZadanie = [](const QString& instrukcja, const QString& tresc) {
        return PokazKomunikat(instrukcja + QStringLiteral("\n") + tresc, QStringLiteral("Pytanie"),
                              MB_YESNO | MB_ICONQUESTION) == IDYES;
    };
    pytania.Decyzja = DecyzjaRozliczeniaWOknie;
    pytania.WybierzRejestrPozycji = [this, &c] {
        return vat::WybierzRejestrPozycji(c, Model, AktualnaFirma.Id, AktualnaFirma.IdRodzaju, kolumnaNadrzednego_,
                                          [this](const QList<vat::TRejestrDoWyboru>& rejestry) {
                                              return wybierzRejestr(rejestry);
                                          });
    };
    const vat::WynikSprawdzenRejestru w = vat::SprawdzZapisRejestru(Model, d, pytania);
    if (w.PokazOpisUslugi) {
        lbNazwaUslugi->show();
        EOpisUslugi->show();
    }
    if (w.Odmowa) {
        Pokaz();
        if (!w.Odmowa->Zakladka.isEmpty())
            WybierzZakladkeWgTytulu(PageControl, w.Odmowa->Zakladka);
        QObject* kontrolka = w.Odmowa->Kontrolka.isEmpty() ? nullptr : findChild<QObject*>(w.Odmowa->Kontrolka);
        throw EMessOut(kontrolka, nullptr, w.Odmowa->Tekst, {}, 0);
    }
    vat::OpcjeZapisuRejestru o = vat::OpcjeZapisuRejestruBiezace();
    o.Srodek = w.Srodek;
    const TObrazFormatki obraz(*this);
    o.Formatka = &obraz;
    zapisany_ = vat::ZapiszZapisRejestru(c, Model, Pola, o).Id;
    Model.ZapisDoBufora = doBufora;
}

int TFZapisRejestr::wybierzRejestr(const QList<vat::TRejestrDoWyboru>& rejestry)
{
    QList<std::pair<QString, int>> lista;
    for (const vat::TRejestrDoWyboru& r : rejestry)
        lista.append({r.Nazwa, r.Id});
    return WybierzRejestrWOknie(this, lista);
}

void TFZapisRejestr::ApplyChanges(TCommand&)
{
    // The save ran in BOKClick, while the form could still stay open.
    WykonajPolecenie = false;
    UstawIdObiektu(zapisany_);
}

QWidget* TFZapisRejestr::PoleNettoStawki(int idStawki) const
{
    for (std::size_t i = 0; i < 9; ++i)
        if (kIdLiniiFormularza[i] == idStawki)
            return LinieVAT[i]->ENetto;
    switch (idStawki) {
    case 10:
        return EValue0;
    case 11:
        return EValue0E;
    case 12:
        return EValueZW;
    case 13:
        return EValueNP;
    case 15:
        return EValueDK;
    default:
        return nullptr;
    }
}

bool TFZapisRejestr::FrLiniaVATENettoKeyDown(QWidget* nadawca)
{
    // The net boxes of the shown rates in the rate list's order.
    QList<QWidget*> pola;
    for (const auto& s : StawkiVAT.Stawki())
        if (s->Widoczna)
            if (QWidget* w = PoleNettoStawki(s->Id))
                pola << w;
    const qsizetype i = pola.indexOf(nadawca);
    if (i < 0 || !std::any_of(LinieVAT.begin(), LinieVAT.end(), [nadawca](TFrLiniaVat* l) { return l->ENetto == nadawca; }))
        return false;
    for (qsizetype j = i + 1; j < pola.size(); ++j) {
        QWidget* w = pola[j];
        if (w->isVisibleTo(this) && w->isEnabled() && w->focusPolicy() != Qt::NoFocus) {
            w->setFocus();
            return true;
        }
    }
    return true;
}

void TFZapisRejestr::FormKeyDown(int& key, Qt::KeyboardModifiers shift)
{
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && !(shift & Qt::ControlModifier)
        && FrLiniaVATENettoKeyDown(focusWidget())) {
        key = 0;
        return;
    }
    // Ctrl+Enter in the classifications goes to "Zapisz".
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && (shift & Qt::ControlModifier) && focusWidget()
        && FrKlasyfikacje->isAncestorOf(focusWidget())) {
        key = 0;
        BOK->setFocus();
        return;
    }
    if (KlawiszeFormularzaZapisu(key, shift, btnDoBufora, B90)) {
        key = 0;
        return;
    }
    if (key == Qt::Key_K && (shift & Qt::ControlModifier) && !(shift & Qt::AltModifier)) {
        key = 0;
        PageControl->setCurrentWidget(TabKlasyfikacje);
        return;
    }
    TFFormatkaEdit::FormKeyDown(key, shift);
}

void registerEntryFormWindow(ObjectTypeRegistry& registry)
{
    registry.registerEditForm(102, [](QObject* o) { return new TFZapisRejestr(qobject_cast<QWidget*>(o)); });
}

} // namespace qx::vat_ui
