// SPDX-License-Identifier: GPL-3.0-or-later
#include "vehicles_ui/advanced_postings_dialog.h"
#include "book/services/entry_services.h"
#include "core/common/formatter.h"
#include "core/messages/messages.h"
#include "framework/forms/window_helpers.h"
#include "framework/frames/month_year_combo.h"
#include "framework/frames/select_clear_frame.h"
#include "platform/db/connection.h"
#include "reports/wybierz_wydruk.h"
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace qx::vehicles_ui {

namespace {

constexpr int TypSamochodu = 19;
constexpr int TypRejestruVAT = 6;

TFrWybierzUsun* ramka(QWidget* strona, const char* nazwa, const QString& opis, int typ, const QString& opisSQL)
{
    auto* f = new TFrWybierzUsun(strona);
    f->setObjectName(QString::fromLatin1(nazwa));
    f->lbOpis->setText(opis);
    f->OpisSQL = opisSQL;
    f->UstawTypObiektu(typ);
    return f;
}

TfrMonthYearCombo* miesiac(QWidget* strona, const char* nazwa)
{
    auto* m = new TfrMonthYearCombo(strona);
    m->setObjectName(QString::fromLatin1(nazwa));
    m->cbOkreslony->setChecked(true);
    m->cbOkreslony->hide();
    return m;
}

QLineEdit* procent(QWidget* strona, const char* nazwa, bool tylkoOdczyt)
{
    auto* e = new QLineEdit(strona);
    e->setObjectName(QString::fromLatin1(nazwa));
    e->setReadOnly(tylkoOdczyt);
    e->setAlignment(Qt::AlignRight);
    return e;
}

QDate pierwszyDzien(const QDate& d)
{
    return d.isValid() ? QDate(d.year(), d.month(), 1) : QDate();
}

// The date's month, always determined: the tick box stays set and hidden.
void ustawMiesiac(TfrMonthYearCombo* m, const QDate& data)
{
    m->UstawDateOdniesienia(data);
    m->UstawDate(pierwszyDzien(data));
    m->cbOkreslony->setChecked(true);
    m->cbOkreslony->hide();
}

} // namespace

TFKsiegowaniaRozszerzone::TFKsiegowaniaRozszerzone(qx::db::Connection& c, QWidget* owner) : QDialog(owner), c_(c)
{
    setWindowTitle(QStringLiteral("Operacje zaawansowane"));
    auto* uklad = new QVBoxLayout(this);
    auto* srodek = new QHBoxLayout;
    ftDrzewoOpcji = new QTreeWidget(this);
    ftDrzewoOpcji->setObjectName(QStringLiteral("ftDrzewoOpcji"));
    ftDrzewoOpcji->setHeaderHidden(true);
    int tag = 0;
    for (const QString& z : {QStringLiteral("<u>K</u>oszty samochodu"), QStringLiteral("<u>Z</u>akup samochodu")}) {
        auto* w = new QTreeWidgetItem(ftDrzewoOpcji, QStringList{QString(z).remove(QStringLiteral("<u>"))
                                                                     .remove(QStringLiteral("</u>"))});
        w->setData(0, Qt::UserRole, tag++);
        w->setData(0, Qt::UserRole + 1, z);
    }
    ftDrzewoOpcji->setFixedWidth(150);
    pcStrony = new QTabWidget(this);
    pcStrony->setObjectName(QStringLiteral("pcStrony"));
    pcStrony->tabBar()->hide();
    srodek->addWidget(ftDrzewoOpcji);
    srodek->addWidget(pcStrony, 1);
    uklad->addLayout(srodek);

    const QString opisSamochodu = QStringLiteral("COALESCE(MARKA, '') || ' nr rej.:' || COALESCE(NR_REJESTRACYJNY, '')");
    tbKosztySamochodu = new QWidget;
    tbKosztySamochodu->setObjectName(QStringLiteral("tbKosztySamochodu"));
    {
        auto* f = new QVBoxLayout(tbKosztySamochodu);
        WybierzUsunSamochodKoszty = ramka(tbKosztySamochodu, "WybierzUsunSamochodKoszty", QStringLiteral("Samochód"),
                                          TypSamochodu, opisSamochodu);
        WybierzUsunRejestrVATKoszty = ramka(tbKosztySamochodu, "WybierzUsunRejestrVATKoszty",
                                            QStringLiteral("Rejestr VAT"), TypRejestruVAT, QStringLiteral("NAZWA"));
        frMiesiacOdliczeniaVATKoszty = miesiac(tbKosztySamochodu, "frMiesiacOdliczeniaVATKoszty");
        edVATDoOdliczeniaKoszty = procent(tbKosztySamochodu, "edVATDoOdliczeniaKoszty", true);
        rgPodlegaArt23 = new QGroupBox(QStringLiteral("Zapis podlega przepisom art. 23 pkt 1 ustawy o PDOF "),
                                       tbKosztySamochodu);
        rgPodlegaArt23->setObjectName(QStringLiteral("rgPodlegaArt23"));
        auto* radio = new QVBoxLayout(rgPodlegaArt23);
        rbArt23Nie = new QRadioButton(QStringLiteral("Nie - zapis zostanie umieszczony bezpośrednio w księdze"),
                                      rgPodlegaArt23);
        rbArt23Tak = new QRadioButton(
            QStringLiteral("Tak - kwota zapisu będzie podlegać limitowi określonemu w przepisach"), rgPodlegaArt23);
        radio->addWidget(rbArt23Nie);
        radio->addWidget(rbArt23Tak);
        rbArt23Tak->setChecked(true);
        auto* pola = new QFormLayout;
        pola->addRow(QStringLiteral("Miesiąc odliczenia VAT"), frMiesiacOdliczeniaVATKoszty);
        auto* wiersz = new QHBoxLayout;
        wiersz->addWidget(edVATDoOdliczeniaKoszty);
        wiersz->addWidget(new QLabel(QStringLiteral("%"), tbKosztySamochodu));
        pola->addRow(QStringLiteral("% VAT do odliczenia"), wiersz);
        f->addWidget(WybierzUsunSamochodKoszty);
        f->addWidget(WybierzUsunRejestrVATKoszty);
        f->addLayout(pola);
        f->addWidget(rgPodlegaArt23);
        f->addStretch();
    }
    pcStrony->addTab(tbKosztySamochodu, QStringLiteral("&Koszty samochodu"));

    tbZakupSamochodu = new QWidget;
    tbZakupSamochodu->setObjectName(QStringLiteral("tbZakupSamochodu"));
    {
        auto* f = new QVBoxLayout(tbZakupSamochodu);
        WybierzUsunSamochodZakup = ramka(tbZakupSamochodu, "WybierzUsunSamochodZakup", QStringLiteral("Samochód"),
                                         TypSamochodu, opisSamochodu);
        WybierzUsunRejestrVATZakup = ramka(tbZakupSamochodu, "WybierzUsunRejestrVATZakup",
                                           QStringLiteral("Rejestr VAT"), TypRejestruVAT, QStringLiteral("NAZWA"));
        // The register is the caller's.
        WybierzUsunRejestrVATZakup->BSelect->hide();
        WybierzUsunRejestrVATZakup->BDelete->hide();
        frMiesiacOdliczeniaVATZakup = miesiac(tbZakupSamochodu, "frMiesiacOdliczeniaVATZakup");
        edVATDoOdliczeniaZakup = procent(tbZakupSamochodu, "edVATDoOdliczeniaZakup", false);
        edVATDoOdliczeniaZakup->setText(FormatujKwote(Currency::fromWhole(50), 2));
        lbLimitKwotyOdliczenia = new QLabel(QStringLiteral("Limit kwoty odliczenia VAT"), tbZakupSamochodu);
        LimitKwotyOdliczeniaZakupu = procent(tbZakupSamochodu, "LimitKwotyOdliczeniaZakupu", false);
        LimitKwotyOdliczeniaZakupu->setText(FormatujKwote(Currency::fromWhole(8000), 2));
        auto* pola = new QFormLayout;
        pola->addRow(QStringLiteral("Miesiąc odliczenia VAT"), frMiesiacOdliczeniaVATZakup);
        pola->addRow(QStringLiteral("% VAT do odliczenia"), edVATDoOdliczeniaZakup);
        pola->addRow(lbLimitKwotyOdliczenia, LimitKwotyOdliczeniaZakupu);
        lbLimitKwotyOdliczenia->hide();
        LimitKwotyOdliczeniaZakupu->hide();
        f->addWidget(WybierzUsunSamochodZakup);
        f->addWidget(WybierzUsunRejestrVATZakup);
        f->addLayout(pola);
        f->addStretch();
    }
    pcStrony->addTab(tbZakupSamochodu, QStringLiteral("&Zakup samochodu"));

    // The firm's cars: one is chosen by itself and needs no buttons.
    WybierzUsunSamochodKoszty->UstawKandydatow(QString(), QString(), false);
    WybierzUsunSamochodZakup->UstawKandydatow(QString(), QString(), false);

    // A pick reads the car's percent, a clear gives 0; the frame's own
    // handler runs first.
    for (const auto& para : {std::pair{WybierzUsunSamochodKoszty, edVATDoOdliczeniaKoszty},
                             std::pair{WybierzUsunSamochodZakup, edVATDoOdliczeniaZakup}}) {
        TFrWybierzUsun* samochod = para.first;
        QLineEdit* edycja = para.second;
        connect(samochod->BSelect, &QToolButton::clicked, this,
                [this, samochod, edycja] { pobierzProcent(samochod, edycja); });
        connect(samochod->BDelete, &QToolButton::clicked, this,
                [edycja] { edycja->setText(FormatujKwote(Currency(), 2)); });
    }
    // The costs' register is chosen among the entry's candidates.
    disconnect(WybierzUsunRejestrVATKoszty->BSelect, &QToolButton::clicked, WybierzUsunRejestrVATKoszty,
               &TFrWybierzUsun::BSelectClick);
    connect(WybierzUsunRejestrVATKoszty->BSelect, &QToolButton::clicked, this,
            &TFKsiegowaniaRozszerzone::wybierzRejestrKosztow);

    connect(ftDrzewoOpcji, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* w) {
        ftDrzewoOpcji->setCurrentItem(w);
        AktywujZakladkeWgLitery(ftDrzewoOpcji, pcStrony, ftDrzewoOpcji);
    });
    connect(ftDrzewoOpcji, &QTreeWidget::currentItemChanged, this,
            [this] { AktywujZakladkeWgLitery(ftDrzewoOpcji, pcStrony, ftDrzewoOpcji); });
    connect(pcStrony, &QTabWidget::currentChanged, this, [this] {
        AktywujZakladkeWgLitery(ftDrzewoOpcji, pcStrony, pcStrony);
        if (pcStrony->currentWidget() == tbKosztySamochodu)
            pobierzProcent(WybierzUsunSamochodKoszty, edVATDoOdliczeniaKoszty);
    });

    auto* przyciski = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    przyciski->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
    przyciski->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Anuluj"));
    connect(przyciski, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(przyciski, &QDialogButtonBox::rejected, this, &QDialog::reject);
    uklad->addWidget(przyciski);
}

void TFKsiegowaniaRozszerzone::UstawKosztySamochodu(const qx::vehicles::UstawieniaKosztowSamochodu& u)
{
    ustawienia_ = u;
    ftDrzewoOpcji->topLevelItem(1)->setHidden(true);
    if (u.IdSamochodu != 0) {
        WybierzUsunSamochodKoszty->UstawId(QString::number(u.IdSamochodu));
        (u.IdSamochodu > 0 ? rbArt23Tak : rbArt23Nie)->setChecked(true);
    }
    const QList<qx::book::RejestrVAT> rejestry = qx::book::RejestryVATDlaZapisu(
        c_, u.IdFirmy, u.RodzajEwidencji, QStringLiteral("2"), u.RodzajDokumentu, u.Kolumna, u.Marza ? 1 : 0);
    const int rejestr = u.IdRejestru != 0 ? u.IdRejestru : (rejestry.size() == 1 ? rejestry.first().Id : 0);
    for (TFrWybierzUsun* f : {WybierzUsunRejestrVATKoszty, WybierzUsunRejestrVATZakup})
        f->UstawId(QString::number(rejestr));
    for (TfrMonthYearCombo* m : {frMiesiacOdliczeniaVATKoszty, frMiesiacOdliczeniaVATZakup})
        ustawMiesiac(m, u.DataZapisu);
    pokazStrone(0);
}

void TFKsiegowaniaRozszerzone::UstawZakupSamochodu(int idFirmy, int idRejestru, const QDate& miesiacOdliczenia,
                                                   bool marza, int rodzajDokumentu)
{
    ustawienia_.IdFirmy = idFirmy;
    ustawienia_.IdRejestru = idRejestru;
    ustawienia_.DataZapisu = miesiacOdliczenia;
    ustawienia_.Marza = marza;
    ustawienia_.RodzajDokumentu = rodzajDokumentu;
    ftDrzewoOpcji->topLevelItem(0)->setHidden(true);
    WybierzUsunRejestrVATZakup->UstawId(QString::number(idRejestru));
    ustawMiesiac(frMiesiacOdliczeniaVATZakup, miesiacOdliczenia);
    pokazStrone(1);
}

bool TFKsiegowaniaRozszerzone::StronaZakupu() const
{
    return pcStrony->currentWidget() == tbZakupSamochodu;
}

qx::vehicles::OdpowiedzKosztowSamochodu TFKsiegowaniaRozszerzone::Odpowiedz() const
{
    const bool zakup = StronaZakupu();
    qx::vehicles::OdpowiedzKosztowSamochodu o;
    o.IdSamochodu = (zakup ? WybierzUsunSamochodZakup : WybierzUsunSamochodKoszty)->PobierzId().toInt();
    o.IdRejestruVAT = (zakup ? WybierzUsunRejestrVATZakup : WybierzUsunRejestrVATKoszty)->PobierzId().toInt();
    o.MiesiacOdliczenia =
        pierwszyDzien((zakup ? frMiesiacOdliczeniaVATZakup : frMiesiacOdliczeniaVATKoszty)->PobierzDate());
    const QLineEdit* p = zakup ? edVATDoOdliczeniaZakup : edVATDoOdliczeniaKoszty;
    o.Procent = ParsujKwote(p->text()).value_or(Currency::fromWhole(-1));
    o.Limit = zakup ? ParsujKwote(LimitKwotyOdliczeniaZakupu->text()).value_or(Currency()) : Currency();
    o.PodlegaArt23 = !zakup && rbArt23Tak->isChecked() ? 1 : 0;
    return o;
}

void TFKsiegowaniaRozszerzone::accept()
{
    const auto odmowa = qx::vehicles::SprawdzKosztySamochodu(Odpowiedz());
    OstatniaOdmowa = odmowa.value_or(QString());
    if (odmowa) {
        PokazKomunikat(*odmowa, QStringLiteral("Informacja"), MB_ICONINFORMATION);
        return;
    }
    QDialog::accept();
}

void TFKsiegowaniaRozszerzone::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    ftDrzewoOpcji->setFocus();
}

// The page of the node, which becomes the current one; the costs page
// reads its car's percent as it is shown.
void TFKsiegowaniaRozszerzone::pokazStrone(int tag)
{
    QTreeWidgetItem* w = ftDrzewoOpcji->topLevelItem(tag);
    ftDrzewoOpcji->setCurrentItem(w);
    w->setSelected(true);
    AktywujZakladkeWgLitery(ftDrzewoOpcji, pcStrony, ftDrzewoOpcji);
    if (tag == 0)
        pobierzProcent(WybierzUsunSamochodKoszty, edVATDoOdliczeniaKoszty);
}

void TFKsiegowaniaRozszerzone::pobierzProcent(TFrWybierzUsun* samochod, QLineEdit* edycja)
{
    const int id = samochod->PobierzId().toInt();
    if (id == 0)
        return;
    auto r = c_.exec(QStringLiteral("SELECT PROCODLVAT FROM RV_SAMOCHOD WHERE ID = ?"),
                     qx::db::Params(QVariantList{id}));
    if (!r.eof())
        edycja->setText(FormatujKwote(Currency::fromStored(r.value(0)), 2));
}

void TFKsiegowaniaRozszerzone::wybierzRejestrKosztow()
{
    const auto& u = ustawienia_;
    const int id = qx::book::WybierzRejestrVAT(
        c_, u.IdFirmy, u.RodzajEwidencji, QStringLiteral("2"), u.RodzajDokumentu, u.Kolumna, 0, true,
        [this](const QList<qx::book::RejestrVAT>& rejestry) {
            TFWybierzWydruk wybor(this);
            wybor.TrybDanych = true;
            wybor.PokazObraz(false);
            wybor.PokazNazwy(false);
            wybor.setWindowTitle(QStringLiteral("Wybierz rejestr VAT, do którego ma być przypisany zapis"));
            for (const qx::book::RejestrVAT& r : rejestry)
                wybor.DodajWydruk(r.Nazwa, r.Id);
            return wybor.exec() == QDialog::Accepted ? wybor.Tag.toInt() : 0;
        });
    if (id != 0)
        WybierzUsunRejestrVATKoszty->UstawId(QString::number(id));
}

} // namespace qx::vehicles_ui
