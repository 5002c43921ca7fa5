// SPDX-License-Identifier: GPL-3.0-or-later
#include "payroll_ui/zus_data_form.h"
#include "core/data/command.h"
#include "core/data/dataset.h"
#include "core/session/session_records.h"
#include "framework/forms/widgets.h"
#include "payroll_ui/rate_windows.h"
#include "payroll_ui/zus_code_picker.h"
#include <QCheckBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

namespace qx::payroll_ui {

namespace {

using S = payroll::TStanDanychZUS;

// The dates' columns, by the model's index.
const char* const KolumnyDat[] = {
    "ZATRUDNIENIE_DATA", "ZUA_DATA",          "ZZA_DATA",           "NIEPELNOSPRAWNY_OD", "NIEPELNOSPRAWNY_DO",
    "OSPOLECZNE_DATA",   "OZDROWOTNE_DATA",   "DEMERYTALNE_DATA",   "DRENTOWE_DATA",      "DCHOROBOWE_DATA",
    "DZDROWOTNE_DATA",   "NIEZDOLNOSC_DO",    "PRACA_GORNICZA_DO",  "PRACA_SZCZEGOLNA_DO", "ZWOLNIENIE_DATA",
    "ZWUA_DATA",         "WEMERYTALNE_DATA",  "WRENTOWE_DATA",      "WCHOROBOWE_DATA",    "WWYPADKOWE_DATA",
    "WZDROWOTNE_DATA",   "WKONTYNUACJA_DATA", "NIEZDOLNOSC_OD",     "PRACA_GORNICZA_OD",  "PRACA_SZCZEGOLNA_OD"};
const char* const KolumnyKodow[] = {"WEMERYTALNE_KOD", "WRENTOWE_KOD", "WCHOROBOWE_KOD",
                                    "WWYPADKOWE_KOD",  "WZDROWOTNE_KOD", "WKONTYNUACJA_KOD"};
// The boxes stored as flags.
struct Flaga {
    int przelacznik;
    const char* kolumna;
};
const Flaga Flagi[] = {{S::COEmerytalne, "OEMERYTALNE"},
                       {S::COChorobowe, "OCHOROBOWE"},
                       {S::CORentowe, "ORENTOWE"},
                       {S::COWypadkowe, "OWYPADKOWE"}};

struct Tekst {
    QLineEdit* TFDanePracownika::*pole;
    const char* kolumna;
};
const Tekst Teksty[] = {{&TFDanePracownika::ETytulUbezpieczeniaKod, "TYTUL_UBEZPIECZENIA_KOD"},
                        {&TFDanePracownika::EObywatelstwo, "OBYWATELSTWO"},
                        {&TFDanePracownika::EPokrewienstwoKod, "POKREWIENSTWO_KOD"},
                        {&TFDanePracownika::ENiezdolnoscKod, "NIEZDOLNOSC_KOD"},
                        {&TFDanePracownika::EZawodKod, "ZAWOD_KOD"},
                        {&TFDanePracownika::EPracaGorniczaKod, "PRACA_GORNICZA_KOD"},
                        {&TFDanePracownika::EWyksztalcenieKod, "WYKSZTALCENIE_KOD"},
                        {&TFDanePracownika::EPracaSzczegolnaKod, "PRACA_SZCZEGOLNA_KOD"},
                        {&TFDanePracownika::EKasaKod, "KASA_KOD"},
                        {&TFDanePracownika::EKasaNazwa, "KASA_NAZWA"}};

QString kolumny(const QString& przedrostek, const QString& separator)
{
    QStringList k;
    for (const char* c : KolumnyDat)
        k << przedrostek + QLatin1String(c);
    for (const char* c : KolumnyKodow)
        k << przedrostek + QLatin1String(c);
    for (const Flaga& f : Flagi)
        k << przedrostek + QLatin1String(f.kolumna);
    for (const Tekst& t : Teksty)
        k << przedrostek + QLatin1String(t.kolumna);
    for (const char* c : {"WYMIAR_1", "WYMIAR_2", "ZDROWOTNE_SKLADKA", "CUDZOZIEMIEC1", "CUDZOZIEMIEC2",
                          "WSPOLNE_GOSPODARSTWO", "KASA_DATA", "WYREJESTROWANIE_TYP"})
        k << przedrostek + QLatin1String(c);
    return k.join(separator);
}

} // namespace

TFDanePracownika::TFDanePracownika(QWidget* owner) : TFFormatkaEdit(owner)
{
    setObjectName(QStringLiteral("FDanePracownika"));
    setWindowTitle(QStringLiteral("Edycja danych do ZUS"));
    LabelName->setText(QStringLiteral("Dane rejestracyjne pracownika"));
    idPracownika_ = PobierzParametr(QStringLiteral("IDPracownika")).toInt();
    auto* u = new QVBoxLayout(Klient);
    Strony = new QTabWidget(Klient);
    u->addWidget(Strony);
    Strony->addTab(zbudujRejestracje1(), QStringLiteral("Rejestracja &1"));
    Strony->addTab(zbudujRejestracje2(), QStringLiteral("Rejestracja &2"));
    Strony->addTab(zbudujWyrejestrowanie(), QStringLiteral("&Wyrejestrowanie"));
    for (int p = 0; p < S::LiczbaPrzelacznikow; ++p)
        connect(Przelaczniki[std::size_t(p)], &QAbstractButton::clicked, this, [this, p](bool z) {
            Stan.Ustaw(p, z);
            pokaz();
        });
    for (int d = 0; d < S::LiczbaDat; ++d)
        connect(Daty[std::size_t(d)], &QDateEdit::userDateChanged, this, [this, d](const QDate& data) {
            if (d == S::CZatrudnienie)
                Stan.UstawDateZatrudnienia(data);
            else if (d == S::CZwolniony)
                Stan.UstawDateZwolnienia(data);
            else
                Stan.Daty[std::size_t(d)].Wartosc = data;
            pokaz();
        });
    for (int k = 0; k < S::LiczbaKodow; ++k)
        connect(Kody[std::size_t(k)], &QLineEdit::textChanged, this,
                [this, k](const QString& t) { Stan.Kody[std::size_t(k)].Wartosc = t; });
    connect(ENiezdolnoscKod, &QLineEdit::textChanged, this, [this](const QString& t) {
        Stan.UstawKodNiezdolnosci(t);
        pokaz();
    });
    connect(EPracaGorniczaKod, &QLineEdit::textChanged, this, [this](const QString& t) {
        Stan.UstawKodPracyGorniczej(t);
        pokaz();
    });
    connect(EPracaSzczegolnaKod, &QLineEdit::textChanged, this, [this](const QString& t) {
        Stan.UstawKodPracySzczegolnej(t);
        pokaz();
    });
    QStringList wartosci;
    for (const QString& k : kolumny(QString(), QStringLiteral(",")).split(u','))
        wartosci << u':' + k;
    InsertCommand = QStringLiteral("insert into RV_DANE_PRACOWNIKA (ID_PRACOWNIKA, ") + kolumny(QString(), QStringLiteral(", "))
                    + QStringLiteral(") values (:ID_PRAC, ") + wartosci.join(QStringLiteral(", ")) + u')';
    QStringList zmiany;
    for (const QString& k : kolumny(QString(), QStringLiteral(",")).split(u','))
        zmiany << k + QStringLiteral(" = :") + k;
    UpdateCommand = QStringLiteral("update RV_DANE_PRACOWNIKA set ") + zmiany.join(QStringLiteral(", "))
                    + QStringLiteral(" where ID_PRACOWNIKA = :ID_PRAC");
}

QLineEdit* TFDanePracownika::poleKodu(QWidget* rodzic, int dlugosc, int rodzaj)
{
    auto* e = new QLineEdit(rodzic);
    e->setMaxLength(dlugosc);
    if (rodzaj > 0) {
        auto* b = new QPushButton(QStringLiteral("..."), rodzic);
        b->setToolTip(QStringLiteral("Wciśnij spację żeby wybrać"));
        b->setObjectName(QStringLiteral("BKod%1").arg(rodzaj));
        connect(b, &QPushButton::clicked, this, [e, rodzaj] { e->setText(WybierzKodZUS(rodzaj, e->text())); });
        connect(e, &QLineEdit::textChanged, b, [e, b] { b->setEnabled(e->isEnabled()); });
        e->setProperty("przycisk", QVariant::fromValue(static_cast<QObject*>(b)));
    }
    return e;
}

namespace {

// A row of a form layout with the edit and the button beside it.
void wiersz(QFormLayout* f, const QString& podpis, QWidget* pole)
{
    auto* w = new QHBoxLayout;
    w->addWidget(pole);
    if (auto* b = qobject_cast<QWidget*>(pole->property("przycisk").value<QObject*>()))
        w->addWidget(b);
    f->addRow(podpis, w);
}

} // namespace

QWidget* TFDanePracownika::zbudujRejestracje1()
{
    auto* w = new QWidget(Strony);
    auto* f = new QFormLayout(w);
    auto box = [&](int p, const QString& t, bool radio = false) -> QAbstractButton* {
        QAbstractButton* b = radio ? static_cast<QAbstractButton*>(new QRadioButton(t, w)) : new QCheckBox(t, w);
        b->setAutoExclusive(false);
        Przelaczniki[std::size_t(p)] = b;
        return b;
    };
    auto zData = [&](int p, const QString& t, bool radio = false) {
        auto* h = new QHBoxLayout;
        h->addWidget(box(p, t, radio));
        Daty[std::size_t(p)] = PoleDaty(w);
        h->addWidget(Daty[std::size_t(p)]);
        f->addRow(h);
    };
    ETytulUbezpieczeniaKod = poleKodu(w, 6, 10);
    BTytulUbezpieczeniaKod = qobject_cast<QPushButton*>(ETytulUbezpieczeniaKod->property("przycisk").value<QObject*>());
    wiersz(f, QStringLiteral("Kod tytułu ubezpieczenia"), ETytulUbezpieczeniaKod);
    zData(S::CNiepelnosprawnyOd, QStringLiteral("Od"));
    zData(S::CNiepelnosprawnyDo, QStringLiteral("Do"));
    EWymiar1 = new QSpinBox(w);
    EWymiar2 = new QSpinBox(w);
    for (QSpinBox* s : {EWymiar1, EWymiar2})
        s->setRange(0, 999);
    auto* wymiar = new QHBoxLayout;
    wymiar->addWidget(EWymiar1);
    wymiar->addWidget(new QLabel(QStringLiteral("/"), w));
    wymiar->addWidget(EWymiar2);
    f->addRow(QStringLiteral("Wymiar czasu pracy"), wymiar);
    zData(S::COSpoleczne, QStringLiteral("Społeczne od dnia"));
    auto* obow = new QHBoxLayout;
    obow->addWidget(box(S::COEmerytalne, QStringLiteral("Emerytalne")));
    obow->addWidget(box(S::COChorobowe, QStringLiteral("Chorobowe")));
    obow->addWidget(box(S::CORentowe, QStringLiteral("Rentowe")));
    obow->addWidget(box(S::COWypadkowe, QStringLiteral("Wypadkowe")));
    f->addRow(obow);
    zData(S::COZdrowotne, QStringLiteral("Zdrowotne od dnia"));
    zData(S::CDEmerytalne, QStringLiteral("Emerytalne od dnia"));
    zData(S::CDRentowe, QStringLiteral("Rentowe od dnia"));
    zData(S::CDChorobowe, QStringLiteral("Chorobowe od dnia"));
    zData(S::CDZdrowotne, QStringLiteral("Zdrowotne od dnia"));
    EDZdrowotneSkladka = new TQXNumEdit(w);
    f->addRow(QStringLiteral("Pierwsza składka"), EDZdrowotneSkladka);
    EObywatelstwo = poleKodu(w, 30, 0);
    f->addRow(QStringLiteral("Obywatelstwo"), EObywatelstwo);
    CCudzoziemiec1 = new QCheckBox(QStringLiteral("Czy cudzoziemiec posiada kartę stałego pobytu ?"), w);
    CCudzoziemiec2 = new QCheckBox(QStringLiteral("Czy cudzoziemiec posiada kartę czas. pobytu"), w);
    f->addRow(CCudzoziemiec1);
    f->addRow(CCudzoziemiec2, new QLabel(QStringLiteral("wydaną w zw. z udzieleniem statusu uchodźcy ?"), w));
    zData(S::CZatrudnienie, QStringLiteral("Zatrudniony dnia"));
    zData(S::CZUAData, QStringLiteral("Zgłoszenie ZUA"), true);
    zData(S::CZZAData, QStringLiteral("Zgłoszenie ZZA"), true);
    return w;
}

QWidget* TFDanePracownika::zbudujRejestracje2()
{
    auto* w = new QWidget(Strony);
    auto* f = new QFormLayout(w);
    auto okres = [&](int od, int doBox) {
        auto* h = new QHBoxLayout;
        Daty[std::size_t(od)] = PoleDaty(w);
        h->addWidget(Daty[std::size_t(od)]);
        auto* b = new QCheckBox(QStringLiteral("Do"), w);
        Przelaczniki[std::size_t(doBox)] = b;
        h->addWidget(b);
        Daty[std::size_t(doBox)] = PoleDaty(w);
        h->addWidget(Daty[std::size_t(doBox)]);
        f->addRow(h);
    };
    EPokrewienstwoKod = poleKodu(w, 2, 1);
    wiersz(f, QStringLiteral("Pokrewieństwo"), EPokrewienstwoKod);
    CWspolneGospodarstwo = new QCheckBox(QStringLiteral("We wspólnym gospodarstwie"), w);
    f->addRow(CWspolneGospodarstwo);
    ENiezdolnoscKod = poleKodu(w, 2, 2);
    wiersz(f, QStringLiteral("Kod niezdolności"), ENiezdolnoscKod);
    okres(S::ENiezdolnoscOd, S::CNiezdolnoscDo);
    EZawodKod = poleKodu(w, 7, 0);
    f->addRow(QStringLiteral("Kod wykonywanego zawodu"), EZawodKod);
    EPracaGorniczaKod = poleKodu(w, 2, 3);
    wiersz(f, QStringLiteral("Kod pracy górniczej"), EPracaGorniczaKod);
    okres(S::EPracaGorniczaOd, S::CPracaGorniczaDo);
    EWyksztalcenieKod = poleKodu(w, 2, 4);
    wiersz(f, QStringLiteral("Kod wykształcenia"), EWyksztalcenieKod);
    EPracaSzczegolnaKod = poleKodu(w, 9, 0);
    f->addRow(QStringLiteral("Kod p. w szczeg. warunkach"), EPracaSzczegolnaKod);
    okres(S::EPracaSzczegolnaOd, S::CPracaSzczegolnaDo);
    EKasaKod = poleKodu(w, 3, 5);
    wiersz(f, QStringLiteral("Kod oddziału"), EKasaKod);
    EKasaNazwa = poleKodu(w, 30, 0);
    f->addRow(QStringLiteral("Nazwa oddziału"), EKasaNazwa);
    EKasaData = PoleDaty(w);
    f->addRow(QStringLiteral("Data przystąpienia"), EKasaData);
    return w;
}

QWidget* TFDanePracownika::zbudujWyrejestrowanie()
{
    auto* w = new QWidget(Strony);
    auto* f = new QFormLayout(w);
    auto box = [&](int p, const QString& t, bool radio) {
        QAbstractButton* b = radio ? static_cast<QAbstractButton*>(new QRadioButton(t, w)) : new QCheckBox(t, w);
        b->setAutoExclusive(false);
        Przelaczniki[std::size_t(p)] = b;
        return b;
    };
    auto zData = [&](int p, const QString& t, int kod = -1, int rodzaj = 0) {
        auto* h = new QHBoxLayout;
        h->addWidget(box(p, t, false));
        Daty[std::size_t(p)] = PoleDaty(w);
        h->addWidget(Daty[std::size_t(p)]);
        if (kod >= 0) {
            Kody[std::size_t(kod)] = poleKodu(w, kod == S::KWKontynuacja ? 6 : 3, rodzaj);
            h->addWidget(Kody[std::size_t(kod)]);
            if (auto* b = qobject_cast<QWidget*>(Kody[std::size_t(kod)]->property("przycisk").value<QObject*>()))
                h->addWidget(b);
        }
        f->addRow(h);
    };
    zData(S::CZwolniony, QStringLiteral(" Zwolniony dnia"));
    f->addRow(box(S::EWyr_us_uz, QStringLiteral("Wyrejestrowanie z ubezpieczeń społecznych i ubezpieczenia zdrowotnego"), true));
    f->addRow(box(S::EWyr_us, QStringLiteral("Wyrejestrowanie z ubezpieczeń społecznych"), true));
    f->addRow(box(S::EWyr_uz, QStringLiteral("Wyrejestrowanie z ubezpieczenia zdrowotnego"), true));
    f->addRow(box(S::EKor_Wyr,
                  QStringLiteral("Zgłoszenie korekty danych o wyrejestrowaniu z ubezpieczeń społecznych / ubezpieczenia "
                                 "zdrowotnego"),
                  true));
    zData(S::CZWUA, QStringLiteral("Zgłoszenie ZWUA"));
    f->addRow(new QLabel(QStringLiteral("Rodzaje ubezpieczeń:"), w), new QLabel(QStringLiteral("Kod przyczyny wyrejestrowania"), w));
    zData(S::CWEmerytalne, QStringLiteral("Emerytalne"), S::KWEmerytalne, 10);
    zData(S::CWRentowe, QStringLiteral("Rentowe"), S::KWRentowe, 10);
    zData(S::CWChorobowe, QStringLiteral("Chorobowe"), S::KWChorobowe, 10);
    zData(S::CWWypadkowe, QStringLiteral("Wypadkowe"), S::KWWypadkowe, 10);
    zData(S::CWZdrowotne, QStringLiteral("Zdrowotne"), S::KWZdrowotne, 10);
    zData(S::CWKontynuacja, QStringLiteral("Kontynuacja od"), S::KWKontynuacja, 0);
    return w;
}

void TFDanePracownika::pokaz()
{
    for (int p = 0; p < S::LiczbaPrzelacznikow; ++p) {
        QAbstractButton* b = Przelaczniki[std::size_t(p)];
        const QSignalBlocker blok(b);
        b->setChecked(Stan.Zaznaczony(p));
        b->setEnabled(Stan.Dostepny(p));
    }
    for (int d = 0; d < S::LiczbaDat; ++d) {
        QDateEdit* e = Daty[std::size_t(d)];
        const QSignalBlocker blok(e);
        if (Stan.Daty[std::size_t(d)].Wartosc.isValid())
            e->setDate(Stan.Daty[std::size_t(d)].Wartosc);
        e->setEnabled(Stan.Daty[std::size_t(d)].Dostepne);
    }
    for (int k = 0; k < S::LiczbaKodow; ++k) {
        QLineEdit* e = Kody[std::size_t(k)];
        const QSignalBlocker blok(e);
        e->setText(Stan.Kody[std::size_t(k)].Wartosc);
        e->setEnabled(Stan.Kody[std::size_t(k)].Dostepne);
        // The continuation's code is typed: its button stays disabled.
        if (auto* b = qobject_cast<QWidget*>(e->property("przycisk").value<QObject*>()))
            b->setEnabled(e->isEnabled());
    }
    const QSignalBlocker blok(ENiezdolnoscKod);
    ENiezdolnoscKod->setText(Stan.NiezdolnoscKod);
}

void TFDanePracownika::PrepareForm(bool)
{
    const bool edycja = trybEdycji() == TrybEdycji && Rekord && Rekord->Active() && !Rekord->Eof();
    LName->setText(PobierzParametr(QStringLiteral("NazwaPracownika")).toString());
    const int rok = AktualnyRok ? AktualnyRok : QDate::currentDate().year();
    Stan = payroll::TStanDanychZUS{};
    Stan.Wczytywanie = true;
    if (edycja) {
        idPracownika_ = Rekord->FieldByName(QStringLiteral("ID_PRACOWNIKA")).AsInteger();
        Stan.Nowy(rok);
        for (int d = 0; d < S::LiczbaDat; ++d) {
            const QDate v = Rekord->FieldByName(QString::fromLatin1(KolumnyDat[d])).AsDate();
            Stan.Daty[std::size_t(d)].Wartosc = v.isValid() ? v : QDate(rok, 1, 1);
            if (d <= S::CWKontynuacja)
                Stan.Przelaczniki[std::size_t(d)].Zaznaczony = v.isValid();
        }
        for (const Flaga& f : Flagi)
            Stan.Przelaczniki[std::size_t(f.przelacznik)].Zaznaczony =
                Rekord->FieldByName(QString::fromLatin1(f.kolumna)).AsInteger() != 0;
        for (int k = 0; k < S::LiczbaKodow; ++k)
            Stan.Kody[std::size_t(k)].Wartosc = Rekord->FieldByName(QString::fromLatin1(KolumnyKodow[k])).AsString();
        Stan.UstawTypWyrejestrowania(Rekord->FieldByName(QStringLiteral("WYREJESTROWANIE_TYP")).AsInteger());
        for (const Tekst& t : Teksty)
            (this->*t.pole)->setText(Rekord->FieldByName(QString::fromLatin1(t.kolumna)).AsString());
        Stan.NiezdolnoscKod = ENiezdolnoscKod->text();
        Stan.PracaGorniczaKod = EPracaGorniczaKod->text();
        Stan.PracaSzczegolnaKod = EPracaSzczegolnaKod->text();
        EWymiar1->setValue(Rekord->FieldByName(QStringLiteral("WYMIAR_1")).AsInteger());
        EWymiar2->setValue(Rekord->FieldByName(QStringLiteral("WYMIAR_2")).AsInteger());
        EDZdrowotneSkladka->UstawKwote(Currency::fromStored(Rekord->FieldByName(QStringLiteral("ZDROWOTNE_SKLADKA")).Value()));
        CCudzoziemiec1->setChecked(Rekord->FieldByName(QStringLiteral("CUDZOZIEMIEC1")).AsInteger() != 0);
        CCudzoziemiec2->setChecked(Rekord->FieldByName(QStringLiteral("CUDZOZIEMIEC2")).AsInteger() != 0);
        CWspolneGospodarstwo->setChecked(Rekord->FieldByName(QStringLiteral("WSPOLNE_GOSPODARSTWO")).AsInteger() != 0);
        const QDate kasa = Rekord->FieldByName(QStringLiteral("KASA_DATA")).AsDate();
        EKasaData->setDate(kasa.isValid() ? kasa : QDate(rok, 1, 1));
        for (int p = 0; p <= S::CWKontynuacja; ++p)
            Stan.Regula(p);
        Stan.RegulyKodow();
    } else {
        Stan.Wczytywanie = false;
        Stan.Nowy(rok);
        Stan.Wczytywanie = true;
        for (const Tekst& t : Teksty)
            (this->*t.pole)->clear();
        ENiezdolnoscKod->setText(QStringLiteral("01"));
        EObywatelstwo->setText(QStringLiteral("POLSKIE"));
        ETytulUbezpieczeniaKod->setText(QStringLiteral("011000"));
        EWymiar1->setValue(1);
        EWymiar2->setValue(1);
        EDZdrowotneSkladka->UstawKwote(Currency());
        EKasaData->setDate(QDate(rok, 1, 1));
    }
    UstawIdObiektu(idPracownika_);
    Stan.Wczytywanie = false;
    pokaz();
    Strony->setCurrentIndex(0);
}

void TFDanePracownika::ApplyChanges(TCommand& p)
{
    p.ParamByName(QStringLiteral("ID_PRAC")).Value = idPracownika_;
    for (int d = 0; d < S::LiczbaDat; ++d) {
        const QDate v = Stan.DoZapisu(d);
        p.ParamByName(QString::fromLatin1(KolumnyDat[d])).Value = v.isValid() ? QVariant(v) : QVariant();
    }
    for (int k = 0; k < S::LiczbaKodow; ++k)
        p.ParamByName(QString::fromLatin1(KolumnyKodow[k])).Value = Stan.Kody[std::size_t(k)].Wartosc;
    for (const Flaga& f : Flagi)
        p.ParamByName(QString::fromLatin1(f.kolumna)).Value = Stan.Zaznaczony(f.przelacznik) ? 1 : 0;
    for (const Tekst& t : Teksty)
        p.ParamByName(QString::fromLatin1(t.kolumna)).Value = (this->*t.pole)->text();
    p.ParamByName(QStringLiteral("WYMIAR_1")).Value = EWymiar1->value();
    p.ParamByName(QStringLiteral("WYMIAR_2")).Value = EWymiar2->value();
    p.ParamByName(QStringLiteral("ZDROWOTNE_SKLADKA")).Value = qlonglong(EDZdrowotneSkladka->Kwota().raw());
    p.ParamByName(QStringLiteral("CUDZOZIEMIEC1")).Value = CCudzoziemiec1->isChecked() ? 1 : 0;
    p.ParamByName(QStringLiteral("CUDZOZIEMIEC2")).Value = CCudzoziemiec2->isChecked() ? 1 : 0;
    p.ParamByName(QStringLiteral("WSPOLNE_GOSPODARSTWO")).Value = CWspolneGospodarstwo->isChecked() ? 1 : 0;
    p.ParamByName(QStringLiteral("KASA_DATA")).Value = EKasaData->date();
    p.ParamByName(QStringLiteral("WYREJESTROWANIE_TYP")).Value = Stan.TypWyrejestrowania();
}

} // namespace qx::payroll_ui
