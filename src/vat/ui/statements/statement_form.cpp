// SPDX-License-Identifier: GPL-3.0-or-later
#include "vat_ui/statements/statement_form.h"
#include "core/common/formatter.h"
#include "core/data/command.h"
#include "core/data/connection.h"
#include "core/data/data_module.h"
#include "core/data/dataset.h"
#include "core/messages/emess_out.h"
#include "core/messages/hooks.h"
#include "core/messages/message_box_flags.h"
#include "core/messages/messages.h"
#include "core/numbering/numbering.h"
#include "core/rights/locked_periods.h"
#include "core/rights/rights.h"
#include "core/session/session_records.h"
#include "core/settings/ini_options.h"
#include "core/settings/program_options.h"
#include "core/ui/application_exception.h"
#include "dictionaries_ui/classification_windows.h"
#include "dictionaries_ui/office_bank_lists.h"
#include "framework/browser/document_history.h"
#include "framework/browser/grid_list.h"
#include "framework/browser/record_operations.h"
#include "framework/dialogs/information.h"
#include "framework/grid/db_grid.h"
#include "framework/parameter_list.h"
#include "reports/wybierz_wydruk.h"
#include "shell/context/working_period.h"
#include "vat/statements/statement_invoice.h"
#include "vat/vat_period.h"
#include <QApplication>
#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QTabWidget>
#include <QTreeWidget>

namespace qx::vat_ui {

namespace statement_form {

namespace v = qx::vat;

const QString kAuto = QStringLiteral("<Auto>");
const QDate kNowe2011(2011, 1, 1);

template <class W>
W* nazwany(W* w, const char* nazwa)
{
    w->setObjectName(QString::fromLatin1(nazwa));
    return w;
}

TQXNumEdit* kwota(QWidget* rodzic, const char* nazwa, bool tylkoDoOdczytu = true)
{
    auto* e = nazwany(new TQXNumEdit(rodzic), nazwa);
    e->Decimals = 2;
    e->setReadOnly(tylkoDoOdczytu);
    e->UstawKwote(Currency());
    return e;
}

QDateEdit* poleDaty(QWidget* rodzic, const char* nazwa)
{
    auto* d = nazwany(new QDateEdit(rodzic), nazwa);
    d->setCalendarPopup(true);
    d->setDisplayFormat(FormatPolaDaty);
    return d;
}

QPushButton* przycisk(QWidget* rodzic, QBoxLayout* uklad, const QString& tekst, const char* nazwa,
                      const QString& skrot)
{
    auto* b = nazwany(new QPushButton(tekst, rodzic), nazwa);
    uklad->addWidget(b);
    if (!skrot.isEmpty())
        uklad->addWidget(new QLabel(skrot, rodzic));
    return b;
}

// The grid's columns: always, before 2011 and from 2011 on.
struct KolumnaFaktur {
    const char* kolumna;
    const char* tytul;
    int kiedy;   // 0 always, 1 before 2011, 2 from 2011
};
const KolumnaFaktur kKolumnyFaktur[] = {
    {"POCZATEK_KONIEC", "P/0", 0},     {"NR_DOKUMENTU", "Numer faktury", 0},
    {"KONTRAHENT_NIP", "Nr IP kontrahenta", 0}, {"WARTOSC_NETTO", "Wartość netto", 0},
    {"WARTOSC_VAT", "VAT", 0},          {"WARTOSC_BRUTTO", "Wartość brutto", 0},
    {"N22", "Netto 22%", 1},            {"V22", "VAT 22%", 1},
    {"N12", "Netto 12%", 1},            {"V12", "VAT 12%", 1},
    {"N23", "Netto 23%", 2},            {"V23", "VAT 23%", 2},
    {"N8", "Netto 8%", 2},              {"V8", "VAT 8%", 2},
    {"N7", "Netto 7%", 1},              {"V7", "VAT 7%", 1},
    {"N3", "Netto 3%", 1},              {"V3", "VAT 3%", 1},
    {"N5n", "Netto 5%", 2},             {"V5n", "VAT 5%", 2},
    {"N0", "0%", 0},                    {"NZW", "Zwolnione", 0},
    {"NNP", "Nie podlega", 0},
};

} // namespace statement_form

namespace v = qx::vat;
namespace sf = statement_form;

std::pair<QString, QColor> ZnakFakturyWSiatce(const QString& wartosc)
{
    if (wartosc == QLatin1String("-1"))
        return {QStringLiteral("P"), Qt::red};
    if (wartosc == QLatin1String("1"))
        return {QStringLiteral("O"), Qt::blue};
    return {QString(), QApplication::palette().color(QPalette::WindowText)};
}

TFZestawienieSprzedazy::TFZestawienieSprzedazy(QWidget* owner) : TFFormatkaEdit(owner)
{
    setObjectName(QStringLiteral("FZestawienieSprzedazy"));
    // "Zestawienie nr" followed by the number as typed.
    LabelName->setText(QStringLiteral("Zestawienie nr"));
    LabelName->adjustSize();
    LName->move(LabelName->x() + LabelName->width() + 6, LName->y());
    LName->setText(QString());
    auto* uklad = new QVBoxLayout(Klient);
    uklad->setContentsMargins(0, 0, 0, 0);
    PageControl1 = sf::nazwany(new QTabWidget(Klient), "PageControl1");
    uklad->addWidget(PageControl1);
    const auto nowaZakladka = [this](const char* nazwa, const QString& tytul) {
        auto* w = sf::nazwany(new QWidget(PageControl1), nazwa);
        PageControl1->addTab(w, tytul);
        return w;
    };
    TabPodstawowe = nowaZakladka("TabPodstawowe", QStringLiteral("&Podstawowe"));
    TabPozycje = nowaZakladka("TabPozycje", QStringLiteral("Pozycje zes&tawienia"));
    TabRejestr = nowaZakladka("TabRejestr", QStringLiteral("&Rejestr VAT"));
    TabKlasyfikacje = nowaZakladka("TabKlasyfikacje", QStringLiteral("&Klasyfikacje"));
    TabKwotyVAT = nowaZakladka("TabKwotyVAT", QStringLiteral("Kwoty &VAT"));
    TabPlatnosci = nowaZakladka("TabPlatnosci", QStringLiteral("&Płatności"));
    TabHistoria = nowaZakladka("TabHistoria", QStringLiteral("&Historia dokumentu"));

    // "Podstawowe".
    {
        auto* g = new QVBoxLayout(TabPodstawowe);
        auto* opisowe = new QGroupBox(QStringLiteral(" Dane opisowe "), TabPodstawowe);
        auto* d = new QGridLayout(opisowe);
        EDataKsiegowania = sf::poleDaty(opisowe, "EDataKsiegowania");
        ENumerDowodu = sf::nazwany(new QLineEdit(opisowe), "ENumerDowodu");
        ENumerDowodu->setMaxLength(30);
        LKolumna = new QLabel(QStringLiteral("Kolumna księgi"), opisowe);
        CKolumna = sf::nazwany(new QComboBox(opisowe), "CKolumna");
        CKolumna->addItem(QStringLiteral("7   - sprzedaż towarów i usług"));
        CKolumna->addItem(QStringLiteral("10 - zakup towarów"));
        LNumer = new QLabel(QStringLiteral("Nr w KPiR"), opisowe);
        ENumer = sf::nazwany(new QLineEdit(opisowe), "ENumer");
        ENumer->setValidator(new QIntValidator(0, 999999999, ENumer));
        CMP = sf::nazwany(new QCheckBox(QStringLiteral("Faktury MP"), opisowe), "CMP");
        d->addWidget(new QLabel(QStringLiteral("Data księgowania"), opisowe), 0, 0);
        d->addWidget(EDataKsiegowania, 0, 1);
        d->addWidget(new QLabel(QStringLiteral("Numer zestawienia faktur VAT"), opisowe), 1, 0);
        d->addWidget(ENumerDowodu, 1, 1, 1, 3);
        d->addWidget(LKolumna, 2, 0);
        d->addWidget(CKolumna, 2, 1, 1, 2);
        d->addWidget(LNumer, 3, 0);
        d->addWidget(ENumer, 3, 1);
        d->addWidget(CMP, 3, 2);
        g->addWidget(opisowe);

        auto* zdarzenie = new QGroupBox(QStringLiteral(" Opis Zdarzenia gospodarczego "), TabPodstawowe);
        auto* z = new QGridLayout(zdarzenie);
        EOpis = sf::nazwany(new QLineEdit(zdarzenie), "EOpis");
        EOpis->setMaxLength(60);
        z->addWidget(new QLabel(QStringLiteral("Treść"), zdarzenie), 0, 0);
        z->addWidget(EOpis, 0, 1, 1, 3);
        g->addWidget(zdarzenie);

        auto* reszta = new QGridLayout;
        CTypVAT = sf::nazwany(new QComboBox(TabPodstawowe), "CTypVAT");
        CTypVAT->setEnabled(false);
        EUwagi = sf::nazwany(new QLineEdit(TabPodstawowe), "EUwagi");
        EUwagi->setMaxLength(80);
        auto* przyciski = new QHBoxLayout;
        BZdarzenie = sf::przycisk(TabPodstawowe, przyciski, QStringLiteral("&Wybierz"), "BZdarzenie",
                              QStringLiteral("Ctrl+W"));
        BGeneruj = sf::przycisk(TabPodstawowe, przyciski, QStringLiteral("&Generuj"), "BGeneruj", QStringLiteral("Ctrl+G"));
        przyciski->addStretch(1);
        reszta->addWidget(new QLabel(QStringLiteral("Typ VAT"), TabPodstawowe), 0, 0);
        reszta->addWidget(CTypVAT, 0, 1);
        reszta->addWidget(new QLabel(QStringLiteral("Uwagi"), TabPodstawowe), 1, 0);
        reszta->addWidget(EUwagi, 1, 1);
        g->addLayout(reszta);
        g->addLayout(przyciski);
        g->addStretch(1);
    }

    // "Pozycje zestawienia": the invoices read on the statement's own
    // connection, so those written in its open transaction show.
    {
        auto* g = new QVBoxLayout(TabPozycje);
        DBGFaktury = sf::nazwany(new TQXDBGrid(TabPozycje), "DBGFaktury");
        DSFaktury.SqlSource = QStringLiteral(
            "select ID, POCZATEK_KONIEC, NR_DOKUMENTU, ID_ZAPISU, KONTRAHENT_NIP, WARTOSC_NETTO, WARTOSC_VAT, "
            "WARTOSC_BRUTTO, N22, V22, N12, V12, N7, V7, N3, V3, N0, NZW, NNP, N23, V23, N8, V8, N5n, V5n "
            "from RV_FAKTURY");
        DSFaktury.SqlMainFilter = QStringLiteral("ID_ZAPISU = :zestawienie");
        DSFaktury.SqlOrder = QStringLiteral("POCZATEK_KONIEC");
        DSFaktury.SqlMainID = QStringLiteral("ID");
        DBGFaktury->SetDataSet(&DSFaktury);
        DBGFaktury->verticalHeader()->hide();
        g->addWidget(DBGFaktury, 1);
        faktury_ = std::make_unique<SiatkaListy>(DBGFaktury);
        auto* p = new QHBoxLayout;
        BFakturyInsert = sf::przycisk(TabPozycje, p, QStringLiteral("&Dodaj"), "BFakturyInsert", QStringLiteral("Ins"));
        BFakturyUpdate = sf::przycisk(TabPozycje, p, QStringLiteral("&Popraw"), "BFakturyUpdate", QStringLiteral("F2"));
        BFakturyUsun = sf::przycisk(TabPozycje, p, QStringLiteral("&Usuń"), "BFakturyUsun", QStringLiteral("Del"));
        BPierwsza = sf::przycisk(TabPozycje, p, QStringLiteral("&Pierwsza"), "BPierwsza", QStringLiteral("Ctrl+P"));
        BOstatnia = sf::przycisk(TabPozycje, p, QStringLiteral("Os&tatnia"), "BOstatnia", QStringLiteral("Ctrl+T"));
        BDowolna = sf::przycisk(TabPozycje, p, QStringLiteral("&Usuń zaznaczenie"), "BDowolna", QStringLiteral("Ctrl+U"));
        p->addStretch(1);
        g->addLayout(p);
        for (QPushButton* b : {BFakturyUpdate, BFakturyUsun, BPierwsza, BOstatnia, BDowolna})
            b->setEnabled(false);
        DBGFaktury->OnDrawCell = [this](const QModelIndex& i, QPainter* painter, const QRect& r, QString& tekst) {
            BrowseModel* m = DBGFaktury->Model();
            if (!m || i.column() != m->ColumnIndex(QStringLiteral("POCZATEK_KONIEC")))
                return;
            const auto [znak, kolor] = ZnakFakturyWSiatce(tekst.trimmed());
            tekst.clear();
            if (!painter)
                return;
            painter->save();
            painter->setPen(kolor);
            painter->drawText(r.adjusted(2, 0, -2, 0), Qt::AlignCenter, znak);
            painter->restore();
        };
    }

    // "Rejestr VAT".
    {
        auto* g = new QVBoxLayout(TabRejestr);
        auto* dokument = new QGroupBox(QStringLiteral(" Dokument "), TabRejestr);
        auto* dk = new QHBoxLayout(dokument);
        BPierwotny = sf::nazwany(new QRadioButton(QStringLiteral("Pierwotny"), dokument), "BPierwotny");
        BKorygujacy = sf::nazwany(new QRadioButton(QStringLiteral("Korygujący"), dokument), "BKorygujacy");
        BPierwotny->setChecked(true);
        dk->addWidget(BPierwotny);
        dk->addWidget(BKorygujacy);
        g->addWidget(dokument);
        auto* daty = new QGroupBox(QStringLiteral(" Daty "), TabRejestr);
        auto* dt = new QGridLayout(daty);
        EDataWystawienia = sf::poleDaty(daty, "EDataWystawienia");
        EDataOtrzymania = sf::poleDaty(daty, "EDataOtrzymania");
        EDataNaliczeniaVAT = sf::poleDaty(daty, "EDataNaliczeniaVAT");
        auto* lOtrzymania = new QLabel(QStringLiteral("Odbioru dokumentu"), daty);
        lOtrzymania->hide();
        EDataOtrzymania->hide();
        cbOkreslony = sf::nazwany(new QCheckBox(daty), "cbOkreslony");
        cbOkreslony->setChecked(true);
        CMiesiacOdliczeniaFr = sf::nazwany(new QDateEdit(daty), "CMiesiacOdliczeniaFr");
        CMiesiacOdliczeniaFr->setDisplayFormat(QStringLiteral("MM.yyyy"));
        dt->addWidget(new QLabel(QStringLiteral("Wystawienia dokumentu"), daty), 0, 0);
        dt->addWidget(EDataWystawienia, 0, 1);
        dt->addWidget(lOtrzymania, 1, 0);
        dt->addWidget(EDataOtrzymania, 1, 1);
        dt->addWidget(new QLabel(QStringLiteral("Powstania obowiązku podatkowego"), daty), 2, 0);
        dt->addWidget(EDataNaliczeniaVAT, 2, 1);
        dt->addWidget(new QLabel(QStringLiteral("M-c odliczenia VAT"), daty), 3, 0);
        auto* m = new QHBoxLayout;
        m->addWidget(cbOkreslony);
        m->addWidget(CMiesiacOdliczeniaFr);
        dt->addLayout(m, 3, 1);
        g->addWidget(daty);
        auto* kpir = new QGroupBox(QStringLiteral(" Kwota w KPiR "), TabRejestr);
        auto* kp = new QHBoxLayout(kpir);
        BNetto = sf::nazwany(new QRadioButton(QStringLiteral("Netto"), kpir), "BNetto");
        BBrutto = sf::nazwany(new QRadioButton(QStringLiteral("Brutto"), kpir), "BBrutto");
        BNetto->setChecked(true);
        BBrutto->setEnabled(false);
        EKwota = sf::kwota(kpir, "EKwota", false);
        CPobieraj = sf::nazwany(new QCheckBox(QStringLiteral("Pobieraj"), kpir), "CPobieraj");
        CPobieraj->setChecked(true);
        kp->addWidget(BNetto);
        kp->addWidget(BBrutto);
        kp->addWidget(new QLabel(QStringLiteral("Kwota"), kpir));
        kp->addWidget(EKwota);
        kp->addWidget(CPobieraj);
        g->addWidget(kpir);
        auto* razem = new QGroupBox(QStringLiteral(" Kwoty dokumentu "), TabRejestr);
        auto* rz = new QGridLayout(razem);
        ENettoRazem1 = sf::kwota(razem, "ENettoRazem1");
        EVATRazem1 = sf::kwota(razem, "EVATRazem1");
        EBruttoRazem1 = sf::kwota(razem, "EBruttoRazem1");
        rz->addWidget(new QLabel(QStringLiteral(" Netto "), razem), 0, 0);
        rz->addWidget(new QLabel(QStringLiteral(" VAT "), razem), 0, 1);
        rz->addWidget(new QLabel(QStringLiteral(" Brutto "), razem), 0, 2);
        rz->addWidget(ENettoRazem1, 1, 0);
        rz->addWidget(EVATRazem1, 1, 1);
        rz->addWidget(EBruttoRazem1, 1, 2);
        g->addWidget(razem);
        g->addStretch(1);
    }

    {
        auto* k = new QVBoxLayout(TabKlasyfikacje);
        FrKlasyfikacje = sf::nazwany(new dictionaries_ui::TFrKlasyfikacje(TabKlasyfikacje), "FrKlasyfikacje");
        k->addWidget(FrKlasyfikacje);
        k->addWidget(new QLabel(QStringLiteral("Ctrl+K"), TabKlasyfikacje));
    }

    // "Kwoty VAT": read only, every amount a sum over the invoices.
    {
        auto* g = new QVBoxLayout(TabKwotyVAT);
        auto* grupa = new QGroupBox(QStringLiteral("Zestawienie kwot"), TabKwotyVAT);
        auto* z = new QVBoxLayout(grupa);
        auto* glowki = new QGridLayout;
        glowki->addWidget(new QLabel(QStringLiteral("Netto"), grupa), 0, 1);
        glowki->addWidget(new QLabel(QStringLiteral("VAT"), grupa), 0, 2);
        glowki->addWidget(new QLabel(QStringLiteral("Brutto"), grupa), 0, 3);
        z->addLayout(glowki);
        pnVAT2011 = sf::nazwany(new QWidget(grupa), "pnVAT2011");
        pnVAT2010 = sf::nazwany(new QWidget(grupa), "pnVAT2010");
        auto* l2011 = new QGridLayout(pnVAT2011);
        auto* l2010 = new QGridLayout(pnVAT2010);
        l2011->setContentsMargins(0, 0, 0, 0);
        l2010->setContentsMargins(0, 0, 0, 0);
        auto* ukryte = new QWidget(grupa);
        auto* lUkryte = new QGridLayout(ukryte);
        ukryte->hide();
        // The rows by rate code ("23" ... "3"): 12 % and 5 % (column 5) are
        // kept and saved but never shown.
        const char* podpisy[v::LiczbaStawekZestawienia] = {"23 %", "22 %", "12 %", "8 %", "7 %", "5 %", "5 %", "3 %"};
        int w2011 = 0;
        int w2010 = 0;
        for (int i = 0; i < v::LiczbaStawekZestawienia; ++i) {
            const QString kod = QString::fromLatin1(v::KodyStawekZestawienia()[size_t(i)]);
            const bool od2011 = kod == QLatin1String("23") || kod == QLatin1String("8") || kod == QLatin1String("5n");
            const bool nigdy = kod == QLatin1String("12") || kod == QLatin1String("5");
            QWidget* panel = nigdy ? ukryte : od2011 ? pnVAT2011 : pnVAT2010;
            QGridLayout* l = nigdy ? lUkryte : od2011 ? l2011 : l2010;
            const int wiersz = nigdy ? i : od2011 ? w2011++ : w2010++;
            EN[size_t(i)] = sf::kwota(panel, "EN");
            EV[size_t(i)] = sf::kwota(panel, "EV");
            EB[size_t(i)] = sf::kwota(panel, "EB");
            EN[size_t(i)]->setObjectName(QStringLiteral("EN") + kod);
            EV[size_t(i)]->setObjectName(QStringLiteral("EV") + kod);
            EB[size_t(i)]->setObjectName(QStringLiteral("EB") + kod);
            l->addWidget(new QLabel(QString::fromLatin1(podpisy[i]), panel), wiersz, 0);
            l->addWidget(EN[size_t(i)], wiersz, 1);
            l->addWidget(EV[size_t(i)], wiersz, 2);
            l->addWidget(EB[size_t(i)], wiersz, 3);
        }
        z->addWidget(pnVAT2011);
        z->addWidget(pnVAT2010);
        auto* s = new QGridLayout;
        EN0 = sf::kwota(grupa, "EN0");
        EZW = sf::kwota(grupa, "EZW");
        ENP = sf::kwota(grupa, "ENP");
        ENettoRazem = sf::kwota(grupa, "ENettoRazem");
        EVATRazem = sf::kwota(grupa, "EVATRazem");
        EBruttoRazem = sf::kwota(grupa, "EBruttoRazem");
        s->addWidget(new QLabel(QStringLiteral("0 %"), grupa), 0, 0);
        s->addWidget(EN0, 0, 1);
        s->addWidget(new QLabel(QStringLiteral("ZW"), grupa), 1, 0);
        s->addWidget(EZW, 1, 1);
        s->addWidget(new QLabel(QStringLiteral("NP"), grupa), 2, 0);
        s->addWidget(ENP, 2, 1);
        s->addWidget(new QLabel(QStringLiteral("Nie podlega ustawie o VAT"), grupa), 2, 2, 1, 2);
        s->addWidget(new QLabel(QStringLiteral("RAZEM"), grupa), 3, 0);
        s->addWidget(ENettoRazem, 3, 1);
        s->addWidget(EVATRazem, 3, 2);
        s->addWidget(EBruttoRazem, 3, 3);
        z->addLayout(s);
        g->addWidget(grupa);
        g->addStretch(1);
    }

    // "Płatności".
    {
        auto* g = new QVBoxLayout(TabPlatnosci);
        PRozliczenia = sf::nazwany(new QWidget(TabPlatnosci), "PRozliczenia");
        auto* r = new QGridLayout(PRozliczenia);
        EDataWystawienia2 = sf::poleDaty(PRozliczenia, "EDataWystawienia2");
        ETermin = sf::nazwany(new QLineEdit(PRozliczenia), "ETermin");
        ETermin->setValidator(new QIntValidator(0, 1000, ETermin));
        ETermin->setText(QStringLiteral("0"));
        EData_Platnosci = sf::poleDaty(PRozliczenia, "EData_Platnosci");
        PZaplacono = sf::nazwany(new QLabel(QStringLiteral("Zapłacono przy odbiorze"), PRozliczenia), "PZaplacono");
        DBGrid = sf::nazwany(new TQXDBGrid(PRozliczenia), "DBGrid");
        DSRozliczenia.SqlSource = QStringLiteral(
            "select f.id_dokumentu_finansowego, r.id, f.numer, f.data, r.kwota from rv_rozrachunek r "
            "join rv_dokument_finansowy f on r.id_dokumentu_finansowego = f.id_dokumentu_finansowego");
        DSRozliczenia.SqlMainFilter = QStringLiteral("r.id_zapisu = :zapis and (r.mp90 = 0 or r.mp90 is null)");
        DSRozliczenia.SqlOrder = QStringLiteral("f.data");
        DSRozliczenia.SqlMainID = QStringLiteral("id");
        DBGrid->SetDataSet(&DSRozliczenia);
        DBGrid->verticalHeader()->hide();
        if (BrowseModel* m = DBGrid->Model()) {
            m->SetKind(QStringLiteral("kwota"), BrowseModel::Kind::Money);
            m->SetKind(QStringLiteral("data"), BrowseModel::Kind::Date);
        }
        dictionaries_ui::UstawKolumnyListy(DBGrid, {{QStringLiteral("numer"), QStringLiteral("Numer"), 0},
                                                    {QStringLiteral("data"), QStringLiteral("Data"), 0},
                                                    {QStringLiteral("kwota"), QStringLiteral("Kwota"), 0}});
        EPozostalo = sf::kwota(PRozliczenia, "EPozostalo");
        r->addWidget(new QLabel(QStringLiteral("Data wystawienia"), PRozliczenia), 0, 0);
        r->addWidget(EDataWystawienia2, 0, 1);
        r->addWidget(new QLabel(QStringLiteral("Termin Płatności"), PRozliczenia), 1, 0);
        r->addWidget(ETermin, 1, 1);
        r->addWidget(new QLabel(QStringLiteral("Upływa"), PRozliczenia), 1, 2);
        r->addWidget(EData_Platnosci, 1, 3);
        r->addWidget(PZaplacono, 2, 1, 1, 3);
        r->addWidget(new QLabel(QStringLiteral("Dokumenty rozliczające"), PRozliczenia), 3, 0);
        r->addWidget(DBGrid, 4, 0, 1, 4);
        r->addWidget(new QLabel(QStringLiteral("Pozostało do rozliczenia"), PRozliczenia), 5, 0);
        r->addWidget(EPozostalo, 5, 1);
        g->addWidget(PRozliczenia, 1);
        CNie_Rozliczaj = sf::nazwany(new QCheckBox(QStringLiteral("Nie podlega rozliczaniu"), TabPlatnosci),
                                 "CNie_Rozliczaj");
        g->addWidget(CNie_Rozliczaj);
    }

    {
        auto* h = new QVBoxLayout(TabHistoria);
        FrHistoriaDokumentu1 = sf::nazwany(new TFrHistoriaDokumentu(TabHistoria), "FrHistoriaDokumentu1");
        h->addWidget(FrHistoriaDokumentu1);
    }

    btnDoBufora = sf::nazwany(new TQXButton(QStringLiteral("Zapisz do bufora"), Panel1), "btnDoBufora");
    QXLDoBufora = sf::nazwany(new TQXShortcutLabel(QStringLiteral("Shift+F10"), 0, btnDoBufora, Panel1), "QXLDoBufora");
    if (auto* dol = qobject_cast<QBoxLayout*>(Panel1->layout())) {
        const int przed = dol->indexOf(QXLZapisz);
        dol->insertWidget(przed, btnDoBufora);
        dol->insertWidget(przed, QXLDoBufora);
    }
    imBuforowana = sf::nazwany(new QLabel(QStringLiteral("Bufor"), Belka), "imBuforowana");
    imBuforowana->hide();

    // The handlers; loading sets the controls without running them.
    const auto obsluga = [this](auto f) {
        return [this, f] {
            if (!wczytywanie_)
                WykonajZKomunikatem([this, f] { (this->*f)(); });
        };
    };
    connect(btnDoBufora, &QPushButton::clicked, this, [this] {
        przyciskBufora_ = true;
        Zatwierdz();
        przyciskBufora_ = false;
    });
    connect(ENumerDowodu, &QLineEdit::textChanged, this, [this] { ENumerDowoduChange(); });
    connect(CKolumna, &QComboBox::currentIndexChanged, this, obsluga(&TFZestawienieSprzedazy::CKolumnaChange));
    connect(BZdarzenie, &QPushButton::clicked, this, obsluga(&TFZestawienieSprzedazy::BZdarzenieClick));
    connect(BGeneruj, &QPushButton::clicked, this, obsluga(&TFZestawienieSprzedazy::BGenerujClick));
    connect(EDataKsiegowania, &QDateEdit::dateChanged, this,
            obsluga(&TFZestawienieSprzedazy::EDataKsiegowaniaChange));
    connect(EDataWystawienia, &QDateEdit::dateChanged, this,
            obsluga(&TFZestawienieSprzedazy::EDataWystawieniaChange));
    connect(EDataOtrzymania, &QDateEdit::dateChanged, this,
            obsluga(&TFZestawienieSprzedazy::EDataOtrzymaniaChange));
    connect(EDataNaliczeniaVAT, &QDateEdit::dateChanged, this, [this] {
        if (!wczytywanie_)
            EDataNaliczeniaVATChange(true);
    });
    connect(ETermin, &QLineEdit::textChanged, this, obsluga(&TFZestawienieSprzedazy::ETerminChange));
    connect(EData_Platnosci, &QDateEdit::dateChanged, this,
            obsluga(&TFZestawienieSprzedazy::EData_PlatnosciChange));
    connect(CNie_Rozliczaj, &QCheckBox::clicked, this, obsluga(&TFZestawienieSprzedazy::CNie_RozliczajClick));
    connect(BNetto, &QRadioButton::toggled, this, obsluga(&TFZestawienieSprzedazy::BNettoClick));
    connect(CPobieraj, &QCheckBox::clicked, this, obsluga(&TFZestawienieSprzedazy::BNettoClick));
    connect(EKwota, &QLineEdit::textEdited, this, obsluga(&TFZestawienieSprzedazy::EKwotaChange));
    connect(BFakturyInsert, &QPushButton::clicked, this, obsluga(&TFZestawienieSprzedazy::BFakturyInsertClick));
    connect(BFakturyUpdate, &QPushButton::clicked, this, obsluga(&TFZestawienieSprzedazy::BFakturyUpdateClick));
    connect(BFakturyUsun, &QPushButton::clicked, this, obsluga(&TFZestawienieSprzedazy::BFakturyUsunClick));
    connect(BPierwsza, &QPushButton::clicked, this, obsluga(&TFZestawienieSprzedazy::BPierwszaClick));
    connect(BOstatnia, &QPushButton::clicked, this, obsluga(&TFZestawienieSprzedazy::BOstatniaClick));
    connect(BDowolna, &QPushButton::clicked, this, obsluga(&TFZestawienieSprzedazy::BDowolnaClick));
    connect(DBGFaktury, &QAbstractItemView::doubleClicked, this, [this] {
        if (BFakturyUpdate->isEnabled())
            WykonajZKomunikatem([this] { BFakturyUpdateClick(); });
    });
    connect(DBGFaktury, &TQXDBGrid::HaveRows, this, [this] {
        for (QPushButton* b : {BFakturyUpdate, BFakturyUsun, BPierwsza, BOstatnia, BDowolna, BGeneruj})
            b->setEnabled(true);
    });
    connect(DBGFaktury, &TQXDBGrid::DontHaveRows, this, [this] {
        for (QPushButton* b : {BFakturyUpdate, BFakturyUsun, BPierwsza, BOstatnia, BDowolna})
            b->setEnabled(false);
    });
    connect(DBGrid, &TQXDBGrid::HaveRows, this, [this] { PoliczPozostalo(); });
    connect(DBGrid, &TQXDBGrid::DontHaveRows, this, [this] { PoliczPozostalo(); });
    connect(PageControl1, &QTabWidget::currentChanged, this,
            [this](int i) { WykonajZKomunikatem([this, i] { TabShow(PageControl1->widget(i)); }); });
    const auto skrot = [this](const QKeySequence& k, QPushButton* b) {
        connect(new QShortcut(k, this), &QShortcut::activated, b, [b] {
            if (b->isEnabled() && b->isVisible())
                b->click();
        });
    };
    skrot(QKeySequence(Qt::CTRL | Qt::Key_W), BZdarzenie);
    skrot(QKeySequence(Qt::CTRL | Qt::Key_G), BGeneruj);
    skrot(QKeySequence(Qt::CTRL | Qt::Key_P), BPierwsza);
    skrot(QKeySequence(Qt::CTRL | Qt::Key_T), BOstatnia);
    skrot(QKeySequence(Qt::CTRL | Qt::Key_U), BDowolna);
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_K), this), &QShortcut::activated, this,
            [this] { PageControl1->setCurrentWidget(TabKlasyfikacje); });
    connect(new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F10), this), &QShortcut::activated, btnDoBufora, [this] {
        if (btnDoBufora->isVisible() && btnDoBufora->isEnabled())
            btnDoBufora->click();
    });

    LNumer->setVisible(OpcjeIni.NumerujRecznie);
    ENumer->setVisible(OpcjeIni.NumerujRecznie);
    CKolumna->setCurrentIndex(0);
    DoPrzeliczenia = true;
    // The form writes its row itself (ApplyChanges).
    InsertCommand = QStringLiteral("select 1");
    UpdateCommand = QStringLiteral("select 1");
}

TFZestawienieSprzedazy::~TFZestawienieSprzedazy() = default;

qx::db::Connection& TFZestawienieSprzedazy::polaczenie()
{
    if (Polecenie && Polecenie->Connection)
        return Polecenie->Connection->Physical();
    if (!DataM)
        throw EMessOut(NiedostepnaFunkcja);
    return DataM->EditConnection.Physical();
}

void TFZestawienieSprzedazy::ustawWlasna(QDateEdit* d, bool on)
{
    if (on)
        wlasne_.insert(d);
    else
        wlasne_.remove(d);
}

void TFZestawienieSprzedazy::ustawDate(QDateEdit* d, const QDate& data)
{
    const bool byl = wczytywanie_;
    wczytywanie_ = true;
    d->setDate(data);
    wczytywanie_ = byl;
}

void TFZestawienieSprzedazy::zakladka(QWidget* z)
{
    PageControl1->setCurrentWidget(z);
}

// The refusal of a confirmation step: its tab shown, its control focused.
EMessOut TFZestawienieSprzedazy::odmowa(QWidget* kontrolka, QWidget* z, const QString& tekst)
{
    if (z)
        zakladka(z);
    if (kontrolka)
        kontrolka->setFocus();
    return EMessOut(kontrolka, z, tekst, QString(), 0);
}

void TFZestawienieSprzedazy::PrepareForm(bool)
{
    wczytywanie_ = true;
    RodzajDokumentu = v::TypZestawieniaSprzedazy;
    // 1.
    CTypVAT->clear();
    CTypVAT->addItems({QStringLiteral("Sprzedaż krajowa"), QStringLiteral("Dostawa towarów (C2.12)")});
    ZapisDoBufora = false;
    DecyzjaRozliczenia = 0;
    wlasne_.clear();
    // 2.
    const bool bezposrednie = AktualnyUzytkownik.OperacjeBezposrednie;
    btnDoBufora->setVisible(bezposrednie);
    QXLDoBufora->setVisible(bezposrednie);
    imBuforowana->setVisible(!bezposrednie);
    const bool edycja = trybEdycji() == TrybEdycji;
    // 3.
    if (OpcjeIni.KorelacjaDatWZapisie && edycja)
        for (QDateEdit* d : {EDataWystawienia, EDataOtrzymania, EDataNaliczeniaVAT})
            ustawWlasna(d, true);
    // 4.
    PageControl1->setCurrentIndex(0);
    StanPierwotny = {};
    StanPierwotny.DataKsiegowania = QDate(1899, 12, 30);
    idRejestruWczytany_ = 0;
    if (!edycja) {
        // 5.
        setWindowTitle(QStringLiteral("Dodawanie zestawienia faktur sprzedaży"));
        if (!DataM)
            throw EMessOut(NiedostepnaFunkcja);
        UstawIdObiektu(DataM->NewId(8) + 1);
        IdRejestru = 0;
        NrWKsiedze = 0;
        NrWRejestrze = 0;
        ENumerDowodu->clear();
        ENumerDowodu->setEnabled(true);
        const QDate roboczy = AktualnyMiesiac.isValid()     ? AktualnyMiesiac
                              : OkresRoboczy.Data.isValid() ? OkresRoboczy.Data
                                                            : QDate::currentDate();
        for (QDateEdit* d : {EDataKsiegowania, EDataWystawienia, EDataNaliczeniaVAT, EDataOtrzymania, EDataWystawienia2,
                             EData_Platnosci})
            d->setDate(roboczy);
        CMiesiacOdliczeniaFr->setDate(roboczy);
        CTypVAT->setCurrentIndex(0);
        CNie_Rozliczaj->setChecked(true);
        EOpis->setText(QStringLiteral("Zestawienie faktur sprzedaży VAT"));
    } else {
        // 6.
        setWindowTitle(QStringLiteral("Edycja zestawienia faktur sprzedaży"));
        if (!Rekord || !Rekord->Active() || Rekord->Eof())
            throw EMessOut(QStringLiteral("Zapis został usunięty przez innego użytkownika."));
        const auto pole = [this](const char* k) { return Rekord->FieldByName(QString::fromLatin1(k)); };
        UstawIdObiektu(Rekord->Field(0).AsInteger());
        NrWKsiedze = pole("NR_ZAPISU_KSIEGI").AsInteger();
        NrWRejestrze = pole("NR_ZAPISU_REJESTRU").AsInteger();
        IdRejestru = pole("ID_REJESTRU_VAT").AsInteger();
        idRejestruWczytany_ = IdRejestru;
        const int indeks = pole("KOLUMNA").AsInteger() == 10 ? 1 : 0;
        CKolumna->setCurrentIndex(indeks);
        CTypVAT->setCurrentIndex(indeks);
        const QVariant miesiac = pole("MIESIAC_ODLICZENIA_VAT").Value();
        cbOkreslony->setChecked(!miesiac.isNull());
        const QDate ksiegowania = pole("DATA_ZAPISU").AsDateTime().date();
        CMiesiacOdliczeniaFr->setDate(miesiac.isNull() ? ksiegowania : pole("MIESIAC_ODLICZENIA_VAT").AsDateTime().date());
        EDataKsiegowania->setDate(ksiegowania);
        StanPierwotny.DataKsiegowania = ksiegowania;
        ENumer->setText(QString::number(NrWKsiedze));
        ENumerDowodu->setText(pole("NR_DOKUMENTU").AsString());
        ENumerDowodu->setEnabled(true);
        EOpis->setText(pole("OPIS_ZDARZENIA").AsString());
        EUwagi->setText(pole("UWAGI").AsString());
        CMP->setChecked(pole("MP").AsBoolean());
        BKorygujacy->setChecked(pole("KOREKTA").AsInteger() != 0);
        BPierwotny->setChecked(pole("KOREKTA").AsInteger() == 0);
        const QDate wystawienia = pole("DATA_WYSTAWIENIA_FAKTURY").AsDateTime().date();
        EDataWystawienia->setDate(wystawienia);
        EDataWystawienia2->setDate(wystawienia);
        EDataOtrzymania->setDate(pole("DATA_ODBIORU_FAKTURY").AsDateTime().date());
        const QDate naliczenia = pole("DATA_NALICZENIA_VAT").AsDateTime().date();
        EDataNaliczeniaVAT->setDate(naliczenia);
        if (naliczenia != wystawienia)
            ustawWlasna(EDataNaliczeniaVAT, true);
        EData_Platnosci->setDate(pole("DATA_PLATNOSCI").AsDateTime().date());
        EData_PlatnosciChange();
        EKwota->UstawKwote(Currency::fromStored(pole("KWOTA_ZAPISU").Value()));
        CNie_Rozliczaj->setChecked(pole("NIE_ROZLICZAJ").AsBoolean());
        const int nb = pole("NETTOBRUTTO").AsInteger();
        BBrutto->setChecked((nb & 1) != 0);
        BNetto->setChecked((nb & 1) == 0);
        CPobieraj->setChecked((nb & 2) != 0);
        DoPrzeliczenia = true;
        ZsumujFaktury();
        // 7.
        const bool wBuforze = pole("ID_FIRMY").AsInteger() < 0;
        imBuforowana->setVisible(wBuforze || !bezposrednie);
        BOK->setEnabled(bezposrednie || wBuforze);
        if (!CPobieraj->isChecked()
            && ((BNetto->isChecked() && EKwota->Kwota() == Sumy.NettoRazem)
                || (BBrutto->isChecked() && EKwota->Kwota() == Sumy.BruttoRazem)))
            CPobieraj->setChecked(true);
        StanPierwotny.Termin = ETermin->text().toInt();
        StanPierwotny.Brutto = Sumy.BruttoRazem;
        StanPierwotny.DataPlatnosci = EData_Platnosci->date();
        DSRozliczenia.Connection = Polecenie ? Polecenie->Connection : nullptr;
        DSRozliczenia.Parameters = {{QStringLiteral("zapis"), PobierzIdObiektu()}};
        DBGrid->Init();
    }
    // 8.
    FrKlasyfikacje->UstawFirme(AktualnaFirma.Id);
    FrKlasyfikacje->DoPrzeladowania = true;
    DSFaktury.Connection = Polecenie ? Polecenie->Connection : nullptr;
    DSFaktury.Parameters = {{QStringLiteral("zestawienie"), PobierzIdObiektu()}};
    ustawKolumnyFaktur(EDataWystawienia->date());
    DBGFaktury->Init();
    wczytywanie_ = false;
    // 9.
    if (!edycja) {
        EDataKsiegowaniaChange();
        QString szablon;
        if (DataM && PobierzSzablonNumeracji(*DataM, v::RodzajNumeracjiZestawien, szablon, 0)) {
            SzablonNumeru = szablon;
            ENumerDowodu->setText(sf::kAuto);
            ENumerDowodu->setEnabled(false);
        }
    }
    // 10.
    KwotyRodzajowPrzychodu = {};
    const bool ryczalt = AktualnaFirma.IdRodzaju == v::EwidencjaRyczalt;
    LKolumna->setVisible(!ryczalt);
    CKolumna->setVisible(!ryczalt);
    CKolumnaChange();
    pokazStawkiWgDaty();
    CNie_RozliczajClick();
    FrHistoriaDokumentu1->Wyczysc();
    ENumerDowoduChange();
}

void TFZestawienieSprzedazy::ustawKolumnyFaktur(const QDate& dataWystawienia)
{
    const int okres = dataWystawienia.isValid() && dataWystawienia < sf::kNowe2011 ? 1 : 2;
    std::vector<dictionaries_ui::KolumnaListy> k;
    if (BrowseModel* m = DBGFaktury->Model())
        for (const sf::KolumnaFaktur& c : sf::kKolumnyFaktur)
            if (QByteArray(c.kolumna) != "POCZATEK_KONIEC" && QByteArray(c.kolumna) != "NR_DOKUMENTU"
                && QByteArray(c.kolumna) != "KONTRAHENT_NIP")
                m->SetKind(QString::fromLatin1(c.kolumna), BrowseModel::Kind::Money);
    for (const sf::KolumnaFaktur& c : sf::kKolumnyFaktur)
        if (c.kiedy == 0 || c.kiedy == okres)
            k.push_back({QString::fromLatin1(c.kolumna), QString::fromUtf8(c.tytul), 0});
    dictionaries_ui::UstawKolumnyListy(DBGFaktury, k);
}

int TFZestawienieSprzedazy::LiczbaKolumnFaktur() const
{
    BrowseModel* m = DBGFaktury->Model();
    if (!m)
        return 0;
    int n = 0;
    for (int i = 0; i < m->columnCount(); ++i)
        if (!DBGFaktury->isColumnHidden(i))
            ++n;
    return n;
}

void TFZestawienieSprzedazy::pokazStawkiWgDaty()
{
    const bool od2011 = EDataNaliczeniaVAT->date() >= sf::kNowe2011;
    pnVAT2011->setVisible(od2011);
    pnVAT2010->setVisible(!od2011);
}

void TFZestawienieSprzedazy::ENumerDowoduChange()
{
    LName->setText(ENumerDowodu->text());
    LName->adjustSize();
}

void TFZestawienieSprzedazy::CKolumnaChange()
{
    const bool byl = wczytywanie_;
    wczytywanie_ = true;
    CTypVAT->setCurrentIndex(CKolumna->currentIndex());
    wczytywanie_ = byl;
    const bool widoczny = CKolumna->currentIndex() != 0;
    cbOkreslony->setVisible(widoczny);
    CMiesiacOdliczeniaFr->setVisible(widoczny);
}

void TFZestawienieSprzedazy::BZdarzenieClick()
{
    TListaParametrow::Dodaj(QStringLiteral("FiltrListyKolumn"), QStringLiteral(" and KOLUMNA = 7 and TYP_VAT = 1"));
    TListaParametrow::Dodaj(QStringLiteral("Kontekst"), QStringLiteral("ZestawienieFaktur"));
    const int id = SelectFromBrowser(12, QString::number(IdZdarzenia), Polecenie, false, 0, nullptr).toInt();
    if (id != 0)
        UstawZdarzenie(id);
}

void TFZestawienieSprzedazy::UstawZdarzenie(int id)
{
    IdZdarzenia = id;
    auto r = polaczenie().exec(QStringLiteral("SELECT OPIS, KOREKTA, NETTOBRUTTO, NIE_ROZLICZAJ, TERMIN "
                                              "FROM RV_ZDARZENIE_GOSPODARCZE WHERE ID = ?"),
                               qx::db::Params(QVariantList{id}));
    if (r.eof())
        return;
    EOpis->setText(r.value(0).toString());
    BKorygujacy->setChecked(r.value(1).toInt() != 0);
    BPierwotny->setChecked(r.value(1).toInt() == 0);
    BBrutto->setChecked(r.value(2).toInt() != 0);
    BNetto->setChecked(r.value(2).toInt() == 0);
    CNie_Rozliczaj->setChecked(r.value(3).toInt() != 0);
    ETermin->setText(QString::number(r.value(4).toInt()));
    CNie_RozliczajClick();
}

void TFZestawienieSprzedazy::EDataKsiegowaniaChange()
{
    const QDate d = EDataKsiegowania->date();
    if (!wlasna(EDataWystawienia)) {
        ustawDate(EDataWystawienia, d);
        ustawDate(EDataWystawienia2, d);
        if (!wlasna(EDataNaliczeniaVAT)) {
            ustawDate(EDataNaliczeniaVAT, d);
            EDataNaliczeniaVATChange(false);
        }
        ETerminChange();
    }
    if (!wlasna(EDataOtrzymania))
        ustawDate(EDataOtrzymania, d);
    const v::StatusMP s = AktualnaFirma.Id > 0 && DataM ? v::PobierzStatusMP(d) : v::StatusMP{};
    MalyPodatnik = s.MalyPodatnik;
    VatKwartalny = s.KwartalnyVAT;
    CMP->setChecked(MalyPodatnik);
}

void TFZestawienieSprzedazy::EDataWystawieniaChange()
{
    ustawDate(EDataWystawienia2, EDataWystawienia->date());
    ustawWlasna(EDataWystawienia, true);
    ETerminChange();
    if (!wlasna(EDataNaliczeniaVAT)) {
        ustawDate(EDataNaliczeniaVAT, EDataWystawienia->date());
        EDataNaliczeniaVATChange(false);
    }
}

void TFZestawienieSprzedazy::EDataOtrzymaniaChange()
{
    ustawWlasna(EDataOtrzymania, true);
}

void TFZestawienieSprzedazy::EDataNaliczeniaVATChange(bool zPickera)
{
    if (zPickera)
        ustawWlasna(EDataNaliczeniaVAT, true);
    pokazStawkiWgDaty();
}

void TFZestawienieSprzedazy::ETerminChange()
{
    const int termin = ETermin->text().toInt();
    ustawDate(EData_Platnosci, EDataWystawienia->date().addDays(termin));
    if (termin != 0) {
        PZaplacono->setVisible(false);
        if (!DBGrid->isEnabled()) {
            DBGrid->setEnabled(true);
            PoliczPozostalo();
        }
        EData_Platnosci->setFocusPolicy(Qt::StrongFocus);
    } else {
        PZaplacono->setVisible(!CNie_Rozliczaj->isChecked());
        if (EData_Platnosci->hasFocus())
            ETermin->setFocus();
        EData_Platnosci->setFocusPolicy(Qt::ClickFocus);
    }
}

void TFZestawienieSprzedazy::EData_PlatnosciChange()
{
    const qint64 dni = EDataWystawienia->date().daysTo(EData_Platnosci->date());
    const bool byl = wczytywanie_;
    wczytywanie_ = true;
    ETermin->setText(QString::number(dni));
    wczytywanie_ = byl;
    if (!wczytywanie_)
        ETerminChange();
}

void TFZestawienieSprzedazy::CNie_RozliczajClick()
{
    if (CNie_Rozliczaj->isChecked())
        PZaplacono->setVisible(false);
    else
        ETerminChange();
    const bool dostepne = !CNie_Rozliczaj->isChecked();
    for (QWidget* w : PRozliczenia->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        w->setEnabled(dostepne);
    PRozliczenia->update();
}

void TFZestawienieSprzedazy::BNettoClick()
{
    pobierzKwote();
}

void TFZestawienieSprzedazy::pobierzKwote()
{
    if (CPobieraj->isChecked())
        EKwota->UstawKwote(BNetto->isChecked() ? Sumy.NettoRazem : Sumy.BruttoRazem);
}

void TFZestawienieSprzedazy::EKwotaChange()
{
    if (CPobieraj->isChecked())
        CPobieraj->setChecked(false);
}

void TFZestawienieSprzedazy::PoliczPozostalo()
{
    if (!DBGrid->Active()) {
        EPozostalo->UstawKwote(Currency());
        return;
    }
    auto r = polaczenie().exec(QStringLiteral("SELECT COALESCE(SUM(r.kwota), 0) FROM rv_rozrachunek r "
                                              "JOIN rv_dokument_finansowy d ON d.id_dokumentu_finansowego = "
                                              "r.id_dokumentu_finansowego "
                                              "WHERE r.id_zapisu = ? AND (r.mp90 = 0 OR r.mp90 IS NULL)"),
                               qx::db::Params(QVariantList{PobierzIdObiektu()}));
    DoPrzeliczenia = true;
    ZsumujFaktury();
    EPozostalo->UstawKwote(Sumy.BruttoRazem - (r.eof() ? Currency() : Currency::fromStored(r.value(0))));
}

void TFZestawienieSprzedazy::ZsumujFaktury()
{
    if (!DoPrzeliczenia)
        return;
    Sumy = v::ZsumujFaktury(polaczenie(), PobierzIdObiektu());
    pokazSumy();
    pobierzKwote();
    DoPrzeliczenia = false;
}

void TFZestawienieSprzedazy::pokazSumy()
{
    for (int i = 0; i < v::LiczbaStawekZestawienia; ++i) {
        EN[size_t(i)]->UstawKwote(Sumy.Netto[size_t(i)]);
        EV[size_t(i)]->UstawKwote(Sumy.Vat[size_t(i)]);
        EB[size_t(i)]->UstawKwote(Sumy.Netto[size_t(i)] + Sumy.Vat[size_t(i)]);
    }
    EN0->UstawKwote(Sumy.N0);
    EZW->UstawKwote(Sumy.NZW);
    ENP->UstawKwote(Sumy.NNP);
    ENettoRazem->UstawKwote(Sumy.NettoRazem);
    EVATRazem->UstawKwote(Sumy.VatRazem);
    EBruttoRazem->UstawKwote(Sumy.BruttoRazem);
    ENettoRazem1->UstawKwote(Sumy.NettoRazem);
    EVATRazem1->UstawKwote(Sumy.VatRazem);
    EBruttoRazem1->UstawKwote(Sumy.BruttoRazem);
}

bool TFZestawienieSprzedazy::CzySaFaktury()
{
    return v::CzySaFaktury(polaczenie(), PobierzIdObiektu());
}

void TFZestawienieSprzedazy::TabShow(QWidget* z)
{
    if (z == TabRejestr || z == TabKwotyVAT) {
        ZsumujFaktury();
    } else if (z == TabHistoria && PobierzIdObiektu() > 0) {
        FrHistoriaDokumentu1->WczytajHistorie(PobierzIdObiektu(), 8, std::nullopt);
    } else if (z == TabKlasyfikacje && FrKlasyfikacje->DoPrzeladowania && DataM) {
        FrKlasyfikacje->Wczytaj([this]() -> qx::db::Connection& { return polaczenie(); },
                                QStringLiteral("RV_klasyfikacja_zapisu"), 0, PobierzIdObiektu());
    }
}

int TFZestawienieSprzedazy::biezacaFaktura()
{
    DBGFaktury->SynchronizeDataSet();
    const auto id = DBGFaktury->CurrentId();
    return id ? int(*id) : 0;
}

void TFZestawienieSprzedazy::BFakturyInsertClick()
{
    if (!DataM)
        throw EMessOut(NiedostepnaFunkcja);
    TListaParametrow::Dodaj(QStringLiteral("IDZapisu"), PobierzIdObiektu());
    TListaParametrow::Dodaj(QStringLiteral("DataKsiegowania"), EDataKsiegowania->dateTime());
    if (!AddRecord(*DataM, v::TypFakturyZestawienia, faktury_.get(), Polecenie, false, false).isEmpty())
        DoPrzeliczenia = true;
}

void TFZestawienieSprzedazy::BFakturyUpdateClick()
{
    if (!DataM)
        throw EMessOut(NiedostepnaFunkcja);
    DBGFaktury->SynchronizeDataSet();
    TListaParametrow::Dodaj(QStringLiteral("IDZapisu"), PobierzIdObiektu());
    TListaParametrow::Dodaj(QStringLiteral("DataKsiegowania"), EDataKsiegowania->dateTime());
    if (EditRecord(*DataM, v::TypFakturyZestawienia, faktury_.get(), Polecenie, false, QString(), false))
        DoPrzeliczenia = true;
}

void TFZestawienieSprzedazy::BFakturyUsunClick()
{
    if (!DataM)
        throw EMessOut(NiedostepnaFunkcja);
    DBGFaktury->SynchronizeDataSet();
    if (DeleteRecord(*DataM, v::TypFakturyZestawienia, faktury_.get(), Polecenie)) {
        DoPrzeliczenia = true;
        DBGFaktury->RefreshIt();
    }
}

void TFZestawienieSprzedazy::OznaczFakture(int znak, int idFaktury)
{
    if (idFaktury == 0)
        idFaktury = biezacaFaktura();
    if (idFaktury == 0)
        return;
    v::OznaczFakture(polaczenie(), PobierzIdObiektu(), znak, idFaktury);
    DBGFaktury->RefreshOnID(idFaktury);
}

void TFZestawienieSprzedazy::BDowolnaClick()
{
    const int id = biezacaFaktura();
    if (id == 0)
        return;
    v::UsunOznaczenie(polaczenie(), id);
    DBGFaktury->RefreshOnID(id);
}

void TFZestawienieSprzedazy::BGenerujClick()
{
    EOpis->setText(v::GenerujOpis(polaczenie(), PobierzIdObiektu()));
}

void TFZestawienieSprzedazy::BOKClick()
{
    // 1.
    if (!SprawdzUprawnienie(QStringLiteral("RV.Fm.Op.KPiR.ZestFVAT.Edy"), true, 0))
        throw EMessOut(QString());
    // 2.
    ZapisDoBufora = przyciskBufora_;
    // 3.
    QList<qint64> zablokowane;
    if (!SprawdzUprawnienie(QStringLiteral("RV.Narz.EdyOkrZablok"), false, 0))
        PobierzZablokowaneMiesiace(AktualnaFirma.Id, zablokowane);
    // 4.
    DoPrzeliczenia = true;
    ZsumujFaktury();
    // 5.
    if (SprawdzMiesiaceNaLiscie(zablokowane, EDataKsiegowania->date(), StanPierwotny.DataKsiegowania))
        throw odmowa(EDataKsiegowania, TabPodstawowe,
                     QStringLiteral("Nie można zmieniać lub przesuwać danych z okresu zablokowanego"));
    // 6.
    if (!CzySaFaktury())
        throw odmowa(nullptr, TabPozycje, QStringLiteral("Zestawienie musi zawierać przynajmniej jedną fakturę VAT."));
    // 7.
    if (ENumerDowodu->text().trimmed().isEmpty())
        throw odmowa(ENumerDowodu, TabPodstawowe, QStringLiteral("Wpisz numer zestawienia faktur."));
    // 8.
    const int id = PobierzIdObiektu();
    const QDate ksiegowania = EDataKsiegowania->date();
    if (ENumerDowodu->isEnabled()
        && !v::CzyNumerZestawieniaWolny(polaczenie(), id, ENumerDowodu->text(), ksiegowania, AktualnaFirma.Id))
        throw odmowa(ENumerDowodu, TabPodstawowe, QStringLiteral("Dokument o takim numerze został już wprowadzony."));
    // 9.
    if (ENumerDowodu->isEnabled()) {
        if (DataM && NumerIstnieje(*DataM, id, v::RodzajNumeracjiZestawien, ENumerDowodu->text(), ksiegowania)
            && PokazKomunikat(QStringLiteral("W systemie już istnieje zestawienie o tym numerze. Czy chcesz zapisać "
                                             "mimo to ?"),
                              QStringLiteral("Uwaga !"), MB_ICONWARNING | MB_YESNO)
                   != IDYES) {
            zakladka(TabPodstawowe);
            ENumerDowodu->setFocus();
            throw EMessOut(QString());
        }
    } else {
        QString numer;
        if (!DataM
            || !RozstrzygnijDuplikatNumeru(*DataM, id, v::RodzajNumeracjiZestawien, SzablonNumeru, ksiegowania, numer))
            throw EMessOut(QString());
        ENumerDowodu->setText(numer);
        ENumerDowodu->setEnabled(true);
    }
    // 10.
    DecyzjaRozliczenia = 0;
    // 11.
    if (trybEdycji() != TrybEdycji)
        return;
    v::StanRozliczeniaZestawienia s;
    s.LiczbaRozrachunkow = v::LiczbaRozrachunkowZestawienia(polaczenie(), id);
    s.NieRozliczaj = CNie_Rozliczaj->isChecked();
    s.TerminPierwotny = StanPierwotny.Termin;
    s.Termin = ETermin->text().toInt();
    s.BruttoPierwotne = StanPierwotny.Brutto;
    s.Brutto = Sumy.BruttoRazem;
    s.PlatnoscPierwotna = StanPierwotny.DataPlatnosci;
    s.Platnosc = EData_Platnosci->date();
    switch (v::OcenRozliczenieZestawienia(s)) {
    case v::KrokRozliczeniaZestawienia::Zatwierdz:
        return;
    case v::KrokRozliczeniaZestawienia::PytajNieRozliczaj:
        DecyzjaRozliczenia = PokazInformacje(
            QStringLiteral("Decyzja"), QStringLiteral("Użycie opcji 'Nie podlega rozliczaniu'"),
            QStringLiteral("Ten dokument został rozliczony. Użycie opcji 'Nie podlega rozliczaniu' spowoduje usunięcie "
                           "rozrachunków."),
            QString(), QStringLiteral(" &Anuluj "), QStringLiteral("  &Usuń  "), QString(), QString(), 2);
        if (DecyzjaRozliczenia == 2)
            throw EMessOut(QString());
        return;
    case v::KrokRozliczeniaZestawienia::PytajAktualizacja:
        DecyzjaRozliczenia = PokazInformacje(
            QStringLiteral("Decyzja"), QStringLiteral("Aktualizacja rozliczenia"),
            QStringLiteral("Dokonano zmiany parametrów mających wpływ na rozliczenie dokumentu. \n Można zaktualizować "
                           "lub usunąć rozliczenie lub anulować zatwierdzenie tego dokumentu."),
            QString(), QStringLiteral(" &Anuluj "), QStringLiteral("  &Usuń  "), QStringLiteral(" A&ktualizuj "),
            QString(), 3);
        if (DecyzjaRozliczenia == 2)
            throw EMessOut(QString());
        return;
    case v::KrokRozliczeniaZestawienia::BladTerminu:
        throw odmowa(ETermin, TabPlatnosci, QString::fromUtf8(v::KomunikatTerminuZestawienia));
    case v::KrokRozliczeniaZestawienia::BladWartosci:
        throw EMessOut(QString::fromUtf8(v::KomunikatWartosciZestawienia));
    }
}

int TFZestawienieSprzedazy::WybierzRejestr()
{
    const QList<v::RejestrZestawienia> r =
        v::RejestryZestawienia(polaczenie(), AktualnaFirma.Id, !BPierwotny->isChecked(), CTypVAT->currentIndex());
    if (r.isEmpty()) {
        // As the statement always was: warned, then saved with register 0.
        PokazKomunikat(v::KomunikatBrakuRejestru(polaczenie(), AktualnaFirma.Id, EDataNaliczeniaVAT->date()),
                       QStringLiteral("Uwaga!"), MB_ICONWARNING | MB_OK);
        IdRejestru = 0;
    } else if (r.size() == 1) {
        IdRejestru = r.first().Id;
    } else {
        TFWybierzWydruk d(this);
        d.PokazObraz(false);
        d.TrybDanych = true;
        d.PokazNazwy(false);
        d.setWindowTitle(QStringLiteral("Wybierz rejestr VAT, do którego ma być przypisany zapis"));
        for (const v::RejestrZestawienia& w : r)
            d.DodajWydruk(w.Nazwa, w.Id);
        for (int i = 0; i < d.Drzewo()->topLevelItemCount(); ++i)
            if (d.Drzewo()->topLevelItem(i)->data(0, Qt::UserRole).toInt() == IdRejestru) {
                d.Drzewo()->setCurrentItem(d.Drzewo()->topLevelItem(i));
                break;
            }
        if (d.exec() == QDialog::Accepted)
            IdRejestru = d.Tag.toInt();
    }
    return IdRejestru;
}

v::ZestawienieDoZapisu TFZestawienieSprzedazy::doZapisu() const
{
    v::ZestawienieDoZapisu z;
    z.Tryb = trybEdycji() == TrybEdycji ? 2 : 1;
    z.Id = PobierzIdObiektu();
    z.IdFirmy = AktualnaFirma.Id;
    z.DoBufora = ZapisDoBufora;
    z.BezOperacjiBezposrednich = !AktualnyUzytkownik.OperacjeBezposrednie;
    z.Ksiega = AktualnaFirma.IdRodzaju == v::EwidencjaKsiega;
    z.DataKsiegowania = EDataKsiegowania->date();
    z.DataOtrzymania = EDataOtrzymania->date();
    z.DataNaliczenia = EDataNaliczeniaVAT->date();
    z.DataWystawienia = EDataWystawienia->date();
    z.DataPlatnosci = EData_Platnosci->date();
    if (cbOkreslony->isChecked())
        z.MiesiacOdliczenia = CMiesiacOdliczeniaFr->date();
    z.Numer = ENumerDowodu->text();
    z.Opis = EOpis->text();
    z.Uwagi = EUwagi->text();
    z.IndeksKolumny = CKolumna->currentIndex();
    z.IdRejestru = IdRejestru;
    z.IdRejestruWczytany = idRejestruWczytany_;
    z.NrWKsiedze = NrWKsiedze;
    z.NrWRejestrze = NrWRejestrze;
    z.NrRecznie = !ENumer->isHidden() ? ENumer->text().toInt() : -1;
    z.Korekta = BKorygujacy->isChecked();
    z.Brutto = !BNetto->isChecked();
    z.Pobieraj = CPobieraj->isChecked();
    z.MP = CMP->isChecked();
    z.NieRozliczaj = CNie_Rozliczaj->isChecked();
    z.Kwota = EKwota->Kwota();
    z.Termin = ETermin->text().toInt();
    z.DecyzjaRozliczenia = DecyzjaRozliczenia;
    z.Historia = OpcjeProgramu.Monitorowany(8);
    z.NazwaFirmy = AktualnaFirma.Nazwa;
    return z;
}

void TFZestawienieSprzedazy::ApplyChanges(TCommand&)
{
    WybierzRejestr();
    WykonajPolecenie = false;
    const v::WynikZapisuZestawienia w = v::ZapiszZestawienie(polaczenie(), doZapisu());
    NrWKsiedze = w.NrWKsiedze;
    NrWRejestrze = w.NrWRejestrze;
    DBGrid->Stop();
}

} // namespace qx::vat_ui
